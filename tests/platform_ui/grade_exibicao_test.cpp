// What the cells show: BGR colours, formats, value lists, style precedence as drawn, frozen
// columns and header sorting.
#include "FormaDeTeste.h"

#include "platform/base/Moeda.h"

#include <QDate>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

namespace teste {
namespace {

using plataforma::ui::corBGR;
using plataforma::ui::Estilo;
using plataforma::ui::ItemLista;
using plataforma::ui::textoExibido;

// Checks what the grid shows on screen: the conversion functions are called on their own, while
// the other tests build a form, load rows of text and drive it with simulated clicks and keys.
// Results are read back from the model, the drawn pixels or the geometry of the views. Rows and
// columns are numbered from 1 in the grid's own calls, with -1 for the new-row line, but from 0 in
// model indexes, so column 4 is index 3. Frozen columns are drawn by a child table named
// "vistaFixa" laid over the grid, and the tests on them compare the two views. Painting has to be
// completed before geometry is measured.
TEST(GradeExibicao, CoresBGR)
{
    // The lowest byte is red and the highest blue, the reverse of the usual RGB order: 0xC0FFFF
    // splits into blue C0, green FF and red FF, giving QColor(255, 255, 192).
    const struct {
        quint32 bgr;
        QColor cor;
    } casos[] = {
        {0xC0FFFF, QColor(255, 255, 192)},   // "Amarelo": light yellow, not cyan
        {0xFF0000, QColor(0, 0, 255)},       // blue
        {0x0000FF, QColor(255, 0, 0)},
        {0xC0FFC0, QColor(192, 255, 192)},
        {0xE0E0E0, QColor(224, 224, 224)},
    };
    for (const auto& c : casos) EXPECT_EQ(corBGR(c.bgr), c.cor) << std::hex << c.bgr;
}

// Sets the format alone, so the column keeps the default edit type and has no value list to get in
// the way of the formatting.
Coluna comFormato(const char* formato)
{
    Coluna c;
    c.formato = QString::fromLatin1(formato);
    return c;
}

TEST(GradeExibicao, TextoDeCadaValorPorFormato)
{
    // Mixes numeric codes with a text code. The text "1" finds the number 1, but "5" must not find
    // "05", so codes cannot be matched by turning both sides into numbers.
    Coluna lista;
    lista.edicao = TipoEdicao::Lista;
    lista.lista = {{1, QStringLiteral("CNPJ")}, {2, QStringLiteral("CPF")}, {QStringLiteral("05"), QStringLiteral("Cinco")}};
    // Items without a code: the stored value is the caption itself, so "Não" is shown unchanged.
    Coluna soTexto;
    soTexto.edicao = TipoEdicao::Lista;
    soTexto.lista = {{{}, QStringLiteral("Sim")}, {{}, QStringLiteral("Não")}};
    // The unit is a ten-thousandth: 12345000 / 10000 = 1234.5, and -5000 further down is -0.5.
    const Moeda m = Moeda::deDezMilesimos(12345000);
    // "standard" groups thousands and keeps two decimals, "fixed" drops the grouping, and "general
    // number" also drops the trailing zero: 1.234,50, 1234,50 and 1234,5 for the same amount. Text
    // that can be read as a number or date is formatted like one, text that cannot is shown as
    // typed, and a null value gives an empty cell. With no format, the type of the value decides.
    const struct {
        Coluna coluna;
        QVariant valor;
        QString texto;
    } casos[] = {
        {comFormato("standard"), QVariant::fromValue(m), "1.234,50"},
        {comFormato("standard"), QStringLiteral("1234,5"), "1.234,50"},
        {comFormato("Standard"), QStringLiteral("abc"), "abc"},
        {comFormato("standard"), QVariant(), ""},
        {comFormato("standard"), QVariant::fromValue(Moeda::deDezMilesimos(-5000)), "-0,50"},
        {comFormato("standard"), 1234567, "1.234.567,00"},
        {comFormato("fixed"), 1234.5, "1234,50"},
        {comFormato("general number"), QVariant::fromValue(m), "1234,5"},
        {comFormato(""), QVariant::fromValue(m), "1.234,50"},
        {comFormato(""), QDate(2012, 2, 1), "01/02/2012"},
        {comFormato("dd/mm/yyyy"), QStringLiteral("2012-02-01"), "01/02/2012"},
        {comFormato("dd/mm/yyyy"), QStringLiteral("31/12/2011"), "31/12/2011"},
        {lista, QStringLiteral("1"), "CNPJ"},
        {lista, 2, "CPF"},
        {lista, QStringLiteral("5"), "5"},       // "05" is not "5"
        {lista, 9, "9"},                         // a code without an item shows as it is
        {soTexto, QStringLiteral("Não"), "Não"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(textoExibido(c.coluna, c.valor), c.texto) << qPrintable(c.valor.toString());
}

// The colour actually drawn inside a cell, away from its text and borders.
QColor corDesenhada(FormaDeTeste& f, int r, int c)
{
    // The sample point lies 3 pixels in from the top right corner, where short left-aligned text
    // does not reach. The rectangle is used directly as image coordinates, so it must be relative
    // to the viewport that is grabbed.
    const QRect celula = f.dirige.retangulo(r, c);
    const QImage imagem = f.grade->viewport()->grab().toImage();
    return imagem.pixelColor(celula.right() - 3, celula.top() + 3);
}

TEST(GradeExibicao, EstilosColunaLinhaCelulaComoDesenhados)
{
    FormaDeTeste f;
    f.colunas(3);
    // The styles are registered as "Cinza" and "Amarelo" but used below as "cinza" and "AMARELO":
    // lookup ignores case, while estiloDaCelula gives back the name as it was assigned.
    f.grade->adicionarEstilo(QStringLiteral("Cinza"), Estilo{corBGR(0xE0E0E0), {}, false, false});
    f.grade->adicionarEstilo(QStringLiteral("Verde"), Estilo{corBGR(0xC0FFC0), {}, false, false});
    f.grade->adicionarEstilo(QStringLiteral("Amarelo"), Estilo{corBGR(0xC0FFFF), {}, false, false});
    // This is a copy, so changing it does not touch the grid. The columns are cleared and added
    // again to bring the style in with the definition.
    Coluna col = f.grade->definicaoColuna(1);
    col.estilo = QStringLiteral("cinza");
    f.grade->limparColunas();
    f.grade->adicionarColuna(col);
    f.grade->adicionarColuna(Coluna{});
    f.grade->adicionarColuna(Coluna{});
    // Row 2 gets a row style and, in column 2, a cell style on top of it. Row 3 names a style that
    // was never registered.
    f.em.paint = [](BufferLinha& b) {
        if (b.linha() == 2) {
            b.setEstilo(QStringLiteral("Verde"));
            b.setEstiloCelula(2, QStringLiteral("AMARELO"));
        }
        if (b.linha() == 3) b.setEstilo(QStringLiteral("NuncaDefinido"));
    };
    f.carregar(linhasDeTexto(4, 3));
    f.grade->setLinha(-1);   // the selected line is drawn highlighted: keep it away
    // Has to come after the load, because loading drops styles set this way, as the end of the
    // test shows.
    f.grade->setEstiloLinha(4, QStringLiteral("Verde"));

    const QColor fundo = f.grade->palette().color(QPalette::Base);
    // The cell style beats the row style, which beats the column style. At (2,1) green covers the
    // column's grey, and at (2,2) yellow covers the green. At (3,1) the row's unknown style wins
    // as a name but has no colour, so the column's grey is still drawn.
    const struct {
        int r, c;
        QString nome;
        QColor cor;
    } casos[] = {
        {1, 1, "cinza", QColor(224, 224, 224)},
        {1, 2, "", fundo},
        {2, 1, "Verde", QColor(192, 255, 192)},
        {2, 2, "AMARELO", QColor(255, 255, 192)},
        {3, 1, "NuncaDefinido", QColor(224, 224, 224)},   // an undefined style adds nothing
        {3, 3, "NuncaDefinido", fundo},
        {4, 3, "Verde", QColor(192, 255, 192)},           // set from code
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "cell " << c.r << "," << c.c);
        // Name and colour are checked separately because they can differ, as they do in row 3.
        EXPECT_EQ(f.grade->estiloDaCelula(c.r, c.c), c.nome);
        EXPECT_EQ(corDesenhada(f, c.r, c.c), c.cor);
    }

    // The count is the same as before, yet assigning it still counts as a reload.
    f.grade->setItemCount(4);
    EXPECT_EQ(f.grade->estiloDaCelula(4, 3), "") << "a reload clears styles set from code";
}

TEST(GradeExibicao, ColunasFixasDefinidasAntesDeMostrarAlinhamComAsLinhas)
{
    // Forms define their columns in their load, before the window is shown.
    FormaDeTeste f(false);
    f.grade->limparColunas();
    for (int c = 0; c < 5; ++c) f.grade->adicionarColuna(Coluna{});
    f.grade->setColunasFixas(2);
    f.carregar(linhasDeTexto(3, 5));
    f.janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.janela));
    f.dirige.pintar();
    auto* fixa = f.grade->findChild<QTableView*>(QStringLiteral("vistaFixa"));
    ASSERT_NE(fixa, nullptr);
    EXPECT_TRUE(fixa->horizontalHeader()->isVisible());
    // The rows of both views start below their headers, so a frozen header of another height would
    // shift all its rows against the grid's.
    EXPECT_EQ(fixa->horizontalHeader()->height(), f.grade->horizontalHeader()->height());
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // The two viewports have different origins, so the corners are compared in global
        // coordinates. Index 2 on the grid's side is the first column that is not frozen.
        const QPoint naFixa = fixa->viewport()->mapToGlobal(fixa->visualRect(fixa->model()->index(r, 0)).topLeft());
        const QPoint naGrade =
            f.grade->viewport()->mapToGlobal(f.grade->visualRect(f.grade->model()->index(r, 2)).topLeft());
        EXPECT_EQ(naFixa.y(), naGrade.y()) << "a frozen cell beside another row";
    }
}

