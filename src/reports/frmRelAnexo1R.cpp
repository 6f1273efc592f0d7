/*
 * Prints the revenue report of Anexo 01 in an analytic or a synthetic model. Ok first has
 * CarregaReceitaTemp refill tabReceitaTemp for the typed bimester, then sets copies, destination,
 * file and formulas on rpt and runs it. The totals handed over as formulas come from
 * tabReceitaMovimento through somasReceita, not from the scratch table. Both steps catch their own
 * exceptions and show them, so a failed load ends Ok without a second message.
 */
#include "frmRelAnexo1R.h"

#include "ComumRelatorios.h"
#include "core/Arquivos.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QEvent>
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using plataforma::db::Transacao;
using plataforma::db::Valor;

frmRelAnexo1R::frmRelAnexo1R(QWidget* pai) : QWidget(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmRelAnexo1R", QStringLiteral("Relatório do Anexo 01 (Receita)"));
    QBoxLayout* quadros = MontaCamposRelatorio(this);
    OptAnalitico =
        plataforma::ui::criaNomeado<QRadioButton>("OptAnalitico", QStringLiteral("A&nalítico (Vesk/LU)"), this);
    OptSintetico = plataforma::ui::criaNomeado<QRadioButton>("OptSintetico", QStringLiteral("&Sintético (STN)"), this);
    // The destination buttons already sit in their own frame by now, so checking this one leaves
    // "&Tela" checked.
    OptSintetico->setChecked(true);
    auto* modelo = new QGroupBox(QStringLiteral("Modelo do Relatório:"), this);
    auto* l = new QVBoxLayout(modelo);
    l->addWidget(OptAnalitico, 0, Qt::AlignLeft);
    l->addWidget(OptSintetico, 0, Qt::AlignLeft);
    // Position 1 places the frame between the bimester and the destination.
    quadros->insertWidget(1, modelo);
    // eventFilter casts whatever it watches to QLineEdit, so only line edits may be added here.
    for (QLineEdit* caixa : {txtBimReferencia, txtCopias}) caixa->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaComMoldura(this); });
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(555); });
    adjustSize();
    // adjustSize has just given the window its layout's size; this widens it to at least 340,
    // keeps the height and then freezes both. Centring comes last because it depends on the final
    // size.
    setFixedSize(size().expandedTo(QSize(340, 0)));
    CentralizaForm(this);
}

frmRelAnexo1R::~frmRelAnexo1R() = default;

bool frmRelAnexo1R::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the caret.
        auto* caixa = static_cast<QLineEdit*>(objeto);
        // The box is also the timer's context: if it is destroyed first, the call is dropped.
        QTimer::singleShot(0, caixa, [caixa] { SelecionaTexto(caixa); });
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmRelAnexo1R::keyPressEvent(QKeyEvent* e)
{
    // "&Ok" is the default button, as in a dialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && cmdOk->isEnabled()) {
        cmdOk->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace {
// The four sums of bimester `bim` over the revenue codes that begin with "9" (deductions) or
// the others; an empty sum is 0.
QList<Moeda> somasReceita(const QString& bim, bool deducoes)
{
    // An aggregate without GROUP BY gives exactly one row even when nothing matches, so the fields
    // are read without testing for the end; the sums are then NULL and become 0. Only the fixed
    // condition text varies, while the bimester is bound as a parameter.
    auto rs = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT SUM(ValorPrevistoInicial), SUM(ValorPrevistoAtualizado), SUM(ValorRealizadoBimestre), "
                       "SUM(ValorRealizadoExercicio) FROM tabReceitaMovimento WHERE BimReferencia = ? AND ") +
            (deducoes ? QStringLiteral("substr(Codigo_tabReceitaCodigo, 1, 1) = '9'")
                      : QStringLiteral("substr(Codigo_tabReceitaCodigo, 1, 1) <> '9'")),
        {bim});
    QList<Moeda> r;
    for (int i = 0; i < 4; ++i) r << (rs.campo(i).ehNulo() ? Moeda() : rs.campo(i).paraMoeda());
    return r;
}
Moeda absoluto(Moeda m) { return m < Moeda() ? -m : m; }
}  // namespace

