// ItemCount: where the cursor ends after a reload, what is read and when, and the grid that is
// never shown.
#include "FormaDeTeste.h"

#include <QElapsedTimer>
#include <QHeaderView>

namespace teste {
namespace {

// cellMove tells whether at least one CellMove is expected during the reloads. Passing through a
// count of 0 and coming back to the same row is not a move.
struct CasoContagem {
    const char* nome;
    int linhaInicial;
    QList<int> contagens;   // setItemCount calls, in order
    int linhaFinal;
    bool cellMove;
};

void PrintTo(const CasoContagem& c, std::ostream* os) { *os << c.nome; }

class PosicaoAposRecarga : public ::testing::TestWithParam<CasoContagem> {};

TEST_P(PosicaoAposRecarga, MantemOuLimitaELeTudoDeNovo)
{
    const CasoContagem& caso = GetParam();
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(8, 2));
    // Stops the test on failure, because the expected final row only makes sense from this
    // starting row.
    ASSERT_TRUE(f.grade->setLinha(caso.linhaInicial));

    f.traco.clear();
    for (int n : caso.contagens) {
        // Emptied before each call, so that only the reads caused by the last count are left to
        // compare.
        f.leituras.clear();
        f.grade->setItemCount(n);
    }

    EXPECT_EQ(f.grade->linha(), caso.linhaFinal);
    const bool houveCellMove = std::any_of(f.traco.begin(), f.traco.end(),
                                           [](const QString& l) { return l.startsWith("CM"); });
    EXPECT_EQ(houveCellMove, caso.cellMove) << ::testing::PrintToString(f.traco);
    // (std::vector: Qt 6.4 compares two empty QList<int> through memcmp with a null pointer.)
    std::vector<int> todas;
    // For a last count of 8 the reads must be exactly 1 to 8 in ascending order; for 0 the list is
    // empty. Nothing paints the grid explicitly in between, so the reads have to be done when
    // setItemCount returns.
    for (int r = 1; r <= caso.contagens.last(); ++r) todas.push_back(r);
    EXPECT_EQ(std::vector<int>(f.leituras.begin(), f.leituras.end()), todas)
        << "every row of the last count is read again, and no other";
}

// The row survives a count of 0: from row 5, {0, 8} ends on 5 again, while {0, 3} limits it to 3
// and raises CellMove. A final count of 0 leaves only the new row, without a CellMove.
const CasoContagem casosContagem[] = {
    {"MesmaContagemReleTudo", 5, {8}, 5, false},
    {"ZeroEDepoisNMantemALinha", 5, {0, 8}, 5, false},
    {"MenorQueALinhaAtualLimita", 5, {3}, 3, true},
    {"ZeroEDepoisMenorLimita", 5, {0, 3}, 3, true},
    {"NaNovaLinhaContinuaNela", -1, {0, 8}, -1, false},
    {"ZeroNaoLeNada", 5, {0}, -1, false},
};
INSTANTIATE_TEST_SUITE_P(Contagens, PosicaoAposRecarga, ::testing::ValuesIn(casosContagem),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(GradeContagem, RecargaDescartaEdicoesSemEventosDeGravacao)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(3, 2));
    f.dirige.clicar(2, 1);
    f.dirige.digitar("x");
    f.dirige.tab();
    f.dirige.digitar("y");   // one cell accepted, one still in the editor

    f.grade->setItemCount(3);

    EXPECT_EQ(f.grade->editorAtual(), nullptr);
    EXPECT_FALSE(f.grade->linhaPendente());
    // The cursor is still on row 2, so these are the stored values read again, with both x and y
    // gone.
    EXPECT_EQ(f.grade->texto(1) + f.grade->texto(2), "2a2b");
    // "BCC 1" is not in the list, because Tab had already committed the x before the reload. Only
    // the y still in the editor must vanish without the form being asked.
    for (const char* evento : {"BCC 2", "BRC", "RowUpdate"})
        EXPECT_FALSE(std::any_of(f.traco.begin(), f.traco.end(),
                                 [&](const QString& l) { return l.startsWith(QLatin1String(evento)); }))
            << evento;
}