TEST(GradeExibicao, ColunasFixasFicamNoLugarAoRolarParaOLado)
{
    FormaDeTeste f;
    f.grade->limparColunas();
    for (int c = 0; c < 8; ++c) {
        Coluna col;
        // Eight columns of 2000 twips make 16000, about 1067 pixels at 96 dpi. They must be wider
        // than the window, or the click on column 8 would have nothing to scroll.
        col.larguraTwips = 2000;
        f.grade->adicionarColuna(col);
    }
    f.grade->setColunasFixas(2);
    f.carregar(linhasDeTexto(3, 8));

    f.dirige.clicar(2, 8);
    f.dirige.pintar();
    auto* fixa = f.grade->findChild<QTableView*>(QStringLiteral("vistaFixa"));
    ASSERT_NE(fixa, nullptr);
    EXPECT_GT(f.grade->horizontalScrollBar()->value(), 0);
    // The grid goes on laying out its own copy of the frozen columns, and that copy scrolls off to
    // the left. What the user sees there is the child view, which must stay at 0.
    EXPECT_LT(f.grade->visualRect(f.grade->model()->index(1, 0)).left(), 0) << "the grid scrolled";
    EXPECT_EQ(fixa->visualRect(fixa->model()->index(1, 0)).left(), 0);
    EXPECT_EQ(fixa->geometry().left(), f.grade->viewport()->geometry().left());
    const QRect oitava = f.grade->visualRect(f.grade->model()->index(1, 7));
    EXPECT_GE(oitava.left(), fixa->width()) << "the current cell is not under the frozen columns";

    f.dirige.clicar(3, 1);   // on the frozen view
    EXPECT_EQ(f.posicao(), "3,1");
    f.dirige.digitar("f");
    ASSERT_NE(f.grade->editorAtual(), nullptr);
    // The editor has to be a child of the frozen view's viewport. Opened in the grid's own
    // viewport, it would follow the scrolled-away copy of the cell.
    EXPECT_EQ(f.grade->editorAtual()->parentWidget(), fixa->viewport());
    f.dirige.enter();
    // Enter moves on to column 2 without storing the row, and valor(1) already returns the typed
    // text while the row is pending.
    EXPECT_EQ(f.posicao(), "3,2 pendente");
    EXPECT_EQ(f.grade->valor(1), "f");
}

