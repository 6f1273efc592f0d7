/*
 * Runs a window with two editable grids and a totals tab over one table, where the column tipo
 * separates the rows: 1 and 2 for the grids, 3 for the pension-regime line. A Definicao supplies
 * the names, columns and options, and the constructor builds the controls from it before loading
 * any data. Grid edits go to the table through the two ListaDeclarada objects, while the totals
 * are summed by SQL from the table and not from the cells. The pension-regime boxes are written by
 * Gravar alone, which replaces their row in a transaction. The order of def_.valores ties together
 * grid columns, box names, SELECT lists and INSERT values, so it must be the same everywhere.
 */
#include "CaixaPorDestinacao.h"

#include "annexes/comum/GradeImediata.h"
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "annexes/comum/LeituraMoeda.h"
#include "annexes/comum/ListaDeclarada.h"
#include "core/Combos.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/GradeTabela.h"
#include "core/Grades.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;
using ValorDb = plataforma::db::Valor;

namespace {
// The order is that of def_.linhasTotais, and montaTotais treats index 3 as the typed line.
// preenchetotal and caixasPrevidencia spell the same bases again, so a renamed one must change
// there too.
const char* const BasesTotais[] = {"txenv", "txtv", "txttotal", "txtprev"};
}  // namespace

// The parameter has been moved from by the time the body runs, so everything from here on reads
// def_. montaJanela comes before the load because the load fills the grids and boxes it creates.
CaixaPorDestinacao::CaixaPorDestinacao(QWidget* pai, Definicao definicao) : JanelaEntrada(pai), def_(std::move(definicao))
{
    setObjectName(def_.nome);
    setWindowTitle(def_.titulo);
    montaJanela();
    carrega([this] {
        // Selecting tab 0 is a change of tab: the totals are computed at once.
        SSTab1->setCurrentIndex(0);
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
        PreencheGridVinc();
    });
    // The grids store their rows as they are committed; only the pension-regime line waits for
    // "&Gravar".
    gravacaoExplicita([this] { return Gravar(); },
                      [this] {
                          // The texts of the pension-regime boxes stand for what is still to be
                          // saved; the grids are left out because they store their own rows.
                          QStringList r;
                          for (const QLineEdit* c : caixasPrevidencia()) r << (c ? c->text() : QString());
                          return r;
                      });
}

// Defined here and not in the header, where ListaDeclarada is only declared: the unique_ptr
// members need the full type to delete it.
CaixaPorDestinacao::~CaixaPorDestinacao() = default;

// Columns count from 1. In groups, column 5 gives (5 - 1) % 3 + 1 = 2 and (5 - 1) / 3 = 1, so
// "txttotal" becomes "txttotal2(1)"; without groups, column 2 gives "txttotal2".
QString CaixaPorDestinacao::nomeCaixa(const QString& base, int coluna) const
{
    if (!def_.caixasEmGrupos) return base + QString::number(coluna);
    return QStringLiteral("%1%2(%3)").arg(base).arg((coluna - 1) % 3 + 1).arg((coluna - 1) / 3);
}

// Gives null for an unknown name, and preenchetotal uses the result unchecked, so names must come
// from nomeCaixa with the bases and columns montaTotais built.
QLineEdit* CaixaPorDestinacao::caixa(const QString& nome) const { return findChild<QLineEdit*>(nome); }

// The boxes come in the order of def_.valores. PreencheGrid and Gravar pair them with table
// columns by position, and previdenciaDigitada takes the first two and the last.
QList<QLineEdit*> CaixaPorDestinacao::caixasPrevidencia() const
{
    QList<QLineEdit*> r;
    for (int c = 1; c <= def_.valores.size(); ++c) r << caixa(nomeCaixa(QStringLiteral("txtprev"), c));
    return r;
}

// A reference to the list's own rows, not a copy; it must not outlive the window.
const MatrizLinhas& CaixaPorDestinacao::DadosVinc() const { return vinc_->nivel().linhas; }
const MatrizLinhas& CaixaPorDestinacao::DadosNVinc() const { return nvinc_->nivel().linhas; }

