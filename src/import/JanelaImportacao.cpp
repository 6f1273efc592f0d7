/*
 * Takes a file through two steps, opening and importing, which share the window's state. Opening
 * tests the header against the open bimester, body and kind, counts the lines and then enables the
 * import button; a name ending in "mdb" leaves this path for the database copy. Importing takes
 * the path from the label and the count from the first step, closes the annex's windows and hands
 * everything to ExecucaoImportacao, which reports progress through a callback. Repainting runs the
 * event loop in the middle of this work, so a busy flag blocks buttons and closing.
 */
#include "JanelaImportacao.h"

#include "ArquivoImportacao.h"
#include "ConversaoCampos.h"
#include "FechaJanelas.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/base/Cp1252.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::Icone;
using plataforma::servicos;

namespace {
void caixaErro(const QString& texto, Icone icone = Icone::Informacao)
{
    servicos().dialogos().mensagem(texto, QStringLiteral("Erro"), icone);
}
}  // namespace

JanelaImportacao::JanelaImportacao(QWidget* pai) : QDialog(pai)
{
    using plataforma::ui::criaBotao;
    lblNomeArquivo = new QLabel(QStringLiteral("ARQUIVO"), this);
    lblNomeArquivo->setObjectName(QStringLiteral("lblNomeArquivo"));
    lblNomeArquivo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtLinhas = plataforma::ui::criaCaixa(this, "txtLinhas");
    txtLinhas->setReadOnly(true);
    // The header of a fixed-width file: each character in its column.
    txtLinhas->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    lblParcial = new QLabel(QStringLiteral("0"), this);
    lblParcial->setObjectName(QStringLiteral("lblParcial"));
    Label2 = new QLabel(QStringLiteral("de"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblTotal = new QLabel(QStringLiteral("0"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    cmdAbrir = criaBotao(this, "cmdAbrir", "A&brir Arquivo");
    cmdOk = criaBotao(this, "cmdOk", "&Importar Arquivo");
    // Off until a file has passed every header test and been counted; cmdOk_Click relies on both.
    cmdOk->setEnabled(false);
    cmdAjuda = criaBotao(this, "cmdAjuda", "&Ajuda");
    cmdFechar = criaBotao(this, "cmdFechar", "&Fechar");

    auto* contagem = plataforma::ui::linhaDeBotoes({lblParcial, Label2, lblTotal});
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdAbrir);
    botoes->addWidget(cmdOk);
    botoes->addStretch();
    botoes->addWidget(cmdAjuda);
    botoes->addWidget(cmdFechar);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(lblNomeArquivo);
    geral->addWidget(txtLinhas);
    geral->addWidget(ProgressBar1);
    geral->addLayout(contagem);
    geral->addLayout(botoes);
    resize(plataforma::ui::twipsParaPixels(8400, this), sizeHint().height());

    connect(cmdAbrir, &QPushButton::clicked, this, [this] { cmdAbrir_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(552); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { close(); });
}

void JanelaImportacao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentralizaForm(this);
    cmdAbrir->setFocus();
}

// The event loop runs during a count or a run, so a close request can arrive while the stack still
// uses this window.
void JanelaImportacao::closeEvent(QCloseEvent* e)
{
    if (ocupado_)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

// Esc reaches reject() without a close event, so the busy test has to be repeated here.
void JanelaImportacao::reject()
{
    if (!ocupado_) QDialog::reject();
}

// Not symmetrical: leaving the busy state does not give the import button back, because only the
// caller knows whether a tested file is ready.
void JanelaImportacao::ocupa(bool sim)
{
    ocupado_ = sim;
    for (QPushButton* b : {cmdAbrir, cmdFechar, cmdAjuda}) b->setEnabled(!sim);
    if (sim) cmdOk->setEnabled(false);
}

void JanelaImportacao::progresso(int linha, int total)
{
    lblParcial->setText(QString::number(linha));
    ProgressBar1->setValue(total > 0 ? int(float(linha) * 100.0f / float(total)) : 0);
    repinta(linha >= total);
}

void JanelaImportacao::repinta(bool agoraMesmo)
{
    // The labels repaint as the lines go by, without spending the run on repainting.
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    // At most one pass through the event loop every 40 ms unless forced. That pass also delivers
    // clicks and key presses, so callers set the busy state first.
    if (agoraMesmo || agora - ultimaPintura_ >= 40) {
        ultimaPintura_ = agora;
        QCoreApplication::processEvents();
    }
}

bool JanelaImportacao::orgaoConfere(const QString& codigo) const
{
    // With no body open nothing matches, not even a blank code in the header.
    return !estado().CodigoOrgao.isEmpty() && codigo == estado().CodigoOrgao;
}

void JanelaImportacao::copiaBanco(const QString&) { recusaArquivo(QStringLiteral("Arquivo de importação inválido.")); }

void JanelaImportacao::recusaArquivo(const QString& texto) { caixaErro(texto); }

void JanelaImportacao::cmdAbrir_Click()
{
    // Switched off first, so that each early return below leaves no earlier file ready to import.
    cmdOk->setEnabled(false);
    const QString caminho = servicos().dialogos().abreArquivo(
        tituloDialogo(), QStringLiteral("Todos os documentos  (*.*);; Arquivo Texto (*.txt);; Banco de Dados do Access (*.mdb)"),
        QDir::homePath());
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) return;
    lblNomeArquivo->setText(caminho);
    // The counters of an earlier file or run do not describe this one.
    lblParcial->setText(QStringLiteral("0"));
    lblTotal->setText(QStringLiteral("0"));
    ProgressBar1->setValue(0);
    // Only the last three letters count, in either case. The copy has its own path: no header
    // test, no count, and the import button stays off.
    if (caminho.endsWith(QStringLiteral("mdb"), Qt::CaseInsensitive)) {
        copiaBanco(caminho);
        return;
    }
    if (soArquivoTexto() && !caminho.endsWith(QStringLiteral("txt"), Qt::CaseInsensitive)) {
        recusaArquivo(QStringLiteral("Arquivo de importação inválido."));
        return;
    }
    try {
        const auto& e = estado();
        importacao::LeitorLinhas leitor;
        if (!leitor.abre(caminho))
            throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(caminho).toStdString());
        if (leitor.tamanho() < 160) {
            recusaArquivo(QStringLiteral("Arquivo de importação inválido."));
            return;
        }
        // The tests below cut their fields from the raw bytes, where positions are columns of the
        // file; the decoded text is for display and cabecalho().
        const QByteArray cabecalho = leitor.proxima();
        linhaCabecalho_ = plataforma::deCp1252(cabecalho);
        txtLinhas->setText(linhaCabecalho_);
        txtLinhas->setCursorPosition(0);
        // Positions count from 1 and include both ends, so 12 to 17 are six characters. With no
        // bimester open every file is refused.
        if (e.BimReferencia.isEmpty() || importacao::CampoDaLinha(cabecalho, 12, 17) != e.BimReferencia) {
            recusaArquivo(QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual."));
            return;
        }
        // This box does not go through recusaArquivo, so an importer that overrides that one still
        // shows this text.
        if (!orgaoConfere(importacao::CampoDaLinha(cabecalho, 37, 40))) {
            caixaErro(QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema."));
            return;
        }
        if (!tipoConfere(importacao::Apara(importacao::CampoDaLinha(cabecalho, 2, 11)))) {
            recusaArquivo(recusaTipo());
            return;
        }
        // Counting repaints through the event loop, so the window must be busy before it starts.
        ocupa(true);
        {
            plataforma::ui::Ampulheta ampulheta;
            totalLinhas_ = importacao::ContaLinhas(caminho, [this](int n) {
                lblTotal->setText(QString::number(n));
                repinta(false);
            });
            lblTotal->setText(QString::number(totalLinhas_));
        }
        ocupa(false);
        // Reached only when every test passed and the count ended; the count is kept for the run's
        // progress.
        cmdOk->setEnabled(true);
    } catch (const std::exception& ex) {
        // The exception may come from the count, with the window still busy; without this it could
        // not be closed again.
        ocupa(false);
        caixaErro(QString::fromUtf8(ex.what()), Icone::Exclamacao);
    }
}

void JanelaImportacao::cmdOk_Click()
{
    const importacao::LayoutImportacao* lay = nullptr;
    try {
        // Asking for the layout may read and check it for the first time, and a faulty one throws;
        // nothing has been closed or written yet.
        lay = layoutDaExecucao();
    } catch (const std::exception& ex) {
        caixaErro(QString::fromUtf8(ex.what()), Icone::Exclamacao);
        return;
    }
    if (!lay) return;  // no import runs for this annex
    // A window of the annex opened earlier must not write its old figures over the import:
    // it closes first, through its own close handling; one that refuses keeps the run from
    // starting.
    if (!FechaJanelasDoAnexo(janelasDoAnexo())) return;

    ocupa(true);
    importacao::Desfecho desfecho;
    bool rejeitadas = false;
    {
        plataforma::ui::Ampulheta ampulheta;
        importacao::ParametrosExecucao p;
        p.layout = lay;
        // The label is the only place the chosen path is kept, so its text must stay the bare
        // path.
        p.arquivo = lblNomeArquivo->text();
        p.prefixoLog = prefixoLog();
        p.nomeLog = nomeLog();
        p.mensagemSemDados = mensagemSemDados();
        p.totalLinhas = totalLinhas_;
        p.progresso = [this](int linha, int total) { progresso(linha, total); };
        p.importador = importadorDaExecucao();
        importacao::ExecucaoImportacao execucao(std::move(p));
        desfecho = execucao.executa();
        // Asked while the run still exists; the block's end destroys it, and the hourglass with
        // it, before any box opens.
        rejeitadas = execucao.rejeitouLinhas();
    }
    ocupa(false);
    // Given back whatever the outcome, so the same file can be run again.
    cmdOk->setEnabled(true);
    aposImportacao(desfecho, rejeitadas);
}

void JanelaImportacao::aposImportacao(importacao::Desfecho desfecho, bool linhasRejeitadas)
{
    // Other outcomes get no box from here, nor does a run that succeeded but rejected lines.
    if (desfecho == importacao::Desfecho::Sucesso && !linhasRejeitadas)
        servicos().dialogos().mensagem(QStringLiteral("Importação efetuada com sucesso."), TituloPrograma(),
                                       Icone::Informacao);
}
