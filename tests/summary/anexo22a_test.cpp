// Anexo 22A, the summary sheet: every line computed from the other annexes as the window
// opens, the balances of earlier years typed and saved, the sheet kept for its report in the
// display form by "Gravar" and in the plain number form as the window closes.
#include "ResumoDeTeste.h"
#include "support/RecusaDeValor.h"
#include "annexes/comum/LinhasAnexo12.h"
#include "annexes/summary/FolhaAnexo22a.h"
#include "annexes/summary/frmAnexo22a.h"
#include "platform/base/LeitorJson.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Prepares the source annexes in a test database, builds frmAnexo22a and reads its cells by
// control name. The window computes its sheet while it is being built, so the rows have to be
// written first. Saving puts the two typed balances into tabAnexo22aMovimento and the sheet, as
// displayed, into tabAnexo22aTemp; closing writes the sheet again as plain numbers. The tests at
// the end use no window: they check the list of scratch columns, the reader of the layout file and
// the conversions between shown and numeric text.
class Anexo22a : public ResumoDeTeste {
public:
    // The Anexo 01 figures of the bimester of the checks below.
    void orcamento()
    {
        // The INSERTs here name no columns, so the values follow the order of the table. The four
        // amounts reach the sheet as lblrreo1b(1), lblrreo1b(2), lblrreo1a(3) and lblrreo1b(3).
        insere("INSERT INTO tabReceitaMovimento VALUES ('201204', '1113.05.00', '100', ?, ?, ?, ?)",
               {"2.000,00", "2.400,00", "350,00", "900,00"});
        // A deduction of 80,00 in each column, which the sheet must leave out: it shows 2.000,00
        // and 900,00, not 1.920,00 and 820,00.
        insere("INSERT INTO tabReceitaMovimento VALUES ('201204', '9113.05.00', '100', ?, ?, ?, ?)",
               {"80,00", "80,00", "80,00", "80,00"});
        // In order, the bound amounts feed lblrreo1b(6), 1b(7), 1a(8), 1b(8), 1a(9) and 1b(9); the
        // literal zeros fill columns these checks do not look at.
        insere("INSERT INTO tabDespesaMovimento VALUES ('201204', '100', '01', '04', '122', '0001', '2001', '3', '3', '90', "
               "'39', ?, 0, ?, ?, ?, ?, ?, 0)",
               {"1.800,00", "2.000,00", "500,00", "1.100,00", "360,00", "980,00"});
    }
    // A row of unpaid commitments of power `poder`: processed inscription of the reference year
    // and of earlier ones, non-processed inscription of the reference year and of earlier ones;
    // every other column `resto`.
    void restos(const char* poder, const char* pRef, const char* pAnt, const char* npRef, const char* npAnt,
                const char* resto = "0,00")
    {
        // Runs on through the whole test program, so two rows of one database never get the same
        // number.
        static int seq = 0;
        const std::string s = std::to_string(++seq);
        // The table has the earlier years before the reference year, the reverse of the
        // parameters, so pAnt and npAnt are bound ahead of pRef and npRef. The value resto fills
        // six columns, three in each group.
        insere((std::string("INSERT INTO tabAnexo07Movimento VALUES ('201204', ?, ") + s +
                ", 'ÓRGÃO', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .c_str(),
               {poder, pAnt, pRef, resto, resto, resto, npAnt, npRef, resto, resto, resto});
    }
    // Column "Inscrição" of the unpaid-commitments tab, rows 1 to 11.
    static QStringList inscricao(const frmAnexo22a& j)
    {
        QStringList r;
        // Row 1 is the sum of rows 2 (processed) and 7 (not processed). Powers 1, 2 and 3 have
        // rows 3, 4 and 5 in the first group and 8, 9 and 10 in the second.
        for (int k = 1; k <= 11; ++k) r << mostrado(j, QStringLiteral("lblrreo3a(%1)").arg(k));
        return r;
    }
    // The column names are digits, so they need the quotes: a bare 15 would be the number 15 in
    // SQL. The fallback text tells a missing row from an empty cell.
    QString temp(const char* coluna)
    {
        const QStringList l =
            linhas(QStringLiteral("SELECT \"%1\" FROM tabAnexo22aTemp WHERE BimReferencia = '201204'").arg(QLatin1String(coluna)));
        return l.value(0, QStringLiteral("<sem linha>"));
    }
};

TEST_F(Anexo22a, BalancoOrcamentarioSuperavitEDeficitPorColuna)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    orcamento();
    // The two balances of earlier years, for the bimester and up to the bimester; the row of
    // 201203 below must not be taken in their place.
    insere("INSERT INTO tabAnexo22aMovimento VALUES ('201204', ?, ?)", {"25,00", "0,00"});
    insere("INSERT INTO tabAnexo22aMovimento VALUES ('201203', ?, ?)", {"999,00", "999,00"});
    frmAnexo22a j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Anexo 22 - Relatório Resumido da Execução Orçamentária"));
    EXPECT_EQ(mostrados(j, {"lblrreo1b(1)", "lblrreo1b(2)", "lblrreo1a(3)", "lblrreo1b(3)", "txt1a4", "txt1b4",
                            "lblrreo1b(6)", "lblrreo1b(7)", "lblrreo1a(8)", "lblrreo1b(8)", "lblrreo1a(9)", "lblrreo1b(9)",
                            "lblrreo1a(10)", "lblrreo1a(5)", "lblrreo1b(5)", "lblrreo1b(10)", "lblrreo1a(11)",
                            "lblrreo1a(12)", "lblrreo1b(11)", "lblrreo1b(12)", "lblbo01(0)"}),
              QStringList({"lblrreo1b(1)=2.000,00", "lblrreo1b(2)=2.400,00", "lblrreo1a(3)=350,00", "lblrreo1b(3)=900,00",
                           "txt1a4=25,00", "txt1b4=0,00", "lblrreo1b(6)=1.800,00", "lblrreo1b(7)=2.000,00",
                           "lblrreo1a(8)=500,00", "lblrreo1b(8)=1.100,00", "lblrreo1a(9)=360,00", "lblrreo1b(9)=980,00",
                           "lblrreo1a(10)=15,00", "lblrreo1a(5)=0,00", "lblrreo1b(5)=80,00", "lblrreo1b(10)=0,00",
                           "lblrreo1a(11)=500,00", "lblrreo1a(12)=360,00", "lblrreo1b(11)=1.100,00",
                           "lblrreo1b(12)=980,00", "lblbo01(0)=-"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(j.SSTAB1->currentIndex(), 0);
    QStringList abas;
    for (int i = 0; i < j.SSTAB1->count(); ++i) abas << j.SSTAB1->tabText(i);
    EXPECT_EQ(abas, QStringList({"RREO(1)", "RREO(2)", "RREO(3)", "RREO(4)", "RREO(5)"}));
}

TEST_F(Anexo22a, IgualdadeEhSuperavitDeZero)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    // Revenue of 100,00 in both columns against expenditure of 100,00 and 150,00: the first column
    // is level, the second has a deficit of 50,00.
    insere("INSERT INTO tabReceitaMovimento VALUES ('201204', '1113', '100', 0, 0, ?, ?)", {"100,00", "100,00"});
    insere("INSERT INTO tabDespesaMovimento VALUES ('201204', '100', '01', '04', '122', '0001', '2001', '3', '3', '90', "
           "'39', 0, 0, 0, 0, 0, ?, ?, 0)",
           {"100,00", "150,00"});
    frmAnexo22a j;
    // Only the line that applies is written: a surplus of 0,00 is written, not seen.
    EXPECT_EQ(mostrados(j, {"lblrreo1a(10)", "lblrreo1a(5)", "lblrreo1b(10)", "lblrreo1b(5)"}),
              QStringList({"lblrreo1a(10)=0,00", "lblrreo1a(5)=0,00", "lblrreo1b(10)=0,00", "lblrreo1b(5)=50,00"}));
}

TEST_F(Anexo22a, ReceitaCorrenteLiquidaERestosAPagarPorPoder)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT04', ?)", {"12.345,67"});
    // The total of another bimester, with an amount that would show if the key TOT04 were not
    // respected.
    insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT03', ?)", {"1,00"});
    // Processed 40,00 + 15,00 = 55,00 and not processed 7,00, so row 1 shows 62,00. All of it
    // belongs to power 3, hence rows 5 and 10.
    restos("3", "40,00", "15,00", "7,00", "0,00");
    frmAnexo22a j;
    EXPECT_EQ(mostrado(j, QStringLiteral("lblrreo2c(1)")), QStringLiteral("12.345,67"));
    EXPECT_EQ(inscricao(j), QStringList({"62,00", "55,00", "0,00", "0,00", "55,00", "0,00", "7,00", "0,00", "0,00",
                                         "7,00", "0,00"}));
}

// Power 5 has no row of its own: its 30,00 and 3,00 appear in rows 1, 2 and 7 alone, while powers
// 1 and 2 appear in their own rows as well.
TEST_F(Anexo22a, RestosAPagarSomamGruposEPoderCincoSoNosTotais)
{
    // The field saldoLinha1 follows from resto, because each row adds it twice to the balance:
    // three rows of 1,00 give 6,00 and one row of 2,00 gives 4,00.
    const struct {
        const char* nome;
        std::function<void(Anexo22a&)> linhas;
        QStringList inscricao;
        QString saldoLinha1;
    } casos[] = {
        {"sem linhas", [](Anexo22a&) {}, QStringList(11, QStringLiteral("0,00")), QStringLiteral("0,00")},
        {"poderes 1 e 2",
         [](Anexo22a& t) {
             // Power 1 has 60,00 + 40,00 = 100,00 processed and 10,00 not processed.
             t.restos("1", "60,00", "40,00", "10,00", "0,00", "1,00");
             // Together with the next row, power 2 has 100,00 processed and 6,00 + 4,00 = 10,00
             // not processed. The total is 200,00 + 20,00 = 220,00.
             t.restos("2", "100,00", "0,00", "6,00", "0,00", "1,00");
             t.restos("2", "0,00", "0,00", "4,00", "500,00", "1,00");  // inscribed earlier, not processed: not added
         },
         {"220,00", "200,00", "100,00", "100,00", "0,00", "0,00", "20,00", "10,00", "10,00", "0,00", "0,00"},
         QStringLiteral("6,00")},
        {"só o poder 5",
         [](Anexo22a& t) { t.restos("5", "30,00", "0,00", "3,00", "0,00", "2,00"); },
         {"33,00", "30,00", "0,00", "0,00", "0,00", "0,00", "3,00", "0,00", "0,00", "0,00", "0,00"},
         QStringLiteral("4,00")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each call opens a new database, so the rows of one case do not add to the next.
        abre(QStringLiteral("P002"), QStringLiteral("201204"));
        c.linhas(*this);
        frmAnexo22a j;
        EXPECT_EQ(inscricao(j), c.inscricao);
        EXPECT_EQ(mostrado(j, QStringLiteral("lblrreo3d(1)")), c.saldoLinha1);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
}

// The letter of the body's code decides which lines of Anexo 11 are read and how they are written.
// The same nine lines are stored for each body, so the expected texts tell the sources apart.
TEST_F(Anexo22a, EducacaoPorEspecieDoOrgao)
{
    const struct {
        const char* codigo;
        QStringList esperado;
    } casos[] = {
        {"P002",
         {"lblrreo4a(1)=1.234,50", "lblrreo4b(1)=25%", "lblrreo4c(1)=26,10%", "lblrreo4a(2)=800,00", "lblrreo4c(2)=61,00%",
          "lblrreo4a(3)=0,00", "lblrreo4c(3)=0,00", "lblrreo4b(2)=60%", "lblrreo4b(0)=3.000.000,00"}},
        // Any other letter: the base times its share as a plain decimal, the percentage without
        // "%", the Union's complement against three million.
        {"C001",
         {"lblrreo4a(1)=250", "lblrreo4b(1)=25%", "lblrreo4c(1)=25,00", "lblrreo4a(2)=700,00", "lblrreo4c(2)=62,00%",
          "lblrreo4a(3)=1.500.000,00", "lblrreo4c(3)=50,00%", "lblrreo4b(2)=60%", "lblrreo4b(0)=3.000.000,00"}},
        {"G003",
         {"lblrreo4a(1)=250", "lblrreo4b(1)=18%", "lblrreo4c(1)=25,00", "lblrreo4a(2)=700,00", "lblrreo4c(2)=62,00%",
          "lblrreo4a(3)=1.500.000,00", "lblrreo4c(3)=50,00%", "lblrreo4b(2)=60%", "lblrreo4b(0)=3.000.000,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(QString::fromLatin1(c.codigo), QStringLiteral("201204"));
        // Field, amount and percentage; nullptr becomes Null. Texts without a comma, such as "99"
        // and "25", are bound by insere as text, those with a comma as money.
        const char* linhas11[][3] = {{"99", "1.234,50", nullptr}, {"100", "26,10", nullptr}, {"66", "800,00", nullptr},
                                     {"76", "61,00", nullptr},    {"31", "1.000,00", nullptr}, {"79", "9,00", "25"},
                                     {"52", "700,00", nullptr},   {"59", "62,00", nullptr},  {"48", "1.500.000,00", nullptr}};
        for (const auto& l : linhas11)
            insere("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, ateoBimestre, Percentual) "
                   "VALUES ('201204', ?, ?, ?)",
                   {l[0], l[1], l[2]});
        frmAnexo22a j;
        EXPECT_EQ(mostrados(j, {"lblrreo4a(1)", "lblrreo4b(1)", "lblrreo4c(1)", "lblrreo4a(2)", "lblrreo4c(2)",
                                "lblrreo4a(3)", "lblrreo4c(3)", "lblrreo4b(2)", "lblrreo4b(0)"}),
                  c.esperado);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
}

TEST_F(Anexo22a, PrevidenciaResultadosNominalEPrimarioContraSuasMetas)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    const char* linhas04[][3] = {{"27", "10,00", "30,00"}, {"45", "4,00", "12,00"}, {"46", "6,00", "18,00"}};
    for (const auto& l : linhas04)
        insere("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, NoBimestre, ateoBimestre) VALUES ('201204', ?, ?, ?)",
               {l[0], l[1], l[2]});
    insere("INSERT INTO tabAnexo05Movimento (BimReferencia, Campo, BimAtual) VALUES ('201204', 10, ?), ('201204', 20, ?), "
           "('201204', 15, NULL)",
           {"50,00", "200,00"});
    // Both figures are negative and the ratio comes out positive: -300,00 / -75,00 = 400,00%.
    insere("INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, ateBimAnoAtual) VALUES ('201204', 43, ?), "
           "('201204', 41, ?), ('201204', 37, NULL)",
           {"-75,00", "-300,00"});
    frmAnexo22a j;
    EXPECT_EQ(mostrados(j, {"lblrreo2b(3)", "lblrreo2c(3)", "lblrreo2b(4)", "lblrreo2c(4)", "lblrreo2b(5)", "lblrreo2c(5)",
                            "txtrreo5a", "lblrreo2b(6)", "lblrreo2c(6)", "txtrreo6a", "lblrreo2b(7)", "lblrreo2c(7)"}),
              QStringList({"lblrreo2b(3)=10,00", "lblrreo2c(3)=30,00", "lblrreo2b(4)=4,00", "lblrreo2c(4)=12,00",
                           "lblrreo2b(5)=6,00", "lblrreo2c(5)=18,00", "txtrreo5a=200,00", "lblrreo2b(6)=50,00",
                           "lblrreo2c(6)=25,00%", "txtrreo6a=-75,00", "lblrreo2b(7)=-300,00", "lblrreo2c(7)=400,00%"}));
    // A goal taken from another annex is not for typing, so its box is locked, unlike txt1a4 and
    // txt1b4.
    EXPECT_FALSE(j.txtrreo5a->isEnabled());

    // A goal of 0,00 makes no ratio.
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    insere("INSERT INTO tabAnexo05Movimento (BimReferencia, Campo, BimAtual) VALUES ('201204', 10, ?), ('201204', 20, 0)",
           {"50,00"});
    frmAnexo22a k;
    // The expected text has no "%": with nothing to divide by, the cell shows a plain 0,00 and no
    // error box appears.
    EXPECT_EQ(mostrado(k, QStringLiteral("lblrreo2c(6)")), QStringLiteral("0,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo22a, OperacoesDeCreditoProjecaoAtuarialAlienacaoSaudeEParcerias)
{
    // The two bodies store the same rows except for the revenue rcl, so the expected lists differ
    // just in the health lines and in the share of the partnerships.
    const struct {
        const char* codigo;
        const char* rcl;
        QStringList esperado;
    } casos[] = {
        {"P002", "2.000,00",
         {"lblrreo4b(4)=11,00", "lblrreo4c(4)=12,00", "lblrreo4b(5)=21,00", "lblrreo4c(5)=22,00", "lblrreo5a(2)=100,00",
          "lblrreo5a(3)=40,00", "lblrreo5a(4)=60,00", "lblrreo5b(2)=0,00", "lblrreo5c(2)=300,00", "lblrreo5c(4)=-50,00",
          "lblrreo5a(1)=0,00", "lblrreo5a(5)=0,00", "lblrreo5b(6)=2,00", "lblrreo5c(6)=3,00", "lblrreo5b(7)=5,00",
          "lblrreo5c(7)=6,00", "lblrreo5a(8)=320,00", "lblrreo5b(8)=15,00", "lblrreo5c(8)=34,40", "lblrreo5c(9)=50,00",
          "lblrreo5b(9)=2,50"}},
        // The state government's Anexo 12 has one revenue line fewer than a municipal
        // executive's, so its total and participation are lines 31 and 33; a zero revenue makes
        // no share.
        {"G001", "0,00",
         {"lblrreo4b(4)=11,00", "lblrreo4c(4)=12,00", "lblrreo4b(5)=21,00", "lblrreo4c(5)=22,00", "lblrreo5a(2)=100,00",
          "lblrreo5a(3)=40,00", "lblrreo5a(4)=60,00", "lblrreo5b(2)=0,00", "lblrreo5c(2)=300,00", "lblrreo5c(4)=-50,00",
          "lblrreo5a(1)=0,00", "lblrreo5a(5)=0,00", "lblrreo5b(6)=2,00", "lblrreo5c(6)=3,00", "lblrreo5b(7)=5,00",
          "lblrreo5c(7)=6,00", "lblrreo5a(8)=310,00", "lblrreo5b(8)=15,00", "lblrreo5c(8)=33,30", "lblrreo5c(9)=50,00",
          "lblrreo5b(9)=0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(QString::fromLatin1(c.codigo), QStringLiteral("201204"));
        insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT04', ?)", {c.rcl});
        // Anexo 08: lines 1 and 2 (capital expenditure), never line 5.
        insere("INSERT INTO tabAnexo08Movimento (BimReferencia, Campo, AteBimAtual, Saldo) VALUES ('201204', 1, ?, ?), "
               "('201204', 2, ?, ?), ('201204', 5, ?, ?), ('201203', 1, ?, ?)",
               {"11,00", "12,00", "21,00", "22,00", "51,00", "52,00", "9,00", "9,00"});
        // Anexo 09: the reference year and the twentieth after it; the tenth and any other year
        // have no row shown.
        insere("INSERT INTO tabAnexo09Movimento (BimReferencia, Seq, Exercicio, RecValor, DespValor) VALUES "
               "('201204', 1, 2012, ?, ?), ('201204', 2, 2032, ?, ?), ('201204', 3, 2013, ?, ?)",
               {"100,00", "40,00", "300,00", "350,00", "7,00", "7,00"});
        insere("INSERT INTO tabAnexo10Movimento (BimReferencia, Campo, BDF, Saldo) VALUES ('201204', 1, ?, ?), "
               "('201204', 2, ?, ?), ('201204', 5, ?, ?), ('201204', 6, ?, ?)",
               {"1,00", "1,00", "2,00", "3,00", "5,00", "6,00", "8,00", "8,00"});
        // Every line near the health total holds its own figures, so a line read in the place of
        // another shows.
        insere("INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, ateoBimestre, porcentagem) VALUES "
               "('201204', 28, ?, 12), ('201204', 30, ?, 13), ('201204', 31, ?, 33.3), ('201204', 32, ?, 32), "
               "('201204', 33, ?, 33.3), ('201204', 34, ?, 34.4)",
               {"280,00", "0,00", "310,00", "320,00", "0,00", "0,00"});
        insere("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, Ano0, Ano1) VALUES "
               "(0, '201204', 'Receita Corrente Liquida(RCL)', ?, ?), (1, '201204', 'PPP A', ?, ?), "
               "(2, '201204', 'PPP B', ?, ?)",
               {"2.000,00", "0,00", "30,00", "999,00", "20,00", "999,00"});
        frmAnexo22a j;
        EXPECT_EQ(mostrados(j, {"lblrreo4b(4)", "lblrreo4c(4)", "lblrreo4b(5)", "lblrreo4c(5)", "lblrreo5a(2)", "lblrreo5a(3)",
                                "lblrreo5a(4)", "lblrreo5b(2)", "lblrreo5c(2)", "lblrreo5c(4)", "lblrreo5a(1)",
                                "lblrreo5a(5)", "lblrreo5b(6)", "lblrreo5c(6)", "lblrreo5b(7)", "lblrreo5c(7)",
                                "lblrreo5a(8)", "lblrreo5b(8)", "lblrreo5c(8)", "lblrreo5c(9)", "lblrreo5b(9)"}),
                  c.esperado);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
}

// The health lines 22A reads are, in the catalogue of the body's own Anexo 12, the total of
// its own expenditure and its participation line, whatever the kind of body.
TEST_F(Anexo22a, LinhasDaSaudeSaoAsDoCatalogoDoAnexo12DoOrgao)
{
    // P002 is checked against the municipal catalogue, G001 and I001 against the general one. If a
    // catalogue gains or loses a line, the functions that number the lines have to follow.
    const struct {
        const char* codigo;
        const char* catalogo;
    } casos[] = {{"P002", "tabAnexo12CamposMun"}, {"G001", "tabAnexo12Campos"}, {"I001", "tabAnexo12Campos"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(QString::fromLatin1(c.codigo), QStringLiteral("201204"));
        // Read after abre, because the profile is that of the body now open.
        const PerfilOrgao perfil = PerfilOrgao::atual();
        // Looks up the text of one line number in the catalogue of the case, so the checks compare
        // meanings and not bare numbers.
        const auto descricao = [&](int campo) {
            return banco()
                .consulta(QStringLiteral("SELECT descricao FROM %1 WHERE campo = ?").arg(QLatin1String(c.catalogo)), {campo})
                .campo(0)
                .paraTexto();
        };
        EXPECT_EQ(descricao(comum::LinhaTotalDespesasPropriasAnexo12(perfil)),
                  QStringLiteral("TOTAL DAS DESPESAS PRÓPRIAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE (V)"));
        EXPECT_TRUE(descricao(comum::LinhaRestosAnexo12(perfil)).startsWith(QStringLiteral("RESTOS A PAGAR DE DESPESAS PRÓPRIAS")));
        EXPECT_TRUE(descricao(comum::LinhaParticipacaoAnexo12(perfil)).startsWith(QStringLiteral("PARTICIPAÇÃO DAS DESPESAS")));
    }
}

// The sheet is filled line by line and an error ends the load at that point: what was written
// stays, the rest keeps its 0,00. The expected cells are picked along that path to show how far
// each load came.
TEST_F(Anexo22a, UmaFalhaNaCargaMostraUmaCaixaEDeixaORestoComoEstava)
{
    const struct {
        const char* nome;
        std::function<void(Anexo22a&)> falha;
        QStringList esperado;
    } casos[] = {
        // An empty pension value: the line's first column is already shown, everything after it
        // keeps its caption.
        {"valor vazio no Anexo 04",
         [](Anexo22a& t) {
             t.insere("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, NoBimestre, ateoBimestre) "
                      "VALUES ('201204', 27, ?, NULL)",
                      {"10,00"});
         },
         {"lblrreo1b(1)=2.000,00", "lblrreo2b(3)=10,00", "lblrreo2c(3)=0,00", "lblrreo2b(6)=0,00", "lblrreo3a(3)=0,00",
          "lblrreo5b(6)=0,00"}},
        // A missing table among the remaining lines: the lines before it keep their values.
        {"tabela do Anexo 10 ausente",
         [](Anexo22a& t) { t.executa({"DROP TABLE tabAnexo10Movimento"}); },
         {"lblrreo1b(1)=2.000,00", "lblrreo2b(3)=0,00", "lblrreo2c(3)=0,00", "lblrreo2b(6)=50,00", "lblrreo3a(3)=12,00",
          "lblrreo5b(6)=0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        abre(QStringLiteral("P002"), QStringLiteral("201204"));
        orcamento();
        // This row and the two after it give the later parts of the sheet something other than
        // 0,00, so a part that was loaded can be told from one that was not.
        insere("INSERT INTO tabAnexo05Movimento (BimReferencia, Campo, BimAtual) VALUES ('201204', 10, ?)", {"50,00"});
        restos("1", "12,00", "0,00", "0,00", "0,00");
        insere("INSERT INTO tabAnexo10Movimento (BimReferencia, Campo, BDF, Saldo) VALUES ('201204', 2, ?, ?)",
               {"2,00", "3,00"});
        // Comes after all the filling: one of the cases drops tabAnexo10Movimento, and the INSERT
        // above needs that table.
        c.falha(*this);
        // Empties the list of boxes, so the one counted below belongs to the load.
        dialogos.limpa();
        frmAnexo22a j;
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao tentar Carregar Dados.\rOrigem.: ")))
            << dialogos.textos().first().toStdString();
        EXPECT_EQ(mostrados(j, {"lblrreo1b(1)", "lblrreo2b(3)", "lblrreo2c(3)", "lblrreo2b(6)", "lblrreo3a(3)",
                                "lblrreo5b(6)"}),
                  c.esperado);
        // The window still opens and saves what it shows.
        mostra(j);
        clica(j.cmdgravar);
        // Takes the last box because the load error is still the first in the list.
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Valores gravados com sucesso!"));
    }
}

TEST_F(Anexo22a, GravarGuardaFolhaEComoExibidaEFecharEmFormaNumerica)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    orcamento();
    insere("INSERT INTO tabAnexo22aMovimento VALUES ('201204', ?, ?)", {"25,00", "0,00"});
    // A row of another bimester, which saving must leave as it is.
    insere("INSERT INTO tabAnexo22aMovimento VALUES ('201203', ?, ?)", {"7,00", "8,00"});
    insere("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, ateoBimestre) VALUES ('201204', 100, ?)", {"12,30"});
    insere("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, NoBimestre, ateoBimestre) VALUES ('201204', 46, ?, ?)",
           {"-1.500,00", "-1.500,00"});
    // Held by pointer so that the window can be destroyed halfway through the test and a new one
    // opened on the same data.
    auto j = std::make_unique<frmAnexo22a>();
    mostra(*j);
    // The typed point becomes a decimal comma, and leaving the box completes the amount to 987,60.
    // Were the surplus computed again it would be 350,00 + 987,60 - 360,00 = 977,60.
    digita(j->txt1a4, QStringLiteral("987.6"), j->txt1b4);
    EXPECT_EQ(j->txt1a4->text(), QStringLiteral("987,60"));
    // The sheet is not recomputed: the surplus keeps the balance of the load.
    EXPECT_EQ(mostrado(*j, QStringLiteral("lblrreo1a(10)")), QStringLiteral("15,00"));
    digita(j->txt1b4, QStringLiteral("1234,5"), j->cmdFechar);
    EXPECT_EQ(j->txt1b4->text(), QStringLiteral("1.234,50"));

    clica(j->cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Tuvo"));
    // The balances are stored as numbers, without the formatting of the boxes.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, SaldoExercicioAnteNoBim, SaldoExercicioAnteAteBim "
                                    "FROM tabAnexo22aMovimento ORDER BY 1")),
              QStringList({"201203|7|8", "201204|987,6|1234,5"}));
    // Columns 15 and 16 hold the two typed boxes and column 11 holds lblrreo1b(1), each with the
    // text as the window shows it.
    EXPECT_EQ(temp("15"), QStringLiteral("987,60"));
    EXPECT_EQ(temp("16"), QStringLiteral("1.234,50"));
    EXPECT_EQ(temp("11"), QStringLiteral("2.000,00"));
    EXPECT_EQ(temp("82"), QStringLiteral("12,30%"));
    EXPECT_EQ(temp("55"), QStringLiteral("-1.500,00"));

    // A second press replaces both rows.
    digita(j->txt1a4, QStringLiteral("1"), j->cmdFechar);
    clica(j->cmdgravar);
    EXPECT_EQ(linhas(QStringLiteral("SELECT SaldoExercicioAnteNoBim FROM tabAnexo22aMovimento WHERE BimReferencia = '201204'")),
              QStringList({"1"}));
    // Saving again leaves a single scratch row, because the new one takes the place of the old.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo22aTemp")), QStringList({"1"}));

    // All typed values are saved by now, so closing asks nothing: the two boxes counted at the end
    // are the two save messages.
    clica(j->cmdFechar);
    j.reset();
    // The same cells after closing: no thousands point, no percent sign and no trailing zeros.
    EXPECT_EQ(temp("15"), QStringLiteral("1"));
    EXPECT_EQ(temp("11"), QStringLiteral("2000"));
    EXPECT_EQ(temp("16"), QStringLiteral("1234,5"));
    EXPECT_EQ(temp("82"), QStringLiteral("12,3"));
    EXPECT_EQ(temp("55"), QStringLiteral("-1500"));
    EXPECT_EQ(temp("132"), QStringLiteral("0"));
    // Closing wrote no balances: the next load shows the stored ones.
    frmAnexo22a k;
    EXPECT_EQ(k.txt1a4->text(), QStringLiteral("1,00"));
    EXPECT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo22a, FecharSemGravarGuardaSoAFolha)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    orcamento();
    {
        // The inner block destroys the window before the tables are read.
        frmAnexo22a j;
        mostra(j);
        digita(j.txt1a4, QStringLiteral("5"), j.cmdFechar);
        // The balance typed is let go: only the sheet is kept.
        dialogos.nao();
        // The answer "no" has to be set before this click, since the question comes up during it.
        clica(j.cmdFechar);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{"Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?"});
    }
    // Column 15 has the typed 5 even though the user declined to save; the refusal concerns
    // tabAnexo22aMovimento, which stays empty.
    EXPECT_EQ(temp("15"), QStringLiteral("5"));
    EXPECT_EQ(temp("14"), QStringLiteral("900"));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo22aMovimento")).isEmpty());
}

TEST_F(Anexo22a, FalhaAoGravarOsSaldosDeixaALinhaAnterior)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    insere("INSERT INTO tabAnexo22aMovimento VALUES ('201204', ?, ?)", {"25,00", "30,00"});
    // Makes the INSERT of the new balances fail. The stored row 25|30 must survive, so its removal
    // may not outlast the failed insertion.
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo22aMovimento BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"});
    frmAnexo22a j;
    mostra(j);
    digita(j.txt1a4, QStringLiteral("987,6"), j.cmdFechar);
    clica(j.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao Tentar Gravar os Dados.\rOrigem.: ")))
        << dialogos.textos().first().toStdString();
    // The reason given by the database has to reach the user within the error text.
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("disco cheio")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT SaldoExercicioAnteNoBim, SaldoExercicioAnteAteBim FROM tabAnexo22aMovimento")),
              QStringList({"25|30"}));
    // The scratch row was written before, on its own.
    EXPECT_EQ(temp("15"), QStringLiteral("987,60"));
}

// Both tables must stay empty, so the amounts are checked before the first write, unlike the
// database failure above, which leaves a scratch row.
TEST_F(Anexo22a, SaldoQueNaoEhValorRecusaAGravacaoInteira)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    frmAnexo22a j;
    mostra(j);
    // Only pasting brings such a text; the box keeps it until the save refuses it.
    j.txt1b4->setText(QStringLiteral("1,2,3"));
    clica(j.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().first(), QStringLiteral("1,2,3")));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo22aTemp")).isEmpty());
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo22aMovimento")).isEmpty());
}

// An amount typed with thousands points ("." types ",") is no amount: leaving the box says so
// with the value's box and takes the user back to it, instead of turning what was typed into
// 0,00 without a word; the correction typed next goes into that box.
TEST_F(Anexo22a, SaldoDigitadoQueNaoEhValorRecusadoAoSairComOFocoDeVolta)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    frmAnexo22a j;
    mostra(j);
    // Focus given with the Tab reason makes a QLineEdit select its content, so the keys replace
    // the 0,00 instead of being added to it.
    j.txt1a4->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(j.txt1a4, QStringLiteral("1.234,5"));
    QTest::keyClick(j.txt1a4, Qt::Key_Tab);
    // Handles pending events before the checks, so that a focus change still waiting in the queue
    // has taken effect.
    QApplication::processEvents();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("1,234,5")));
    // An ASSERT, because the correction is typed into whatever widget has the focus.
    ASSERT_EQ(QApplication::focusWidget(), j.txt1a4);
    // The whole refused text is selected, so the next key replaces it.
    EXPECT_EQ(j.txt1a4->selectedText(), QStringLiteral("1,234,5"));
    EXPECT_EQ(j.txt1b4->text(), QStringLiteral("0,00"));

    dialogos.limpa();
    // Goes through focusWidget and not txt1a4, to show that the user can go on typing at once
    // without clicking.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1234,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(j.txt1a4->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(QApplication::focusWidget(), j.txt1b4);
    // An emptied box is no balance typed: it shows 0,00 without a box.
    QTest::keyClick(j.txt1b4, Qt::Key_Delete);
    QTest::keyClick(j.txt1b4, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(j.txt1b4->text(), QStringLiteral("0,00"));

    clica(j.cmdgravar);
    // The emptied box is stored as 0, not as Null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SaldoExercicioAnteNoBim, SaldoExercicioAnteAteBim FROM tabAnexo22aMovimento")),
              QStringList({"1234,5|0"}));
}

// Computed figures are drawn as the statements draw what the user does not type: on the grey of
// a locked box, never on the white of the two balances.
TEST_F(Anexo22a, ValoresCalculadosComOFundoDasCaixasTravadas)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    frmAnexo22a j;
    mostra(j);
    // The reference colours come from the window itself: an open box in its active state and a
    // locked one in its disabled state. No fixed colour is written here, so a change of theme does
    // not break the test.
    const QColor digitavel = j.txt1a4->palette().color(QPalette::Active, QPalette::Base);
    const QColor travada = j.txtrreo5a->palette().color(QPalette::Disabled, QPalette::Base);
    // If both colours were equal, the loop below would prove nothing.
    ASSERT_NE(digitavel, travada);
    for (const char* nome : {"lblrreo1b(1)", "lblrreo1a(10)", "lblrreo2c(6)", "lblrreo5c(9)"}) {
        auto* l = qobject_cast<QLabel*>(j.celula(QString::fromLatin1(nome)));
        ASSERT_TRUE(l) << nome;
        // A QLabel does not paint its own background unless this is set, so the right palette
        // colour alone would not be seen.
        EXPECT_TRUE(l->autoFillBackground()) << nome;
        EXPECT_EQ(l->palette().color(l->backgroundRole()), travada) << nome;
    }
}

TEST_F(Anexo22a, AjudaNoContexto10022)
{
    abre(QStringLiteral("P002"), QStringLiteral("201204"));
    frmAnexo22a j;
    mostra(j);
    EXPECT_EQ(j.cmdgravar->text(), QStringLiteral("Gravar"));
    clica(j.cmdAjuda);
    // Compares the whole list, so a second opening of the help or another context fails too.
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>({10022}));
}

}  // namespace

