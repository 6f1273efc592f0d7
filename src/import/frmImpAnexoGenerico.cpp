#include "frmImpAnexoGenerico.h"

#include "ArquivoImportacao.h"
#include "ConversaoCampos.h"
#include "ExecucaoImportacao.h"
#include "JanelasDoAnexo.h"
#include "Layout.h"
#include "core/Arquivos.h"
#include "core/CatalogoAnexos.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "core/PerfilOrgao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QCloseEvent>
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

// The annexes whose header the kind test reads.
bool temTesteDeTipo(int tag)
{
    return (tag >= 3 && tag <= 12) || (tag >= 15 && tag <= 22) || tag == 24 || tag == 26 || (tag >= 28 && tag <= 40) ||
           tag == 42;
}

QString palavraDoAnexo(int tag) { return QStringLiteral("ANEXO%1").arg(tag, 2, 10, QLatin1Char('0')); }
}  // namespace

frmImpAnexoGenerico::frmImpAnexoGenerico(QWidget* pai) : QDialog(pai)
{
    using plataforma::ui::criaBotao;
    setObjectName(QStringLiteral("frmImpAnexoGenerico"));
    setWindowTitle(QStringLiteral("Importação de dados Anexo "));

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

void frmImpAnexoGenerico::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CentralizaForm(this);
    cmdAbrir->setFocus();
}

void frmImpAnexoGenerico::closeEvent(QCloseEvent* e)
{
    if (ocupado_)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void frmImpAnexoGenerico::reject()
{
    if (!ocupado_) QDialog::reject();
}

void frmImpAnexoGenerico::ocupa(bool sim)
{
    ocupado_ = sim;
    for (QPushButton* b : {cmdAbrir, cmdFechar, cmdAjuda}) b->setEnabled(!sim);
    if (sim) cmdOk->setEnabled(false);
}

void frmImpAnexoGenerico::progresso(int linha, int total)
{
    lblParcial->setText(QString::number(linha));
    ProgressBar1->setValue(total > 0 ? int(float(linha) * 100.0f / float(total)) : 0);
    repinta(linha >= total);
}

void frmImpAnexoGenerico::repinta(bool agoraMesmo)
{
    // The labels repaint as the lines go by, without spending the run on repainting.
    const qint64 agora = QDateTime::currentMSecsSinceEpoch();
    if (agoraMesmo || agora - ultimaPintura_ >= 40) {
        ultimaPintura_ = agora;
        QCoreApplication::processEvents();
    }
}

QString frmImpAnexoGenerico::palavra() const { return temTesteDeTipo(Tag) ? palavraDoAnexo(Tag) : QString(); }

bool frmImpAnexoGenerico::CriticaAnexo() const
{
    if (!temTesteDeTipo(Tag)) return true;
    return importacao::Apara(linhaCabecalho_.mid(1, 10)) == palavraDoAnexo(Tag);
}

void frmImpAnexoGenerico::cmdAbrir_Click()
{
    cmdOk->setEnabled(false);
    const QString caminho = servicos().dialogos().abreArquivo(
        QStringLiteral("Localizar arquivo de dados de Despesa por Função"),
        QStringLiteral("Todos os documentos  (*.*);; Arquivo Texto (*.txt);; Banco de Dados do Access (*.mdb)"),
        QDir::homePath());
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile()) return;
    lblNomeArquivo->setText(caminho);
    // The counters of an earlier file or run do not describe this one.
    lblParcial->setText(QStringLiteral("0"));
    lblTotal->setText(QStringLiteral("0"));
    ProgressBar1->setValue(0);
    // Only a text file is tested, and only a tested file can be imported.
    if (!caminho.endsWith(QStringLiteral("txt"), Qt::CaseInsensitive)) {
        caixaErro(QStringLiteral("Arquivo de importação inválido."));
        return;
    }
    try {
        const auto& e = estado();
        const importacao::TesteArquivo t =
            importacao::TestaArquivo(caminho, {QString(), e.BimReferencia, e.CodigoOrgao, 160});
        if (t.cabecalhoLido) {
            linhaCabecalho_ = t.cabecalho;
            txtLinhas->setText(t.cabecalho);
            txtLinhas->setCursorPosition(0);
        }
        switch (t.resultado) {
        case importacao::ResultadoTeste::Curto: caixaErro(QStringLiteral("Arquivo de importação inválido.")); return;
        case importacao::ResultadoTeste::Bimestre:
            caixaErro(QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual."));
            return;
        case importacao::ResultadoTeste::Orgao:
            caixaErro(QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema."));
            return;
        case importacao::ResultadoTeste::Tipo:
        case importacao::ResultadoTeste::Valido: break;
        }
        if (!CriticaAnexo()) {
            caixaErro(Tag < 10 ? QStringLiteral("O Arquivo selecionado não contém dados do Anexo 0%1.").arg(Tag)
                               : QStringLiteral("O Arquivo selecionado não contém dados do Anexo %1.").arg(Tag));
            return;
        }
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
        cmdOk->setEnabled(true);
    } catch (const std::exception& ex) {
        ocupa(false);
        caixaErro(QString::fromUtf8(ex.what()), Icone::Exclamacao);
    }
}

void frmImpAnexoGenerico::cmdOk_Click()
{
    const importacao::LayoutImportacao* layout = nullptr;
    try {
        layout = importacao::LayoutDoAnexo(Tag);
    } catch (const std::exception& ex) {
        caixaErro(QString::fromUtf8(ex.what()), Icone::Exclamacao);
        return;
    }
    if (!layout) return;  // no import runs for this annex
    // A window of the annex opened earlier must not write its old figures over the import:
    // it closes first, through its own close handling; one that refuses keeps the run from
    // starting.
    if (!FechaJanelasDoAnexo(layout->janelas)) return;

    ocupa(true);
    importacao::Desfecho desfecho;
    {
        plataforma::ui::Ampulheta ampulheta;
        importacao::ParametrosExecucao p;
        p.layout = layout;
        p.arquivo = lblNomeArquivo->text();
        p.prefixoLog = QStringLiteral("DF");
        p.mensagemSemDados = importacao::MensagemSemDados(Tag);
        p.totalLinhas = totalLinhas_;
        p.progresso = [this](int linha, int total) { progresso(linha, total); };
        importacao::ExecucaoImportacao execucao(std::move(p));
        desfecho = execucao.executa();
    }
    ocupa(false);
    if (desfecho == importacao::Desfecho::Falha) {
        done(QDialog::Rejected);
        return;
    }
    servicos().dialogos().mensagem(QStringLiteral("Importação efetuada com sucesso."), TituloPrograma(),
                                   Icone::Informacao);
    if (Tag == 11 || Tag == 12) {
        // The window of the annex's layout for this body.
        QString nome;
        try {
            nome = AnexoDoCatalogo(Tag)->janelas.first().para(PerfilOrgao::atual());
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tentar abrir formulário."), ex);
            done(QDialog::Accepted);
            return;
        }
        const QString descricao = Tag == 12 ? QStringLiteral("Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com Saúde")
                                            : QStringLiteral("Anexo 11 - Dem. das Receitas e Despesas c/ MDE");
        QWidget* principal = parentWidget();
        done(QDialog::Accepted);
        AbreNaoModal(nome, principal, descricao);
        return;
    }
    cmdOk->setEnabled(true);
}
