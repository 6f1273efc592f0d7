// Anexo 02: rebuilt from the expenditure rows when the expenditure window closes, and shown
// read-only.
#include "OrcamentoDeTeste.h"
#include "annexes/budget/Anexo02.h"
#include "annexes/budget/frmAnexo1D.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Each test writes expenditure rows, has the annex table rebuilt either by closing `frmAnexo1D` or
// by calling `RecriaAnexo02` directly, and compares the stored rows as text. `anexo02` is the
// reader, `dadosDoBimestre` the common input and `esperado` its result, so these last two must
// change together.
class Anexo02 : public OrcamentoDeTeste {
protected:
    // Seven amounts come back, though an expenditure row carries eight: the second one given to
    // `despesa` has no column here. Null amounts read as empty text between the bars, which keeps
    // them distinct from 0.
    QStringList anexo02(const char* bim)
    {
        return linhas(QStringLiteral("SELECT Codigo_TipoOrcamento, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                                     "Codigo_tabDespFuncFuncao || Codigo_tabDespFuncSubFuncao, Codigo_Programa, "
                                     "Codigo_Atividade, ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre, "
                                     "ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP "
                                     "FROM tabDespFuncMovimento WHERE BimReferencia = '%1' "
                                     "ORDER BY Codigo_TipoOrcamento, Codigo_FontedeRecursos, Codigo_Programa")
                          .arg(QLatin1String(bim)));
    }
    // The type comes from the nature: 339139, with 91 in its third and fourth digits, is the row
    // expected under type 2, while those with 90 fall under type 1.
    void dadosDoBimestre()
    {
        // Two natures under one classification (summed), one intra-budgetary row (type 2),
        // another classification, and another bimester's row that stays out.
        despesa("201203", "001", "0101", "10301", "0010", "2001", "339030", {100, 10, 110, 20, 40, 5, 15, 1});
        despesa("201203", "001", "0101", "10301", "0010", "2001", "449052", {200, 0, 200, 30, 60, 7, 9, 2});
        despesa("201203", "001", "0101", "10301", "0010", "2001", "339139", {50, 0, 50, 1, 2, 3, 4, 5});
        despesa("201203", "002", "0999", "04122", "0020", "2002", "319011", {70, 0, 70, 0, 0, 0, 0, 0});
        despesa("201202", "001", "0101", "10301", "0010", "2001", "339030", {999, 0, 999, 0, 0, 0, 0, 0});
    }
    // First row: 100 + 200 = 300 initial, 110 + 200 = 310 updated, then 20 + 30 = 50, 40 + 60 =
    // 100, 5 + 7 = 12, 15 + 9 = 24 and 1 + 2 = 3. Type sorts before source in `anexo02`, so the
    // type 2 row comes last.
    const QStringList esperado{"1|001|0101|10301|0010|2001|300|310|50|100|12|24|3",
                               "1|002|0999|04122|0020|2002|70|70|0|0|0|0|0",
                               "2|001|0101|10301|0010|2001|50|50|1|2|3|4|5"};
};

TEST_F(Anexo02, FecharADespesaRecriaOAnexo02DoBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    dadosDoBimestre();
    // Leftover annex rows: the one of 201203 must disappear in the rebuild, the one of 201202 must
    // survive it. The amounts are raw ten-thousandths, so the stored 2 reads back as 0,0002.
    executa({"INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, "
             "Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa, "
             "Codigo_Atividade, ValorDotInicial) VALUES ('201203', '1', '999', 'X', '01', '031', 'P', 'A', 1), "
             "('201202', '1', '888', 'Y', '01', '031', 'P', 'A', 2)"});
    {
        frmAnexo1D f;
        f.show();
        // The window keeps the bimester it loaded even if the open bimester changes meanwhile.
        estado().BimReferencia = QStringLiteral("201204");
        clica(f.cmdFechar);
    }
    EXPECT_EQ(anexo02("201203"), esperado);
    // Bimester 201202 also has an expenditure row of 999, so this shows that neither its old annex
    // row was deleted nor a new one added.
    EXPECT_EQ(anexo02("201202"), QStringList{"1|888|Y|01031|P|A|0,0002||||||"});
    EXPECT_TRUE(anexo02("201204").isEmpty());
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // Without expenditure rows the bimester's Anexo 02 ends empty.
    executa({"DELETE FROM tabDespesaMovimento WHERE BimReferencia = '201203'"});
    // Having nothing to insert still counts as success, and the old rows are deleted all the same.
    EXPECT_TRUE(RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201203")));
    EXPECT_TRUE(anexo02("201203").isEmpty());
}

TEST_F(Anexo02, CodigosQueSoDiferemNaCaixaSomamNumaLinha)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    despesa("201203", "001", "0101", "10301", "a10", "2001", "339030", {100, 0, 100, 0, 0, 0, 0, 0});
    despesa("201203", "001", "0101", "10301", "A10", "2001", "339039", {20, 0, 20, 0, 0, 0, 0, 0});
    EXPECT_TRUE(RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201203")));
    const QStringList l = anexo02("201203");
    ASSERT_EQ(l.size(), 1);
    // The programme is left out of the comparison, so either spelling, a10 or A10, may be the one
    // kept; only the single row and the sum 100 + 20 = 120 are fixed.
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("|2001|120|120|0|0|0|0|0")));
}

