// The printed target statements: each report shows the bimester's lines with the form's
// captions (the catalogue's, or the layout's own), its values in pt-BR money form, section
// totals where the form shows them, and nothing of another bimester.
#include "reports/RelatoriosDeTeste.h"

#include <QRegularExpression>

namespace {

// Seeds the tables behind the target statements, prints each report through its dialog and
// searches the captured text for captions followed by amounts. Most seeded amounts encode their
// line and column, so a printed number tells which stored cell it came from. Rows go straight into
// the database, without the entry windows, and must be there before the report is requested. The
// bimester opened in the set-up is the same one the dialog is asked for, and rows of 201203 serve
// to show that others are left out.
class RelatoriosMetas : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up runs before the body is opened, as the rest of the fixture builds on it.
        RelatoriosDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE"));
    }
    // Line n of the bimester with the value n × 100 + k reais in its k-th column.
    void linhas(const char* tabela, const QStringList& colunas, int quantas, const char* bimestre)
    {
        // Two marks more than the value columns, for BimReferencia and Campo: two columns give
        // "?,?,?,?".
        QStringList marcas(colunas.size() + 2, QStringLiteral("?"));
        const QString sql = QStringLiteral("INSERT INTO %1 (BimReferencia, Campo, %2) VALUES (%3)")
                                .arg(QString::fromLatin1(tabela), colunas.join(QStringLiteral(", ")), marcas.join(u','));
        for (int n = 1; n <= quantas; ++n) {
            // Values are bound by position, so they must follow the column list of the SQL:
            // bimester, line number, then the amounts.
            QList<plataforma::db::Valor> v{QString::fromLatin1(bimestre), n};
            for (int k = 1; k <= colunas.size(); ++k) v << Moeda::deCentavos((n * 100 + k) * 100);
            estado().BancoOrgao.executa(sql, v);
        }
    }
    // Widened before multiplying so that the centavos are computed in 64 bits.
    static QString reais(int r) { return Moeda::deCentavos(qint64(r) * 100).formatado(2); }
    // True when the printed text has the parts on one line, in order (blanks as any blanks).
    static bool linha(const QString& texto, const QStringList& partes)
    {
        // Every word is escaped, so the parentheses in captions such as "(VI) = (IV - V)" match
        // literally. Words are joined by blanks alone, which means the parts must be neighbours: a
        // column printed between two expected amounts makes the match fail. The search is not
        // anchored, so further columns may follow.
        QStringList e;
        for (const QString& p : partes)
            for (const QString& palavra : p.split(u' ', Qt::SkipEmptyParts)) e << QRegularExpression::escape(palavra);
        return QRegularExpression(e.join(QStringLiteral("\\s+")), QRegularExpression::MultilineOption).match(texto).hasMatch();
    }
    QString imprime(const QString& chave)
    {
        // Earlier output is discarded so that the count below covers this report only, even when a
        // test prints several.
        impressao.saidas.clear();
        auto j = dialogo(chave);
        pede(*j, QStringLiteral("04/2012"));
        EXPECT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
        // With nothing printed the caller gets an empty text, and its searches for captions fail
        // normally instead of reading a missing output.
        return impressao.saidas.isEmpty() ? QString() : impressao.texto();
    }
};

TEST_F(RelatoriosMetas, AnexosEmGradeComAsLinhasDoCatalogo)
{
    linhas("tabAnexo29Movimento", {"Valor_corrente_2006", "Valor_constante_2006"}, 11, "201204");
    // 77700 centavos are 777 reais, an amount the seeding pattern cannot give with two columns (it
    // ends in 01 or 02), so finding it would point to the 201203 row.
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo29Movimento (BimReferencia, Campo, Valor_corrente_2006) "
                                               "VALUES ('201203', 1, ?)"),
                                {Moeda::deCentavos(77700)});
    linhas("tabAnexo31Movimento", {"v2004", "v2005"}, 16, "201204");
    const QString t29 = imprime(QStringLiteral("Anexo 29"));
    EXPECT_TRUE(linha(t29, {"Anexo 29 - Metas Anuais"})) << t29.toStdString();
    EXPECT_TRUE(linha(t29, {"Impacto do saldo das PPP (VI) = (IV - V)", reais(1101), reais(1102)})) << t29.toStdString();
    EXPECT_FALSE(t29.contains(reais(777))) << "nada do bimestre 201203";
    const QString t31 = imprime(QStringLiteral("Anexo 31"));
    EXPECT_TRUE(linha(t31, {"VALORES A PREÇOS CONSTANTES"})) << t31.toStdString();
    // Row 9 is the first of the second section, whose lines continue the numbering of the first.
    EXPECT_TRUE(linha(t31, {"Receita Total - Valores a Preços Constantes", reais(901), reais(902)})) << t31.toStdString();
}

