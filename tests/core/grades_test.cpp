/*
 * Checks how query results reach the screen controls and how the next free code is worked out. The
 * fixture opens a body at bimester 201203 and adds a small table t, which the grid and combo tests
 * query through the body's database. GradeTabela loads rows into an array that the grid reads,
 * while the combo functions append items with the code as item data. Failed queries are checked
 * too, by the boxes they leave and by what the controls still hold.
 */
#include "core/Combos.h"
#include "core/EstadoTrabalho.h"
#include "core/GradeTabela.h"
#include "core/Grades.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/OrgaoDeTeste.h"

#include <QComboBox>
#include <QVBoxLayout>

using plataforma::ui::GradeNaoVinculada;

namespace {
class Grades : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre("P001", "201203");
        auto& b = estado().BancoOrgao;
        b.executa("CREATE TABLE t (Codigo INTEGER, Descricao TEXT, Valor CURRENCY)");
        // Amounts are stored in ten-thousandths, so 12345000 reads back as 1234,50. The Null and
        // the 0 are separate cases.
        b.executa("INSERT INTO t VALUES (1, 'um', 12345000), (41, 'quarenta e um', NULL), (2010, 'ano 2010', 0)");
    }
};
}  // namespace

TEST_F(Grades, GradeQueSoMostraCarregaAMatrizEOItemCount)
{
    GradeNaoVinculada grade;
    for (int c = 0; c < 3; ++c) grade.adicionarColuna({});
    GradeTabela t(&grade, ContextoOrgao::atual(), {MatrizLinhas::Campo::Inteiro, MatrizLinhas::Campo::Texto,
                                                   MatrizLinhas::Campo::Moeda});
    ASSERT_TRUE(t.carrega("SELECT Codigo, Descricao, Valor FROM t ORDER BY Codigo"));
    ASSERT_EQ(t.linhas.linhas(), 3);
    // The array counts rows from 1 and fields from 0, so (1, 0) is the Codigo of the first row.
    EXPECT_EQ(t.linhas.inteiro(1, 0), 1);
    EXPECT_EQ(t.linhas.texto(2, 1), "quarenta e um");
    EXPECT_EQ(t.linhas.moeda(1, 2), *Moeda::deTexto(u"1234,50"));
    EXPECT_EQ(t.linhas.moeda(2, 2), Moeda());  // a Null amount counts 0
    EXPECT_EQ(grade.itemCount(), 3);
    // The grid counts columns from 1 as well: column 2 is Descricao, which is field 1 in the
    // array.
    EXPECT_EQ(grade.valorNaLinha(3, 2).toString(), "ano 2010");  // the grid reads the array

    // A query without rows is still a success, and it replaces the three rows loaded before.
    ASSERT_TRUE(t.carrega("SELECT Codigo, Descricao, Valor FROM t WHERE Codigo = ?", {999}));
    EXPECT_EQ(t.linhas.linhas(), 0);
    EXPECT_EQ(grade.itemCount(), 0);

    EXPECT_FALSE(t.carrega("SELECT nada FROM tabela_inexistente"));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro na Exibição dos Dados\rOrigem.: "));
    EXPECT_EQ(grade.itemCount(), 0);
}

TEST_F(Grades, FormataGridsAlcancaGradesDentroDeOutrosControles)
{
    QWidget janela;
    auto* quadro = new QWidget(&janela);
    auto* grade = new GradeNaoVinculada(quadro);
    new QVBoxLayout(quadro);
    FormataGrids(&janela);
    // The window is not shown, so isVisible() would be false in either case; isHidden() tells the
    // header's own setting.
    EXPECT_FALSE(grade->horizontalHeader()->isHidden());
}

TEST_F(Grades, CombosEProximoCodigo)
{
    QComboBox combo;
    PreencheCombo(&combo, "SELECT Codigo, Descricao FROM t ORDER BY Codigo DESC");
    // Filling does not clear the combo: this adds a fourth item to the three above, with the code
    // in front of its text.
    PreencheComboCodigo(&combo, "SELECT Codigo, Descricao FROM t WHERE Codigo = 1");
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), "ano 2010");
    EXPECT_EQ(combo.itemData(0).toInt(), 2010);
    EXPECT_EQ(combo.itemText(3), "1 - um");

    SelecionaCombo(&combo, "01", true);  // text search: the first text holding "01"
    EXPECT_EQ(combo.currentIndex(), 0);
    // With false the search goes by item data, so 41 finds the item whose text does not contain
    // it.
    SelecionaCombo(&combo, "41", false);
    EXPECT_EQ(combo.currentText(), "quarenta e um");
    SelecionaCombo(&combo, "zzz", true);  // no match: selection unchanged
    EXPECT_EQ(combo.currentText(), "quarenta e um");
    SelecionaCombo(&combo, "", true);
    EXPECT_EQ(combo.currentIndex(), -1);

    // A query that fails shows its box and leaves the four items in place.
    PreencheCombo(&combo, "SELECT x FROM tabela_inexistente");
    EXPECT_EQ(combo.count(), 4);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.titulos()[0], "Erro");

    // The next code is the greatest one plus 1, gaps ignored: 2010 gives 2011, 41 gives 42, and an
    // empty table gives 1.
    EXPECT_EQ(ProximoCodigo("t", "Codigo"), 2011);
    estado().BancoOrgao.executa("DELETE FROM t WHERE Codigo > 41");
    EXPECT_EQ(ProximoCodigo("t", "Codigo"), 42);
    estado().BancoOrgao.executa("DELETE FROM t");
    EXPECT_EQ(ProximoCodigo("t", "Codigo"), 1);
    dialogos.limpa();
    // The box does not replace the exception: the caller gets both.
    EXPECT_ANY_THROW(ProximoCodigo("sem_tabela", "Codigo"));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro Carregando Código sem_tabela\r"));
}

TEST_F(Grades, SelecionaComboPorCodigoLeOValorInicialDaBusca)
{
    QComboBox combo;
    combo.addItem("zero", 0);
    combo.addItem("sete", 7);
    combo.addItem("outro zero", 0);
    SelecionaCombo(&combo, "7", false);
    EXPECT_EQ(combo.currentIndex(), 1);
    SelecionaCombo(&combo, "x7", false);  // no leading number: value 0, the first item of data 0
    EXPECT_EQ(combo.currentIndex(), 0);
    SelecionaCombo(&combo, "7 - sete", false);
    EXPECT_EQ(combo.currentIndex(), 1);
}
