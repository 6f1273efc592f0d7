#include "frmrreorgf.h"

#include "Comprovantes.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/LimiteDeTexto.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::Icone;
using plataforma::servicos;

namespace {
void aviso(const QString& texto) { servicos().dialogos().mensagem(texto, TituloPrograma(), Icone::Nenhum); }

QLabel* rotuloVermelho(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(QStringLiteral("Existe um arquivo gravado"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("color: red"));
    l->hide();
    return l;
}
}  // namespace

frmrreorgf::frmrreorgf(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmrreorgf", QStringLiteral("Rreo / Rgf"));
    Frame = new QGroupBox(QStringLiteral("Arquivo no formato (PDF):"), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Label58 = new QLabel(QStringLiteral("Caminho Arq.RREO:"), Frame);
    Label58->setObjectName(QStringLiteral("Label58"));
    txtArquivoComprovacaoREL = plataforma::ui::criaCaixa(Frame, "txtArquivoComprovacaoREL");
    plataforma::ui::limitaTexto(txtArquivoComprovacaoREL, 255);
    Command1 = new QPushButton(QStringLiteral("..."), Frame);
    Command1->setObjectName(QStringLiteral("Command1"));
    lblrel = rotuloVermelho(Frame, "lblrel");
    lbl = new QLabel(QStringLiteral("Caminho Arq.RGF:"), Frame);
    lbl->setObjectName(QStringLiteral("lbl"));
    txtArquivoComprovacaoRGF = plataforma::ui::criaCaixa(Frame, "txtArquivoComprovacaoRGF");
    plataforma::ui::limitaTexto(txtArquivoComprovacaoRGF, 255);
    Command2 = new QPushButton(QStringLiteral("..."), Frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    lblrgf = rotuloVermelho(Frame, "lblrgf");
    cmdgravar = new QPushButton(QStringLiteral("&Gravar"), this);
    cmdgravar->setObjectName(QStringLiteral("cmdgravar"));

    auto* g = new QGridLayout(Frame);
    g->addWidget(Label58, 0, 0, 1, 2);
    g->addWidget(txtArquivoComprovacaoREL, 1, 0);
    g->addWidget(Command1, 1, 1);
    g->addWidget(lblrel, 2, 0, 1, 2);
    g->addWidget(lbl, 0, 2, 1, 2);
    g->addWidget(txtArquivoComprovacaoRGF, 1, 2);
    g->addWidget(Command2, 1, 3);
    g->addWidget(lblrgf, 2, 2, 1, 2);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Frame);
    geral->addWidget(cmdgravar, 0, Qt::AlignRight);

    connect(Command1, &QPushButton::clicked, this, [this] { escolhe(txtArquivoComprovacaoREL, true); });
    connect(Command2, &QPushButton::clicked, this, [this] { escolhe(txtArquivoComprovacaoRGF, false); });
    connect(cmdgravar, &QPushButton::clicked, this, [this] { cmdgravar_Click(); });
    Form_Load();
}

void frmrreorgf::Form_Load()
{
    CentralizaForm(this);
    const auto& e = estado();
    try {
        auto mov = e.BancoOrgao.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento WHERE "
                                                        "Situacao = 'ABERTO' OR Situacao = 'REABERTO' ORDER BY BimReferencia"));
        if (mov.eof()) return;
        bimestre_ = mov.campo(0).paraTexto();
        if (bimestre_.endsWith(u'1') || bimestre_.endsWith(u'5')) {
            lbl->hide();
            txtArquivoComprovacaoRGF->hide();
            Command2->hide();
        }
        auto rs = e.BimReferencia.isEmpty()
                      ? e.BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabResponsavelPreenchimento"))
                      : e.BancoOrgao.consulta(
                            QStringLiteral("SELECT * FROM tabResponsavelPreenchimento WHERE BimReferencia = ?"),
                            {e.BimReferencia});
        if (rs.eof()) return;
        txtArquivoComprovacaoREL->setText(rs.campo(QStringLiteral("CaminhoArquivoComprovacaoRel")).paraTexto());
        txtArquivoComprovacaoRGF->setText(rs.campo(QStringLiteral("CaminhoArquivoComprovacaoRgf")).paraTexto());
        lblrel->setVisible(!rs.campo(QStringLiteral("ArquivoComprovacaoRel")).paraBytes().isEmpty());
        lblrgf->setVisible(!rs.campo(QStringLiteral("ArquivoComprovacaoRgf")).paraBytes().isEmpty());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Localizar Dados do Responsável pelo Preenchimento."), ex);
    }
}

void frmrreorgf::escolhe(QLineEdit* caixa, bool soPdf)
{
    const QString caminho = servicos().dialogos().abreArquivo({}, {}, QStringLiteral("C:\\"));
    if (caminho.isEmpty()) return;
    caixa->setText(caminho);
    // The endings are compared with their letter case, as the court's instructions name them.
    const bool aceito = soPdf ? caminho.right(3) == QStringLiteral("pdf")
                              : (caminho.right(3) == QStringLiteral("doc") || caminho.right(3) == QStringLiteral("pdf") ||
                                 caminho.right(3) == QStringLiteral("jpg") || caminho.right(4) == QStringLiteral("jpeg"));
    if (aceito) return;
    aviso(soPdf ? QStringLiteral("O arquivo só é aceito no seguinte formato (PDF)")
                : QStringLiteral("O arquivo só é aceito nos seguintes formatos (DOC,PDF,JPG,JPEG)"));
    caixa->clear();
}

void frmrreorgf::cmdgravar_Click()
{
    const auto& b = estado().BancoOrgao;
    const QString bim = estado().BimReferencia;
    try {
        if (b.consulta(QStringLiteral("SELECT BimReferencia FROM tabResponsavelPreenchimento WHERE BimReferencia = ?"),
                       {bim})
                .eof()) {
            aviso(QStringLiteral("Os dados do responsável pelo preenchimento deve estar informado antes de anexar o Rrel "
                                 "ou Rgf"));
            return;
        }
        if (!ConfereComprovantes({txtArquivoComprovacaoREL, txtArquivoComprovacaoRGF})) return;
        // Paths and files are stored together: an empty or unreadable file keeps the row as it was.
        plataforma::db::Transacao t(b);
        b.executa(QStringLiteral("UPDATE tabResponsavelPreenchimento SET CaminhoArquivoComprovacaoRel = ?, "
                                 "CaminhoArquivoComprovacaoRgf = ? WHERE BimReferencia = ?"),
                  {txtArquivoComprovacaoREL->text(), txtArquivoComprovacaoRGF->text(), bim});
        const QList<std::pair<QLineEdit*, QString>> arquivos = {
            {txtArquivoComprovacaoREL, QStringLiteral("ArquivoComprovacaoRel")},
            {txtArquivoComprovacaoRGF, QStringLiteral("ArquivoComprovacaoRgf")}};
        for (const auto& [caixa, coluna] : arquivos) {
            const QString caminho = caixa->text().trimmed();
            if (caminho.isEmpty()) continue;
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error(
                    QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, f.errorString()).toStdString());
            const QByteArray bytes = f.readAll();
            if (bytes.isEmpty()) {
                aviso(QStringLiteral("O arquivo que você está tentando inserir está vazio !!"));
                return;
            }
            b.executa(QStringLiteral("UPDATE tabResponsavelPreenchimento SET %1 = ? WHERE BimReferencia = ?").arg(coluna),
                      {bytes, bim});
        }
        t.confirma();
        aviso(QStringLiteral("Gravação efetuada com sucesso"));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Gravar dados."), ex);
    }
}