// The order counts: ligaGrade needs the grids, and ligaGrade compares its argument with GridNVinc
// to choose widths, so both pages are built before either list.
void CaixaPorDestinacao::montaJanela()
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    // The grid and button are returned through reference parameters, which fill the window's
    // members.
    const auto abaDeGrade = [this](const QString& legenda, const char* nomeGrade, const QString& nomeExcluir,
                                   GradeNaoVinculada*& grade, QPushButton*& excluir) {
        auto* pagina = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(pagina);
        grade = criaGrade(nomeGrade, pagina);
        l->addWidget(grade, 1);
        excluir = plataforma::ui::criaBotao(pagina, nomeExcluir.toLatin1().constData(), "Excluir");
        // The click handler keeps its own copy of the grid pointer, as it runs long after this
        // lambda has returned.
        GradeNaoVinculada* g = grade;
        connect(excluir, &QPushButton::clicked, this, [g] { g->excluirSelecionadas(); });
        auto* abaixo = new QHBoxLayout;
        abaixo->addWidget(excluir);
        abaixo->addStretch(1);
        l->addLayout(abaixo);
        SSTab1->addTab(pagina, legenda);
    };
    abaDeGrade(QStringLiteral("Recursos  Vinculados"), "GridVinc", def_.nomeExcluirVinc, GridVinc, cmdExcluir);
    abaDeGrade(QStringLiteral("Recursos Não Vinculados"), "GridNVinc", QStringLiteral("Command1"), GridNVinc, Command1);
    SSTab1->addTab(montaTotais(), QStringLiteral("Total Das Disponibilidades"));
    // The window opens on the totals tab: the load's selection of tab 0 is a change of tab.
    SSTab1->setCurrentIndex(2);
    // Connected after the selection above, so building the window does not query the totals; the
    // load's move to tab 0 is the first change that does.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { preenchetotal(); });

    vinc_ = ligaGrade(GridVinc, 1);
    nvinc_ = ligaGrade(GridNVinc, 2);
    // Only the grid of tipo 2 gets this rule: a row with a blank in columns 2 to ultimaObrigatoria
    // is cancelled. It is set after ligaGrade because the level belongs to the list created there.
    nvinc_->nivel().regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridNVinc, 2, def_.ultimaObrigatoria); };

    cmdgravar = botao("cmdgravar", "&Gravar", [this] { Gravar(); });
    cmdAjuda = botaoAjuda(def_.contextoAjuda);
    cmdFechar = botaoFechar();
    auto* geral = new QVBoxLayout(this);
    if (!def_.legenda.isEmpty()) {
        auto* topo = new QHBoxLayout;
        auto* legenda = plataforma::ui::criaNomeado<QLabel>("lblLegenda", def_.legenda, this);
        topo->addWidget(legenda);
        topo->addStretch(1);
        topo->addWidget(new QLabel(QStringLiteral("em R$"), this));
        geral->addLayout(topo);
    }
    geral->addWidget(SSTab1, 1);
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdgravar, cmdAjuda, cmdFechar}));
    resize(def_.valores.size() > 3 ? 1200 : 1000, 520);
}

// Lays out four rows of boxes under the headings: three of sums and the pension-regime line. Each
// box gets its name from nomeCaixa, which is how the other methods find it again.
QWidget* CaixaPorDestinacao::montaTotais()
{
    auto* pagina = new QWidget(SSTab1);
    auto* grade = new QGridLayout;
    // An empty std::function would throw if called, so a definition without headings starts its
    // totals at row 0.
    const int linhaInicial = def_.cabecalhos ? def_.cabecalhos(grade, pagina) : 0;
    // The pension-regime boxes take any text and are formatted as money when left.
    caixas_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::Nenhum, comum::CaixasMoeda::AoSair::FormataPropria);
    // The computed net follows the typed boxes through this hook.
    caixas_->recalcula = [this] { previdenciaDigitada(); };
    const int n = int(def_.valores.size());
    for (int l = 0; l < 4; ++l) {
        grade->addWidget(plataforma::ui::criaLegenda(pagina, def_.linhasTotais.value(l), false), linhaInicial + l, 0);
        for (int c = 1; c <= n; ++c) {
            const QString nome = nomeCaixa(QString::fromLatin1(BasesTotais[l]), c);
            // Only the pension-regime line is typed (its computed box excepted).
            const bool digitada = l == 3 && !(def_.liquidaCalculada && c == n);
            QLineEdit* caixa = digitada ? caixas_->cria(nome, pagina) : caixas_->criaCalculada(nome, pagina);
            caixa->setMinimumWidth(plataforma::ui::twipsParaPixels(1500, pagina));
            grade->addWidget(caixa, linhaInicial + l, c);
        }
    }
    grade->setColumnStretch(0, 2);
    for (int c = 1; c <= n; ++c) grade->setColumnStretch(c, 1);
    // The empty row below the four lines takes the spare height, which keeps the lines together at
    // the top.
    grade->setRowStretch(linhaInicial + 4, 1);
    pagina->setLayout(grade);
    return pagina;
}

