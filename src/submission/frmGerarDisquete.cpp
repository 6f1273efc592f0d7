#include "frmGerarDisquete.h"

#include "Criticas.h"
#include "frmProblemas.h"
#include "core/AnexosObrigatorios.h"
#include "core/PerfilOrgao.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace plataforma::ui;

namespace {
const QColor CorGravado(224, 224, 224);  // &HE0E0E0

// A folder written with the separator at its end, as the destination box always shows it.
QString comSeparador(const QString& pasta)
{
    const QString nativa = QDir::toNativeSeparators(pasta);
    return nativa.endsWith(QDir::separator()) ? nativa : nativa + QDir::separator();
}

// The number the list shows for a flag: Anexo 22's two parts both show 22, the annexes after
// them their own number, one below their flag.
int numeroDoAnexo(int indice) { return indice <= 22 ? indice : indice - 1; }

void deixaRedesenhar() { QCoreApplication::processEvents(); }
}  // namespace

frmGerarDisquete::frmGerarDisquete(QWidget* pai) : QDialog(pai)
{
    nomeiaJanela(this, "frmGerarDisquete", QStringLiteral("Geração de Arquivos para o Vesk"));

    Label1 = criaRotulo(this, "Unidade Onde Serão Gravadas as Informações:");
    Label1->setObjectName(QStringLiteral("Label1"));
    plataforma::ui::poeNegrito(Label1);
    txtArquivo = criaCaixa(this, "txtArquivo");
    txtArquivo->setText(comSeparador(QDir::homePath()));
    // The folder is chosen with "...": the box only shows it, painted as what cannot be typed
    // in, and neither a click nor Tab puts a caret in it.
    mostraSomenteLeitura(txtArquivo);
    txtArquivo->setFocusPolicy(Qt::NoFocus);
    cmdArquivo = criaBotao(this, "cmdArquivo", "...");
    cmdArquivo->setToolTip(QStringLiteral("Selecionar Unidade"));
    cmdArquivo->setFixedWidth(cmdArquivo->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    grd = plataforma::ui::criaNomeado<QTableWidget>("grd", this);
    configuraListaSomenteLeitura(grd);
    grd->setWordWrap(false);
    grd->verticalHeader()->setDefaultSectionSize(grd->fontMetrics().height() + 6);
    lblStatus = plataforma::ui::criaNomeado<QLabel>("lblStatus", QStringLiteral("Gerando banco de dados..."), this);
    lblStatus->hide();
    zlComp = plataforma::ui::criaNomeado<QProgressBar>("zlComp", this);
    zlComp->setRange(0, 0);  // busy: the compression tells no progress
    zlComp->setTextVisible(false);
    zlComp->hide();
    Command1 = criaBotao(this, "Command1", "&Gravar Informações");
    Command1->setToolTip(QStringLiteral("Clique aqui para gerar o disquete com os dados a serem enviados ao Vesk."));
    cmdRecibo = criaBotao(this, "cmdRecibo", "&Recibo");
    cmdRecibo->setToolTip(QStringLiteral("Mostra de novo o recibo do arquivo gravado, sem gerar o arquivo outra vez."));
    cmdRecibo->hide();
    cmdAjuda = criaBotao(this, "cmdAjuda", "&Ajuda");
    cmdFechar = criaBotao(this, "cmdFechar", "&Fechar");
    rpt = plataforma::relatorio::CriaControleRelatorio();

    auto* destinoLinha = new QHBoxLayout;
    destinoLinha->addWidget(txtArquivo, 1);
    destinoLinha->addWidget(cmdArquivo);
    auto* botoes = linhaDeBotoes({Command1, cmdRecibo, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(Label1);
    geral->addLayout(destinoLinha);
    geral->addWidget(grd, 1);
    geral->addWidget(lblStatus);
    geral->addWidget(zlComp);
    geral->addLayout(botoes);

    connect(cmdArquivo, &QPushButton::clicked, this, [this] { cmdArquivo_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdRecibo, &QPushButton::clicked, this, [this] { cmdRecibo_Click(); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { reject(); });

    // Load: every step runs, each reports its own failure.
    resize(twipsParaPixels(10200, this), twipsParaPixels(6600, this));
    CentralizaForm(this);
    CarregaPeriodoAtual();
    CarregaListaAnexos();
    if (estado().BimReferencia.trimmed().isEmpty()) Command1->setEnabled(false);
    if (VerificaOrgao()) Command1->setEnabled(false);
}

frmGerarDisquete::~frmGerarDisquete() = default;

void frmGerarDisquete::CarregaListaAnexos()
{
    CarregaAnexosBimestre();
    grd->clear();
    grd->setColumnCount(2);
    grd->setRowCount(0);
    grd->setHorizontalHeaderLabels({QStringLiteral("Anexo"), QString()});
    grd->horizontalHeader()->show();
    grd->show();
    const auto& e = estado();
    const PerfilOrgao perfil = PerfilOrgao::atual();
    try {
        for (int i = 1; i <= 43; ++i) {
            if (!perfil.devido(i)) continue;
            auto rs = e.BancoOrgao.consulta(QStringLiteral("SELECT descricao FROM tabIndice WHERE Anexo = ?"),
                                            {QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))});
            // An annex without its description is not listed; it is still checked and sent.
            if (rs.eof()) continue;
            const int linha = grd->rowCount();
            grd->insertRow(linha);
            auto* anexo = new QTableWidgetItem(QString::number(numeroDoAnexo(i)) + QStringLiteral(" - ") +
                                               rs.campo(0).paraTexto());
            anexo->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            auto* contagem = new QTableWidgetItem;
            contagem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grd->setItem(linha, 0, anexo);
            grd->setItem(linha, 1, contagem);
        }
        if (grd->rowCount() == 0) {
            // Nothing listed: not even the heading stays.
            grd->setColumnCount(0);
            grd->horizontalHeader()->hide();
        } else {
            grd->setColumnWidth(0, twipsParaPixels(6500, this));
            grd->setColumnWidth(1, twipsParaPixels(3000, this));
            grd->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Carregar Lista"), ex);
    }
}

void frmGerarDisquete::cmdArquivo_Click()
{
    // Only the folder is taken here: whether to replace a file already there is asked by the
    // copy, once, when the file is written.
    const QString caminho = plataforma::servicos().dialogos().salvaArquivo(
        QString(), QString(), QDir(txtArquivo->text()).filePath(GeracaoSubmissao::NomeArquivo()), false);
    if (caminho.isEmpty()) return;
    // Only the folder is kept: the file always takes the bimester's name.
    const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
    if (barra < 0) return;
    txtArquivo->setText(QDir::toNativeSeparators(caminho.left(barra + 1)));
}

void frmGerarDisquete::Command1_Click()
{
    if (executando_) return;
    emExecucao(true);
    try {
        status(QStringLiteral("Verificando críticas à geração de arquivos..."));
        const ResultadoCriticas criticas = ExecutaCriticas(deixaRedesenhar);
        if (!criticas.problemas.isEmpty()) {
            emExecucao(false);
            MostraProblemas(criticas.problemas, this);
            return;
        }
        // A check that could not finish (its box said why) refuses the submission too.
        if (criticas.falhou) {
            emExecucao(false);
            return;
        }
        geracao.GeraBancoExportacao();
    } catch (const std::exception& ex) {
        emExecucao(false);
        MensagemErro(QStringLiteral("Erro ao Gerar Disquete."), ex);
        return;
    }
    zlComp->hide();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    emExecucao(false);
    // A second build needs the window opened again.
    Command1->setEnabled(false);
    grd->setFocus();
}

void frmGerarDisquete::cmdRecibo_Click()
{
    if (executando_) return;
    emExecucao(true);
    // The file is already at its destination: only the receipt is made again.
    const QString pasta = destinoDoArquivo_;
    if (geracao.GeraResumo())
        status(QStringLiteral("Informações gravadas com sucesso."));
    else
        status(GeracaoSubmissao::StatusReciboFalhou(pasta));
    emExecucao(false);
    Command1->setEnabled(false);
}

void frmGerarDisquete::arquivoCopiado()
{
    destinoDoArquivo_ = destino();
    cmdRecibo->show();
}

void frmGerarDisquete::emExecucao(bool sim)
{
    executando_ = sim;
    for (QPushButton* b : {Command1, cmdRecibo, cmdFechar, cmdArquivo}) b->setEnabled(!sim);
}

void frmGerarDisquete::status(const QString& texto)
{
    lblStatus->setText(texto);
    lblStatus->show();
    deixaRedesenhar();
}

void frmGerarDisquete::MarcaAnexoGravado(int numero, qint32 quantidade)
{
    const QString prefixo = QString::number(numero) + QStringLiteral(" - ");
    for (int r = 0; r < grd->rowCount(); ++r) {
        QTableWidgetItem* anexo = grd->item(r, 0);
        QTableWidgetItem* contagem = grd->item(r, 1);
        if (!anexo || !contagem || !anexo->text().startsWith(prefixo) || !contagem->text().isEmpty()) continue;
        anexo->setBackground(CorGravado);
        contagem->setBackground(CorGravado);
        contagem->setText(QString::number(quantidade) + QStringLiteral(" registros gravados"));
        deixaRedesenhar();
        return;
    }
}

void frmGerarDisquete::mostraCompressao(bool visivel)
{
    zlComp->setVisible(visivel);
    deixaRedesenhar();
}

QString frmGerarDisquete::destino() const { return txtArquivo->text(); }

void frmGerarDisquete::closeEvent(QCloseEvent* evento)
{
    if (executando_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void frmGerarDisquete::reject()
{
    if (executando_) return;
    QDialog::reject();
}
