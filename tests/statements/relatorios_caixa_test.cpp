// The reports of the unpaid commitments and cash statements, run from the report dialog as a
// user would, over a fixture bimester with another bimester beside it.
#include "DemonstrativoDeTeste.h"
#include "reports/frmRelatorios.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest/QTest>

namespace {
// Each test inserts its rows straight into the table, without the statement's window, prints the
// report to text and looks for whole rows in it. The amounts are chosen so that every total can be
// worked out by hand.
class RelatoriosCaixa : public DemonstrativoDeTeste {
protected:
    void SetUp() override
    {
        // The base setup comes first, because opening the bimester and setting the state build on
        // it.
        DemonstrativoDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        estado().NomeOrgao = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    }
    QString imprime(const char* anexo) { return imprimeRelatorio(anexo); }
    // The parts, in order, on one printed line (blanks of any length between them).
    static bool naLinha(const QString& t, const QStringList& partes)
    {
        // Only blanks and tabs may separate the parts, so a label and its amounts must stand on
        // the same line. The match is not anchored: a row may go on after the last part, which
        // lets a test name just the leading columns.
        QStringList escapadas;
        for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
        return QRegularExpression(escapadas.join(QStringLiteral("[ \\t]+"))).match(t).hasMatch();
    }
};

TEST_F(RelatoriosCaixa, Anexo07AgrupaPorPoderComTotaisESoOBimestre)
{
    // The thirteen placeholders are filled in row order: six for the first row, two for the
    // second, three for the third and two for the other bimester. The balances agree with their
    // parts: 1000 + 234,56 = 1234,56, 500 - 100 = 400 and 300 - 50 = 250. The doubled quote is
    // SQL's escape for the one in D'Oeste.
    executa(QStringLiteral(
                "INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao, RPPInscritosExercAnt, "
                "RPPInscritosExercRef, RPPCancelados, RPPPagos, RPPAPagar, RPNPInscritosExercAnt, RPNPInscritos, "
                "RPNPCancelados, RPNPPagos, RPNPAPagar) VALUES "
                "('201204', 1, 1, 'Secretaria de Obras', ?, ?, 0, 0, ?, 0, ?, 0, ?, ?), "
                "('201204', 1, 2, 'Secretaria de Saúde', ?, 0, 0, 0, ?, 0, 0, 0, 0, 0), "
                "('201204', 2, 3, 'Câmara D''Oeste', ?, 0, 0, ?, ?, 0, 0, 0, 0, 0), "
                "('201203', 2, 4, 'Outro bimestre', ?, 0, 0, 0, ?, 0, 0, 0, 0, 0)"),
            {reais("1000"), reais("234,56"), reais("1234,56"), reais("500"), reais("100"), reais("400"),
             reais("10"), reais("10"), reais("300"), reais("50"), reais("250"), reais("777777,77"),
             reais("777777,77")});
    const QString t = imprime("Anexo 07");
    for (const char* s : {"PREFEITURA MUNICIPAL DE TESTE", "04/2012", "PODER: Executivo", "PODER: Legislativo",
                          "Câmara D'Oeste", "TOTAL GERAL"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"Secretaria de Obras", "1.000,00", "234,56", "0,00", "0,00", "1.234,56", "0,00", "500,00",
                            "0,00", "100,00", "400,00"}))
        << t.toStdString();
    // The two rows of power 1 add up: 1000 + 10 = 1.010,00 and 1234,56 + 10 = 1.244,56. The second
    // row's zeros leave the other columns as they were.
    EXPECT_TRUE(naLinha(t, {"TOTAL - Executivo", "1.010,00", "234,56", "0,00", "0,00", "1.244,56", "0,00", "500,00",
                            "0,00", "100,00", "400,00"}))
        << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"TOTAL - Legislativo", "300,00", "0,00", "0,00", "50,00", "250,00"})) << t.toStdString();
    // Both powers together: 1010 + 300 = 1.310,00 and 1244,56 + 250 = 1.494,56.
    EXPECT_TRUE(naLinha(t, {"TOTAL GERAL", "1.310,00", "234,56", "0,00", "50,00", "1.494,56"})) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("777.777,77")));
    EXPECT_FALSE(t.contains(QStringLiteral("Outro bimestre")));
    // No row belongs to this power, and a power without rows must not print an empty group.
    EXPECT_FALSE(t.contains(QStringLiteral("Judiciário")));
}