// Declares the grid as ID, description and then the amounts, so amount i (from 0) is grid column i
// + 3. The tipo appears twice, as a fixed field for the rows written and in the filter for the
// rows read; the two must agree or a new row would not show up after a reload.
std::unique_ptr<ListaDeclarada> CaixaPorDestinacao::ligaGrade(GradeNaoVinculada* g, int tipo)
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = g->objectName(), .tabela = def_.tabela};
    // Numbered after the largest ID of the bimester, shared by its three kinds.
    d.colunas = {C::texto(QStringLiteral("ID"), QStringLiteral("Id"), 10, 10).como(MatrizLinhas::Campo::Inteiro)
                     .numerada({.limite16 = true, .porBimestre = true}),
                 C::texto(QStringLiteral("descricao"), def_.tituloDescricao, 8000, 255)};
    for (int i = 0; i < def_.valores.size(); ++i) {
        const Valor& v = def_.valores.at(i);
        auto c = C::moeda(v.campo, v.titulo, g == GridNVinc ? v.larguraNVinc : v.largura).zeroNaLinhaNova();
        // For Anexo 19 this is i = 2, saldo, which CellEdited fills below.
        if (def_.liquidaCalculada && i == def_.valores.size() - 1) c.soExibicao();
        d.colunas << c;
    }
    d.fixos = {CampoTabela(QStringLiteral("tipo"), [tipo] { return ValorDb(tipo); })};
    auto t = std::make_unique<ListaDeclarada>(g, contexto(), std::move(d), TextosImediatos(), ListaDeclarada::Gravacao::Imediata);
    t->onde(QStringLiteral("WHERE BimReferencia = ? AND tipo = %1 ORDER BY ID").arg(tipo));
    // The amounts take any key but the apostrophe (a typed "." is the thousands point).
    t->nivel().teclaValorNaMoeda = false;
    t->nivel().exclusaoSemFilhos({});
    // The ID is typed only on the new-row line, and the add replaces it.
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    if (def_.liquidaCalculada) {
        // Grid columns count from 1 and two precede the amounts, so three amounts give column 5.
        // With 1.000,00 in column 3 and 250,00 in column 4, column 5 becomes 750,00.
        const int ultima = 2 + int(def_.valores.size());
        // Runs after an edit in any column, and recomputing from both cells gives the same result
        // whichever one changed.
        g->CellEdited = [g, ultima](int) {
            g->setValor(ultima, QVariant::fromValue(comum::ParcelaDaCelula(g->valor(3)) - comum::ParcelaDaCelula(g->valor(4))));
        };
    }
    return t;
}

// Used for the pension-regime line; the query has no tipo filter, so its number cannot collide
// with a grid row of the same bimester.
int CaixaPorDestinacao::numeroNovo() const
{
    // Shared by the three kinds of the bimester.
    return ProximoNumero16(contexto().BancoOrgao, QStringLiteral("SELECT MAX(ID) FROM %1 WHERE BimReferencia = ?").arg(def_.tabela),
                           {contexto().BimReferencia});
}

void CaixaPorDestinacao::FormataGrid()
{
    for (ListaDeclarada* t : {nvinc_.get(), vinc_.get()}) t->formata();
}

namespace {
// Applies the pattern to each table column: "%1" gives "a, b" and "SUM(%1)" gives "SUM(a),
// SUM(b)". Callers read the results by position. The names go into the SQL as they are, so campo
// must be a plain column name from a definition.
QString colunasValor(const QList<CaixaPorDestinacao::Valor>& valores, const QString& modelo)
{
    QStringList r;
    for (const auto& v : valores) r << modelo.arg(v.campo);
    return r.join(QStringLiteral(", "));
}
}  // namespace

void CaixaPorDestinacao::PreencheGridVinc()
{
    vinc_->preenche();
}

