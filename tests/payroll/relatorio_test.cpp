// The payroll report Anexo27c.rpt as the report dialog prints it: the bimester's rows with the
// names and descriptions of the same bimester's registers, and the totals.
#include "reports/RelatoriosDeTeste.h"

namespace {

// The seed holds two bimesters at once: 201204, which the report is asked for, and 201203, whose
// movement, staff and workplace rows must stay out. Both tests start from this same set.
class RelatorioFolha : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        RelatoriosDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        executa("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome) VALUES ('201204', '86288366757', 'Ana Souza'), "
                "('201204', '11144477735', 'Bruno Lima'), ('201203', '52998224725', 'Carla Antiga')");
        // No column list here, so the values follow the table's column order; a column added or
        // moved in the table breaks these inserts.
        executa("INSERT INTO tabAnexo27Cargo VALUES ('PROF', 'Professor', '01', '201204'), ('DIR', 'Diretor', '02', '201204')");
        // ESC1 exists in both bimesters under different names. A lookup by code alone could print
        // Nome Velho or repeat the row.
        executa("INSERT INTO tabAnexo27Lotacao VALUES ('ESC1', 'Escola Um', '201204'), ('ESC1', 'Nome Velho', '201203')");
        // Eight markers take the eight amounts in order: five for Bruno, two for Ana, whose other
        // three amounts are literal zeros, and one for the old row. Bruno comes before Ana both by
        // row number and by CPF, so neither order can pass for the order by name.
        executa("INSERT INTO tabAnexo27Movimento VALUES "
                "(1, '201204', 'M-20', '11144477735', '1', '2001-03-15', NULL, 'DIR', '0001', 'ESC1', '01', '', '1', ?, ?, ?, ?, ?), "
                "(2, '201204', 'M-10', '86288366757', '2', '1999-02-01', '2012-06-30', 'PROF', '0009', 'ESC1', '01', '04', '3', "
                "?, 0, ?, 0, 0), "
                "(3, '201203', 'M-OLD', '52998224725', '1', '1990-01-01', NULL, 'PROF', '0001', 'ESC1', '01', '', '1', ?, 0, 0, 0, 0)",
                {reais("3.210,70"), reais("500,00"), reais("350,00"), reais("120,45"), reais("10,00"), reais("1.000,00"),
                 reais("80,00"), reais("9.999,99")});
    }
};

TEST_F(RelatorioFolha, FolhaDoBimestreComNomesDescricoesETotais)
{
    auto j = dialogo(QStringLiteral("Anexo 27"));
    pede(*j, QStringLiteral("04/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    // Two totals add both people: 3.210,70 + 1.000,00 = 4.210,70 and 350,00 + 80,00 = 430,00. The
    // totals 500,00, 120,45 and 10,00 come from Bruno alone.
    for (const char* e : {"Anexo 27 - Informações do FUNDEF - Folha de Pagamento", "CÂMARA D'OESTE", "Ana Souza", "Bruno Lima",
                          "862.883.667-57", "111.444.777-35", "M-10", "M-20", "PROF - Professor", "DIR - Diretor",
                          "ESC1 - Escola Um", "Pensionista", "Ativo", "15/03/2001", "30/06/2012", "3.210,70",
                          "1.000,00", "4.210,70", "500,00", "430,00", "120,45", "10,00", "TOTAL DA FOLHA"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << "\n" << t.toStdString();
    // With the 201203 row let in, the first total would be 14.210,69.
    for (const char* a : {"M-OLD", "Carla Antiga", "Nome Velho", "9.999,99"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(a))) << a << "\n" << t.toStdString();
    // By name.
    EXPECT_LT(t.indexOf(u"Ana Souza"), t.indexOf(u"Bruno Lima"));
}

// Nothing is seeded for 201202, yet the report still prints once, with a sentence in place of the
// rows.
TEST_F(RelatorioFolha, BimestreSemFolha)
{
    auto j = dialogo(QStringLiteral("Anexo 27"));
    pede(*j, QStringLiteral("02/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(impressao.texto().contains(u"Nenhum servidor na folha de pagamento do bimestre."));
}
}  // namespace
