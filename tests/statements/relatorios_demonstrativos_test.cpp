// The reports of Anexos 05, 06, 08, 09 and 10, run from the report dialog as a user would, over
// bimesters saved by the forms or written as the forms write them.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo06.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/ImpressaoFalsa.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>

namespace {
// Seeds a body's tables for bimester 201204, prints an annex through the report dialog and checks
// the text that comes out. The rows are typed into the Anexo 06 window and saved there, or
// inserted as SQL for the other annexes. Both ways meet in relatorio, which returns the printed
// text, and temLinha then looks for a label with its figures on one line. Rows of 201203 with
// conspicuous amounts lie beside the wanted ones, so a report that ignores the bimester fails.
class RelatoriosDemonstrativos : public DemonstrativoDeTeste {
protected:
    // The text of the annex's report for the bimester typed as the dialog asks for it (MMYYYY),
    // the only report of the call.
    QString relatorio(const char* anexo, const char* bimestre)
    {
        // The outputs of earlier calls go first, so that after the call saidas.back() belongs to
        // this report.
        impressao.saidas.clear();
        return imprimeRelatorio(anexo, QString::fromLatin1(bimestre));
    }
    // The parts in this order on one line of the text, blanks between them.
    static bool temLinha(const QString& texto, const QStringList& partes)
    {
        QStringList escapadas;
        // The labels hold parentheses and plus signs, as in "(VII) = (I + VI)", which would act as
        // regex operators if left unescaped.
        for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
        // The separator takes blanks and tabs but no line break, which keeps the match on one
        // line. A figure must start right after the blanks, so "15,00" does not match a printed
        // "-15,00". The two ends are not anchored: more columns may follow the last part.
        return QRegularExpression(escapadas.join(QStringLiteral("[ \\t]+"))).match(texto).hasMatch();
    }
};

TEST_F(RelatoriosDemonstrativos, Anexo06TrazOsDoisBlocosOResultadoEAMetaDoBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    estado().NomeOrgao = QStringLiteral("PREFEITURA MUNICIPAL DE TESTE");
    executa(QStringLiteral("INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, Atualizada, ateBimAnoAtual) "
                           "VALUES ('201203', 2, ?, ?), ('201203', 41, ?, ?)"),
            {reais("777777,77"), reais("777777,77"), reais("666666,66"), reais("666666,66")});
    {
        // The block destroys the window before the report runs, so the report has the saved rows
        // to work from and not an open form.
        frmAnexo06 f;
        mostra(f);
        const auto lanca = [&f](int linha, int coluna, const char* texto) {
            plataforma::ui::GradeNaoVinculada* grade = linha <= 24 ? f.Grid : f.Griddesp;
            f.SSTab1->setCurrentIndex(linha <= 24 ? 0 : 1);
            teste::DirigeGrade g(grade);
            g.clicar(linha <= 24 ? linha : linha - 24, coluna);
            g.digitar(QString::fromLatin1(texto));
            // Commits the row just typed. The ASSERT leaves the lambda alone, so after a failure
            // the test itself goes on.
            ASSERT_TRUE(grade->gravarLinhaPendente());
        };
        // Grid columns 3 to 6 become the four figures of the revenue line: 500 in column 3 prints
        // first and 120,5 in column 5 prints third, with 0,00 between them.
        lanca(2, 3, "500");
        lanca(2, 5, "120,5");
        lanca(26, 3, "300");
        lanca(31, 4, "15");
        f.SSTab1->setCurrentIndex(2);
        digitaESai(f.txt42, QStringLiteral("1234,56"), f.txta);
        clica(f.cmdgravar);
        // Saving must give exactly one message; the list is shown when it does not, since a
        // refusal would appear there too.
        ASSERT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        dialogos.limpa();
    }
    const QString t = relatorio("Anexo 06", "042012");
    for (const char* s : {"PREFEITURA MUNICIPAL DE TESTE", "04/2012", "Anexo 06 - Demonstrativo do Resultado Primário",
                          "RECEITAS PRIMÁRIAS", "DESPESAS PRIMÁRIAS", "RESULTADO PRIMÁRIO (XIX) = (VII - XVIII)",
                          "DISCRIMINAÇÃO DA META FISCAL"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"RECEITA PRIMÁRIA TOTAL (VII) = (I + VI)", "500,00", "0,00", "120,50", "0,00"})) << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"Investimentos", "0,00", "15,00", "0,00", "0,00", "0,00", "0,00"})) << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"DESPESA PRIMÁRIA TOTAL (XVIII) = (X + XV + XVI + XVII)", "300,00", "15,00", "0,00", "0,00"})) << t.toStdString();
    // Expense is taken from revenue column by column: 500 - 300 = 200,00, then 0 - 15 = -15,00,
    // then 120,50 - 0 = 120,50.
    EXPECT_TRUE(temLinha(t, {"RESULTADO PRIMÁRIO (XIX) = (VII - XVIII)", "200,00", "-15,00", "120,50"})) << t.toStdString();
    EXPECT_TRUE(temLinha(t, {"SALDO DE EXERCÍCIOS ANTERIORES", "1.234,56"})) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("777.777,77")));
    EXPECT_FALSE(t.contains(QStringLiteral("666.666,66")));
    // The label must not come out again for a second block or a second stored bimester.
    EXPECT_EQ(t.count(QStringLiteral("Pessoal e Encargos Sociais")), 1);
    EXPECT_TRUE(QFileInfo(PaginaPng(impressao.saidas.back().pdf, 1)).size() > 0);
}