TEST_F(Anexo02, SomaSemValoresFicaNulaEValorGravadoComoRealArredondaComoDinheiro)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    despesa("201203", "001", "0101", "10301", "0010", "2001", "339030", {100, 0, 100, 0, 0, 0, 0, 0});
    despesa("201203", "001", "0101", "10301", "0010", "2001", "449052", {200, 0, 200, 0, 0, 0, 0, 0});
    // No row has a RPNP amount; another tool stored half a ten-thousandth in one row.
    executa({"UPDATE tabDespesaMovimento SET ValorRPNP = NULL",
             "UPDATE tabDespesaMovimento SET ValorDotInicial = 1000000.5 WHERE Codigo_tabDespesaElementoDespesa = '30'"});
    EXPECT_TRUE(RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201203")));
    // 1000000.5 + 2000000 = 3000000.5 ten-thousandths, which rounds up to 3000001, or 300,0001;
    // rounding half to even would give 300. The empty last field is the sum of nulls.
    EXPECT_EQ(anexo02("201203"), QStringList{"1|001|0101|10301|0010|2001|300,0001|300|0|0|0|0|"});
    // Checks the storage type itself, since formatted text would not tell a real from an integer.
    EXPECT_EQ(linhas(QStringLiteral("SELECT typeof(ValorDotInicial), typeof(ValorRPNP) FROM tabDespFuncMovimento")),
              QStringList{"integer|null"});
}

TEST_F(Anexo02, FalhaNaRecriacaoDeixaOAnexoAnteriorIntacto)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    dadosDoBimestre();
    EXPECT_TRUE(RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201203")));
    despesa("201203", "003", "0101", "10301", "0010", "2001", "339030", {1, 0, 1, 0, 0, 0, 0, 0});
    // Only source 003 is refused, so the rebuild fails on inserting, after the previous annex was
    // complete. Getting `esperado` back requires the deletion and the insertions to be undone
    // together.
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabDespFuncMovimento WHEN NEW.Codigo_FontedeRecursos = '003' "
             "BEGIN SELECT RAISE(ABORT, 'recusado'); END"});
    {
        frmAnexo1D f;
        f.show();
        clica(f.cmdFechar);
        // A failed rebuild is reported once but does not keep the window open.
        EXPECT_FALSE(f.isVisible());
    }
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar carregar formulário.\rOrigem.: ")));
    EXPECT_EQ(anexo02("201203"), esperado);
}

TEST_F(Anexo02, VisaoSomenteLeitura)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    registros("201203");
    dadosDoBimestre();
    // The window shows stored annex rows, so they must exist before it opens.
    RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201203"));
    frmAnexo02 f;
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 02 - Despesas por Função"));
    auto* grade = f.GridDespesas;
    teste::DirigeGrade g(grade);
    ASSERT_EQ(grade->itemCount(), 3);
    // Ordered by source, then sub-function.
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("001"));
    EXPECT_EQ(g.textoExibido(1, 2), QStringLiteral("Tesouro"));
    EXPECT_EQ(g.textoExibido(1, 6), QStringLiteral("Gestão"));
    EXPECT_EQ(g.textoExibido(1, 8), QStringLiteral("Manutenção"));
    EXPECT_EQ(g.textoExibido(1, 9), QStringLiteral("10301"));
    EXPECT_EQ(g.textoExibido(1, 10), QStringLiteral("Atenção Básica"));
    EXPECT_EQ(g.textoExibido(1, 11), QStringLiteral("1-Orçamentária"));
    EXPECT_EQ(g.textoExibido(1, 12), QStringLiteral("300,00"));
    EXPECT_EQ(g.textoExibido(2, 11), QStringLiteral("2-Intra-Orçamentária"));
    EXPECT_EQ(g.textoExibido(3, 1), QStringLiteral("002"));
    EXPECT_EQ(g.textoExibido(3, 2), QStringLiteral("Convênios"));
    EXPECT_EQ(g.textoExibido(3, 4), QStringLiteral("0"));   // unit 0999 is not registered
    // Ten twips is less than one pixel at 96 dpi, so the column is practically invisible, yet its
    // text can still be read from the grid.
    EXPECT_EQ(grade->definicaoColuna(18).larguraTwips, 10);
    EXPECT_EQ(g.textoExibido(2, 18), QStringLiteral("5,00"));

    // Typing, saving and deleting are all tried; grid and table must stay as they were, without
    // any message.
    g.clicar(1, 12);
    g.digitar(QStringLiteral("9"));
    clica(f.cmdgravar);
    grade->setLinha(1);
    clica(f.cmdExcluir);
    EXPECT_EQ(g.textoExibido(1, 12), QStringLiteral("300,00"));
    EXPECT_EQ(anexo02("201203"), esperado);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10002});
}
}  // namespace