// The scratch table's columns and the sheet's cells: one column per value cell, in block and
// cell order, none left out and none twice.
TEST(FolhaAnexo22a, CentoEOnzeColunasNaOrdemDosBlocos)
{
    const auto& colunas = resumo::ColunasTemp22a();
    QStringList nomes, controles;
    for (const auto& c : colunas) {
        nomes << c.coluna;
        controles << c.controle;
    }
    // 111 names, and 111 again once each list is a set, so neither a column nor a control is
    // repeated.
    EXPECT_EQ(nomes.size(), 111);
    EXPECT_EQ(QSet<QString>(nomes.begin(), nomes.end()).size(), 111);
    EXPECT_EQ(QSet<QString>(controles.begin(), controles.end()).size(), 111);
    EXPECT_EQ(nomes.mid(0, 10), QStringList({"11", "12", "13", "14", "15", "16", "17", "18", "21", "22"}));
    EXPECT_EQ(controles.mid(4, 4), QStringList({"txt1a4", "txt1b4", "lblrreo1a(5)", "lblrreo1b(5)"}));
    // Column names join the number of the block with that of the cell: 710 is cell 10 of block 7
    // and comes after 79. Sorting the names as text or as numbers would break this order.
    const int i710 = int(nomes.indexOf(QStringLiteral("710")));
    EXPECT_EQ(nomes.mid(i710 - 2, 4), QStringList({"78", "79", "710", "711"}));
    EXPECT_EQ(controles.at(i710), QStringLiteral("lblrreo3b(3)"));
    EXPECT_EQ(nomes.mid(nomes.indexOf(QStringLiteral("94")), 4), QStringList({"94", "101", "102", "103"}));
    EXPECT_EQ(controles.at(nomes.indexOf(QStringLiteral("1015"))), QStringLiteral("lblrreo5c(5)"));
    EXPECT_EQ(nomes.last(), QStringLiteral("132"));
}