TEST(GradeExibicao, SeletorMarcaAtualPendenteENovaLinha)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(3, 2));
    QAbstractItemModel* m = f.grade->model();
    // Collects the row selector marks from top to bottom. With three rows loaded there are four
    // marks, the last belonging to the new-row line.
    auto seletores = [&] {
        QStringList v;
        for (int p = 0; p < m->rowCount(); ++p) v << m->headerData(p, Qt::Vertical).toString();
        return v;
    };
    const QString atual = QStringLiteral("\u25B6"), pendente = QStringLiteral("\u270E");

    EXPECT_EQ(seletores(), (QStringList{atual, "", "", "*"}));
    f.dirige.clicar(2, 1);
    f.dirige.digitar("x");
    f.dirige.tab();
    // The pencil takes the place of the arrow on a current row with unstored changes, so a row
    // shows one mark at a time.
    EXPECT_EQ(seletores(), (QStringList{"", pendente, "", "*"}));
    // Leaving row 2 stores it, which removes its pencil, and the arrow replaces the star while the
    // new-row line is current.
    f.dirige.clicar(-1, 1);
    EXPECT_EQ(seletores(), (QStringList{"", "", "", atual}));
}

TEST(GradeExibicao, CabecalhoOrdenaSoGradeDeConsulta)
{
    FormaDeTeste f;
    f.colunas(2);
    // Adding, editing and deleting are all switched off, since header sorting is meant for grids
    // that are just consulted.
    f.grade->setPermiteIncluir(false);
    f.grade->setPermiteEditar(false);
    f.grade->setPermiteExcluir(false);
    f.grade->setOrdenacaoPorCabecalho(true);
    f.carregar({{"b", 2}, {"c", 1}, {"a", 3}});
    // Reads the first column in the order shown, which sorting makes different from the order of
    // the array.
    auto mostrados = [&] {
        QStringList v;
        for (int p = 0; p < f.grade->model()->rowCount(); ++p)
            v << f.grade->model()->index(p, 0).data().toString();
        return v;
    };

    f.dirige.clicarCabecalho(1);
    EXPECT_EQ(mostrados(), (QStringList{"a", "b", "c"}));
    f.dirige.clicarCabecalho(1);
    EXPECT_EQ(mostrados(), (QStringList{"c", "b", "a"}));
    // A newly clicked column starts ascending again. Its values 1, 2, 3 belong to c, b, a, which
    // happens to be the order already on screen.
    f.dirige.clicarCabecalho(2);
    EXPECT_EQ(mostrados(), (QStringList{"c", "b", "a"})) << "sorted by column 2: 1, 2, 3";
    EXPECT_EQ(f.traco.filter("Header"), (QStringList{"Header 1", "Header 1", "Header 2"}));

    // Sorting changes the display alone: linha() and valor() still go by array row. The top line
    // shows "c", which was loaded second, so the current row becomes 2.
    f.dirige.clicar(1, 1);   // the first line shown is array row 2
    EXPECT_EQ(f.grade->linha(), 2);
    EXPECT_EQ(f.grade->valor(1), "c");

    // Allowing edits puts the rows back in array order at once, without a reload. The header click
    // that follows still raises its event, the fourth, but sorts nothing.
    f.grade->setPermiteEditar(true);   // an editable grid is never sorted
    EXPECT_EQ(mostrados(), (QStringList{"b", "c", "a"}));
    f.dirige.clicarCabecalho(1);
    EXPECT_EQ(mostrados(), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(f.traco.filter("Header").size(), 4);
}

}  // namespace
// However the grid is scrolled sideways (the scroll bar dragged anywhere, its arrows, End, a
// cell reached by the keyboard), the first scrolled column starts where the frozen ones end:
// none is partly under them, its caption cut, and the last one can still be seen whole.
TEST(GradeExibicao, ColunaRoladaComecaOndeAsFixasTerminam)
{
    FormaDeTeste f;
    f.grade->limparColunas();
    // Uneven widths put the column edges at irregular distances, so a fixed scroll step could not
    // pass by luck.
    const int larguras[] = {1500, 1200, 2000, 900, 2600, 1700, 3000, 1100, 2400};
    for (const int l : larguras) {
        Coluna col;
        col.larguraTwips = l;
        f.grade->adicionarColuna(col);
    }
    f.grade->setColunasFixas(2);
    f.carregar(linhasDeTexto(3, 9));
    f.janela.resize(420, 300);
    f.janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.janela));
    f.dirige.pintar();
    auto* fixa = f.grade->findChild<QTableView*>(QStringLiteral("vistaFixa"));
    ASSERT_NE(fixa, nullptr);
    QScrollBar* barra = f.grade->horizontalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    // Gives the distance from the frozen edge to the first scrolled column not wholly hidden: 0
    // means it starts right there, and a negative number means it is partly covered.
    // QRect::right() is left + width - 1, so with a frozen width of 180 a column ending exactly at
    // the edge has right 179 and is skipped.
    const auto primeiraRolada = [&]() -> std::optional<int> {
        for (int c = 2; c < 9; ++c) {
            const QRect r = f.grade->visualRect(f.grade->model()->index(0, c));
            if (r.right() >= fixa->width()) return r.left() - fixa->width();
        }
        return std::nullopt;
    };
    std::vector<int> posicoes;
    // Steps of 13 pixels mostly fall between column edges, where the grid has to correct the
    // position. The maximum is added because the steps may jump over it.
    for (int v = 0; v <= barra->maximum(); v += 13) posicoes.push_back(v);
    posicoes.push_back(barra->maximum());
    for (const int v : posicoes) {
        SCOPED_TRACE(v);
        barra->setValue(v);
        EXPECT_EQ(primeiraRolada(), std::optional<int>(0));
    }
    // The order matters: the loop above leaves the bar at its maximum, so the first action steps
    // back from there to give the next ones room to move. The last returns to the end, which the
    // check on the last column needs.
    for (const auto acao : {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepAdd,
                            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderToMaximum}) {
        barra->triggerAction(acao);
        EXPECT_EQ(primeiraRolada(), std::optional<int>(0)) << int(acao);
    }
    const QRect ultima = f.grade->visualRect(f.grade->model()->index(0, 8));
    EXPECT_LE(ultima.right(), f.grade->viewport()->width()) << "at the end the last column shows whole";
    // End goes from column 3 to column 9, and two steps left reach column 7. The current cell must
    // then be clear of the frozen columns.
    f.dirige.clicar(1, 3);
    f.dirige.tecla(Qt::Key_End);
    f.dirige.tecla(Qt::Key_Left);
    f.dirige.tecla(Qt::Key_Left);
    EXPECT_EQ(primeiraRolada(), std::optional<int>(0));
    const QRect atual = f.grade->visualRect(f.grade->currentIndex());
    EXPECT_GE(atual.left(), fixa->width());
}

