// The education statement window: its controls, laid out from the layout's data, and the load.
#include "JanelaEducacao.h"

#include "CargaEducacao.h"
#include "annexes/comum/CaixasMoeda.h"
#include "core/ColunasGrade.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/NivelGrade.h"
#include "platform/db/ErroBanco.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "platform/ui/AoSair.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace educacao;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::twipsParaPixels;

namespace {

QLabel* tituloEducacao(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    plataforma::ui::poeNegrito(l);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

// A grid's line, declared by name in the order of the fields (CampoLinha): the catalogue's
// flag, the description, the five amounts, the percentage (a number, or the text a zero base
// leaves) and the line's campo. Nothing is stored from the grid itself: the save writes the
// lines. `bimestre` decides whether the grid shows its unpaid-commitments column.
DeclaracaoNivel nivelDaGrade(const LayoutEducacao& layout, const GradeEducacao& d, const QString& bimestre)
{
    using C = ColunaNivel;
    using Campo = MatrizLinhas::Campo;
    const auto titulo = [&d](int i) { return d.titulos.value(i); };
    auto descricao = C::texto(QStringLiteral("descricao"), titulo(0), 4000, 100).cinza();
    // Only the other revenues may open their description, for the municipal executive.
    if (d.bloqueio == Bloqueio::SoPComDescricao) descricao.naoEditavel();
    else descricao.soExibicao();
    // A cell takes typing only when both its column and its grid allow it: the municipal
    // gridrecacoes has digitavel false, so none of its amounts is declared editable.
    const auto valor = [&](const QString& nome, int i, int largura, int maximo, bool editavel) {
        C c = C::moeda(nome, titulo(i), largura).comTamanho(maximo);
        c.grade.editavel(editavel && d.digitavel);
        return c;
    };
    // Out of its bimester the column is hidden, not left out: the events address columns by number
    // (7 is Rpnp, 8 the percentage, 9 the campo), and a shorter list would shift the ones after
    // it.
    auto rpnp = valor(QStringLiteral("Rpnp"), 5, 1500, 15, true);
    if (!layout.rpnpVisivel(d, bimestre)) rpnp.oculta();
    auto percentual = valor(QStringLiteral("Percentual"), 6, 850, 15, false).soExibicao().comFormato(QStringLiteral("fixed"));
    percentual.como(Campo::Qualquer);
    DeclaracaoNivel n{.nome = d.matriz, .tabela = QString()};
    // The order gives the column numbers the events use: 1 grupo, 2 descricao, 3 to 7 the amounts,
    // 8 the percentage, 9 the campo. Moving an entry means changing antesDeEditar, aposEditar and
    // the rules in ligaGrades too.
    n.colunas = {
        C::texto(QStringLiteral("grupo"), QStringLiteral("grupo"), 0, 6).oculta().soExibicao().como(Campo::Qualquer),
        descricao,
        valor(QStringLiteral("Inicial"), 1, 1500, 10, true),
        valor(QStringLiteral("Atualizada"), 2, 1500, 15, true),
        valor(QStringLiteral("NoBimestre"), 3, 1500, 15, true),
        valor(QStringLiteral("AteoBimestre"), 4, 1500, 15, false),
        rpnp,
        percentual,
        // The line number stays in the row, at no width: the events read it.
        C::texto(QStringLiteral("campo"), QStringLiteral("campo"), 0, 2).soExibicao().como(Campo::Inteiro),
    };
    for (C& c : n.colunas) c.naoGuardada();
    return n;
}

}  // namespace

// The steps depend on each other: the arrays get their fields and montaJanela creates the grids
// before ligaGrades ties the two together, and acesso_ is filled before the load runs the sums
// through it. The layout is kept by reference, so it has to outlive the window.
JanelaEducacao::JanelaEducacao(const LayoutEducacao& layout, QWidget* pai) : JanelaEntrada(pai), layout_(layout)
{
    // Each grid's array holds the fields its declaration gives.
    for (int i = 0; i < int(matrizes_.size()) && i < layout.grades.size(); ++i)
        matrizes_[size_t(i)] = MatrizLinhas(nivelDaGrade(layout, layout.grades[i], QString()).campos());
    setObjectName(layout.janela);
    setWindowTitle(layout.legenda);

    // Lets the calculations address a line by its campo alone. The grid's position in the layout
    // picks the array, and the distance from its first campo gives the row, counted from 1: state
    // campo 52 falls in the grid that starts at 50, index 2, so row 3. A campo held by a text box
    // has no grid and raises error 9.
    acesso_.valor = [this](int campo, int f) -> QVariant {
        const GradeEducacao* g = layout_.gradeDoCampo(campo);
        if (!g) throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
        return Matriz(int(g - layout_.grades.data())).valor(campo - g->primeiroCampo + 1, f);
    };
    acesso_.setValor = [this](int campo, int f, const QVariant& v) {
        const GradeEducacao* g = layout_.gradeDoCampo(campo);
        if (!g) throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
        Matriz(int(g - layout_.grades.data())).setValor(campo - g->primeiroCampo + 1, f, v);
    };
    // caixa() answers null for an unknown name; here that becomes an error carrying the name. The
    // two functions below keep their own copy of this helper, since they are called after the
    // constructor has returned.
    const auto caixaOuFalha = [this](const QString& nome) {
        QLineEdit* c = caixa(nome);
        if (!c) throw plataforma::db::ErroBanco(424, QStringLiteral("Objeto necessário: %1").arg(nome), QStringLiteral("Tuvo"));
        return c;
    };
    acesso_.texto = [caixaOuFalha](const QString& nome) { return caixaOuFalha(nome)->text(); };
    acesso_.setTexto = [caixaOuFalha](const QString& nome, const QString& t) { caixaOuFalha(nome)->setText(t); };

    montaJanela();
    ligaGrades();

    plataforma::ui::Ampulheta a;
    SSTab1->setCurrentIndex(0);
    carrega(
        [this] {
            if (!layout_.cinzaSoParaP || contexto().Perfil.executivoMunicipal())
                for (auto* g : grades_) DefineEstilos(g, {"Cinza"});
            carregaTudo();
        },
        QStringLiteral("Erro ao tentar carregar Formulário."));
}

JanelaEducacao::~JanelaEducacao()
{
    // A box that loses the focus while the window goes away is not being left by the user.
    for (QLineEdit* c : std::as_const(caixas_)) c->removeEventFilter(this);
}

MatrizLinhas& JanelaEducacao::Matriz(const QString& nome)
{
    // The layout's own names are tried first. The fixed index below serves a caller using the
    // other layout's spelling, and holds because the FUNDEB revenue grid is third in both.
    for (int i = 0; i < layout_.grades.size(); ++i)
        if (layout_.grades[i].matriz == nome) return Matriz(i);
    // The two layouts spell the FUNDEB revenue array each its own way.
    if (nome == u"MatrizReceitaFundeb" || nome == u"MatrizRceitaFundeb") return Matriz(2);
    throw std::logic_error("matriz desconhecida do Anexo 11");
}

// Columns come before lines, and lines before sums. somavalor already ends in totalizaColuna when
// the sums succeed; the separate call still runs the totals when they failed and somavalor
// returned early.
void JanelaEducacao::carregaTudo()
{
    FormataGrids(this);
    FormataGrid();
    PreencheGrid();
    somavalor();
    totalizaColuna();
    // The grids read their lines as the load handed them over: show the computed ones.
    for (auto* g : grades_) g->reler();
}

void JanelaEducacao::montaJanela()
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    // Same order as the layout's grades: each member and its grades_[i] are one grid, so a change
    // of order in either place would tie a grid to another's lines.
    GradeNaoVinculada** membros[] = {&GridRecEduca,  &GridOutraReceitas, &GridRceitaFundeb, &GridDespEduca,
                                     &gridrecacoes, &griddespacoes,     &GridDespCusteada};
    for (int i = 0; i < 7; ++i) *membros[i] = grades_[size_t(i)] = criaGrade(qPrintable(layout_.grades[i].nome), SSTab1);