// The sheet's layout file: the one the program holds reads; a fault made in it fails the read
// naming the place and the reason, before any window draws or saves a wrong sheet.
TEST(FolhaAnexo22a, LeiauteComFalhaNomeiaOLugar)
{
    QFile f(QStringLiteral(":/folhas/anexo22a.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    // One entry for each of the five tabs of the window.
    EXPECT_EQ(resumo::LeLeiauteAnexo22a(texto.toUtf8(), QStringLiteral("anexo22a.json")).size(), 5);

    // Each case swaps one piece of the good file for a faulty one and expects a fragment of the
    // message. The raw strings need the delimiter j because some contain a parenthesis followed by
    // a quote, as in "RREO(2)", which would end a plain raw string.
    const struct {
        const char* troca;
        const char* por;
        const char* falha;  // place and reason in the error
    } casos[] = {
        {R"j("versao": 1,)j", R"j("versao": 0,)j", "anexo22a.json: \"versao\""},
        {R"j("legenda": "RREO(2)",)j", R"j("legenda": "RREO(2)", "abs": 1,)j", "abas[1]: chave desconhecida \"abs\""},
        {R"j("titulo": "BALANÇO ORÇAMENTÁRIO - DESPESAS",)j", R"j("titulo": "BALANÇO ORÇAMENTÁRIO - DESPESAS", "tiulo": "x",)j",
         "abas[0].secoes[1]: chave desconhecida \"tiulo\""},
        {R"j(, {"rotulo": "lblrreo1b(1)", "coluna": "11"})j", "", "abas[0].secoes[0].linhas[0]: 1 células numa seção de 2 colunas"},
        {R"j({"rotulo": "lblrreo1b(1)", "coluna": "11"})j", R"j({"rotulo": "lblrreo1b(1)"})j",
         "abas[0].secoes[0].linhas[0].celulas[1]: falta \"coluna\""},
        {R"j({"fixo": "lblbo01(0)", "texto": "-"})j", R"j({"fixo": "lblbo01(0)", "texto": "-", "coluna": "19"})j",
         "linhas[0].celulas[0]: uma legenda fixa não é gravada"},
        {R"j({"caixa": "txt1a4", "coluna": "15"})j", R"j({"caixa": "txt1a4", "rotulo": "txt1a4", "coluna": "15"})j",
         "linhas[4].celulas[0]: a célula é \"rotulo\", \"caixa\" ou \"fixo\", uma só"},
        {R"j("lblrreo1b(2)")j", R"j("lblrreo1b(1)")j", "o controle \"lblrreo1b(1)\" aparece duas vezes"},
        {R"j("coluna": "12")j", R"j("coluna": "11")j", "a coluna \"11\" aparece duas vezes"},
        {R"j("grupoDe": 1,)j", R"j("grupoDe": 3,)j", "abas[4].secoes[2]: \"grupoDe\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.falha);
        const QString troca = QString::fromUtf8(c.troca);
        // If the layout file changes and the piece is no longer in it, the test stops here instead
        // of looking for a fault that was never made.
        ASSERT_TRUE(texto.contains(troca)) << c.troca;
        QString mudado = texto;
        // Replaces the first occurrence alone, so the place named in falha is that of the first
        // match in the file.
        mudado.replace(mudado.indexOf(troca), troca.size(), QString::fromUtf8(c.por));
        try {
            resumo::LeLeiauteAnexo22a(mudado.toUtf8(), QStringLiteral("anexo22a.json"));
            // Reached only when the faulty layout was read without an exception.
            ADD_FAILURE() << "lido sem falha";
        } catch (const plataforma::ErroDefinicao& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.falha))) << e.what();
        }
    }
}