TEST(GradeContagem, CemMilLinhasSaoLidasSobDemanda)
{
    FormaDeTeste f;
    f.colunas(2);
    QList<int> lidas;
    // Replaces the form's own RowRead, which would report every row as missing because linhas is
    // empty in this test.
    f.grade->RowRead = [&](int r, BufferLinha& b) {
        lidas << r;
        b.setValor(1, r);
    };
    f.dirige.pintar();
    // The division rounds down, so two more rows are allowed for those cut at the edges of the
    // viewport.
    const int visiveis = f.grade->viewport()->height() / f.grade->verticalHeader()->defaultSectionSize() + 2;

    QElapsedTimer relogio;
    relogio.start();
    f.grade->setItemCount(100000);
    f.dirige.pintar();
    // The row count is the real check; the time bound is loose so a busy machine passes too.
    EXPECT_LT(relogio.elapsed(), 2000);
    // The limit does not grow with the count: 64 rows plus one screenful, out of 100000.
    EXPECT_LE(lidas.size(), 64 + visiveis);

    lidas.clear();
    f.dirige.tecla(Qt::Key_End, Qt::ControlModifier);
    f.dirige.pintar();
    EXPECT_EQ(f.grade->linha(), 100000);
    EXPECT_FALSE(lidas.isEmpty());
    EXPECT_LE(lidas.size(), visiveis);
    // Jumping to the end must not read the rows passed over. With visiveis at 12, for example,
    // only rows above 99988 may be read.
    for (int r : std::as_const(lidas)) EXPECT_GT(r, 100000 - visiveis);
    EXPECT_EQ(f.dirige.textoExibido(100000, 1), "100000");

    relogio.restart();
    f.grade->setItemCount(0);
    f.grade->setItemCount(100000);
    EXPECT_LT(relogio.elapsed(), 2000);
}

class GradeVisivelOuNao : public ::testing::TestWithParam<bool> {};

TEST_P(GradeVisivelOuNao, ComportaSeIgualPelosMetodos)
{
    FormaDeTeste f(GetParam());
    f.colunas(2);
    // Set directly, because carregar would also paint the grid, and half of these cases never show
    // it.
    f.linhas = linhasDeTexto(3, 2);
    f.grade->setItemCount(3);
    f.traco.clear();

    EXPECT_EQ(f.grade->valor(2), "1b");
    f.grade->setValor(2, QStringLiteral("zz"));
    EXPECT_TRUE(f.grade->linhaPendente());
    EXPECT_TRUE(f.grade->gravarLinhaPendente());
    EXPECT_TRUE(f.grade->setLinha(-1));
    f.grade->setValor(1, QStringLiteral("n"));
    EXPECT_TRUE(f.grade->gravarLinhaPendente());

    // Each stored row is read back after the form's handler has run, so the grid shows what the
    // form kept: row 4 is read only after RowAdd ran with a count of 3. No BCE, BCC or CE appears,
    // since values set by code do not go through the cell events.
    EXPECT_EQ(f.traco, (QStringList{"BRC", "RowUpdate 1 [1a|zz]", "RowRead 1", "RowPaint 1", "ARC", "AGC",
                                    "CM 0,0", "BRC", "RowAdd n=3 [n|]", "RowRead 4", "RowPaint 4", "ARC", "AGC"}));
    EXPECT_EQ(f.grade->itemCount(), 4);
    EXPECT_EQ(f.linhaDoArray(1), "1a|zz");
    EXPECT_EQ(f.linhaDoArray(4), "n|");
    EXPECT_EQ(f.grade->valorNaLinha(4, 1), "n");
}
INSTANTIATE_TEST_SUITE_P(Mostrada, GradeVisivelOuNao, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Mostrada" : "NuncaMostrada"; });

TEST(GradeContagem, LimparColunasDuasVezesNaoSomaColunas)
{
    FormaDeTeste f;
    f.colunas(3);
    f.carregar(linhasDeTexto(4, 3));
    // Leaves the cursor on column 3, which is gone after the next colunas call; a position carried
    // over would show in the final check for "1,1".
    f.grade->setLinha(3);
    f.grade->setColuna(3);

    f.colunas(2);
    EXPECT_EQ(f.grade->itemCount(), 0);
    f.carregar(linhasDeTexto(4, 2));

    EXPECT_EQ(f.grade->numeroColunas(), 2);
    EXPECT_EQ(f.grade->model()->columnCount(), 2);
    EXPECT_EQ(f.posicao(), "1,1");
}

}  // namespace
}  // namespace teste