TEST_F(RelatoriosMetas, AnexosEmCaixasComAsLegendasDoFormulario)
{
    // The order of the columns matters: v2005 gets the amounts ending in 1 and v2004 those ending
    // in 2, so the searches also check that v2005 is printed first.
    linhas("tabAnexo32Movimento", {"v2005", "v2004"}, 6, "201204");
    linhas("tabAnexo33Movimento", {"v2005", "v2004", "v2003"}, 14, "201204");
    linhas("tabAnexo36Movimento", {"valorPrevisto"}, 10, "201204");
    const QString t32 = imprime(QStringLiteral("Anexo 32"));
    EXPECT_TRUE(linha(t32, {"Resultado Acumulado", reais(301), reais(302)})) << t32.toStdString();
    EXPECT_TRUE(linha(t32, {"REGIME PREVIDENCIÁRIO"})) << t32.toStdString();
    // Each section's TOTAL, as the form shows it: 101 + 201 + 301 and 401 + 501 + 601.
    EXPECT_TRUE(linha(t32, {"TOTAL", reais(603)})) << t32.toStdString();
    // No total is seeded, so both sums have to be computed for printing, one for each group of
    // three lines.
    EXPECT_TRUE(linha(t32, {"TOTAL", reais(1503)})) << t32.toStdString();
    const QString t33 = imprime(QStringLiteral("Anexo 33"));
    EXPECT_TRUE(linha(t33, {"DESPESAS LIQUIDADAS"})) << t33.toStdString();
    EXPECT_TRUE(linha(t33, {"SALDO FINANCEIRO", reais(1401), reais(1402), reais(1403)})) << t33.toStdString();
    const QString t36 = imprime(QStringLiteral("Anexo 36"));
    EXPECT_TRUE(linha(t36, {"Margem Liquida de Expansão do DOCC (V) = (III-IV)", reais(1001)})) << t36.toStdString();
}

TEST_F(RelatoriosMetas, Anexo34PorSecaoEListasComTotais)
{
    linhas("tabAnexo34Movimento", {"V2005", "V2004", "V2003"}, 58, "201204");
    const QString t34 = imprime(QStringLiteral("Anexo 34"));
    EXPECT_TRUE(linha(t34, {"APORTES DE RECURSOS PARA O RPPS"})) << t34.toStdString();
    EXPECT_TRUE(linha(t34, {"RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)", reais(4601), reais(4602), reais(4603)}))
        << t34.toStdString();

    auto& b = estado().BancoOrgao;
    // Raw amounts are in ten-thousandths: 1000000 is 100 reais. The table holds sector, tax,
    // modality, while the report is expected to print tax, modality, sector.
    b.executa(QStringLiteral("INSERT INTO tabAnexo35Movimento VALUES (1, '201204', 'Indústria', 'IPTU', 'Isenção', 1000000, 2000000, 3000000, 500000), "
                             "(2, '201204', 'Comércio', 'ISS', 'Remissão', 10000000, 20000000, 30000000, 0), "
                             "(3, '201203', 'Outro', 'ITBI', 'Anistia', 777000000, 0, 0, 0)"));
    const QString t35 = imprime(QStringLiteral("Anexo 35"));
    EXPECT_TRUE(linha(t35, {"IPTU", "Isenção", "Indústria", reais(100), reais(200), reais(300), reais(50)})) << t35.toStdString();
    // 100 + 1000, 200 + 2000 and 300 + 3000; the 77700 reais of the 201203 row would break the
    // first sum.
    EXPECT_TRUE(linha(t35, {"TOTAL", reais(1100), reais(2200), reais(3300)})) << t35.toStdString();
    EXPECT_FALSE(t35.contains(QStringLiteral("ITBI"))) << "nada do bimestre 201203";

    // The second row has empty texts and zero amounts, so the totals must equal the first row
    // alone: 250 and 100.
    b.executa(QStringLiteral("INSERT INTO tabAnexo37Movimento (bimreferencia, riscos, valor1, Providencias, valor2) "
                             "VALUES ('201204', 'Demandas', 2500000, 'Reserva', 1000000), ('201204', '', 0, '', 0)"));
    const QString t37 = imprime(QStringLiteral("Anexo 37"));
    EXPECT_TRUE(linha(t37, {"Demandas", reais(250), "Reserva", reais(100)})) << t37.toStdString();
    EXPECT_TRUE(linha(t37, {"TOTAL", reais(250), reais(100)})) << t37.toStdString();
}

}  // namespace
