/*
 * Builds four grids in a chain, commitments, payments, annulments of the commitment and annulments
 * of a payment, and loads a lower grid when its tab is opened. aoMudarAba drives this: it takes
 * the key from the current row of the parent grid, writes the heading, and passes the select with
 * that key to a PreencheGrid routine, which loads the rows and then refreshes the balance label.
 * Payments and commitment annulments hang on the commitments row, payment annulments on the
 * payments row. The constructor adds the levels, then binds their events, and then sets up the
 * first load.
 */
#include "frmAnexo14.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EstilosGrade.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

frmAnexo14::frmAnexo14(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo14", QStringLiteral("Anexo 14 - Empenhos e Notas de Pagamento"));
    const QString empenho = QStringLiteral("Empenho : ");
    lblEmpenhoP = criaRotulo("lblEmpenhoP", empenho);
    lblEmpenhoA = criaRotulo("lblEmpenhoA", empenho);
    lblEmpenhoPG = criaRotulo("lblEmpenhoPG", empenho);

    // The error texts of the commitments, payments and annulments grids.
    const TextosNivel textos{QStringLiteral("Erro na Exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"),
                             QStringLiteral("Erro na Inclusão dados no Anexo"), QStringLiteral("Erro na Atualização."),
                             QStringLiteral("Erro na Exclusão.")};
    // Levels are added in the order of the Aba values, because nivel() and paginaDe() are called
    // with those values. The heading labels must exist by now, as they are passed in.
    auto& e = acrescentaNivel(QStringLiteral("Empenhos"), declaracaoEmpenhos(), textos);
    auto& p = acrescentaNivel(QStringLiteral("Pagamentos"), declaracaoPagamentos(), textos, lblEmpenhoP);
    auto& a = acrescentaNivel(QStringLiteral("Anulações do Empenho"), declaracaoAnulacoes(), textos, lblEmpenhoA);
    auto& ap = acrescentaNivel(QStringLiteral("Anulações do Pagamento"), declaracaoAnulacoesPagamento(),
                               {QStringLiteral("Erro na Exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"),
                                QStringLiteral("Erro Salvando Anulação de Pagamento"), QStringLiteral("Erro Anulando Pagamento"),
                                QStringLiteral("Erro Deletando Anulação de Pagamento")},
                               lblEmpenhoPG);
    GridAnexo = e.grade();
    GridPagamentos = p.grade();
    GridAnulacoes = a.grade();
    GridAnulacoesPg = ap.grade();

    // Tab 0: the check box above the commitments, the colour legend below them.
    chkBimAnteriores = caixaBimestres("chkBimAnteriores", QStringLiteral("Selecionar Empenhos de Bimestres Anteriores"),
                                      [this] { PreencheGrid(); });
    plataforma::ui::corDoTexto(chkBimAnteriores, 0xC00000);
    auto* legenda = LegendaCores(this, {{"Label7", 0xE0E0E0, "Label6", QStringLiteral("Empenhos de Bimestres Anteriores")},
                                        {"Label5", 0xFFFFFF, "Label4", QStringLiteral("Empenhos do Bimestre")}});
    paginaDe(AbaEmpenhos)->addWidget(legenda);
    Label4 = legenda->findChild<QLabel*>(QStringLiteral("Label4"));
    Label5 = legenda->findChild<QLabel*>(QStringLiteral("Label5"));
    Label6 = legenda->findChild<QLabel*>(QStringLiteral("Label6"));
    Label7 = legenda->findChild<QLabel*>(QStringLiteral("Label7"));

    // Tabs 1 to 3: the balance of the commitment under each grid.
    const auto saldo = [this](int aba, const char* nomeTitulo, const char* nomeSaldo) {
        // Returns title and amount in that order, which the std::tie calls below rely on. The
        // amount reads 0,00 until mostraSaldo first writes to it.
        auto* linha = new QHBoxLayout;
        auto* titulo = criaRotulo(nomeTitulo, QStringLiteral("Saldo:"));
        auto* valor = criaRotulo(nomeSaldo, QStringLiteral("0,00"));
        linha->addWidget(titulo);
        linha->addWidget(valor);
        linha->addStretch();
        paginaDe(aba)->addLayout(linha);
        return std::pair{titulo, valor};
    };
    std::tie(Label1, lbSaldoP) = saldo(AbaPagamentos, "Label1", "lbSaldoP");
    std::tie(Label3, lblSaldoA) = saldo(AbaAnulacoes, "Label3", "lblSaldoA");
    std::tie(Label2, lblSaldoAp) = saldo(AbaAnulacoesPagamento, "Label2", "lblSaldoAp");

    abreAbaAoDuploClique(AbaEmpenhos, AbaPagamentos);
    criaBotoes(10014);
    // "&Ajuda" before "&Fechar" in this window's row of buttons.
    if (auto* botoes = qobject_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())) {
        // The button row is reached as the last item of the window's layout, so this must run
        // before the recommendations are added at the bottom. Removing cmdAjuda first lets the
        // index of cmdFechar be taken from the row without it.
        botoes->removeWidget(cmdAjuda);
        botoes->insertWidget(botoes->indexOf(cmdFechar), cmdAjuda);
        setTabOrder(cmdExcluir, cmdAjuda);
        setTabOrder(cmdAjuda, cmdFechar);
    }
    lbldespesa = criaRotulo("lbldespesa", QStringLiteral("Label11"));
    lbldespesa->hide();
    Command1 = plataforma::ui::criaNomeado<QPushButton>("Command1", QStringLiteral("Command1"), this);
    Command1->hide();

    // The recommendations under the buttons.
    auto* recomendacoes = new QWidget(this);
    auto* linhas = new QVBoxLayout(recomendacoes);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(2);
    Label10 = criaRotulo("Label10", QStringLiteral("Recomendações:"));
    Label8 = criaRotulo("Label8", QStringLiteral("1) O campo autenticador pode ser resgatado automaticamente do site da " TUVO_NOME_SEFAZ
                                                 ", para saber mais click aqui..."));
    Label9 = criaRotulo("Label9", QStringLiteral("2) Preencher o Anexo 26 primeiramente, pois o campo Conta Corrente deve "
                                                 "constar no anexo 14."));
    plataforma::ui::corDoTexto(Label10, 0xFF);
    plataforma::ui::corDoTexto(Label8, 0xFF);
    Label8->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click is caught in eventFilter.
    Label8->installEventFilter(this);
    for (auto* l : {Label10, Label8, Label9}) linhas->addWidget(l);
    static_cast<QBoxLayout*>(layout())->addWidget(recomendacoes);
    resize(1150, 600);

    ligaEmpenhos();
    ligaPagamentos();
    ligaAnulacoes();
    ligaAnulacoesPagamento();

    carrega([this] {
        for (auto* g : {GridAnexo, GridPagamentos, GridAnulacoes, GridAnulacoesPg}) DefineEstilos(g, {"Cinza"});
        SSTab1->setCurrentIndex(AbaEmpenhos);
        // Called by hand because QTabWidget sends no change signal when the index set is already
        // the current one. It empties the three lower grids before they are formatted.
        aoMudarAba(AbaEmpenhos);
        FormataGrids(this);
        FormataGrid();
        FormatagridPagamentos();
        FormatagridAnulacoes();
        FormatagridAnulacoesPg();
        PreencheGrid();
    });
}

