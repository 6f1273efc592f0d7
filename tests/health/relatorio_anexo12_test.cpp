// The Anexo 12 reports, run from the report dialog as a user would, over a bimester saved by the
// window: each kind of body gets its own definition, on its own line catalogue.
#include "SaudeDeTeste.h"
#include "annexes/health/frmAnexo12.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "reports/frmRelatorios.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {
// Adds nothing to the fixture; the name only groups the report test.
class RelatorioAnexo12 : public SaudeDeTeste {};

TEST_F(RelatorioAnexo12, CadaOrgaoComSeuCatalogoRestosEParticipacao)
{
    // Each body must show the line of its own catalogue and lack the other's, so a report built on
    // the wrong catalogue fails on both checks.
    struct Caso {
        const char* orgao;
        const char* linhaPropria;    // a line only its catalogue has
        const char* linhaAlheia;     // a line only the other catalogue has
    } casos[] = {
        {"P001", "Da União para o Município", "Da União para o Estado"},
        {"C003", "Da União para o Estado", "Da União para o Município"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orgao);
        const QString bim = QStringLiteral("201204");
        abre(QString::fromLatin1(c.orgao), bim);
        estado().NomeOrgao = QStringLiteral("ÓRGÃO DE TESTE");
        // Another bimester whose values must not reach this bimester's page.
        executa({"INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, ateoBimestre) VALUES ('201203', 2, 77777770000)"});
        {
            // The inner block destroys the window before the report dialog opens, so the report
            // cannot lean on figures still held on screen.
            frmAnexo12 f;
            mostra(f);
            teste::DirigeGrade r(f.GridRecSaude);
            r.clicar(2, 5);
            r.digitar(QStringLiteral("1000"));
            // The typed cell is still pending in its row; committing it here, before the tab
            // changes, makes a refused value fail at once.
            ASSERT_TRUE(f.GridRecSaude->gravarLinhaPendente());
            f.SSTab1->setCurrentIndex(1);
            teste::DirigeGrade d(f.Griddesp);
            d.clicar(2, 5);
            d.digitar(QStringLiteral("150"));
            ASSERT_TRUE(f.Griddesp->gravarLinhaPendente());
            f.SSTab1->setCurrentIndex(2);
            digita(f.txtrpa, QStringLiteral("70"));
            // With 150,00 spent, 30,00 cancelled and 1.000,00 of revenue, the participation is
            // (150 - 30) / 1.000, the 12,00% expected on the page. The 70,00 above does not enter
            // it.
            digita(f.txtrpb, QStringLiteral("30"));
            QTest::keyClick(f.txtrpb, Qt::Key_Tab);
            clica(f.cmdgravar);
            ASSERT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
            // Drops the save message, so that the later check for no boxes sees only what the
            // report raises.
            dialogos.limpa();
        }

        frmRelatorios d;
        d.setWindowTitle(QStringLiteral("Relatório - Anexo 12"));
        d.show();
        d.txtBimReferencia->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        d.txtBimReferencia->clear();
        d.txtBimReferencia->setCursorPosition(0);
        // The dialog takes month then year, the reverse of the 201204 used as the key in the
        // table.
        QTest::keyClicks(d.txtBimReferencia, QStringLiteral("042012"));
        clica(d.opttela);
        // The output list outlives one pass of the loop; emptied here, it must hold exactly one
        // report after the run.
        impressao.saidas.clear();
        clica(d.cmdOk);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        ASSERT_EQ(impressao.saidas.size(), 1);
        const QString t = impressao.texto();
        // Finds the parts in order with nothing but white space between them, so column widths do
        // not matter. Escaping keeps the parentheses of "(f)" and the dots of "1.000,00" literal.
        const auto linha = [&t](const QStringList& partes) {
            QStringList escapadas;
            for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
            return QRegularExpression(escapadas.join(QStringLiteral("\\s+"))).match(t).hasMatch();
        };
        for (const char* s : {"ÓRGÃO DE TESTE", "04/2012", "RECEITAS", "DESPESAS COM SAÚDE (Por Subfunção)",
                              "Atenção Básica", c.linhaPropria})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
        EXPECT_FALSE(t.contains(QString::fromUtf8(c.linhaAlheia))) << t.toStdString();
        EXPECT_TRUE(linha({"Impostos", "0,00", "0,00", "1.000,00"})) << t.toStdString();
        EXPECT_TRUE(linha({"Inscritos em Exercícios Anteriores", "70,00"})) << t.toStdString();
        EXPECT_TRUE(linha({"Cancelados em 2012 (f)", "30,00"})) << t.toStdString();
        // The participation line wraps; its value stands on its first line.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("PARTICIPAÇÃO DAS DESPESAS[^\n]*12,00%")).match(t).hasMatch())
            << t.toStdString();
        // The other bimester's 77777770000 is an amount in ten-thousandths, which would print as
        // 7.777.777,00 if the bimester filter let it in.
        EXPECT_FALSE(t.contains(QStringLiteral("7.777.777,00")));
    }
}
}  // namespace