void CaixaPorDestinacao::PreencheGrid()
{
    // A grid that could not be filled ends the load here, leaving the pension-regime boxes
    // untouched.
    if (!nvinc_->preenche()) return;
    try {
        plataforma::ui::Ampulheta a;
        // Should a bimester hold several lines of tipo 3, the one with the lowest ID is shown.
        auto rs = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND tipo = 3 ORDER BY ID LIMIT 1")
                .arg(colunasValor(def_.valores, QStringLiteral("%1")), def_.tabela),
            {contexto().BimReferencia});
        // No stored line is a normal case: the boxes keep what they had.
        if (rs.eof()) return;
        const auto caixas = caixasPrevidencia();
        for (int i = 0; i < caixas.size(); ++i) caixas.at(i)->setText(rs.campo(i).paraMoeda().formatado(2));
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

// Each row of totals is its own query, the combined one included, so a row still being edited in a
// grid is not counted. The pension-regime line, tipo 3, enters none of them.
void CaixaPorDestinacao::preenchetotal()
{
    const QString somas = colunasValor(def_.valores, QStringLiteral("SUM(%1)"));
    const struct {
        const char* base;
        const char* tipos;
    } totais[] = {{"txenv", "1"}, {"txtv", "2"}, {"txttotal", "1, 2"}};
    try {
        for (const auto& t : totais) {
            auto rs = contexto().BancoOrgao.consulta(
                QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND tipo IN (%3)")
                    .arg(somas, def_.tabela, QLatin1String(t.tipos)),
                {contexto().BimReferencia});
            for (int c = 1; c <= def_.valores.size(); ++c) {
                // A SUM over no rows yields one row of nulls, not an empty result, so a bimester
                // without data shows "0,00" through the null test. Fields count from 0 and boxes
                // from 1.
                const ValorDb v = rs.eof() ? ValorDb() : rs.campo(c - 1);
                caixa(nomeCaixa(QString::fromLatin1(t.base), c))->setText(v.ehNulo() ? QStringLiteral("0,00")
                                                                                     : v.paraMoeda().formatado(2));
            }
        }
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

// Called when a box is left and again by Gravar, so it has to give the same result when repeated.
void CaixaPorDestinacao::previdenciaDigitada()
{
    const auto caixas = caixasPrevidencia();
    // The blank is filled before the net is worked out, since the strict reading below takes an
    // empty text as unreadable.
    for (QLineEdit* c : caixas)
        if (c->isEnabled() && c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0,00"));
    if (!def_.liquidaCalculada) return;
    // A box that does not read as money leaves the net as it was: the save refuses that box.
    const auto a = LeValor(caixas.at(0)->text(), LeituraValor::Estrita, ValorVazio::Ilegivel);
    const auto b = LeValor(caixas.at(1)->text(), LeituraValor::Estrita, ValorVazio::Ilegivel);
    // With 500,00 and 120,00 in the first two boxes the last shows 380,00. A negative net is shown
    // as it is.
    if (a && b) caixas.last()->setText((*a - *b).formatado(2));
}

// Stores the pension-regime line first and the pending grid rows afterwards. A false result
// therefore does not mean that nothing was written: a refused grid row comes after the line has
// been committed.
bool CaixaPorDestinacao::Gravar()
{
    // What leaving a box does, in case "&Gravar" was reached by its shortcut from inside one.
    for (QLineEdit* c : caixasPrevidencia()) comum::CaixasMoeda::FormataCaixa(c);
    previdenciaDigitada();
    const auto& banco = contexto().BancoOrgao;
    const QString& bim = contexto().BimReferencia;
    try {
        plataforma::ui::Ampulheta a;
        QList<ValorDb> valores;
        // The boxes are read before the transaction opens, so one that is refused stops the save
        // before the old line is touched.
        for (QLineEdit* c : caixasPrevidencia()) valores << comum::MoedaDaCaixa(c);
        // The old line goes and the new one comes in one transaction: a failure keeps the old one.
        plataforma::db::Transacao t(banco);
        // The choice shows when the old line has the largest ID: with 7 there and 6 as the next
        // largest, reading first gives 8 and reading after the delete gives 7.
        int id = def_.numeroAntesDeExcluir ? numeroNovo() : 0;
        // Removes every line of tipo 3 in the bimester, so the insert leaves exactly one even if
        // there were several.
        banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ? AND tipo = 3").arg(def_.tabela), {bim});
        if (!def_.numeroAntesDeExcluir) id = numeroNovo();
        // One marker for each amount, three giving "?,?,?", in step with the column list and the
        // values bound below.
        QStringList marcas(valores.size(), QStringLiteral("?"));
        // The bound values are the ID, the bimester and then the amounts, the order of the
        // markers; tipo and descricao are constants in the text.
        banco.executa(QStringLiteral("INSERT INTO %1 (ID, BimReferencia, tipo, descricao, %2) VALUES (?, ?, 3, 'RPPS', %3)")
                          .arg(def_.tabela, colunasValor(def_.valores, QStringLiteral("%1")), marcas.join(u',')),
                      QList<ValorDb>{id, bim} + valores);
        t.confirma();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar gravar dados."), e);
        return false;
    }
    // Comes after the commit and before the grids, because the pension-regime line is stored
    // whatever the grids answer.
    valoresGravados();
    // A row a grid refuses said why in its own box: no success is reported then.
    if (!GridVinc->gravarLinhaPendente() || !GridNVinc->gravarLinhaPendente()) return false;
    Mensagem(QStringLiteral("Valores gravados com sucesso!"));
    return true;
}