// The values fill the question marks of sql in order. The balance is read after the load and
// belongs to the selected commitment, not to the payments row; the two routines below work the
// same way.
void frmAnexo14::PreencheGridPagamentos(const QString& sql, const QList<Valor>& valores)
{
    pagamentos().carrega(sql, valores);
    mostraSaldo(lbSaldoP);
}

void frmAnexo14::PreencheGridAnulacoes(const QString& sql, const QList<Valor>& valores)
{
    anulacoes().carrega(sql, valores);
    mostraSaldo(lblSaldoA);
}

void frmAnexo14::PreencheGridAnulacoesPg(const QString& sql, const QList<Valor>& valores)
{
    anulacoesPagamento().carrega(sql, valores);
    mostraSaldo(lblSaldoAp);
}

// The column numbers in this and the next two methods, and in aoMudarAba, follow the grid's
// declared columns: 2 holds the key, 4 the number, 10 the creditor's document and 15 the expense
// nature. Reordering declaracaoEmpenhos means changing them here too.
qint64 frmAnexo14::empenhoSelecionado() const { return empenhos().chaveAtual(2); }

QString frmAnexo14::numeroEmpenho() const { return empenhos().textoAtual(4); }

QString frmAnexo14::cabecalhoEmpenho() const
{
    return QStringLiteral("Empenho : ") + numeroEmpenho() + QStringLiteral(" - Credor : ") + empenhos().textoAtual(10);
}

// Computes the balance anew from the commitment's number at each call, so the label shows the
// figure as of the last call.
void frmAnexo14::mostraSaldo(QLabel* rotulo) const
{
    rotulo->setText(SaldoEmpenho(contexto(), numeroEmpenho()).formatado());
}

