// The revenue carry-over: the previous bimester's rows brought into the open bimester when
// the revenue window opens and closes.
#include "ReceitaDeTeste.h"
#include "annexes/budget/frmAnexo1R.h"

namespace {
class Transporte : public ReceitaDeTeste {};

TEST_F(Transporte, AbrirTrazOBimestreAnteriorEDuasVezesDaOMesmo)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    plano();
    receita("201201", "11130500", "001", 100, 100, 20, 20);
    receita("201202", "11130500", "001", 100, 120, 10, 30);
    receita("201202", "17210102", "002", 50, 50, 5, 5);
    receita("201203", "17210102", "002", 1, 77, 7, 0);
    receita("201203", "11120200", "003", 4, 4, 4, 4);   // only here: left alone
    receita("201106", "11130500", "001", 0, 0, 500, 500);   // another exercise: never counted
    const QStringList esperado{"11120200|003|4|4|4|4", "11130500|001|100|120|0|30", "17210102|002|50|77|7|12"};
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        frmAnexo1R f;
        EXPECT_EQ(gravadas("201203"), esperado);
        f.show();
        EXPECT_EQ(f.GridReceita->itemCount(), 3);
        f.close();
        EXPECT_EQ(gravadas("201203"), esperado);
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Transporte, FecharRecalculaOAteOBimestreEMantemAAtualizada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    plano();
    receita("201201", "11130500", "001", 100, 100, 100, 100);
    frmAnexo1R f;
    f.show();
    teste::DirigeGrade g(f.GridReceita);
    g.clicar(1, 6);
    g.digitar(QStringLiteral("999"));
    g.clicar(1, 7);
    g.digitar(QStringLiteral("50"));
    clica(f.Command2);
    // The value to date is also recomputed from what is stored when the window closes.
    executa({"UPDATE tabReceitaMovimento SET ValorRealizadoExercicio = 0 WHERE BimReferencia = '201202'"});
    f.close();
    EXPECT_EQ(gravadas("201202"), QStringList{"11130500|001|100|999|50|150"});
}

TEST_F(Transporte, FalhaNaoDeixaNadaPelaMetade)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    plano();
    receita("201202", "11130500", "001", 100, 120, 10, 30);
    receita("201202", "17210102", "002", 50, 50, 5, 5);
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabReceitaMovimento WHEN NEW.Codigo_tabReceitaCodigo = '17210102' "
             "BEGIN SELECT RAISE(ABORT, 'recusado'); END"});
    frmAnexo1R f;
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar importar dados.\rOrigem.: ")));
    EXPECT_TRUE(gravadas("201203").isEmpty());
    // The window opens all the same.
    f.show();
    EXPECT_GT(f.GridServicos->itemCount(), 0);
}

TEST_F(Transporte, PrimeiroBimestreNaoTrazNada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    plano();
    receita("201106", "11130500", "001", 100, 120, 10, 30);
    frmAnexo1R f;
    f.show();
    EXPECT_EQ(f.GridReceita->itemCount(), 0);
    f.close();
    // Closing looks for bimester "201200", which holds nothing: the year before is not reached.
    EXPECT_TRUE(gravadas("201201").isEmpty());
}

TEST_F(Transporte, LinhaTransportadaApagadaVoltaAoFechar)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    plano();
    receita("201201", "11130500", "001", 100, 110, 40, 40);
    frmAnexo1R f;
    f.show();
    ASSERT_EQ(f.GridReceita->itemCount(), 1);
    EXPECT_EQ(gravadas("201202"), QStringList{"11130500|001|100|110|0|40"});
    dialogos.sim();
    f.GridReceita->setLinha(1);
    clica(f.Command1);
    EXPECT_TRUE(gravadas("201202").isEmpty());
    clica(f.cmdFechar);
    EXPECT_FALSE(f.isVisible());
    // The previous bimester still has the code and source: closing carries the row again.
    EXPECT_EQ(gravadas("201202"), QStringList{"11130500|001|100|110|0|40"});
}
}  // namespace