void frmRelAnexo1R::Ok()
{
    if (DigitosBimestre(txtBimReferencia).isEmpty()) {
        plataforma::servicos().dialogos().mensagem(QStringLiteral("Informe o Bimestre Referência!"), TituloPrograma(),
                                                   plataforma::Icone::Nenhum);
        txtBimReferencia->setFocus();
        return;
    }
    plataforma::ui::Ampulheta ampulheta;
    try {
        // Comes before the settings below, so a failed load leaves no half-prepared report. The
        // load has already shown its own error.
        if (!CarregaReceitaTemp()) {
            // A report is never printed over a scratch table that was not filled.
            rpt->aposExecucao();
            return;
        }
        rpt->copias(LeCopias(txtCopias->text()));
        rpt->destino(opttela->isChecked() ? 0 : 1);
        // The digits "032024" turn into "202403", the form stored in tabReceitaMovimento.
        const QString bim = InverteAnoMes(DigitosBimestre(txtBimReferencia));
        const auto& e = estado();
        // Only the analytic file is narrowed by a selection formula; the synthetic one receives
        // none.
        if (OptSintetico->isChecked()) {
            rpt->arquivoRelatorio(CaminhoPrograma(e.PastaDados + QStringLiteral("Anexo1R_PadraoSTN.rpt")));
        } else {
            rpt->arquivoRelatorio(CaminhoPrograma(e.PastaDados + QStringLiteral("Anexo1R.rpt")));
            rpt->formulaSelecao(QStringLiteral("{tabReceitaMovimento.BimReferencia} = '") + bim + u'\'');
        }
        rpt->formula(0, QStringLiteral("for_periodo = '") + PeriodoExibido(bim) + u'\'');
        rpt->formula(1, QStringLiteral("for_orgao = '") + e.NomeOrgao + u'\'');
        const QList<Moeda> receitas = somasReceita(bim, false);
        const QList<Moeda> deducoes = somasReceita(bim, true);
        QList<Moeda> liquido;
        // The absolute value makes a deduction lower the total whether it is stored as 100 or
        // -100: with revenue of 1000 both give 900. The four positions follow the SELECT: initial
        // forecast, updated forecast, bimester, year.
        for (int i = 0; i < 4; ++i) liquido << receitas.at(i) - absoluto(deducoes.at(i));
        const QStringList nomes{QStringLiteral("for_SubTotal_ValorPrevistoInicial"),
                                QStringLiteral("for_SubTotal_ValorPrevistoAtualizado"),
                                QStringLiteral("for_SubTotal_ValorRealizadoBimestre"),
                                QStringLiteral("for_SubTotal_ValorRealizadoExercicio")};
        // Positions 0 to 3 fill formulas 2 to 5, in the same order as nomes; 6 is left for the
        // balance.
        for (int i = 0; i < 4; ++i)
            rpt->formula(2 + i, nomes.at(i) + QStringLiteral(" = ('") + liquido.at(i).formatado(2) + QStringLiteral("')"));
        // Updated forecast less what was realised in the year: 900 and 400 leave 500.
        const QString saldo = (liquido.at(1) - liquido.at(3)).formatado(2);
        rpt->formula(6, QStringLiteral("for_SubTotal_SaldoaRealizar = ('") + saldo + QStringLiteral("')"));
        if (OptSintetico->isChecked()) rpt->formula(7, QStringLiteral("for_totalarealizar=('") + saldo + QStringLiteral("')"));
        rpt->estadoJanela(2);
        rpt->executa(1);
        rpt->aposExecucao();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Abrir Relatório."), ex);
    }
}

// Empties tabReceitaTemp and fills it with two blocks: a line per STN group of the catalogue, then
// a line per movement row of the bimester. False means that the error was already shown and no
// report may be run.
bool frmRelAnexo1R::CarregaReceitaTemp()
{
    auto& banco = estado().BancoOrgao;
    try {
        // Groups come in the catalogue's own row order; the length test drops codes that are empty
        // or NULL.
        auto grupos = banco.consulta(QStringLiteral("SELECT grupo_stn, Descricao FROM tabReceitaCodigoNovo "
                                                    "WHERE length(grupo_stn) >= 1 ORDER BY rowid"));
        const QString bim = InverteAnoMes(DigitosBimestre(txtBimReferencia));
        // Two spellings are in use below: bim ("202403") finds the movement rows, bimAno
        // ("032024") is what the scratch lines store.
        const QString bimAno = MesAno(bim);
        const ContextoOrgao contexto = ContextoOrgao::atual();
        // The delete and both inserts share one transaction, and confirma is reached only when all
        // of them worked.
        Transacao t(banco);
        banco.executa(QStringLiteral("DELETE FROM tabReceitaTemp"));
        const QString insere = QStringLiteral(
            "INSERT INTO tabReceitaTemp (BimReferencia, Grupo, Descricao, PrevisaoInicial, PrevisaoAtualizada, "
            "RecRel_NoBimestre, RecRel_AteoBim) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (; !grupos.eof(); grupos.proximo()) {
            const QString grupo = grupos.campo(0).paraTexto();
            // The description is indented three blanks per character of the code: "1" gets 3, "11"
            // gets 6. The movement lines use a fixed 18, the depth of a six-character code.
            QList<Valor> v{bimAno, grupo, QString(3 * grupo.size(), u' ') + grupos.campo(1).paraTexto()};
            // Columns 1 to 4 have to arrive in the order of the last four fields of the INSERT.
            for (int coluna = 1; coluna <= 4; ++coluna) v << SomaReceita(contexto, bim, grupo, coluna);
            banco.executa(insere, v);
        }
        // The catalogue may list a code twice: one description per line, never two lines.
        banco.executa(QStringLiteral(
                          "INSERT INTO tabReceitaTemp (BimReferencia, Grupo, Descricao, PrevisaoInicial, PrevisaoAtualizada, "
                          "RecRel_NoBimestre, RecRel_AteoBim) "
                          "SELECT ?, m.Codigo_tabReceitaCodigo, ? || COALESCE((SELECT c.Descricao FROM "
                          "tabReceitaCodigoNovo c WHERE c.codigo = m.Codigo_tabReceitaCodigo LIMIT 1), ''), "
                          "m.ValorPrevistoInicial, m.ValorPrevistoAtualizado, m.ValorRealizadoBimestre, "
                          "m.ValorRealizadoExercicio FROM tabReceitaMovimento m WHERE m.BimReferencia = ? "
                          "ORDER BY m.Codigo_tabReceitaCodigo, m.FonteRecursos"),
                      {bimAno, QString(18, u' '), bim});
        // A movement code absent from the catalogue still has its line: COALESCE turns the missing
        // description into empty text, since joining NULL with || would make the whole description
        // NULL.
        t.confirma();
        return true;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao carregar Relatório."), ex);
        return false;
    }
}