void frmAnexo14::aoMudarAba(int aba)
{
    // No trap and no message: with no commitment (or payment) selected nothing is loaded, and
    // the heading keeps its last text. Payments and annulments of every bimester are listed.
    switch (aba) {
    case AbaEmpenhos:
        // Another commitment may be chosen on this tab, so rows of the former one are dropped.
        pagamentos().esvazia();
        anulacoes().esvazia();
        anulacoesPagamento().esvazia();
        break;
    case AbaPagamentos: {
        // Payment annulments depend on the payments row, which this reload may change.
        anulacoesPagamento().esvazia();
        const qint64 empenho = empenhoSelecionado();
        if (empenho == 0) break;
        lblEmpenhoP->setText(cabecalhoEmpenho());
        lbldespesa->setText(empenhos().textoAtual(15));
        // Inner join: a payment whose bank account has no row is not listed.
        PreencheGridPagamentos(pagamentos().declaracao().select() + QStringLiteral(" WHERE p.idEmpenho = ? ORDER BY p.idPagamento"),
                               {empenho});
        break;
    }
    case AbaAnulacoes: {
        const qint64 empenho = empenhoSelecionado();
        if (empenho == 0) break;
        lblEmpenhoA->setText(cabecalhoEmpenho());
        PreencheGridAnulacoes(anulacoes().declaracao().select() + QStringLiteral(" WHERE idEmpenho = ? ORDER BY idAnulacao"),
                              {empenho});
        break;
    }
    case AbaAnulacoesPagamento: {
        // The key comes from the payments grid, so opening this tab straight from the commitments
        // loads nothing: the payments were emptied there and the key is 0.
        const qint64 pagamento = pagamentos().chaveAtual(3);
        if (pagamento == 0) break;
        lblEmpenhoPG->setText(cabecalhoEmpenho() + QStringLiteral("\nOrdem Bancária : ") + pagamentos().textoAtual(9));
        PreencheGridAnulacoesPg(anulacoesPagamento().declaracao().select() +
                                    QStringLiteral(" WHERE idPagamento = ? ORDER BY idAnulacaoPagamento"),
                                {pagamento});
        break;
    }
    default: break;
    }
}

// Paid 1.000,00 with annulments of 200,00 and 50,00 gives 750,00. Text that is not a number
// becomes key 0 through toLongLong. A caller must tell nullopt, a failed read, from a balance of
// zero.
std::optional<Moeda> frmAnexo14::VerificaSaldoPagt(const QString& idPagamento)
{
    try {
        const auto& banco = contexto().BancoOrgao;
        const Valor chave(idPagamento.trimmed().toLongLong());
        auto pago = banco.consulta(QStringLiteral("SELECT ValorPago FROM tabAnexo14Pagamentos WHERE idPagamento = ?"), {chave});
        const Moeda valorPago = pago.eof() || pago.campo(0).ehNulo() ? Moeda() : pago.campo(0).paraMoeda();
        auto anulado = banco.consulta(
            QStringLiteral("SELECT SUM(ValorAnulacao) FROM tabAnexo14AnulacaoPagamento WHERE idPagamento = ?"), {chave});
        // SUM without GROUP BY returns one row even when nothing matches, with NULL in it, so the
        // null test is enough here.
        const Moeda valorAnulado = anulado.campo(0).ehNulo() ? Moeda() : anulado.campo(0).paraMoeda();
        return valorPago - valorAnulado;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro Verificando Saldo do Pagamento"), ex);
        return std::nullopt;
    }
}

// The tab is chosen by position, the fifth, so a tab put before it in that window would change
// what opens. Without a TabConf no tab is selected and no message appears.
void frmAnexo14::Label8_Click()
{
    // Modeless, over the work area when there is one; this window stays open.
    // The tab is chosen once the window shows: showing it puts it on its first tab.
    // The window is the administration's: it is opened by its name, its tabs found by theirs.
    if (QWidget* conf = AbreNaoModal(QStringLiteral("frmConfSistema"), window(), QStringLiteral("Configuração do Sistema")))
        if (auto* abas = conf->findChild<QTabWidget*>(QStringLiteral("TabConf"))) abas->setCurrentIndex(4);
}

// Acts on the release of the mouse over Label8 and returns true to end the event there; other
// events go on to the base class.
bool frmAnexo14::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Label8 && evento->type() == QEvent::MouseButtonRelease) {
        Label8_Click();
        return true;
    }
    return RegistroEmAbas::eventFilter(objeto, evento);
}

// The key is shared state that outlives this window, and frmAnexo13_Empresas filters its list by
// the same field.
void frmAnexo14::aoFechar() { estado().ChaveSelecionada.clear(); }