// Ten columns wider together than the window, the second and third hidden and the first three
// frozen, with three rows of text, shown in a window 420 wide.
void mostraDezColunasComTresFixas(FormaDeTeste& f)
{
    f.grade->limparColunas();
    for (const int l : {500, 500, 1500, 1200, 2000, 900, 2600, 1700, 3000, 1100}) {
        Coluna col;
        col.larguraTwips = l;
        f.grade->adicionarColuna(col);
    }
    // Columns 1 and 2 are the ones hidden, the two of 500 twips, so column 3 is the first one a
    // user can reach.
    f.grade->setVisivelColuna(1, false);
    f.grade->setVisivelColuna(2, false);
    // The count includes hidden columns: of the three frozen, just column 3 with its 1500 twips
    // takes up room, and scrolling starts at column 4.
    f.grade->setColunasFixas(3);
    f.carregar(linhasDeTexto(3, 10));
    f.janela.resize(420, 300);
    // Showing the window does not wait for it: callers wait for exposure and paint before they
    // measure anything.
    f.janela.show();
}

// Scrolled to the end, the grid stays there through whatever lays it out again (a reload, rows
// counted later, the window resized): Qt first gives the scroll bar its own shorter range, and
// that must not step the view back a column, cutting the last one, nor leave a scrolled column
// partly under the frozen ones. Hidden columns among the frozen ones take no room.
TEST(GradeExibicao, FimDaRolagemSobreviveANovoLayout)
{
    struct Caso {
        const char* nome;
        std::function<void(FormaDeTeste&)> relayout;
    };
    const Caso casos[] = {
        {"recarga", [](FormaDeTeste& f) { f.carregar(linhasDeTexto(3, 10)); }},
        {"linhas contadas depois", [](FormaDeTeste& f) {
             // The array grows before the grid is told, so that the new rows exist by the time it
             // reads them.
             f.linhas += linhasDeTexto(40, 10);
             f.grade->acrescentarLinhas(40);
         }},
        {"janela mais estreita e de volta", [](FormaDeTeste& f) {
             f.janela.resize(380, 300);
             // Painting in between makes the grid lay itself out at the narrow width. Without it
             // the two resizes could merge into no change at all.
             f.dirige.pintar();
             f.janela.resize(420, 300);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new form for each case, so that one layout change cannot affect the next.
        FormaDeTeste f;
        mostraDezColunasComTresFixas(f);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.janela));
        f.dirige.pintar();
        auto* fixa = f.grade->findChild<QTableView*>(QStringLiteral("vistaFixa"));
        ASSERT_NE(fixa, nullptr);
        const auto primeiraRolada = [&]() -> std::optional<int> {
            // Starts at index 3, the first column after the three frozen ones.
            for (int c = 3; c < 10; ++c) {
                const QRect r = f.grade->visualRect(f.grade->model()->index(0, c));
                if (r.right() >= fixa->width()) return r.left() - fixa->width();
            }
            return std::nullopt;
        };
        const auto ultimaInteira = [&] {
            return f.grade->visualRect(f.grade->model()->index(0, 9)).right() <= f.grade->viewport()->width();
        };
        // Starting from a scrolled column, End must reach column 10 and show it whole. These are
        // ASSERTs because the rest proves nothing if the view was not at the end beforehand.
        f.dirige.clicar(1, 4);
        f.dirige.tecla(Qt::Key_End);
        f.dirige.pintar();
        ASSERT_EQ(f.grade->coluna(), 10);
        ASSERT_TRUE(ultimaInteira());
        caso.relayout(f);
        f.dirige.pintar();
        EXPECT_EQ(primeiraRolada(), std::optional<int>(0));
        EXPECT_TRUE(ultimaInteira()) << "the view stepped back from the end";
        // Compared with the current maximum, not a remembered value, since the new layout may
        // change the range.
        EXPECT_EQ(f.grade->horizontalScrollBar()->value(), f.grade->horizontalScrollBar()->maximum());
    }
}

