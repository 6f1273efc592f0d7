// Anexo 01 revenue, summary tab: the chart of the body's sphere with the bimester's sums,
// total lines by group prefix and deductions shown negative.
#include "ReceitaDeTeste.h"
#include "annexes/budget/frmAnexo1R.h"

#include <QTabWidget>

namespace {
class Resumo : public ReceitaDeTeste {
protected:
    // Each summary line as "code|Inicial|Atualizada|No Bimestre|Até o Bimestre", as shown.
    static QStringList mostradas(frmAnexo1R& f)
    {
        teste::DirigeGrade g(f.GridServicos);
        QStringList l;
        for (int r = 1; r <= f.GridServicos->itemCount(); ++r) {
            QStringList campos{g.textoExibido(r, 1)};
            for (int c = 4; c <= 7; ++c) campos << g.textoExibido(r, c);
            l << campos.join(u'|');
        }
        return l;
    }
};

TEST_F(Resumo, TotaisPorPrefixoEDeducoesNegativas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    plano();
    receita("201203", "11130500", "001", 100, 110, 50, 150);
    receita("201203", "11130500", "002", 10, 10, 5, 5);
    receita("201203", "17210102", "001", 1000, 1000, 200, 600);
    receita("201203", "91113050", "001", 30, 30, 10, 20);
    receita("201203", "11130200", "001", 7, 7, 7, 7);    // a state code: not this body's
    receita("201201", "11120200", "001", 9, 9, 9, 9);    // only in an earlier bimester
    frmAnexo1R f;
    f.show();
    EXPECT_EQ(mostradas(f), (QStringList{
                                "10000000|1.110,00|1.120,00|255,00|755,00",
                                "11000000|110,00|120,00|55,00|155,00",
                                "11120200|0,00|0,00|0,00|0,00",
                                "11130500|110,00|120,00|55,00|155,00",
                                "17000000|1.000,00|1.000,00|200,00|600,00",
                                "17210102|1.000,00|1.000,00|200,00|600,00",
                                "19990000|0,00|0,00|0,00|0,00",
                                "90000000|-30,00|-30,00|-10,00|-20,00",
                                "91113050|-30,00|-30,00|-10,00|-20,00",
                            }));
    // Total lines are grey.
    EXPECT_EQ(f.GridServicos->estiloDaCelula(1, 4).toLower(), QStringLiteral("cinza"));
    EXPECT_EQ(f.GridServicos->estiloDaCelula(3, 4), QString());
}

TEST_F(Resumo, PrimeiroBimestreEsferaEstadualETrocaDeAba)
{
    abre(QStringLiteral("G001"), QStringLiteral("201201"));
    plano();
    receita("201201", "11130200", "001", 100, 100, 40, 999);
    receita("201201", "11130500", "001", 5, 5, 5, 5);   // municipal: not listed for a state body
    frmAnexo1R f;
    f.show();
    const QStringList antes = mostradas(f);
    EXPECT_TRUE(antes.contains(QStringLiteral("11130200|100,00|100,00|40,00|40,00")));
    EXPECT_TRUE(antes.contains(QStringLiteral("11000000|100,00|100,00|40,00|40,00")));
    EXPECT_FALSE(antes.join(u' ').contains(QStringLiteral("11130500")));
    EXPECT_FALSE(antes.join(u' ').contains(QStringLiteral("91113050")));

    // A value committed on the detail tab shows in the summary after a change of tab.
    teste::DirigeGrade g(f.GridReceita);
    g.clicar(1, 7);
    g.digitar(QStringLiteral("60"));
    clica(f.Command2);
    f.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(mostradas(f).contains(QStringLiteral("11130200|100,00|100,00|60,00|60,00")));
    // The summary takes no input.
    teste::DirigeGrade s(f.GridServicos);
    s.clicar(3, 5);
    s.digitar(QStringLiteral("1"));
    EXPECT_FALSE(f.GridServicos->linhaPendente());
    clica(f.cmdGravar);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
}  // namespace
