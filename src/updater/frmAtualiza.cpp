/*
 * Runs the whole update unattended behind a small status window. The constructor lays out the
 * window and starts a one-second timer; its single shot, Timer1_Timer, does everything on the
 * interface thread. The run first refills the list of bodies, then takes each row of OrgaosCad in
 * turn: templates are copied beside their places, the body's database is refreshed, and the copies
 * are then confirmed. A summary follows, the main program is started and shutdown is requested
 * with 0 or 1. An exception that escapes a step ends the run at that point, and the bodies
 * finished earlier keep their refresh.
 */
#include "frmAtualiza.h"

#include "AtualizaBancoOrgao.h"
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/Caminhos.h"
#include "platform/base/PontosDeFalha.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <cerrno>
#include <exception>
#include <memory>
#include <optional>

using atualizador::CaminhoNoPrograma;
using plataforma::Icone;
using plataforma::servicos;
using plataforma::db::Banco;
using plataforma::ui::twipsParaPixels;

namespace {
// The attached reference list is addressed by this name when it is attached, when its columns are
// read, in the INSERT's FROM and when it is detached, so all four must agree.
const QString AliasReferencia = QStringLiteral("referencia");

// An error that stops the run: its number and description as the box shows them.
struct ErroExecucao {
    // Stays 0 for an exception that carries no number of its own.
    int numero = 0;
    QString descricao;
};

// Tries the two exception types that carry a number, database first and file second; anything else
// becomes number 0 with its what() text read as UTF-8. A main program that is not found, for
// example, arrives as a file error and is shown as "53 - Arquivo não encontrado: ...".
ErroExecucao erroDe(const std::exception& ex)
{
    if (const auto* b = dynamic_cast<const plataforma::db::ErroBanco*>(&ex)) return {b->numero(), b->descricao()};
    if (const auto* a = dynamic_cast<const plataforma::ErroArquivo*>(&ex)) return {a->codigo(), a->descricao()};
    return {0, QString::fromUtf8(ex.what())};
}

// For message texts only: files are opened by the path as it came, not by this form. On Windows
// "data/export.mdb" is shown as "data\export.mdb".
QString nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

// The emblem: a shield in the court's blue with a white check, 48 x 60 pixels.
QPixmap emblema()
{
    QPixmap p(48, 60);
    // A new pixmap starts with undefined contents, so it is filled before painting; white also
    // blends with the window's background around the shield.
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath escudo;
    // The outline is symmetric about x = 24: straight sides down to y = 30, then two curves that
    // meet at the lower point (24, 57).
    escudo.moveTo(4, 4);
    escudo.lineTo(44, 4);
    escudo.lineTo(44, 30);
    escudo.quadTo(44, 48, 24, 57);
    escudo.quadTo(4, 48, 4, 30);
    escudo.closeSubpath();
    QLinearGradient fundo(0, 0, 0, 60);
    fundo.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    fundo.setColorAt(1, QColor(0x12, 0x2f, 0x57));
    g.fillPath(escudo, fundo);
    g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({QPointF(14, 30), QPointF(22, 38), QPointF(35, 20)}));
    return p;
}

// The banner: the court's name on a band of its blue, 280 x 25 pixels.
QPixmap faixa()
{
    QPixmap p(280, 25);
    p.fill(QColor(0x1f, 0x4e, 0x8c));
    QPainter g(&p);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setPen(Qt::white);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(13);
    f.setBold(true);
    g.setFont(f);
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Tribunal de Contas - Vesk"));
    return p;
}

// Position and size are given in twips and converted for the parent's screen. The parent owns the
// label, so nobody deletes it by hand.
QLabel* rotulo(QWidget* pai, const char* nome, int x, int y, int largura, int altura)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(twipsParaPixels(x, pai), twipsParaPixels(y, pai), twipsParaPixels(largura, pai),
                   twipsParaPixels(altura, pai));
    return l;
}
}  // namespace

