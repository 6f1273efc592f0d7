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
class RelatoriosCaixa : public DemonstrativoDeTeste {
protected:
    void SetUp() override
    {
        DemonstrativoDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        estado().NomeOrgao = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    }
    // Prints the report of the dialog's annex for bimester 04/2012 and gives its text.
    QString imprime(const char* anexo)
    {
        frmRelatorios d;
        d.setWindowTitle(QStringLiteral("Relatório - %1").arg(QLatin1String(anexo)));
        d.show();
        d.txtBimReferencia->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        d.txtBimReferencia->clear();
        d.txtBimReferencia->setCursorPosition(0);
        QTest::keyClicks(d.txtBimReferencia, QStringLiteral("042012"));
        clica(d.opttela);
        clica(d.cmdOk);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(impressao.saidas.size(), 1);
        return impressao.saidas.isEmpty() ? QString() : impressao.texto();
    }
    // The parts, in order, on one printed line (blanks of any length between them).
    static bool naLinha(const QString& t, const QStringList& partes)
    {
        QStringList escapadas;
        for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
        return QRegularExpression(escapadas.join(QStringLiteral("[ \\t]+"))).match(t).hasMatch();
    }
};

TEST_F(RelatoriosCaixa, Anexo07AgrupaPorPoderComTotaisESoOBimestre)
{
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
    EXPECT_TRUE(naLinha(t, {"TOTAL - Executivo", "1.010,00", "234,56", "0,00", "0,00", "1.244,56", "0,00", "500,00",
                            "0,00", "100,00", "400,00"}))
        << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"TOTAL - Legislativo", "300,00", "0,00", "0,00", "50,00", "250,00"})) << t.toStdString();
    EXPECT_TRUE(naLinha(t, {"TOTAL GERAL", "1.310,00", "234,56", "0,00", "50,00", "1.494,56"})) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("777.777,77")));
    EXPECT_FALSE(t.contains(QStringLiteral("Outro bimestre")));
    EXPECT_FALSE(t.contains(QStringLiteral("Judiciário")));
}
}  // namespace