    // Moves the widgets onto a new page. Grids share the spare height, except gridrecacoes, whose
    // height is fixed; a page with a single block gets an empty stretch below it, which keeps the
    // block at the top.
    const auto aba = [this](const QString& legenda, std::initializer_list<QWidget*> conteudo) {
        auto* pagina = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(pagina);
        for (QWidget* w : conteudo) {
            w->setParent(pagina);
            const bool grade = qobject_cast<GradeNaoVinculada*>(w) && w != gridrecacoes;
            l->addWidget(w, grade ? 1 : 0);
        }
        if (conteudo.size() == 1 && !qobject_cast<GradeNaoVinculada*>(*conteudo.begin())) l->addStretch(1);
        SSTab1->addTab(pagina, legenda);
    };
    const QStringList& t = layout_.titulosGrades;
    // The one line of the MDE revenue grid, under its header.
    gridrecacoes->setFixedHeight(twipsParaPixels(915, this) + 8);
    // Titles and blocks are taken from the layout by position, so both layouts must keep six
    // titles and five blocks in this order. GridDespCusteada, the seventh grid, has no title.
    aba(QStringLiteral("Receitas"), {tituloEducacao(t[0], this), GridRecEduca});
    aba(QStringLiteral("Receitas"),
        {tituloEducacao(t[1], this), GridOutraReceitas, tituloEducacao(t[2], this), GridRceitaFundeb});
    aba(QStringLiteral("Despesas do Fundeb"), {tituloEducacao(t[3], this), GridDespEduca,
                                               montaBloco(layout_.blocos[0], this), montaBloco(layout_.blocos[1], this)});
    aba(QStringLiteral("Calculo do MDE"),
        {tituloEducacao(t[4], this), gridrecacoes, tituloEducacao(t[5], this), griddespacoes});
    aba(QStringLiteral("Deduções/Adições"), {montaBloco(layout_.blocos[2], this)});
    aba(QStringLiteral("Outras Informações"),
        {GridDespCusteada, montaBloco(layout_.blocos[3], this), montaBloco(layout_.blocos[4], this)});

