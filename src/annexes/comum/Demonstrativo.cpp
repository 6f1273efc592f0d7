/*
 * Turns a layout description into a data-entry window for one bimester. The constructors settle
 * the layout, and monta() then indexes its lines, reads the catalogue, builds pages of boxes or
 * grids and connects the model. What the user types goes into modelo_, a calculation writes its
 * results back through mostra(), and celulas_ says for each line and value column whether it is a
 * separate control or a row of a grid. abre() loads the stored rows through CarregaMovimento(),
 * and Gravar() commits pending grid rows before gravaLinhas() stores the figures. Lines withdrawn
 * from the grids are kept in foraDoCatalogo_, so that a save which needs one fails instead of
 * storing a zero.
 */
#include "Demonstrativo.h"

#include "GravacaoBimestre.h"
#include "LinhasFixas.h"
#include "RotuloValor.h"
#include "core/Bimestres.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "core/NivelGrade.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::poeNegrito;

namespace comum {

namespace {
// Translates the layout's key rule into the one the money boxes take. DuasCasas leaves the switch
// with a break, so the return after it serves both that case and a value outside the enumeration.
CaixasMoeda::Filtro filtro(LeiauteDemonstrativo::Teclas t)
{
    switch (t) {
    case LeiauteDemonstrativo::Teclas::Qualquer: return CaixasMoeda::Filtro::Nenhum;
    case LeiauteDemonstrativo::Teclas::Valor: return CaixasMoeda::Filtro::TeclaValor;
    case LeiauteDemonstrativo::Teclas::DuasCasas: break;
    }
    return CaixasMoeda::Filtro::DuasCasas;
}

// Used twice: once for the rule of the whole window, when caixas_ is created, and again in
// montaLinha() for a line that brings a rule of its own. FormataAtual shares the final return with
// a value outside the enumeration.
CaixasMoeda::AoSair aoSair(LeiauteDemonstrativo::AoSair s)
{
    switch (s) {
    case LeiauteDemonstrativo::AoSair::FormataPropria: return CaixasMoeda::AoSair::FormataPropria;
    case LeiauteDemonstrativo::AoSair::FormataOuZero: return CaixasMoeda::AoSair::FormataPropriaOuZero;
    case LeiauteDemonstrativo::AoSair::FormataOuMantem: return CaixasMoeda::AoSair::FormataPropriaOuMantem;
    case LeiauteDemonstrativo::AoSair::Nada: return CaixasMoeda::AoSair::Nada;
    case LeiauteDemonstrativo::AoSair::FormataAtual: break;
    }
    return CaixasMoeda::AoSair::FormataControleAtual;
}
}  // namespace

// A grid page: its lines are the rows of one grid over a row table, one field per grid column
// (by default the caption, then each value column).
struct Demonstrativo::GradeDaPagina {
    GradeNaoVinculada* grade = nullptr;
    // The values behind the grid. mostra() writes results here and leGrade() reads edits from
    // here; after a write the grid has to be told with reler() before it shows the new figures.
    MatrizLinhas tabela;
    QList<int> linhas;   // positions in the layout's lines, by grid row - 1
    QList<int> campos;   // [value column]: its field of the table; -1: not in the grid
    // Fields count from 0 and grid columns from 1, so callers pass the grid column less one. With
    // the caption first and two value columns, `campos` is {1, 2}: grid column 2 is field 1, which
    // is value column 0. The caption's field is not in the list and gives -1.
    int coluna(int campo) const { return int(campos.indexOf(campo)); }   // the value column of a field
};

// Where one value column of one line is shown. Both pointers null means it is shown nowhere: a
// cell of type Nenhuma among boxes, or a line that got no grid row or lost it in esvazia().
// `linhaGrade` counts from 1, as the rows of the table do.
struct Demonstrativo::Celula {
    QWidget* controle = nullptr;       // a box or a label
    GradeDaPagina* grade = nullptr;    // or a row of a grid
    int linhaGrade = 0;
};

Demonstrativo::Demonstrativo(QWidget* pai, const QString& leiaute, const QString& variante)
    : Demonstrativo(pai, LeiauteDemonstrativo::le(leiaute, variante))
{
}

// The variant is picked from the organisation's profile during initialisation, so the layout is
// settled before monta() builds anything from it. leiaute_ is taken from modelo_, which therefore
// has to be initialised first; the members' order of declaration in the class decides that.
Demonstrativo::Demonstrativo(QWidget* pai, const QString& leiaute, const VariantePorOrgao& varianteDoOrgao)
    : JanelaEntrada(pai),
      modelo_(LeiauteDemonstrativo::le(leiaute, varianteDoOrgao(contexto().Perfil))),
      leiaute_(modelo_.leiaute())
{
    monta();
}

// The parameter is moved into the model, so its content is gone from here on: code in the body has
// to read the layout through leiaute_.
Demonstrativo::Demonstrativo(QWidget* pai, LeiauteDemonstrativo leiaute)
    : JanelaEntrada(pai), modelo_(std::move(leiaute)), leiaute_(modelo_.leiaute())
{
    monta();
}

namespace {
// The layout with one line per number, each a copy of the layout's first line, and every range
// of lines of its pages running from the first number to the last.
LeiauteDemonstrativo comLinhas(LeiauteDemonstrativo leiaute, const QList<int>& numeros)
{
    if (leiaute.linhas.isEmpty())
        throw std::logic_error("Demonstrativo: linhas do catálogo num leiaute sem a linha modelo: " +
                               leiaute.nome.toStdString());
    // A copy, not a reference: the list that holds the model line is cleared on the next line.
    const LinhaLeiaute modelo = leiaute.linhas.first();
    leiaute.linhas.clear();
    for (int n : numeros) {
        // The list was emptied above, so the search meets just the numbers already added. With
        // {10, 11, 10} the third number is found and stops the construction; two lines with one
        // number could not be told apart by the index, the model or the database row.
        if (n < 1 || leiaute.indiceLinha(n) >= 0)
            throw std::runtime_error("Demonstrativo: número de linha inválido ou repetido no catálogo: " +
                                     std::to_string(n));
        LinhaLeiaute l = modelo;
        l.campo = n;
        // Marked as a catalogue line and stripped of its own caption, the line makes leCatalogo()
        // run and textoLegenda() look its text up by number.
        l.doCatalogo = true;
        l.legenda.clear();
        leiaute.linhas << l;
    }
    const auto estende = [&](QList<ItemPagina>& itens) {
        // With no line at all a range would name none: the page shows no line (a grid page, an
        // empty grid).
        if (numeros.isEmpty()) itens.removeIf([](const ItemPagina& i) { return i.tipo == ItemPagina::Tipo::Linhas; });
        for (ItemPagina& i : itens)
            if (i.tipo == ItemPagina::Tipo::Linhas) {
                i.primeira = numeros.first();
                i.ultima = numeros.last();
            }
    };
    for (PaginaLeiaute& p : leiaute.paginas) estende(p.itens);
    return leiaute;
}
}  // namespace

// Gives the line numbers the catalogue holds for the given `esferas`, in the order the lines will
// have on the page. Text order puts 1, 10, 2 in that sequence. Duplicates are kept here, and
// comLinhas() refuses them. An empty list of `esferas` gives no numbers and asks the database
// nothing.
QList<int> NumerosDoCatalogo(const plataforma::db::Banco& banco, const QString& catalogo, const QStringList& esferas)
{
    QList<int> r;
    if (esferas.isEmpty()) return r;
    QList<Valor> parametros;
    QStringList marcas;
    // One question mark per value, in step with the parameters: two values make "IN (?,?)". The
    // values are bound, so their content never becomes part of the SQL text.
    for (const QString& e : esferas) {
        parametros << e;
        marcas << QStringLiteral("?");
    }
    // Ordered as text, whatever the column's declared type.
    for (auto rs = banco.consulta(QStringLiteral("SELECT Campo FROM %1 WHERE esfera IN (%2) ORDER BY CAST(Campo AS TEXT)")
                                      .arg(plataforma::db::Identificador(catalogo), marcas.join(u',')),
                                  parametros);
         !rs.eof(); rs.proximo()) {
        bool ok = false;
        // Spaces around the number are tolerated; an empty text or something like "12a" fails the
        // conversion and throws, because a line without a number could be neither addressed nor
        // saved.
        const int n = rs.campo(0).paraTexto().trimmed().toInt(&ok);
        if (!ok) throw std::runtime_error("Demonstrativo: linha do catálogo sem número: " + rs.campo(0).paraTexto().toStdString());
        r << n;
    }
    return r;
}

// The callback receives the organisation's database and profile and returns the numbers that
// comLinhas() turns into lines. An exception from either, such as a repeated number, leaves the
// constructor before any page is built.
Demonstrativo::Demonstrativo(QWidget* pai, LeiauteDemonstrativo leiaute, const LinhasPorOrgao& linhasDoOrgao)
    : JanelaEntrada(pai),
      modelo_(comLinhas(std::move(leiaute), linhasDoOrgao(contexto().BancoOrgao, contexto().Perfil))),
      leiaute_(modelo_.leiaute())
{
    monta();
}

// The order matters. The tables by line are sized before the pages, since montaLinha() and
// montaGrade() fill them by position; the catalogue is read before the pages, since captions,
// closed lines and omitted lines depend on it; the model's callbacks come last, when the controls
// they write to exist.
void Demonstrativo::monta()
{
    plataforma::ui::nomeiaJanela(this, leiaute_.janela.toLatin1().constData(), leiaute_.titulo);
    for (int i = 0; i < leiaute_.linhas.size(); ++i) indice_.insert(leiaute_.linhas.at(i).campo, i);
    celulas_ = QList<QList<Celula>>(leiaute_.linhas.size(), QList<Celula>(leiaute_.colunas.size()));
    legendas_ = QList<QLabel*>(leiaute_.linhas.size(), nullptr);
    leCatalogo();
    montaJanela();
    ligaModelo();
}

Demonstrativo::~Demonstrativo() = default;

// Fills the captions and flags by line number. The query runs when the layout has a flag column,
// shows just the catalogue's lines, or has at least one line whose caption comes from there;
// otherwise the catalogue need not exist.
void Demonstrativo::leCatalogo()
{
    bool precisa = leiaute_.grupo || leiaute_.soLinhasDoCatalogo;
    for (const LinhaLeiaute& l : leiaute_.linhas) precisa = precisa || l.doCatalogo;
    if (!precisa) return;
    carrega(
        [this] {
            // Either empty or a comma and the flag's column, so the query returns a third field
            // just when the layout has `grupo`. The loop reads that field under the same
            // condition.
            const QString grupo = leiaute_.grupo ? QStringLiteral(", ") + leiaute_.grupo->campo : QString();
            for (auto rs = contexto().BancoOrgao.consulta(
                     QStringLiteral("SELECT Campo, Descricao%2 FROM %1").arg(leiaute_.catalogo, grupo));
                 !rs.eof(); rs.proximo()) {
                const int campo = int(rs.campo(0).paraInteiro());
                legendasCatalogo_.insert(campo, rs.campo(1).paraTexto());
                // An empty flag counts as zero.
                if (leiaute_.grupo) grupoCatalogo_.insert(campo, !rs.campo(2).ehNulo() && rs.campo(2).paraBool());
            }
        },
        // The catalogue lists the grids' lines: failing to read it is a failure to show them.
        leiaute_.erroCargaGrades.isEmpty() ? leiaute_.erroCarga : leiaute_.erroCargaGrades);
}

QLabel* Demonstrativo::legendaDe(QWidget* pai, const QString& texto, bool negrito, Qt::Alignment alinhamento) const
{
    QLabel* l = plataforma::ui::criaLegenda(pai, texto, negrito, alinhamento);
    if (!leiaute_.quebraTexto) l->setWordWrap(false);
    return l;
}

// `coluna` is a value column counted from 0, one less than its column on the page, where column 0
// holds the captions. The fixed width keeps a long title from widening the column beyond its
// boxes.
void Demonstrativo::naLarguraDaColuna(QLabel* titulo, int coluna) const
{
    if (leiaute_.titulosNaLargura)
        titulo->setFixedWidth(plataforma::ui::twipsParaPixels(leiaute_.colunas.at(coluna).largura, titulo));
}

// A catalogue line whose number was not found gets an empty caption, not an error.
QString Demonstrativo::textoLegenda(const LinhaLeiaute& l) const
{
    return l.doCatalogo ? legendasCatalogo_.value(l.campo) : l.legenda;
}

QString Demonstrativo::expande(const QString& texto, int primeiraLinha) const
{
    // {exercicio} is the exercise; {exercicio-2} and {exercicio+1} the years around it.
    static const QRegularExpression ano(QStringLiteral("\\{exercicio([+-]\\d+)?\\}"));
    QString r = texto;
    // The text is searched again after each replacement because the positions shift with it. The
    // digits put in cannot form a new mark, so the loop ends. With an exercise of 2012,
    // "{exercicio-2}" becomes 2010; without an offset the capture is empty, converts to 0 and
    // gives 2012.
    for (auto m = ano.match(r); m.hasMatch(); m = ano.match(r))
        r.replace(m.capturedStart(), m.capturedLength(),
                  QString::number(QStringLiteral(EXERCICIO_ATUAL).toInt() + m.captured(1).toInt()));
    r.replace(QStringLiteral("{secao}"), leiaute_.tituloSecao(primeiraLinha));
    return r;
}

// Serves the titles that a grid's own adjustments bring. The marks common to all texts are
// expanded first, then those that depend on the open bimester.
QString Demonstrativo::expandeNaGrade(const QString& texto, int primeiraLinha) const
{
    // {anoBimestre-1}: the year of the open bimester, less one (the previous exercise of a
    // bimester of another year).
    static const QRegularExpression ano(QStringLiteral("\\{anoBimestre([+-]\\d+)?\\}"));
    QString r = expande(texto, primeiraLinha);
    // The year is the first four characters of the bimester's code: with "201201" open,
    // "{anoBimestre-1}" becomes 2011.
    for (auto m = ano.match(r); m.hasMatch(); m = ano.match(r))
        r.replace(m.capturedStart(), m.capturedLength(),
                  QString::number(contexto().BimReferencia.left(4).toInt() + m.captured(1).toInt()));
    // {mes1} .. {mes12}: the months of the twelve that end with the open bimester, oldest first,
    // as "MM/YYYY" (empty for a bimester code that names no months).
    static const QRegularExpression mes(QStringLiteral("\\{mes(\\d+)\\}"));
    if (!r.contains(mes)) return r;
    const QStringList meses = MesesDaJanela(contexto().BimReferencia);
    for (auto m = mes.match(r); m.hasMatch(); m = mes.match(r)) {
        // Marks count from 1 and the list from 0. value() gives an empty text for a position
        // outside the list, so "{mes13}" vanishes from the title instead of failing. An entry
        // "032012" is shown as "03/2012".
        const QString anoMes = meses.value(m.captured(1).toInt() - 1);
        r.replace(m.capturedStart(), m.capturedLength(), anoMes.isEmpty() ? QString() : anoMes.left(2) + u'/' + anoMes.mid(2));
    }
    return r;
}

// Finds a grid's table by the grid's object name. The reference stays good when further grids are
// added, because grades_ holds pointers and the tables themselves do not move. Whoever changes
// values through it has to have the grid read again.
MatrizLinhas& Demonstrativo::tabelaDaGrade(const QString& grade)
{
    for (const auto& g : grades_)
        if (g->grade->objectName() == grade) return g->tabela;
    throw std::logic_error("Demonstrativo: grade sem tabela: " + grade.toStdString());
}

void Demonstrativo::montaJanela()
{
    // Created before the pages, since montaLinha() asks it for each box. Leaving a box ends in
    // aoDeixar(), which decides whether that box starts a calculation.
    caixas_ = new CaixasMoeda(this, filtro(leiaute_.teclas), aoSair(leiaute_.aoSair));
    caixas_->recalcula = [this] { aoDeixar(caixas_->CaixaDeixada()); };

    QWidget* centro = nullptr;
    // A single page is placed straight in the window, without tabs. Code that works with the tabs
    // therefore tests SSTab1 first, as abre() and acrescentaPaginaComGrade() do.
    if (leiaute_.paginas.size() > 1) {
        SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
        // Every tab's caption in view: the window is as wide as its tabs need.
        SSTab1->setUsesScrollButtons(false);
        for (const PaginaLeiaute& p : leiaute_.paginas) SSTab1->addTab(p.grade.isEmpty() ? montaPagina(p) : montaGrade(p.grade, p.itens, p.colunasDaGrade), p.aba);
        centro = SSTab1;
    } else {
        const PaginaLeiaute& p = leiaute_.paginas.first();
        centro = p.grade.isEmpty() ? montaPagina(p) : montaGrade(p.grade, p.itens, p.colunasDaGrade);
    }

    // The row above the pages: the captions on the left, those marked aDireita on the right.
    auto* topo = new QHBoxLayout;
    // Two passes over the same list, with the stretch added at the start of the second: it falls
    // between the two groups and pushes the second one to the right, whatever order the layout
    // lists them in.
    for (bool aDireita : {false, true}) {
        if (aDireita) topo->addStretch(1);
        for (const LeiauteDemonstrativo::Rotulo& r : leiaute_.acima) {
            if (r.aDireita != aDireita) continue;
            QLabel* l = plataforma::ui::criaLegenda(this, r.texto, r.negrito,
                                                    (aDireita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            l->setWordWrap(false);
            if (!r.nome.isEmpty()) l->setObjectName(r.nome);
            topo->addWidget(l);
        }
    }

    cmdGravar = botao(leiaute_.botaoGravar.toLatin1().constData(), "&Gravar", [this] {
        // A form's own save may not say it completed: what it stored is no longer unsaved.
        if (Gravar()) valoresGravados();
    });
    // Both names hold the same button, so a change made through one is seen through the other.
    cmdgravar = cmdGravar;
    cmdAjuda = botaoAjuda(leiaute_.ajuda);
    cmdFechar = botaoFechar();
    auto* geral = new QVBoxLayout(this);
    // The window owns the row of captions once it is added to the main layout. With no captions it
    // is not added, nobody owns it, and it has to be deleted here.
    if (!leiaute_.acima.isEmpty()) geral->addLayout(topo);
    else delete topo;
    geral->addWidget(centro, 1);
    if (leiaute_.abaixo.isEmpty()) {
        botoes_ = plataforma::ui::linhaDeBotoes({cmdGravar, cmdAjuda, cmdFechar});
    } else {
        QLabel* base = plataforma::ui::criaLegenda(this, leiaute_.abaixo, false);
        base->setWordWrap(false);
        if (!leiaute_.nomeAbaixo.isEmpty()) base->setObjectName(leiaute_.nomeAbaixo);
        botoes_ = plataforma::ui::linhaDeRodape({base}, {cmdGravar, cmdAjuda, cmdFechar});
        // Further captions follow the first one, before the buttons.
        for (int i = 0; i < leiaute_.abaixoMais.size(); ++i) {
            QLabel* l = plataforma::ui::criaLegenda(this, leiaute_.abaixoMais.at(i), false);
            l->setWordWrap(false);
            // The first caption sits at position 0 of the row, so the further ones go in from
            // position 1 and keep the layout's order. They are shown just when the layout also has
            // that first caption.
            botoes_->insertWidget(i + 1, l);
        }
    }
    geral->addLayout(botoes_);
    // A width of zero leaves the size to the window's contents.
    if (leiaute_.largura > 0) resize(leiaute_.largura, leiaute_.altura);
}

// Adds a tab whose grid is not one of the layout's lines. The grid does not enter grades_, so the
// loading, calculation, saving and unsaved-changes portrait here pass it by; the caller looks
// after its data and its pending row. `rodape` gets the page and the grid to build what goes below
// it, and null widgets in its answer are skipped.
GradeNaoVinculada* Demonstrativo::acrescentaPaginaComGrade(
    const QString& aba, const char* nome, const std::function<RodapeDaGrade(QWidget*, GradeNaoVinculada*)>& rodape)
{
    if (!SSTab1) throw std::logic_error("Demonstrativo: página com grade num leiaute de uma só página");
    auto* pagina = new QWidget(SSTab1);
    GradeNaoVinculada* grade = criaGrade(nome, pagina);
    auto* geral = new QVBoxLayout(pagina);
    geral->addWidget(grade, 1);
    if (rodape) {
        const RodapeDaGrade r = rodape(pagina, grade);
        for (QWidget* w : r.abaixo)
            if (w) geral->addWidget(w);
        if (!r.botoes.isEmpty()) {
            auto* linha = new QHBoxLayout;
            linha->addStretch(1);
            for (QWidget* b : r.botoes)
                if (b) linha->addWidget(b);
            geral->addLayout(linha);
        }
    }
    SSTab1->addTab(pagina, aba);
    return grade;
}

// Puts the button right after the save button. Each new one goes before those added earlier:
// adding A and then B gives save, B, A.
void Demonstrativo::acrescentaBotao(QPushButton* botao)
{
    botoes_->insertWidget(botoes_->indexOf(cmdGravar) + 1, botao);
}

// Stacks the page's items from top to bottom in one grid layout. Column 0 holds the captions and
// value column k sits in column k + 1; `r` is the next free row, and each item moves it on by the
// rows it takes.
QWidget* Demonstrativo::montaPagina(const PaginaLeiaute& p)
{
    auto* pagina = new QWidget(this);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    g->setColumnStretch(0, 1);
    auto* fora = new QVBoxLayout(pagina);
    fora->addLayout(g, 1);
    bool enche = false;   // a grid or a frame takes the page's spare height
    const int colunas = int(leiaute_.colunas.size());
    int primeiraLinha = 0;
    // The first range of lines decides which section "{secao}" names in the page's titles, even
    // those placed above the range. A page without lines passes 0.
    for (const ItemPagina& item : p.itens)
        if (item.tipo == ItemPagina::Tipo::Linhas) {
            primeiraLinha = item.primeira;
            break;
        }

    int r = 0;
    for (const ItemPagina& item : p.itens) {
        switch (item.tipo) {
        case ItemPagina::Tipo::Cabecalho:
            for (const CelulaCabecalho& c : item.celulas) {
                // An alignment of 0 means none was given: a cell over the captions then goes left
                // and to the bottom, one over the values is centred.
                const int alinhamento = c.alinhamento ? c.alinhamento
                                        : c.coluna == 0 ? int(Qt::AlignLeft | Qt::AlignBottom)
                                                        : int(Qt::AlignCenter);
                QLabel* l = legendaDe(pagina, expande(c.texto, primeiraLinha), c.negrito,
                                                        Qt::Alignment(alinhamento));
                if (!c.nome.isEmpty()) l->setObjectName(c.nome);
                if (c.coluna > 0 && c.extensao == 1) naLarguraDaColuna(l, c.coluna - 1);
                // An extent of 0 or less reaches the last column. With four value columns, a cell
                // at column 2 spans 4 + 1 - 2 = 3 columns: 2, 3 and 4.
                g->addWidget(l, r, c.coluna, c.altura, c.extensao > 0 ? c.extensao : colunas + 1 - c.coluna);
            }
            // The header takes one row whatever its cells' height. A cell two rows high reaches
            // into the row of the next item, so that item has to leave the column free.
            ++r;
            break;
        case ItemPagina::Tipo::Titulos:
            for (int k = 0; k < colunas; ++k)
                if (!leiaute_.colunas.at(k).titulo.isEmpty()) {
                    QLabel* l = legendaDe(pagina, expande(leiaute_.colunas.at(k).titulo, primeiraLinha), false, Qt::AlignCenter);
                    naLarguraDaColuna(l, k);
                    g->addWidget(l, r, k + 1);
                }
            ++r;
            break;
        case ItemPagina::Tipo::Titulo:
            g->addWidget(legendaDe(pagina, expande(item.texto, primeiraLinha), item.negrito,
                                                     Qt::AlignLeft | Qt::AlignBottom),
                         r++, 0, 1, colunas + 1);
            break;
        case ItemPagina::Tipo::Espaco:
            g->setRowMinimumHeight(r++, item.altura);
            break;
        case ItemPagina::Tipo::Moldura: {
            auto* moldura = new QFrame(pagina);
            moldura->setObjectName(item.nome);
            moldura->setFrameStyle(QFrame::Box | QFrame::Sunken);
            // The frame is left empty here and remembered in the page order, so the form can fill
            // it afterwards.
            molduras_ << moldura;
            g->addWidget(moldura, r, 0, 1, colunas + 1);
            g->setRowStretch(r++, 1);
            enche = true;
            break;
        }
        case ItemPagina::Tipo::Linhas:
            if (!item.grade.isEmpty()) {
                // Lines shown as a grid among the page's titles: the grid takes the spare height.
                g->addWidget(montaGrade(item.grade, {item}, item.colunasDaGrade), r, 0, 1, colunas + 1);
                // Grids and frames on one page share the spare height by weight: a grid of weight
                // 2 beside a frame, which weighs 1, takes two thirds of it.
                g->setRowStretch(r++, item.peso);
                enche = true;
                break;
            }
            for (int i = leiaute_.indiceLinha(item.primeira); i <= leiaute_.indiceLinha(item.ultima); ++i) {
                // A line that opens another section has the section's title above it.
                if (p.titulosDeSecao && i > 0 && leiaute_.linhas.at(i).secao != leiaute_.linhas.at(i - 1).secao)
                    g->addWidget(legendaDe(pagina, leiaute_.tituloSecao(leiaute_.linhas.at(i).campo), true,
                                                             Qt::AlignLeft | Qt::AlignBottom),
                                 r++, 0, 1, colunas + 1);
                montaLinha(pagina, g, r++, i);
            }
            break;
        }
    }
    // Only a grid or a frame takes the page's spare height; boxes and labels keep their rows
    // together at the top, with the room left below them.
    if (!enche) {
        fora->setStretchFactor(g, 0);
        fora->addStretch(1);
    }
    return pagina;
}

// Builds one line: its caption, a control for each value column that has one, and an optional
// suffix. Each control is entered in celulas_, where mostra() finds it, and in enderecos_, where
// aoDeixar() finds its line and column.
void Demonstrativo::montaLinha(QWidget* pagina, QGridLayout* g, int r, int indice)
{
    const LinhaLeiaute& l = leiaute_.linhas.at(indice);
    QLabel* legenda = legendaDe(pagina, textoLegenda(l), l.negrito);
    // Each level of indentation is worth 180 twips, so level 2 moves the caption in by about 360.
    if (leiaute_.recuoNaTela && l.recuo > 0) legenda->setIndent(l.recuo * plataforma::ui::twipsParaPixels(180, this));
    if (!l.nomeLegenda.isEmpty()) legenda->setObjectName(l.nomeLegenda);
    legendas_[indice] = legenda;
    // Boxes kept next to the caption go in a row of their own across the page.
    QHBoxLayout* junto = nullptr;
    if (l.caixasJuntoDaLegenda) {
        junto = new QHBoxLayout;
        junto->setSpacing(2 * g->horizontalSpacing());
        g->addLayout(junto, r, 0, 1, int(leiaute_.colunas.size()) + 1);
        junto->addWidget(legenda);
    } else {
        g->addWidget(legenda, r, 0, 1, l.extensaoLegenda);
    }
    // Places a control in the line's own row, where just the order of the calls counts, or in the
    // page's grid at the given column.
    const auto poe = [&](QWidget* w, int coluna) {
        if (junto) junto->addWidget(w);
        else g->addWidget(w, r, coluna);
    };
    const QString secao = QString::number(l.secao);
    int ultima = -1;   // the last value column the line shows
    for (int k = 0; k < leiaute_.colunas.size(); ++k) {
        const ColunaLeiaute& coluna = leiaute_.colunas.at(k);
        const TipoCelula tipo = l.tipos.at(k);
        // The column stays empty on the page and its entry in celulas_ stays null, which is how
        // mostra() and gravaLinhas() recognise that there is nothing here.
        if (tipo == TipoCelula::Nenhuma) continue;
        QString nome = l.nomes.at(k);
        nome.replace(QStringLiteral("{campo}"), QString::number(l.campo)).replace(QStringLiteral("{secao}"), secao);
        QWidget* controle = nullptr;
        if (tipo == TipoCelula::Rotulo) {
            controle = RotuloMoeda(nome, pagina);
        } else {
            const bool calculada = tipo == TipoCelula::Calculada || tipo == TipoCelula::Oculta;
            QLineEdit* c = calculada ? caixas_->criaCalculada(nome, pagina) : caixas_->cria(nome, pagina, coluna.selecionaAoEntrar);
            if (l.aoSair) caixas_->defineAoSair(c, aoSair(*l.aoSair));
            if (tipo == TipoCelula::Clicavel) {
                // Such a box takes the focus from a click but not from the Tab key, and has a
                // button's background to tell it from the boxes for typing.
                c->setFocusPolicy(Qt::ClickFocus);
                QPalette pal = c->palette();
                pal.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
                c->setPalette(pal);
            }
            controle = c;
        }
        controle->setFixedWidth(plataforma::ui::twipsParaPixels(coluna.largura, this));
        if (l.caixasEmNegrito) poeNegrito(controle);
        // Leaving one of these controls starts no calculation; a line can ask for that as a whole
        // or for some of its columns.
        if (l.semCalculo || l.semCalculoEm.contains(k)) semCalculo_ << controle;
        celulas_[indice][k].controle = controle;
        enderecos_.insert(controle, Endereco(l.campo, k));
        // What is typed or pasted in a box goes back into the model.
        if (auto* caixa = qobject_cast<QLineEdit*>(controle))
            connect(caixa, &QLineEdit::textChanged, this, [this, campo = l.campo, k](const QString& t) { modelo_.recebe(campo, k, t); });
        poe(controle, k + 1);
        ultima = k;
        if (tipo == TipoCelula::Oculta) {
            // The box keeps what was loaded, out of sight, behind a dash.
            controle->hide();
            auto* traco = new QLabel(QStringLiteral("-"), pagina);
            traco->setAlignment(Qt::AlignCenter);
            poe(traco, k + 1);
        }
    }
    if (!l.sufixo.isEmpty()) {
        QLabel* sufixo = legendaDe(pagina, l.sufixo, false);
        sufixo->setWordWrap(false);
        // Value column k sits at k + 1, so the next free column is `ultima` + 2: after value
        // column 1 the suffix goes to column 3. On a line without values `ultima` is still -1 and
        // the suffix goes to column 1, right after the caption.
        poe(sufixo, ultima + 2);
    }
    if (junto) junto->addStretch(1);
}

// An empty list means the column is open in each bimester. montaGrade() uses the answer to hide
// the column, and the editing rule asks again for each cell.
bool Demonstrativo::colunaAberta(int coluna) const
{
    const QStringList& bimestres = leiaute_.colunas.at(coluna).bimestres;
    return bimestres.isEmpty() || bimestres.contains(contexto().BimReferencia);
}

// Builds a grid in three steps: declares its columns, adds one table row per line of the given
// ranges, and connects the editing rules. The grid joins grades_ at the end, so that list follows
// the order of the pages, on which carregaLinhas() relies.
QWidget* Demonstrativo::montaGrade(const QString& nome, const QList<ItemPagina>& itens, const QStringList& colunasDaGrade)
{
    auto dados = std::make_unique<GradeDaPagina>();
    // This plain pointer goes into celulas_ and into the rules' lambdas. It stays valid when
    // `dados` is moved into grades_, since the move hands over ownership and leaves the object
    // where it is.
    GradeDaPagina* gp = dados.get();
    gp->grade = criaGrade(nome.toLatin1().constData(), this);
    int primeiraLinha = 0;
    for (const ItemPagina& item : itens)
        if (item.tipo == ItemPagina::Tipo::Linhas) {
            primeiraLinha = item.primeira;
            break;
        }
    // What the grid's own item says of its columns and of its box.
    const ItemPagina* dadosDaGrade = nullptr;
    for (const ItemPagina& item : itens)
        if (item.tipo == ItemPagina::Tipo::Linhas && !dadosDaGrade) dadosDaGrade = &item;
    QStringList ordem = colunasDaGrade;
    // Without a list of its own the grid shows the caption and then every value column, in the
    // layout's order.
    if (ordem.isEmpty()) {
        ordem << QStringLiteral("legenda");
        for (const ColunaLeiaute& c : leiaute_.colunas) ordem << c.id;
    }
    // The grid's level, declared by name: the caption, the line's number and flag, each value
    // column. The row array's kinds, the grid's columns and the money columns come from it.
    DeclaracaoNivel nivel{.nome = nome, .tabela = QString()};
    gp->campos = QList<int>(leiaute_.colunas.size(), -1);
    for (const QString& id : ordem) {
        if (id == u"grupo") {
            // The catalogue's flag of the line, out of sight.
            nivel.colunas << ColunaNivel::interna(id, id).como(MatrizLinhas::Campo::Inteiro).naoGuardada();
        } else if (id == u"campo") {
            nivel.colunas << ColunaNivel::texto(id, QString(), 0).oculta().soExibicao()
                                 .como(MatrizLinhas::Campo::Inteiro).naoGuardada();
        } else if (id == u"legenda") {
            nivel.colunas << ColunaNivel::texto(id, QString(), leiaute_.larguraLegendas, 0).soExibicao().naoGuardada();
        } else {
            const int k = leiaute_.indiceColuna(id);
            const ColunaLeiaute& coluna = leiaute_.colunas.at(k);
            // Taken before the column is appended, so the count is the position the column is
            // about to get. Columns that the grid's order leaves out keep -1.
            gp->campos[k] = int(nivel.colunas.size());
            const QString titulo = expande(coluna.titulo, primeiraLinha);
            if (coluna.exato) {
                // A number as the rule wrote it, with two decimals and no thousands points.
                ColunaNivel c = ColunaNivel::texto(id, titulo, coluna.largura).soExibicao().comFormato(QStringLiteral("fixed"))
                                    .como(MatrizLinhas::Campo::Qualquer).naoGuardada();
                c.grade.alinhamento = plataforma::ui::Alinhamento::Direita;
                nivel.colunas << c;
            } else {
                nivel.colunas << ColunaNivel::moeda(id, titulo, coluna.largura).naoGuardada();
            }
            // A column open only in some bimesters is out of sight in the others.
            if (!colunaAberta(k)) nivel.colunas.last().oculta();
        }
    }
    if (dadosDaGrade)
        for (auto aj = dadosDaGrade->ajustesDaGrade.constBegin(); aj != dadosDaGrade->ajustesDaGrade.constEnd(); ++aj) {
            // An adjustment for a column this grid does not have is passed over.
            if (!ordem.contains(aj.key())) continue;
            Colunas::Def& d = nivel.colunas[nivel.coluna(aj.key()) - 1].grade;
            if (aj->titulo) d.titulo = expandeNaGrade(*aj->titulo, primeiraLinha);
            if (aj->largura) d.largura(*aj->largura);
            if (aj->tamanho > 0) d.comTamanho(aj->tamanho);
            if (aj->cinza) d.cinza();
            if (aj->oculta) d.oculta();
            // Comes after the two ways of hiding, so it wins over both, including a column hidden
            // for the bimester. It changes just what is seen: the editing rule still keeps such a
            // column closed to typing.
            if (aj->mostra) d.visivel = true;
        }
    // Columns marked `exato` were declared with the kind Qualquer and stay out of this list, so
    // neither the keypad rule nor the money rules below reach them.
    const QList<int> colunasValor = nivel.colunasDo(MatrizLinhas::Campo::Moeda);
    gp->tabela = MatrizLinhas(nivel.campos());
    for (const ItemPagina& item : itens) {
        if (item.tipo != ItemPagina::Tipo::Linhas) continue;
        for (int i = leiaute_.indiceLinha(item.primeira); i <= leiaute_.indiceLinha(item.ultima); ++i) {
            const int numero = leiaute_.linhas.at(i).campo;
            // The line gets no row and the model drops it. Its number is remembered because a save
            // that includes it must fail: it has no figure to store.
            if (leiaute_.soLinhasDoCatalogo && !legendasCatalogo_.contains(numero)) {
                foraDoCatalogo_.insert(numero);
                modelo_.retira(numero);
                continue;
            }
            // One value per declared column, in the same order and of the kind the column was
            // declared with: a real zero for an exact column, a money zero for the other value
            // columns.
            QList<QVariant> e;
            for (const ColunaNivel& c : nivel.colunas)
                e << (c.nome == u"campo"     ? QVariant(leiaute_.linhas.at(i).campo)
                      : c.nome == u"legenda" ? QVariant(textoLegenda(leiaute_.linhas.at(i)))
                      : c.nome == u"grupo"   ? QVariant(grupoCatalogo_.value(numero) ? 1 : 0)
                      : c.tipo == MatrizLinhas::Campo::Qualquer ? QVariant(0.0)
                                                                : QVariant::fromValue(Moeda()));
            gp->tabela.acrescentaValores(e, true);
            gp->linhas << i;
            for (int k = 0; k < leiaute_.colunas.size(); ++k) {
                celulas_[i][k].grade = gp;
                // The line was appended just above, so the size is its row counted from 1,
                // matching the row added to the table.
                celulas_[i][k].linhaGrade = int(gp->linhas.size());
            }
        }
    }
    DefineColunas(gp->grade, nivel.definicoes());
    // Without the style the closed lines draw plain (they stay closed to typing).
    if (leiaute_.cinza == LeiauteDemonstrativo::Cinza::Sempre ||
        contexto().Perfil.executivoMunicipal())
        DefineEstilos(gp->grade, {"Cinza"});
    gp->grade->aplicarAparenciaPadrao();
    if (dadosDaGrade && dadosDaGrade->colunasFixas > 0) gp->grade->setColunasFixas(dadosDaGrade->colunasFixas);
    gp->grade->setPermiteIncluir(false);
    gp->grade->setPermiteExcluir(false);
    // A grid's own key rule, when the layout gives one, takes precedence over the window's.
    if (leiaute_.teclasDaGrade.value_or(leiaute_.teclas) == LeiauteDemonstrativo::Teclas::Valor)
        // The money keys of the house: the keypad's "." types the decimal comma.
        gp->grade->KeyPress = [g = gp->grade, colunasValor](int& tecla) {
            if (colunasValor.contains(g->coluna())) TeclaValor(tecla);
        };
    RegrasLinhasFixas regras;
    regras.colunasValor = colunasValor;
    if (dadosDaGrade && !dadosDaGrade->erroAtualizacao.isEmpty()) regras.erroAtualizacao = dadosDaGrade->erroAtualizacao;
    // A line the catalogue flags (the layout's `grupo`) is closed by its flag, whatever its types.
    const auto fechadaNoCatalogo = [this, gp](int r) {
        // The flag is compared with `fechaMarcada`: true closes the flagged lines, false closes
        // the unflagged ones. A line the catalogue lacks counts as unflagged. Callers check first
        // that the layout has `grupo` and that the row exists, since both are used here without a
        // test.
        return grupoCatalogo_.value(leiaute_.linhas.at(gp->linhas.at(r - 1)).campo) == leiaute_.grupo->fechaMarcada;
    };
    // A row outside the grid's lines counts as closed, which also covers a grid emptied by
    // esvazia(). Without catalogue flags, one cell for typing is enough to leave the line open.
    regras.linhaFechada = [this, gp, fechadaNoCatalogo](int r) {
        if (r < 1 || r > gp->linhas.size()) return true;
        if (leiaute_.grupo) return fechadaNoCatalogo(r);
        for (TipoCelula t : leiaute_.linhas.at(gp->linhas.at(r - 1)).tipos)
            if (t == TipoCelula::Digitada) return false;
        return true;
    };
    // The tests run from the general to the particular: the row exists, the column is a value
    // column, and it is open in this bimester. Just then does the catalogue's flag decide or,
    // without flags, the cell's type. The caption fails the second test because its field gives
    // -1.
    regras.celulaAberta = [this, gp, fechadaNoCatalogo](int r, int c) {
        if (r < 1 || r > gp->linhas.size() || gp->coluna(c - 1) < 0 || !colunaAberta(gp->coluna(c - 1))) return false;
        if (leiaute_.grupo) return !fechadaNoCatalogo(r);
        return leiaute_.linhas.at(gp->linhas.at(r - 1)).tipos.value(gp->coluna(c - 1)) == TipoCelula::Digitada;
    };
    // The grid's rows go into the model before the calculation; in the other order the totals
    // would be made from the figures before the edit.
    regras.recalcula = [this, gp] {
        leGrade(*gp);
        CalculaTotais();
    };
    regras.aposEditar = [this, g = gp->grade](int coluna) { aposEditar(g, coluna); };
    LigaLinhasFixas(gp->grade, gp->tabela, regras);
    gp->grade->setItemCount(int(gp->linhas.size()));
    QWidget* w = gp->grade;
    grades_.push_back(std::move(dados));
    return w;
}

// The saving rule is set up after the load, when retratoGravado() can see the values that came
// from the database.
void Demonstrativo::abre()
{
    if (SSTab1) SSTab1->setCurrentIndex(leiaute_.abaInicial);
    CarregaMovimento();
    // Its values reach the database only through "&Gravar": closing with some changed asks,
    // unless every close saves them.
    if (!leiaute_.gravaAoFechar) gravacaoExplicita([this] { return Gravar(); }, [this] { return retratoGravado(); });
}

// With `gravaAoFechar` closing saves first, and a save that fails keeps the window open. Otherwise
// this does not object, and the question about unsaved changes comes from what abre() set up.
bool Demonstrativo::podeFechar() { return !leiaute_.gravaAoFechar || Gravar(); }

QStringList Demonstrativo::retratoGravado() const
{
    // The boxes the user can type in and the grids of the lines: the computed figures follow them.
    QList<QLineEdit*> caixas;
    for (const QList<Celula>& linha : celulas_)
        for (const Celula& c : linha)
            if (auto* e = qobject_cast<QLineEdit*>(c.controle); e && e->isEnabled()) caixas << e;
    QStringList r = RetratoDasCaixas(caixas);
    // A grid's rows as they stand behind it (a grid reads the rows it shows only as it draws them).
    for (const auto& g : grades_) {
        // Rows and fields are separated by control characters, so moving text between cells
        // changes the portrait: "ab" beside an empty cell and "a" beside "b" give different texts.
        // The grid's name in front tells the grids apart.
        QString texto = g->grade->objectName();
        for (int l = 1; l <= g->tabela.linhas(); ++l)
            for (int c = 0; c < g->tabela.campos(); ++c) texto += (c == 0 ? u'\x1e' : u'\x1f') + g->tabela.texto(l, c);
        r << texto;
    }
    return r;
}

QWidget* Demonstrativo::ControleAtual() const { return caixas_->ControleAtual(); }

void Demonstrativo::FormataControleAtual() { caixas_->FormataControleAtual(); }

// Null for a number the layout lacks or a column out of range. A result that is not null may still
// have neither control nor grid, so callers test those too.
const Demonstrativo::Celula* Demonstrativo::celula(int campo, int coluna) const
{
    const auto it = indice_.constFind(campo);
    if (it == indice_.constEnd() || coluna < 0 || coluna >= leiaute_.colunas.size()) return nullptr;
    return &celulas_.at(*it).at(coluna);
}

QWidget* Demonstrativo::controle(int campo, int coluna) const
{
    const Celula* c = celula(campo, coluna);
    return c ? c->controle : nullptr;
}

// Null also when the position holds a label or belongs to a grid, so the result needs a test
// before use.
QLineEdit* Demonstrativo::caixa(int campo, int coluna) const { return qobject_cast<QLineEdit*>(controle(campo, coluna)); }

QLabel* Demonstrativo::legenda(int campo) const
{
    const auto it = indice_.constFind(campo);
    return it == indice_.constEnd() ? nullptr : legendas_.at(*it);
}

// Looking at column 0 is enough, because montaGrade() marks all the columns of a line with the
// same grid. A line of boxes, or one whose grid was emptied, gives null.
GradeNaoVinculada* Demonstrativo::grade(int campo) const
{
    const Celula* c = celula(campo, 0);
    return c && c->grade ? c->grade->grade : nullptr;
}

// Connects the model to the window: it asks for named rules, reports each value written, and tells
// when a calculation ended or failed. Calculation failures get their own message here, apart from
// those of loading and saving.
void Demonstrativo::ligaModelo()
{
    modelo_.regra = [this](const QString& nome) { return regra(nome); };
    modelo_.aoEscrever = [this](int campo, int coluna) { mostra(campo, coluna); };
    modelo_.aoTerminar = [this](const std::optional<QString>& ilegivel) { fimCalculo(ilegivel); };
    modelo_.aoFalhar = [this](const std::exception& e) { MensagemErro(leiaute_.erroCalculo, e); };
}

// Shows one value of the model where its line is displayed. In a grid just the table behind it
// changes; the redraw is left to whoever ends the run of writes, fimCalculo() or a load, so that
// many values cost one reading of the grid.
void Demonstrativo::mostra(int campo, int coluna)
{
    const Celula* c = celula(campo, coluna);
    if (!c) return;
    if (c->grade) {
        // A column left out of the grid has no field: its value stays in the model and is not
        // shown.
        if (const int f = c->grade->campos.at(coluna); f >= 0) {
            if (leiaute_.colunas.at(coluna).exato) c->grade->tabela.setValor(c->linhaGrade, f, modelo_.exato(campo, coluna));
            else c->grade->tabela.setMoeda(c->linhaGrade, f, modelo_.valor(campo, coluna));
        }
        return;
    }
    // A box tells its own changes back to the model (textChanged), which knows the text already.
    const QString texto = modelo_.texto(campo, coluna);
    if (auto* caixa = qobject_cast<QLineEdit*>(c->controle)) caixa->setText(texto);
    else if (auto* valor = qobject_cast<RotuloValor*>(c->controle)) valor->setText(texto);   // tells its change
    else if (auto* rotulo = qobject_cast<QLabel*>(c->controle); rotulo && rotulo->text() != texto) rotulo->setText(texto);
}

// Copies every row of the grid into the model, not just the edited one. Positions count from 0 and
// table rows from 1, hence `r` + 1. A column left out of the grid is skipped and keeps the model's
// value.
void Demonstrativo::leGrade(const GradeDaPagina& g)
{
    for (int r = 0; r < g.linhas.size(); ++r) {
        const int campo = leiaute_.linhas.at(g.linhas.at(r)).campo;
        for (int k = 0; k < leiaute_.colunas.size(); ++k)
            if (const int f = g.campos.at(k); f < 0) continue;
            else if (leiaute_.colunas.at(k).exato) modelo_.recebeExato(campo, k, g.tabela.valor(r + 1, f).toDouble());
            else modelo_.recebe(campo, k, g.tabela.moeda(r + 1, f));
    }
}

// The grids are read again once, after all the results are written, and before the message about
// an illegible value, so the box appears over up-to-date figures.
void Demonstrativo::fimCalculo(const std::optional<QString>& ilegivel)
{
    for (const auto& g : grades_) g->grade->reler();
    if (ilegivel) MensagemValorIlegivel(*ilegivel);
}

// Reached when the layout names a rule that the form does not answer: it throws, so a wrong name
// in a layout shows itself instead of leaving a figure uncalculated.
bool Demonstrativo::regra(const QString& nome)
{
    throw std::logic_error("Demonstrativo: regra sem implementação: " + nome.toStdString());
}

bool Demonstrativo::CalculaTotais() { return modelo_.calcula(); }

void Demonstrativo::aoDeixar(QWidget* caixa)
{
    if (semCalculo_.contains(caixa)) return;
    // The address tells the model which line and column was left. A control that montaLinha() did
    // not register passes -1.
    modelo_.calculaAoDeixar(enderecos_.value(caixa, -1));
}

// Adds a row of zeros for each line that has none in the open bimester and leaves the existing
// rows as they are. The condition is part of the INSERT, so a second run adds nothing.
void Demonstrativo::gravaZerosQueFaltam()
{
    const plataforma::db::Banco& banco = contexto().BancoOrgao;
    const QString bimestre = contexto().BimReferencia;
    QStringList colunas{QStringLiteral("BimReferencia"), QStringLiteral("Campo")};
    QList<Valor> zeros;
    for (const ColunaLeiaute& c : leiaute_.colunas)
        if (!c.campo.isEmpty()) {
            colunas << c.campo;
            zeros << Valor(Moeda());
        }
    for (auto it = leiaute_.gravacao.constantes.constBegin(); it != leiaute_.gravacao.constantes.constEnd(); ++it) {
        colunas << it.key();
        // Constants are whole units and money is made from cents: a constant 3 is stored as 300
        // cents, that is 3.00.
        zeros << Valor(Moeda::deCentavos(it.value() * 100));
    }
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 "
                                       "WHERE BimReferencia = ? AND Campo = ?)")
                            .arg(leiaute_.tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    // Every line in its place: all the missing rows, or none.
    plataforma::db::Transacao t(banco);
    for (const LinhaLeiaute& l : leiaute_.linhas) {
        if (!l.grava || !l.zeraAoAbrir) continue;
        // The parameters follow the statement: bimester and line, the zeros and constants in the
        // order of the columns, then bimester and line again for the test of existence.
        banco.executa(sql, QList<Valor>{bimestre, l.campo} + zeros + QList<Valor>{bimestre, l.campo});
    }
    t.confirma();
}

// One row in the open bimester is enough to leave it alone, except with Faltantes, which completes
// it line by line.
void Demonstrativo::gravaZerosSeVazio()
{
    if (leiaute_.zerosAoAbrir == LeiauteDemonstrativo::ZerosAoAbrir::Faltantes) {
        gravaZerosQueFaltam();
        return;
    }
    const plataforma::db::Banco& banco = contexto().BancoOrgao;
    const QString bimestre = contexto().BimReferencia;
    if (!banco.consulta(QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? LIMIT 1").arg(leiaute_.tabela), {bimestre}).eof())
        return;
    // The bimester is known to be empty by now, so a row found here belongs to another one. A
    // table with no rows at all gets no zeros in this mode.
    if (leiaute_.zerosAoAbrir == LeiauteDemonstrativo::ZerosAoAbrir::SeHaOutroBimestre &&
        banco.consulta(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(leiaute_.tabela)).eof())
        return;
    // Goes through the normal save with a source that answers zero, so the same lines, columns and
    // constants are written as in a real one. A line withdrawn from its grid makes it fail in the
    // same way.
    gravaLinhas([](int, int) { return Moeda(); });
}

// Loads from the storage that keeps one value per line and key instead of one row per line.
// `chaves` and `colunas` run in step; a column without a key is not stored. Cells of type Nenhuma
// and lines the model has dropped are skipped.
void Demonstrativo::colocaPorChave()
{
    QStringList chaves;
    QList<int> colunas;
    for (int k = 0; k < leiaute_.colunas.size(); ++k)
        if (const QString c = porChave_->chave(k); !c.isEmpty()) {
            chaves << c;
            colunas << k;
        }
    const ValoresPorChave guardados(contexto().BancoOrgao, porChave_->movimento, chaves);
    for (const LinhaLeiaute& l : leiaute_.linhas) {
        if (!l.carrega) continue;
        for (int i = 0; i < colunas.size(); ++i) {
            const int k = colunas.at(i);
            if (l.tipos.at(k) == TipoCelula::Nenhuma || !modelo_.tem(l.campo, k)) continue;
            escreve(l.campo, k, guardados.valor(QString::number(l.campo), chaves.at(i)));
        }
    }
    for (const auto& g : grades_) g->grade->reler();
}

// Writes the given columns of the given lines; an empty `campos` means every line the layout
// saves. It opens no transaction: gravaLinhas() wraps it in one, and another caller that needs all
// or nothing has to do the same, since an error on a later line comes after earlier ones were
// written.
void Demonstrativo::gravaPorChave(const QList<int>& colunas, const QList<int>& campos)
{
    if (!porChave_) throw std::logic_error("Demonstrativo: gravaPorChave sem a guarda por chave");
    QList<int> linhas = campos;
    if (linhas.isEmpty())
        for (const LinhaLeiaute& l : leiaute_.linhas)
            if (l.grava) linhas << l.campo;
    for (int campo : linhas) {
        // A line of a grid whose catalogue lacks it has no value to write.
        if (foraDoCatalogo_.contains(campo) || !leiaute_.linha(campo))
            throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
        for (int k : colunas) {
            const QString chave = porChave_->chave(k);
            if (chave.isEmpty() || leiaute_.linha(campo)->tipos.value(k) == TipoCelula::Nenhuma) continue;
            GravaValorDaChave(contexto().BancoOrgao, porChave_->movimento, QString::number(campo), chave,
                              paraGravar(campo, k));
        }
    }
}

// Storage by key has a path of its own and takes no rows of zeros. Otherwise the missing zeros are
// written before the read, so that the load finds them.
void Demonstrativo::carregaLinhas()
{
    if (porChave_) {
        colocaPorChave();
        return;
    }
    if (leiaute_.zerosAoAbrir != LeiauteDemonstrativo::ZerosAoAbrir::Nunca) {
        // Without a text of its own, a failure to write zeros goes up and ends the whole load.
        // With one, it is reported here and the load goes on with the rows there are.
        if (leiaute_.erroZeros.isEmpty()) {
            gravaZerosSeVazio();
        } else {
            try {
                gravaZerosSeVazio();
            } catch (const std::exception& e) {
                MensagemErro(leiaute_.erroZeros, e);
            }
        }
    }
    if (leiaute_.erroCargaGrades.isEmpty() && leiaute_.erroCargaCaixas.isEmpty()) {
        colocaGravados({});
        return;
    }
    // Two steps, each with its own box: a failure in one leaves the other to load.
    const auto passo = [this](const QString& texto, const std::function<void()>& f) {
        if (texto.isEmpty()) f();
        else carrega(f, texto);
    };
    if (leiaute_.erroCargaGrades.isEmpty()) {
        colocaGravados([this](int campo) { return modelo_.emGrade(campo); });
    } else {
        // Grid by grid, in the pages' order. The grid that failed and the ones after it stay
        // empty: their lines have no row, so a computation or a save that needs them fails
        // rather than taking the figures nobody loaded for zeros.
        for (size_t i = 0; i < grades_.size(); ++i) {
            const GradeDaPagina* gp = grades_[i].get();
            QSet<int> daGrade;
            for (int indice : gp->linhas) daGrade.insert(leiaute_.linhas.at(indice).campo);
            if (carrega([&] { colocaGravados([&](int campo) { return daGrade.contains(campo); }); }, leiaute_.erroCargaGrades))
                continue;
            // Starts at the grid that failed, which may hold part of its figures, and takes in
            // those not yet tried. The grids before it keep what they loaded.
            for (size_t j = i; j < grades_.size(); ++j) esvazia(*grades_[j]);
            break;
        }
    }
    passo(leiaute_.erroCargaCaixas, [this] { colocaGravados([this](int campo) { return !modelo_.emGrade(campo); }); });
    // A step that failed left colocaGravados() before it reached its own refresh, so the grids are
    // read again here.
    for (const auto& g : grades_) g->grade->reler();
}

// Withdraws a grid's lines as if the catalogue lacked them: the model drops them, a save that
// needs one fails, and mostra() no longer finds a row to write. The lists are cleared after the
// loop, which still needs them to know the lines.
void Demonstrativo::esvazia(GradeDaPagina& g)
{
    for (int indice : g.linhas) {
        const int campo = leiaute_.linhas.at(indice).campo;
        foraDoCatalogo_.insert(campo);
        modelo_.retira(campo);
        for (Celula& c : celulas_[indice]) c.grade = nullptr;
    }
    g.linhas.clear();
    g.tabela.limpa();
    g.grade->setItemCount(0);
}

// Loads the open bimester's rows into the model, for the lines the filter accepts; an empty filter
// accepts all. When the section is checked, the join with the catalogue also leaves out stored
// rows whose number the catalogue lacks.
void Demonstrativo::colocaGravados(const std::function<bool(int campo)>& filtro)
{
    QStringList colunas;
    QList<int> indices;
    for (int k = 0; k < leiaute_.colunas.size(); ++k)
        if (!leiaute_.colunas.at(k).campo.isEmpty()) {
            colunas << QStringLiteral("m.") + leiaute_.colunas.at(k).campo;
            // Keeps which layout column each selected one is, as columns without a database field
            // are skipped. Field 0 of the result is the line's number, so entry i is field i + 1;
            // with three stored columns the section comes in field 4.
            indices << k;
        }
    const bool confere = leiaute_.confereSecao != LeiauteDemonstrativo::ConfereSecao::Nao;
    const QString sql = confere ? QStringLiteral("SELECT m.Campo, %1, c.TipoCampo FROM %2 m INNER JOIN %3 c ON c.Campo = m.Campo "
                                                 "WHERE m.BimReferencia = ? ORDER BY m.Campo")
                                      .arg(colunas.join(QStringLiteral(", ")), leiaute_.tabela, leiaute_.catalogo)
                                : QStringLiteral("SELECT m.Campo, %1 FROM %2 m WHERE m.BimReferencia = ? ORDER BY m.Campo")
                                      .arg(colunas.join(QStringLiteral(", ")), leiaute_.tabela);
    for (auto rs = contexto().BancoOrgao.consulta(sql, {contexto().BimReferencia}); !rs.eof(); rs.proximo()) {
        const int campo = int(rs.campo(0).paraInteiro());
        const LinhaLeiaute* l = leiaute_.linha(campo);
        if (!l || !l->carrega) continue;   // a line the statement lacks, or one the load leaves as it shows
        if (filtro && !filtro(campo)) continue;
        if (confere) {
            // The catalogue names the section of the row's controls: another section names none.
            const qint64 secao = rs.campo(int(indices.size()) + 1).paraInteiro();
            if (secao != l->secao) {
                if (leiaute_.confereSecao == LeiauteDemonstrativo::ConfereSecao::Ignora) continue;
                // Builds the name the first stored column's control would have in the catalogue's
                // section, so that the message says which control was looked for.
                QString nome = leiaute_.colunas.at(indices.value(0)).nome;
                nome.replace(QStringLiteral("{campo}"), QString::number(campo)).replace(QStringLiteral("{secao}"), QString::number(secao));
                throw plataforma::db::ErroBanco(730, QStringLiteral("Controle '%1' não encontrado.").arg(nome), QStringLiteral("Tuvo"));
            }
        }
        for (int i = 0; i < indices.size(); ++i) {
            const int k = indices.at(i);
            if (l->tipos.at(k) == TipoCelula::Nenhuma || !modelo_.tem(campo, k)) continue;
            const Valor& v = rs.campo(i + 1);
            // Null in an exact column loads as 0.0. A column stored as a real number is converted
            // to money on the way in, and gravaLinhas() converts it back on the way out.
            if (leiaute_.colunas.at(k).exato) modelo_.escreveExato(campo, k, v.ehNulo() ? 0.0 : v.paraReal());
            else escreve(campo, k, leiaute_.colunas.at(k).real && !v.ehNulo() ? Moeda::deDouble(v.paraReal()) : v.paraMoeda());
        }
    }
    for (const auto& g : grades_) g->grade->reler();
}

void Demonstrativo::CarregaMovimento()
{
    const bool carregou = carrega(
        [this] {
            if (leiaute_.carregaGravados) carregaLinhas();
            aposCarregar();
        },
        leiaute_.erroCarga);
    // Calcula runs the totals even after a failed load; CalculaSeCarregou needs `carregou`. A step
    // that reported its failure with its own text does not make that false, since the failure
    // ended inside the step. The calculation stays outside the load so that its errors carry their
    // own message.
    if (leiaute_.aoCarregar == LeiauteDemonstrativo::AoCarregar::Calcula ||
        (carregou && leiaute_.aoCarregar == LeiauteDemonstrativo::AoCarregar::CalculaSeCarregou))
        CalculaTotais();
}

// Lines of a grid already have a number in the model. A box is read again from its text, and an
// empty one counts as illegible, not as zero, so the save does not store a figure nobody entered.
Moeda Demonstrativo::paraGravar(int campo, int coluna) const
{
    if (modelo_.emGrade(campo)) return modelo_.valor(campo, coluna);
    return LeValorOuFalha(modelo_.texto(campo, coluna), ValorVazio::Ilegivel);
}

void Demonstrativo::gravaLinhas()
{
    if (porChave_) {
        // All the columns are passed on; gravaPorChave() skips those without a key. The
        // transaction makes the lines stand or fall together.
        QList<int> colunas;
        for (int k = 0; k < leiaute_.colunas.size(); ++k) colunas << k;
        plataforma::db::Transacao t(contexto().BancoOrgao);
        gravaPorChave(colunas);
        t.confirma();
        return;
    }
    gravaLinhas([this](int campo, int coluna) { return paraGravar(campo, coluna); },
                [this](int campo, int coluna) { return modelo_.exato(campo, coluna); });
}

// Replaces the bimester's figures with one row per line. The values come from `valorDe`, or from
// `exatoDe` for exact columns in a grid; without `exatoDe` those columns take the money value as
// well.
void Demonstrativo::gravaLinhas(const std::function<Moeda(int campo, int coluna)>& valorDe,
                                const std::function<double(int campo, int coluna)>& exatoDe)
{
    MovimentoBimestre movimento{leiaute_.tabela, {QStringLiteral("Campo")}};
    QList<int> colunas;
    for (int k = 0; k < leiaute_.colunas.size(); ++k)
        if (!leiaute_.colunas.at(k).campo.isEmpty()) {
            movimento.colunas << leiaute_.colunas.at(k).campo;
            colunas << k;
        }
    // The names of the constants come last, so each row must give the line's number, then the
    // stored columns, then the constants. Names and values are taken from the same map and keep
    // the same order.
    movimento.colunas << leiaute_.gravacao.constantes.keys();
    // The layout may fix the order of the rows; otherwise each line marked for saving is written
    // in the layout's order.
    QList<int> ordem = leiaute_.gravacao.ordem;
    if (ordem.isEmpty())
        for (const LinhaLeiaute& l : leiaute_.linhas)
            if (l.grava) ordem << l.campo;
    GravaBimestre(contexto().BancoOrgao, movimento, contexto().BimReferencia, int(ordem.size()), [&](int i) {
        const int campo = ordem.at(i);
        // A line of a grid whose catalogue lacks it has no value to write.
        if (foraDoCatalogo_.contains(campo))
            throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"), QStringLiteral("Tuvo"));
        const LinhaLeiaute* l = leiaute_.linha(campo);
        QList<Valor> v{campo};
        for (int k : colunas) {
            const Celula* c = celula(campo, k);
            // A cell with nothing on screen still needs a value for its database column: a zero of
            // the column's kind if the line asks for it, else a money zero or an empty value, as
            // the layout says for all such cells.
            if (l->tipos.at(k) == TipoCelula::Nenhuma || (!c->controle && !c->grade))
                v << (l->zeros.contains(k) ? (leiaute_.colunas.at(k).real ? Valor(0.0) : Valor(Moeda()))
                      : leiaute_.gravacao.semControleZero ? Valor(Moeda())
                                                          : Valor());
            else if (exatoDe && leiaute_.colunas.at(k).exato && c->grade)
                v << Valor(exatoDe(campo, k));
            else if (leiaute_.colunas.at(k).real)
                v << Valor(valorDe(campo, k).paraDouble());
            else
                v << valorDe(campo, k);
        }
        for (qint64 constante : leiaute_.gravacao.constantes) v << Moeda::deCentavos(constante * 100);
        return v;
    });
}

// Commits the grids' pending rows, stores the figures and reports the outcome. When the layout
// asks for it, the values are loaded again right after the write, so the window shows what was
// stored. Just a completed save marks the values as saved; after a failure they still count as
// changed.
bool Demonstrativo::Gravar()
{
    // The row being edited in a grid is part of what the user means to save; one that cannot
    // be committed (its own box told why) stops the save.
    for (const auto& g : grades_)
        if (!g->grade->gravarLinhaPendente()) return false;
    const bool gravou = GravaInformando(
        [this] {
            gravaLinhas();
            if (leiaute_.recarregaAposGravar) CarregaMovimento();
        },
        leiaute_.erroGravacao, leiaute_.sucessoGravacao, leiaute_.caixaSucesso);
    if (gravou) valoresGravados();
    return gravou;
}

}  // namespace comum