TEST_F(RelatoriosDemonstrativos, CadaAnexoListaAsLinhasDoBimestrePedido)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    estado().NomeOrgao = QStringLiteral("CÂMARA MUNICIPAL DE TESTE");
    const struct {
        const char* anexo;
        const char* linhas;
        QStringList esperadas;
    } casos[] = {
        {"Anexo 05",
         "INSERT INTO tabAnexo05Movimento VALUES ('201204', 1, 20000000, 19000000, 20000000), "
         "('201204', 9, 24000000, 17000000, 19000000), ('201204', 10, 0, 2000000, -5000000), "
         "('201204', 22, 0, 0, 12345600), ('201203', 1, 99999900, 99999900, 99999900)",
         {"DÍVIDA CONSOLIDADA (I)|2.000,00|1.900,00|2.000,00", "RESULTADO NOMINAL|200,00|-500,00",
          "Anexo de Metas Fiscais da LDO p/ o|1.234,56"}},
        {"Anexo 08",
         "INSERT INTO tabAnexo08Movimento VALUES ('201204', 1, 7000000, NULL, 3000000, 4000000), "
         "('201204', 2, 9000000, 250000, 4000000, 4750000), ('201204', 6, -2000000, NULL, -1250000, -750000), "
         "('201203', 1, 99999900, NULL, 99999900, 0)",
         {"RECEITAS DE OPERAÇÕES DE CRÉDITO (I)|700,00|300,00|400,00", "DESPESA DE CAPITAL|900,00|400,00|25,00|475,00",
          "RESULTADO PARA APURAÇÃO DA REGRA DE OURO|-200,00|-125,00|-75,00"}},
        {"Anexo 09",
         "INSERT INTO tabAnexo09Movimento VALUES ('201204', 2, 2015, 25000000, 28000000, -3000000, 97000000), "
         "('201204', 7, 2014, 10000000, 0, 10000000, 100000000), ('201203', 1, 2013, 99999900, 0, 0, 0)",
         {"2014|1.000,00|0,00|1.000,00|10.000,00", "2015|2.500,00|2.800,00|-300,00|9.700,00"}},
        {"Anexo 10",
         "INSERT INTO tabAnexo10Movimento VALUES ('201204', 1, 4800000, 1700000, NULL, 3100000), "
         "('201204', 2, 4000000, 1500000, NULL, 2500000), ('201204', 4, 3000000, 1200000, 100000, 1700000), "
         "('201204', 6, 3000000, 1200000, 100000, 1700000), ('201204', 12, 250000, 400000, NULL, 650000), "
         "('201204', 13, 99999900, 0, 0, 0), ('201203', 2, 99999900, 0, NULL, 0)",
         {"DESPESA DE CAPITAL ALIENAÇÃO DE ATIVOS I|480,00|170,00|310,00", "Alienação de Bens Móveis|400,00|150,00|250,00",
          "Investimentos|300,00|120,00|10,00|170,00", "SALDO FINANCEIRO A APLICAR VALOR (III)|25,00|40,00|65,00"}},
    };
    // The cases share one open body without disturbing each other, because each annex inserts into
    // its own table.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.anexo);
        executa(QString::fromUtf8(c.linhas));
        const QString t = relatorio(c.anexo, "042012");
        EXPECT_TRUE(t.contains(QStringLiteral("CÂMARA MUNICIPAL DE TESTE"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("04/2012"))) << t.toStdString();
        for (const QString& e : c.esperadas) EXPECT_TRUE(temLinha(t, e.split(u'|'))) << e.toStdString() << "\n" << t.toStdString();
        // Nothing of another bimester, nor of a line the statement does not have.
        EXPECT_FALSE(t.contains(QStringLiteral("9.999,99"))) << t.toStdString();
        if (QLatin1String(c.anexo) == u"Anexo 05") {
            // Headed as the window heads it: the dates of the two balances, the period alone.
            const QString corrido = t.simplified();
            // The text was simplified first, so a date broken over two lines of the column heading
            // still matches.
            for (const char* data : {"Em 30 de Jun", "Em 31 de Ago"})
                EXPECT_TRUE(corrido.contains(QLatin1String(data))) << data << "\n" << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("201204"))) << t.toStdString();
        }
    }
    // A bimester without rows says so.
    const QString vazio = relatorio("Anexo 09", "022012");
    // The loop left Anexo 09 rows in 201204 and 201203, so the table is not empty here. The
    // message has to come from finding none for 201202.
    EXPECT_TRUE(vazio.contains(QStringLiteral("Nenhuma projeção do Anexo 09 gravada no bimestre."))) << vazio.toStdString();
    EXPECT_FALSE(vazio.contains(QStringLiteral("2015")));
}
}  // namespace