    auto* lei = new QLabel(QStringLiteral("LEI 9.394/96, Art. 72 - Anexo 11"), this);
    auto* moeda = new QLabel(QStringLiteral("em R$"), this);
    moeda->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* topo = new QHBoxLayout;
    topo->addWidget(lei);
    topo->addStretch(1);
    topo->addWidget(moeda);

    // The button goes through gravar(), not straight to gravarpref(), so that the box in use and
    // the grids' pending lines are settled first.
    cmdgravar = botao(qPrintable(layout_.nomeGravar), "&Gravar", [this] { gravar(); });
    cmdAjuda = botaoAjuda(10011);
    cmdFechar = botaoFechar();
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(plataforma::ui::linhaDeBotoes({cmdgravar, cmdAjuda, cmdFechar}));
    resize(twipsParaPixels(12500, this), twipsParaPixels(8200, this));
}

// Row 0 holds the block's title and the column titles; each line follows with its label in column
// 0 and its boxes from column 1. Each box a line names must also be declared in the layout's
// caixas, which gives its kind.
QWidget* JanelaEducacao::montaBloco(const BlocoCaixas& bloco, QWidget* pai)
{
    auto* w = new QWidget(pai);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 6, 0, 0);
    g->setVerticalSpacing(3);
    const int largura = twipsParaPixels(1900, w);
    g->addWidget(tituloEducacao(bloco.titulo, w), 0, 0);
    for (int c = 0; c < bloco.titulosColunas.size(); ++c) {
        auto* titulo = tituloEducacao(bloco.titulosColunas[c], w);
        titulo->setFixedWidth(largura);
        g->addWidget(titulo, 0, c + 1, Qt::AlignBottom);
    }
    int linha = 1;
    for (const LinhaCaixas& l : bloco.linhas) {
        auto* rotulo = new QLabel(l.rotulo, w);
        rotulo->setWordWrap(true);
        g->addWidget(rotulo, linha, 0);
        for (int c = 0; c < l.caixas.size(); ++c) {
            const CaixaEducacao* d = layout_.caixa(l.caixas[c]);
            QLineEdit* caixa = criaCaixa(*d, w);
            caixa->setFixedWidth(largura);
            g->addWidget(caixa, linha, c + 1, Qt::AlignVCenter);
        }
        ++linha;
    }
    g->setColumnStretch(0, 1);
    return w;
}