// An empty program folder means the folder of the running executable. The window hints ask for a
// title bar only, without a close or minimize button.
frmAtualiza::frmAtualiza(const QString& pastaPrograma, QWidget* pai)
    : QDialog(pai,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      pastaPrograma_(pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma)
{
    plataforma::ui::nomeiaJanela(this, "frmAtualiza", QStringLiteral("Atualização do Tuvo 2012"));
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    // The height comes to 4740 - 420 = 4320 twips, which still holds the banner, whose lower edge
    // is at 3840 + 375 = 4215.
    setFixedSize(twipsParaPixels(7785, this), twipsParaPixels(4740, this) - twipsParaPixels(420, this));

    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(9.75);
    Label1 = rotulo(this, "Label1", 2160, 240, 4425, 945);
    Label1->setText(QStringLiteral("O Tuvo 2012 está atualizando seu sistema. Aguarde..."));
    Label2 = rotulo(this, "Label2", 2160, 1440, 4395, 1695);
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(verdana);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Image3 = rotulo(this, "Image3", 240, 240, 720, 900);
    Image3->setPixmap(emblema());
    Image1 = rotulo(this, "Image1", 3480, 3840, 4200, 375);
    Image1->setPixmap(faixa());
    // At 96 dpi a pixel is 15 twips, so the label's 4200 x 375 twips are the banner's own 280 x 25
    // pixels; at other resolutions the picture is stretched to the label.
    Image1->setScaledContents(true);

    Timer1 = plataforma::ui::criaNomeado<QTimer>("Timer1", this);
    Timer1->setInterval(1000);
    // One shot only, and it comes from the event loop: the window has the chance to appear before
    // the run occupies the thread. Creating the window is enough to schedule the run.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

// The run holds the interface thread, so a new text would not be painted until it ended. Handling
// pending events here paints it, but also delivers input and timer events in the middle of the
// run.
void frmAtualiza::mostraStatus(const QString& texto)
{
    Label2->setText(texto);
    // The window repaints while the run goes on.
    QCoreApplication::processEvents();
}

// Returns the finished copy still unconfirmed: the caller must call confirma to put it in place. A
// file error is shown in a box and gives nullptr, so the caller goes on without that file; any
// other exception passes through and stops the run.
std::unique_ptr<plataforma::ArquivoNovo> frmAtualiza::CopiaArquivoAtualizacao(const QString& origem, const QString& destino)
{
    mostraStatus(QStringLiteral("Copiando ") + nativo(origem) + QStringLiteral("..."));
    try {
        QFile entrada(plataforma::resolveCaminho(origem));
        if (!entrada.open(QIODevice::ReadOnly))
            throw plataforma::ErroArquivo(ENOENT, QStringLiteral("Não foi possível ler %1.").arg(nativo(origem)));
        auto novo = std::make_unique<plataforma::ArquivoNovo>(plataforma::resolveCaminho(destino));
        QByteArray bloco;
        // Copies in blocks of 1 << 20 = 1,048,576 bytes, so a file of 2.5 MiB takes three blocks
        // and one empty read that ends the loop.
        while (!(bloco = entrada.read(1 << 20)).isEmpty()) {
            TUVO_PONTO_DE_FALHA("atualizacao:copia");
            // A short count is a failure as much as -1 is; going on would leave a hole in the
            // copy.
            if (novo->arquivo().write(bloco) != bloco.size())
                throw plataforma::ErroArquivo(ENOSPC, QStringLiteral("Não foi possível gravar %1.").arg(nativo(destino)));
        }
        // An empty block means either end of file or a read error. Without this test a template
        // cut short by an error would be handed back as complete.
        if (entrada.error() != QFile::NoError)
            throw plataforma::ErroArquivo(EIO, QStringLiteral("Não foi possível ler %1.").arg(nativo(origem)));
        return novo;
    } catch (const plataforma::ErroArquivo& ex) {
        servicos().dialogos().mensagem(QStringLiteral("Não foi possível copiar %1 para %2.\r%3")
                                           .arg(nativo(origem), nativo(destino), ex.descricao()),
                                       QStringLiteral("Erro"), Icone::Critico);
        return nullptr;
    }
}

// Both failures, a missing program and one that does not start, are thrown to Timer1_Timer, which
// shows them and makes the exit code 1.
void frmAtualiza::iniciaPrograma()
{
#ifdef Q_OS_WIN
    const QString programa = CaminhoNoPrograma(pastaPrograma_, QStringLiteral("tuvo.exe"));
#else
    const QString programa = CaminhoNoPrograma(pastaPrograma_, QStringLiteral("tuvo"));
#endif
    if (!QFileInfo(programa).isFile())
        throw plataforma::ErroArquivo(53, QStringLiteral("Arquivo não encontrado: %1").arg(nativo(programa)));
    const auto r = servicos().shell().executaPrograma(programa, {});
    if (!r.iniciado) throw plataforma::ErroArquivo(75, r.erro);
}

void frmAtualiza::Timer1_Timer()
{
    // Events are handled while the run goes on, so a second entry is turned away here; the run
    // happens once per window.
    if (executou_) return;
    executou_ = true;
    Timer1->stop();
    std::optional<ErroExecucao> erro;
    QString codigoAtual;  // the body being refreshed, while it is
    {
        // Lives in the inner block, so it is gone before the final error box is shown.
        plataforma::ui::Ampulheta ampulheta;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        try {
            Banco cadastro = atualizador::AbreBanco(CaminhoNoPrograma(pastaPrograma_, QStringLiteral("data.mdb")));
            // The court's list of bodies, emptied and refilled in one step once the reference copy
            // can be read: a missing or unreadable copy leaves the list as it was.
            cadastro.anexa(CaminhoNoPrograma(pastaPrograma_, QStringLiteral("data/data.mdb")), AliasReferencia, true);
            {
                // The machine's list has the reference list's columns: another name is refused.
                const QString colunas = plataforma::db::Identificadores(
                    plataforma::db::NomesEsperados(cadastro.colunas(QStringLiteral("Orgaos")),
                                                   cadastro.colunas(QStringLiteral("Orgaos"), AliasReferencia),
                                                   QStringLiteral("Orgaos"), true));
                plataforma::db::Transacao t(cadastro);
                // Deleting and refilling share the transaction: if the insert throws, the old list
                // remains.
                cadastro.executa(QStringLiteral("DELETE FROM main.Orgaos"));
                cadastro.insereOuIgnora(QStringLiteral("INSERT INTO main.Orgaos (") + colunas + QStringLiteral(") SELECT ") +
                                        colunas + QStringLiteral(" FROM ") + AliasReferencia + QStringLiteral(".Orgaos"));
                t.confirma();
            }
            // SQLite refuses to detach a database inside a transaction, so this comes after the
            // block that holds it has ended.
            cadastro.desanexa(AliasReferencia);
            auto orgaos = cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad"));
            // The rows are walked after this close, so the loop relies on a recordset that no
            // longer needs its connection.
            cadastro.fecha();
            const QString exportacao = CaminhoNoPrograma(pastaPrograma_, QStringLiteral("data/export.mdb"));
            const QString relatorio = CaminhoNoPrograma(pastaPrograma_, QStringLiteral("data/Anexo12Mun.rpt"));
            for (; !orgaos.eof(); orgaos.proximo()) {
                // The catalogue may come from another machine or an older installation: a folder
                // name that reaches outside the program folder is neither written nor opened, and
                // the run goes on with the other bodies.
                const QString pastaDados = orgaos.campo(QStringLiteral("Pasta_Dados")).paraTexto();
                pastaOrgao_ = plataforma::PastaDoOrgao(pastaPrograma_, pastaDados);
                if (pastaOrgao_.isEmpty()) {
                    recusados_ << orgaos.campo(QStringLiteral("Codigo_Lrf")).paraTexto().trimmed();
                    servicos().dialogos().mensagem(
                        QStringLiteral("O órgão %1 não foi atualizado: sua pasta de dados (\"%2\") não é o nome de uma "
                                       "pasta dentro da pasta do programa (não pode ter barras, \"..\" nem unidade de "
                                       "disco).")
                            .arg(orgaos.campo(QStringLiteral("Codigo_Lrf")).paraTexto().trimmed(), pastaDados),
                        QStringLiteral("Erro"), Icone::Exclamacao);
                    continue;
                }
                // Set only once the folder is accepted and cleared when the body is done. Between
                // the two, an exception is attributed to this body in the summary.
                codigoAtual = orgaos.campo(QStringLiteral("Codigo_Lrf")).paraTexto().trimmed();
                // What a run killed half-way left beside this body's files goes first.
                plataforma::LimpaTemporarios(pastaOrgao_);
                // A body is refreshed whole or not at all: the templates wait beside their
                // places until its database is refreshed, and a body without its folder gets none.
                std::unique_ptr<plataforma::ArquivoNovo> copias[2];
                // Without the folder both entries stay null, and the confirming loop passes over
                // them, as it does for a copy that failed.
                if (QFileInfo(pastaOrgao_).isDir()) {
                    copias[0] = CopiaArquivoAtualizacao(exportacao, QDir(pastaOrgao_).filePath(QStringLiteral("export.mdb")));
                    copias[1] = CopiaArquivoAtualizacao(relatorio, QDir(pastaOrgao_).filePath(QStringLiteral("Anexo12Mun.rpt")));
                }
                mostraStatus(QStringLiteral("Atualizando banco de dados..."));
                // If this throws, the loop is left before any confirma, so this body's templates
                // are not put in place and the bodies after it are not visited.
                atualizador::AtualizaBancoOrgao(pastaPrograma_, pastaOrgao_);
                for (auto& c : copias) {
                    if (!c) continue;
                    try {
                        // The database is already committed at this point. A template that cannot
                        // be put in place is reported and the other one is still tried.
                        c->confirma();
                    } catch (const plataforma::ErroArquivo& ex) {
                        servicos().dialogos().mensagem(QStringLiteral("Não foi possível copiar para %1.\r%2")
                                                           .arg(nativo(c->destino()), ex.descricao()),
                                                       QStringLiteral("Erro"), Icone::Critico);
                    }
                }
                atualizados_ << codigoAtual;
                codigoAtual.clear();
            }
            // What the run did is said before the main program takes over.
            resumo({});
            iniciaPrograma();
        } catch (const std::exception& ex) {
            erro = erroDe(ex);
        }
    }
    if (erro) {
        servicos().dialogos().mensagem(QStringLiteral("%1 - %2").arg(erro->numero).arg(erro->descricao),
                                       QStringLiteral("Erro"), Icone::Critico);
        // Only a stop inside a body gets a summary here. If starting the main program fails,
        // codigoAtual is already empty and the summary has been shown, so it is not repeated.
        if (!codigoAtual.isEmpty()) resumo(codigoAtual);
    }
    // Refused bodies do not count as an error: a run that only skipped some still ends with 0.
    servicos().encerramento().encerra(erro ? 1 : 0);
}

// An empty paradoEm means the run reached its end; otherwise it is the code of the body where the
// run stopped. That body appears in neither list, and nor do those after it.
void frmAtualiza::resumo(const QString& paradoEm) const
{
    const auto lista = [](const QStringList& l) { return l.isEmpty() ? QStringLiteral("nenhum") : l.join(QStringLiteral(", ")); };
    QStringList linhas;
    linhas << (paradoEm.isEmpty() ? QStringLiteral("A atualização do Tuvo 2012 foi concluída.")
                                  : QStringLiteral("A atualização do Tuvo 2012 parou no órgão %1, que ficou como estava.")
                                        .arg(paradoEm));
    linhas << QStringLiteral("Órgãos atualizados: %1.").arg(lista(atualizados_));
    // This line appears only when some body was refused, whereas the list of updated ones is
    // always written, as "nenhum" when empty.
    if (!recusados_.isEmpty()) linhas << QStringLiteral("Órgãos não atualizados: %1.").arg(recusados_.join(QStringLiteral(", ")));
    if (!paradoEm.isEmpty()) linhas << QStringLiteral("O Tuvo 2012 não foi iniciado.");
    servicos().dialogos().mensagem(linhas.join(u'\r'), windowTitle(),
                                   paradoEm.isEmpty() ? Icone::Informacao : Icone::Exclamacao);
}
