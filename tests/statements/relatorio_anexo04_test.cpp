// The Anexo 04 report, run from the report dialog as a user would, over a bimester saved by the
// Anexo 04 form.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo04.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "reports/frmRelatorios.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {
// Nothing is added to the base fixture; the separate name only groups this report's test.
class RelatorioAnexo04 : public DemonstrativoDeTeste {};

TEST_F(RelatorioAnexo04, ListaAsLinhasDoBimestreComSeusTextosEValores)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    estado().NomeOrgao = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    // Another bimester whose values must not reach this bimester's page.
    executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, Inicial, NoBimestre) "
                           "VALUES ('201203', 1, ?, ?), ('201203', 5, ?, ?)"),
            {reais("777777,77"), reais("777777,77"), reais("666666,66"), reais("666666,66")});
    {
        // The amounts go in through the form itself, so the report reads what its save wrote. The
        // block ends the form's life before the report dialog is run.
        frmAnexo04 f;
        f.show();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        teste::DirigeGrade g(f.GridRecPrev);
        // The amount typed at (5, 5) of the grid comes out in the third money column of the page,
        // the two before it staying 0,00.
        g.clicar(5, 5);
        g.digitar(QStringLiteral("1234,5"));
        // A widget on a hidden tab page cannot take the focus, so the page is brought forward
        // before the boxes are typed into.
        f.SSTab1->setCurrentIndex(4);
        digita(f.txt57b, QStringLiteral("321"));
        digita(f.txt86, QStringLiteral("99,9"));
        clica(f.cmdgravar);
        // Exactly one box, the success one, must have shown; the assertion stops the test here,
        // since the report would have nothing to list without the save. The record is then emptied
        // so that these texts don't mix with later ones.
        ASSERT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
        dialogos.limpa();
    }

    const QString t = imprimeRelatorio("Anexo 04");
    ASSERT_FALSE(t.isEmpty());
    // Each part is escaped because the captions hold parentheses and the amounts hold dots, which
    // a pattern would read as operators. The \s+ between parts also accepts line breaks, so a row
    // still matches if the text extraction splits its cells.
    const auto linha = [&t](const QStringList& partes) {
        QStringList escapadas;
        for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
        return QRegularExpression(escapadas.join(QStringLiteral("\\s+"))).match(t).hasMatch();
    };
    for (const char* s : {"PREFEITURA MUNICIPAL DE TESTE", "04/2012", "RECEITAS PREVIDENCIÁRIAS INTRA-ORÇAMENTÁRIAS",
                          "APORTES", "Alienação de Bens, Direitos e Ativos", "TOTAL DAS DESPESAS PREVIDENCIÁRIAS",
                          "Recursos para Formação de Reserva"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Line 1 totals line 5; line 46, the result, follows; the balances and the reserve show.
    EXPECT_TRUE(linha({"Ativo", "0,00", "0,00", "1.234,50", "0,00", "0,00"})) << t.toStdString();
    // With no expense entered, VI is zero and the result equals the revenue: 1.234,50 - 0,00 =
    // 1.234,50.
    EXPECT_TRUE(linha({"RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)", "0,00", "0,00", "1.234,50"})) << t.toStdString();
    // The 321 typed into txt57b belongs to the middle column; the zeros on both sides show that it
    // reached no other.
    EXPECT_TRUE(linha({"Bancos Conta Movimento", "0,00", "321,00", "0,00"})) << t.toStdString();
    EXPECT_TRUE(linha({"RESERVA ORÇAMENTÁRIA DO RPPS", "99,90"})) << t.toStdString();
    // These two amounts exist only in the '201203' rows, so finding either would mean that the
    // report did not filter by bimester.
    EXPECT_FALSE(t.contains(QStringLiteral("777.777,77")));
    EXPECT_FALSE(t.contains(QStringLiteral("666.666,66")));
    // Every line of the bimester is listed once.
    EXPECT_EQ(t.count(QStringLiteral("Pensionista")), 4);
}
}  // namespace