QLineEdit* JanelaEducacao::criaCaixa(const CaixaEducacao& c, QWidget* pai)
{
    // Made with the first box; both layouts have boxes, so ControleAtual() can rely on it once the
    // window is built. The set is told to do nothing on leaving a box, because saiDaCaixa formats,
    // copies and recomputes.
    if (!filtro_) filtro_ = new comum::CaixasMoeda(this, comum::CaixasMoeda::Filtro::DuasCasas,
                                                   comum::CaixasMoeda::AoSair::Nada);
    QLineEdit* caixa = nullptr;
    if (c.tipo == TipoCaixa::Calculada) {
        caixa = filtro_->criaCalculada(c.nome, pai);
    } else if (c.selecionaAoEntrar) {
        caixa = filtro_->cria(c.nome, pai);   // the money boxes of the set select their text on entry
    } else {
        // Keys still go through the window's filter; the text is not selected on entry.
        caixa = new QLineEdit(QStringLiteral("0,00"), pai);
        caixa->setObjectName(c.nome);
        caixa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (c.digitavel()) plataforma::ui::AoSair(caixa, [this, caixa] { saiDaCaixa(caixa); });
    // Names must be unique: a second box under the same name would take the first one's place
    // here, and the sums and the load would no longer reach the first.
    caixas_.insert(c.nome, caixa);
    return caixa;
}

void JanelaEducacao::FormataGrid()
{
    const QString bim = contexto().BimReferencia;
    for (int i = 0; i < layout_.grades.size(); ++i) {
        const GradeEducacao& d = layout_.grades[i];
        GradeNaoVinculada* g = grade(i);
        DefineColunas(g, nivelDaGrade(layout_, d, bim).definicoes());
        g->setColunasFixas(2);
        // A line's row stands for its campo, so a line added or deleted would shift the ones after
        // it.
        g->setPermiteIncluir(false);
        g->setPermiteExcluir(false);
    }
}

// CarregaBimestre hands its data back through two functions. One takes a grid's lines, which must
// come in campo order because acesso_ derives the row from the campo; the other takes a box's text
// and ignores a name the window does not have. After a failure, what was already handed over stays
// on the window.
void JanelaEducacao::PreencheGrid()
{
    try {
        const auto& c = contexto();
        CarregaBimestre(layout_, c.BancoOrgao, c.Perfil, c.BimReferencia,
                        {[this](int i, const QList<LinhaEducacao>& linhas) {
                             plataforma::ui::Ampulheta a;
                             MatrizLinhas& m = Matriz(i);
                             m.limpa();
                             for (const LinhaEducacao& l : linhas) m.acrescentaValores(l, true);
                             grade(i)->setItemCount(m.linhas());
                         },
                         [this](const QString& nome, const QString& texto) {
                             if (QLineEdit* c = caixa(nome)) c->setText(texto);
                         }});
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados."), e);
    }
}

void JanelaEducacao::somavalor()
{
    try {
        SomaValores(layout_, acesso_);
    } catch (const std::exception& e) {
        MensagemErro(layout_.erroSoma, e);
        return;
    }
    totalizaColuna();
}

// Also called alone when a box is left: no grid formula reads a box, so the lines need no new sum.
void JanelaEducacao::totalizaColuna()
{
    try {
        TotalizaColuna(layout_, acesso_);
    } catch (const std::exception& e) {
        MensagemErro(layout_.erroTotaliza, e);
    }
}

QWidget* JanelaEducacao::ControleAtual() const { return filtro_->ControleAtual(); }

void JanelaEducacao::FormataControleAtual() { filtro_->FormataControleAtual(); }