// The keyboard back at the start of a row (Home, Tab past the last column) shows the row from
// its start: the first scrolled column right beside the frozen ones, not still scrolled away
// under them. A click on a frozen cell leaves the view where it is.
TEST(GradeExibicao, InicioDaLinhaPeloTecladoMostraAPrimeiraColunaRolada)
{
    FormaDeTeste f;
    mostraDezColunasComTresFixas(f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.janela));
    f.dirige.pintar();
    auto* fixa = f.grade->findChild<QTableView*>(QStringLiteral("vistaFixa"));
    ASSERT_NE(fixa, nullptr);
    QScrollBar* barra = f.grade->horizontalScrollBar();
    // Index 3 is column 4, the first scrolled one. Its left edge must match the frozen width
    // exactly, with neither gap nor overlap.
    const auto quartaNaBorda = [&] {
        return f.grade->visualRect(f.grade->model()->index(0, 3)).left() == fixa->width();
    };
    // Home stays in row 1, while Tab from column 10 wraps to row 2. Both land on column 3, because
    // columns 1 and 2 are hidden.
    const struct {
        const char* nome;
        std::function<void()> volta;
        int linha;
    } casos[] = {
        {"Home", [&] { f.dirige.tecla(Qt::Key_Home); }, 1},
        {"Tab após a última", [&] { f.dirige.tab(); }, 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        f.dirige.clicar(1, 4);
        f.dirige.tecla(Qt::Key_End);
        f.dirige.pintar();
        // The view must really be scrolled away first, or finding it at 0 afterwards would show
        // nothing.
        ASSERT_GT(barra->value(), 0);
        caso.volta();
        f.dirige.pintar();
        EXPECT_EQ(f.grade->linha(), caso.linha);
        EXPECT_EQ(f.grade->coluna(), 3);
        EXPECT_EQ(barra->value(), 0);
        EXPECT_TRUE(quartaNaBorda());
    }
    f.dirige.clicar(1, 4);
    f.dirige.tecla(Qt::Key_End);
    // Column 3 is frozen and therefore visible wherever the view stands, so clicking it gives no
    // reason to scroll. The position at the end is kept to compare with.
    const int noFim = barra->value();
    f.dirige.clicar(2, 3);
    EXPECT_EQ(f.grade->coluna(), 3);
    EXPECT_EQ(barra->value(), noFim) << "a click on a frozen cell scrolled the view";
}
}  // namespace teste
