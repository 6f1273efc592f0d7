// How the budget windows look with rows in them: captions, money right-aligned in the pt-BR
// format, grey code columns and total lines. With TUVO_CAPTURAS naming a folder, each window
// is also saved there as a PNG picture.
#include "ReceitaDeTeste.h"
#include "annexes/budget/Anexo02.h"
#include "registries/CodigosDespesa.h"
#include "annexes/budget/frmAnexo1D.h"
#include "annexes/budget/frmAnexo1R.h"
#include "annexes/budget/frmAnexo1R_Plano.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using plataforma::ui::Alinhamento;

namespace {
// Does nothing unless the folder is named in the environment, so an ordinary run writes no
// pictures. The window must already be shown, and the name has to be plain Latin-1 text, since it
// becomes the file name.
void captura(QWidget* w, const char* nome)
{
    const QString pasta = qEnvironmentVariable("TUVO_CAPTURAS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    // Runs the event loop for 50 ms so that pending show, layout and paint events are handled
    // before the window is grabbed.
    QTest::qWait(50);
    // A picture that cannot be written fails the test instead of being silently skipped. The
    // format follows from the .png ending.
    EXPECT_TRUE(w->grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png"))));
}

// Every test starts with the same open period and filled registries; the movement rows are
// inserted by each test before it builds its window.
class Aparencia : public ReceitaDeTeste {
protected:
    void SetUp() override
    {
        ReceitaDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201203"));
        registros("201203");
        plano();
    }
    // Grid columns count from 1 but the list from 0, so column c is found at index c - 1.
    static QStringList cabecalhos(plataforma::ui::GradeNaoVinculada* g)
    {
        QStringList l;
        for (int c = 1; c <= g->numeroColunas(); ++c) l << g->definicaoColuna(c).titulo;
        return l;
    }
    // Both ends of the range are included. It reads the column definitions, so it needs no rows;
    // the text actually shown is checked separately.
    static void dinheiroADireita(plataforma::ui::GradeNaoVinculada* g, int de, int ate)
    {
        for (int c = de; c <= ate; ++c) {
            // Adds the column number to a failure, which would otherwise point at the same line
            // for every column.
            SCOPED_TRACE(c);
            EXPECT_EQ(g->definicaoColuna(c).alinhamento, Alinhamento::Direita);
            EXPECT_EQ(g->definicaoColuna(c).formato, QStringLiteral("standard"));
        }
    }
};

TEST_F(Aparencia, Despesa)
{
    // The eight amounts fill columns 12 to 19 in order; here 12345.6 plus credits of 1000 gives
    // the updated 13345.6.
    despesa("201203", "001", "0101", "10301", "0010", "2001", "339030", {12345.6, 1000, 13345.6, 2500, 7500, 1200, 6000, 0});
    despesa("201203", "002", "0101", "04122", "0010", "2001", "319011", {98000, 0, 98000, 15000, 45000, 15000, 45000, 0});
    despesa("201203", "001", "0101", "10301", "0010", "2001", "999999", {5000, 0, 5000, 0, 0, 0, 0, 0});
    frmAnexo1D f;
    f.resize(1280, 420);
    f.show();
    auto* g = f.GridDespesas;
    // Skipping 9 entries and taking 6 yields columns 10 to 15.
    EXPECT_EQ(cabecalhos(g).mid(9, 6), (QStringList{"Código", "Descrição", "Dot. Inicial", "Créditos Adicionais",
                                                   "Dot. Atualizada", "Emp. No Bimestre"}));
    dinheiroADireita(g, 12, 19);
    EXPECT_EQ(g->estiloDaCelula(1, 2).toLower(), QStringLiteral("cinza"));
    EXPECT_EQ(g->estiloDaCelula(1, 12), QString());
    EXPECT_EQ(g->colunasFixas(), 2);
    teste::DirigeGrade d(g);
    // Row 1 is the second row inserted: the grid orders by nature code, and 319011 comes before
    // 339030.
    EXPECT_EQ(d.textoExibido(1, 12), QStringLiteral("98.000,00"));
    EXPECT_EQ(d.textoExibido(2, 12), QStringLiteral("12.345,60"));
    g->setLinha(2);
    captura(&f, "frmAnexo1D");
    // The amounts, with the code columns frozen at the left.
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
    captura(&f, "frmAnexo1D_valores");
    f.close();
}

TEST_F(Aparencia, Anexo02EPickers)
{
    despesa("201203", "001", "0101", "10301", "0010", "2001", "339030", {12345.6, 1000, 13345.6, 2500, 7500, 1200, 6000, 0});
    despesa("201203", "001", "0101", "10301", "0010", "2001", "339139", {800, 0, 800, 100, 300, 100, 300, 0});
    despesa("201203", "002", "0101", "04122", "0010", "2001", "319011", {98000, 0, 98000, 15000, 45000, 15000, 45000, 0});
    // Has to run after the expenditure rows are stored and before the window opens, because the
    // annex is built from those rows.
    RecriaAnexo02(estado().BancoOrgao, QStringLiteral("201203"));
    frmAnexo02 f;
    f.resize(1280, 360);
    f.show();
    dinheiroADireita(f.GridDespesas, 12, 18);
    EXPECT_EQ(f.GridDespesas->colunasFixas(), 2);
    EXPECT_EQ(f.GridDespesas->itemCount(), 3);
    captura(&f, "frmAnexo02");

    frmAnexo1D_Codigo n;
    n.show();
    // The category goes first because choosing it refills the lists below. findText needs the
    // exact text here and gives -1 when it is missing, which would leave the list without a
    // choice.
    n.cmbCatEconom->setCurrentIndex(n.cmbCatEconom->findText(QStringLiteral("3 - Despesas Correntes")));
    // Index 2 is the last of the three groups that category 3 offers.
    n.cmbGrupoDesp->setCurrentIndex(2);
    n.cmbModalAplic->setCurrentIndex(n.cmbModalAplic->findText(QStringLiteral("90 - Aplicações Diretas")));
    n.cmbElemDesp->setCurrentIndex(n.cmbElemDesp->findText(QStringLiteral("30 - Material de Consumo")));
    // Only the last list is checked; a text not found there would show up as -1.
    EXPECT_GE(n.cmbElemDesp->currentIndex(), 0);
    captura(&n, "frmAnexo1D_Codigo");
    frmAnexo02_Codigo fc;
    fc.show();
    fc.cmbFuncao->setCurrentIndex(fc.cmbFuncao->findText(QStringLiteral("10 - Saúde")));
    EXPECT_GE(fc.cmbFuncao->currentIndex(), 0);
    captura(&fc, "frmAnexo02_Codigo");
    frmAnexo1R_Plano p;
    p.show();
    captura(&p, "frmAnexo1R_Plano");
}

TEST_F(Aparencia, Receita)
{
    receita("201203", "11130500", "001", 250000, 260000, 41000.5, 120300.75);
    receita("201203", "11120200", "001", 90000, 90000, 8000, 30000);
    receita("201203", "17210102", "002", 1500000, 1500000, 260000, 780000);
    receita("201203", "91113050", "001", 3000, 3000, 500, 1500);
    frmAnexo1R f;
    f.resize(1100, 420);
    f.show();
    EXPECT_EQ(f.SSTab1->tabText(0), QStringLiteral("Cadastro da  Receita"));
    EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Balanço Orçamentário"));
    // The summary has no source column, so its money columns sit one place further left than in
    // the detail grid: 4 to 7 instead of 5 to 8.
    dinheiroADireita(f.GridReceita, 5, 8);
    dinheiroADireita(f.GridServicos, 4, 7);
    EXPECT_FALSE(f.GridReceita->definicaoColuna(3).visivel);
    EXPECT_FALSE(f.GridReceita->definicaoColuna(9).visivel);
    // The code, source, hidden index and description stay in view; in the summary, the code,
    // the hidden index and the description.
    EXPECT_EQ(f.GridReceita->colunasFixas(), 4);
    EXPECT_EQ(f.GridServicos->colunasFixas(), 3);
    teste::DirigeGrade d(f.GridReceita);
    // The row inserted first is shown second, since 11120200 sorts before 11130500; column 8 holds
    // its last amount, 120300.75.
    EXPECT_EQ(d.textoExibido(2, 8), QStringLiteral("120.300,75"));
    captura(&f, "frmAnexo1R_detalhe");
    // The summary tab must be in front before the second picture is taken, or the detail grid
    // would be captured again.
    f.SSTab1->setCurrentIndex(1);
    // Column 5 is a money column here, so the grey comes from the line and not from a code column.
    EXPECT_EQ(f.GridServicos->estiloDaCelula(1, 5).toLower(), QStringLiteral("cinza"));
    captura(&f, "frmAnexo1R_resumo");
}
}  // namespace