TEST(FolhaAnexo22a, FormasDeTexto)
{
    // Shown text and its numeric form. A percentage loses its sign but is not divided by 100:
    // "12,30%" becomes "12,3".
    const struct {
        const char* mostrado;
        const char* numerico;
    } formas[] = {{"1.234,56", "1234,56"}, {"12,30%", "12,3"}, {"0,00", "0"},          {"-1.500,00", "-1500"},
                  {"250", "250"},          {"0,50", "0,5"},   {"1234567,891", "1234567,891"}};
    // The result of LeValor is dereferenced at once, so every text in the table must be readable
    // as a displayed value.
    for (const auto& f : formas)
        EXPECT_EQ(resumo::FormaNumerica(*LeValor(QString::fromUtf8(f.mostrado), LeituraValor::Exibicao)), QString::fromUtf8(f.numerico))
            << f.mostrado;
    EXPECT_EQ(resumo::TextoDecimal(250.0), QStringLiteral("250"));
    EXPECT_EQ(resumo::TextoDecimal(1234567.891), QStringLiteral("1234567,891"));
    // In binary floating point 0.1 * 3 is slightly more than 0.3; the text must not show that
    // remainder.
    EXPECT_EQ(resumo::TextoDecimal(0.1 * 3), QStringLiteral("0,3"));
    // A percentage gets the thousands point and two decimals, whereas TextoDecimal writes neither.
    EXPECT_EQ(resumo::TextoPercentual(1234.5), QStringLiteral("1.234,50%"));
}