TEST_F(RelatoriosCaixa, Anexo19ImprimeOsTotaisIIIEIIIEARegimeProprioAParte)
{
    // The tipo column decides the block: 1 for the first total, 2 for the second, 3 for the
    // pension regime. ID 1 appears under both bimesters, so the ID alone does not identify a row.
    executa(QStringLiteral("INSERT INTO tabAnexo19Movimento (ID, BimReferencia, tipo, descricao, ValorDisponibilidade, "
                           "ObrigacoesFinanceiras, saldo) VALUES "
                           "(1, '201204', 1, 'Saúde', ?, ?, ?), (2, '201204', 1, 'Educação', ?, 0, ?), "
                           "(3, '201204', 2, 'Livres D''Oeste', ?, ?, ?), (4, '201204', 3, 'RPPS', ?, ?, ?), "
                           "(1, '201203', 1, 'Outro bimestre', ?, 0, ?)"),
            {reais("2500"), reais("1200,75"), reais("1299,25"), reais("100"), reais("100"), reais("50"), reais("10"),
             reais("40"), reais("800"), reais("150,5"), reais("649,5"), reais("777777,77"), reais("777777,77")});
    const QString t = imprime("Anexo 19");
    for (const char* s : {"PREFEITURA MUNICIPAL DE TESTE", "04/2012", "RECURSOS VINCULADOS", "Livres D'Oeste",
                          "REGIME PRÓPRIO DE PREVIDÊNCIA DOS SERVIDORES"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"Saúde", "2.500,00", "1.200,75", "1.299,25"})) << t.toStdString();
    // 2500 + 100 = 2.600,00 and 1299,25 + 100 = 1.399,25; the obligations come from the first row
    // alone.
    EXPECT_TRUE(naLinha(t, {"TOTAL DE RECURSOS VINCULADOS (I)", "2.600,00", "1.200,75", "1.399,25"})) << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"TOTAL DE RECURSOS NÃO VINCULADOS (II)", "50,00", "10,00", "40,00"})) << t.toStdString();
    // The pension-regime line counts in no total.
    EXPECT_TRUE(naLinha(t, {"TOTAL (III = I + II)", "2.650,00", "1.210,75", "1.439,25"})) << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"RPPS", "800,00", "150,50", "649,50"})) << t.toStdString();
    // indexOf finds the first occurrence, so "RPPS" must not appear anywhere above the general
    // total, not even in a heading.
    EXPECT_LT(t.indexOf(QStringLiteral("TOTAL (III = I + II)")), t.indexOf(QStringLiteral("RPPS")));
    EXPECT_FALSE(t.contains(QStringLiteral("777.777,77")));
}

TEST_F(RelatoriosCaixa, Anexo20ImprimeCadaColunaSobOAnoDaLegenda)
{
    // Every column gets its own digit and every tipo its own power of ten, so an amount printed in
    // the wrong column or block shows at once.
    executa(QStringLiteral("INSERT INTO tabAnexo20Movimento (ID, bimreferencia, tipo, descricao, Exercicios_AnterioresProc, "
                           "Exercicio_AtualProc, Exercicio_Atual_NP, Exercicio_Anterior_NP, disponibilidade, "
                           "empenho_cancelado) VALUES "
                           "(1, '201204', 1, 'Saúde', 1, 2, 3, 4, 5, 6), (2, '201204', 2, 'Livres', 10, 20, 30, 40, 50, 60), "
                           "(3, '201204', 3, 'RPPS', 100, 200, 300, 400, 500, 600), "
                           "(1, '201205', 1, 'Outro bimestre', 7777, 7777, 7777, 7777, 7777, 7777)"));
    // Whole numbers in a money column count ten-thousandths: 10000 is 1,00.
    executa(QStringLiteral("UPDATE tabAnexo20Movimento SET Exercicios_AnterioresProc = Exercicios_AnterioresProc * 10000, "
                           "Exercicio_AtualProc = Exercicio_AtualProc * 10000, Exercicio_Atual_NP = Exercicio_Atual_NP * 10000, "
                           "Exercicio_Anterior_NP = Exercicio_Anterior_NP * 10000, disponibilidade = disponibilidade * 10000, "
                           "empenho_cancelado = empenho_cancelado * 10000"));
    const QString t = imprime("Anexo 20");
    // The column heads, read in order, name the years of the window's captions; the amounts under
    // them show Exercicio_Atual_NP (3,00 on "Saúde") under the previous year.
    const int inicio = t.indexOf(QStringLiteral("em R$")), fim = t.indexOf(QStringLiteral("RECURSOS VINCULADOS"));
    // indexOf gives -1 for a missing text; without both marks in this order the slice below would
    // not be the column heads.
    ASSERT_TRUE(inicio >= 0 && fim > inicio) << t.toStdString();
    QStringList anos;
    // Only the slice between the two marks is searched, which keeps years printed elsewhere on the
    // page out of the list.
    for (const auto& m : QRegularExpression(QStringLiteral("\\b20\\d\\d\\b")).globalMatch(t.mid(inicio, fim - inicio)))
        anos << m.captured();
    // The list must match exactly, so the heads name four years for six amounts: the last two
    // columns carry none.
    EXPECT_EQ(anos, (QStringList{"2011", "2012", "2011", "2012"})) << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"Saúde", "1,00", "2,00", "3,00", "4,00", "5,00", "6,00"})) << t.toStdString();
    // Only tipo 1 and 2 are summed, 1 + 10 = 11,00 in the first column; with the pension regime it
    // would be 111,00.
    EXPECT_TRUE(naLinha(t, {"TOTAL (III = I + II)", "11,00", "22,00", "33,00", "44,00", "55,00", "66,00"})) << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"RPPS", "100,00", "200,00", "300,00", "400,00", "500,00", "600,00"})) << t.toStdString();
    // The scaling update has no WHERE, so the other bimester's 7777 also became 7.777,00, the form
    // it would have if it leaked onto the page.
    EXPECT_FALSE(t.contains(QStringLiteral("7.777,00")));
}
}  // namespace
