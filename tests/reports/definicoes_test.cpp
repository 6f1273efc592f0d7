// The shipped report definitions: each one loads and runs on the template database, and the
// statements print as an accountant reads them.
#include "RelatoriosDeTeste.h"
#include "platform/report/DefinicaoRelatorio.h"
#include "platform/report/MotorRelatorio.h"

#include <QDir>
#include <QRegularExpression>

using namespace plataforma::relatorio;

namespace {

// Runs report definitions through the real engine and checks what comes out: amounts and totals,
// page numbering, and the definitions a body's folder receives. A test first calls abre, because
// the inserts go to the open body's database and the definitions are read from its folder. The
// printing tests then add rows, drive the dialog with pede and read the result from impressao. The
// load test skips the dialog and hands jobs straight to MotorRelatorio. Rows come from
// despesaFuncional, and linha finds a printed row whatever its column spacing.
class Definicoes : public RelatoriosDeTeste {
protected:
    // Adds one row to tabDespFuncMovimento. The INSERT names no columns, so the eight keys and
    // then the amounts must follow the table's order, and valores must hold exactly seven entries
    // to fill the fifteen placeholders.
    void despesaFuncional(const char* bim, const char* tipo, const char* funcao, const char* subfuncao,
                          const QStringList& valores)
    {
        QList<plataforma::db::Valor> v{QString::fromLatin1(bim), QString::fromLatin1(tipo), "001", "0101",
                                       QString::fromLatin1(funcao), QString::fromLatin1(subfuncao), "0010", "2001"};
        // Amounts are written with a decimal comma, as in "160000,50". The result of deTexto is
        // dereferenced unchecked, so each text must be a valid amount.
        for (const QString& x : valores) v << *Moeda::deTexto(x);
        executa("INSERT INTO tabDespFuncMovimento VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", v);
    }
    // True when the parts appear in this order with only whitespace between them. Since \s+ also
    // matches line breaks, a row that the PDF text splits over lines is still found.
    static bool linha(const QString& texto, const QStringList& partes)
    {
        QStringList e;
        // Escaping keeps the dots and parentheses of the amounts and titles literal. Spaces inside
        // one part must match exactly; only the gaps between parts are flexible.
        for (const QString& p : partes) e << QRegularExpression::escape(p);
        return QRegularExpression(e.join(QStringLiteral("\\s+")), QRegularExpression::MultilineOption).match(texto).hasMatch();
    }
};

TEST_F(Definicoes, Anexo02DoBimestreComFuncoesSubfuncoesETotaisEmReais)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE"));
    despesaFuncional("201204", "1", "04", "122", {"150000", "160000,50", "20000", "80000", "15000", "60000,25", "1000"});
    despesaFuncional("201204", "1", "10", "301", {"1234567,89", "1300000", "100000", "400000", "90000", "350000", "0"});
    despesaFuncional("201204", "2", "09", "272", {"50000", "50000", "8000", "16000", "8000", "16000", "0"});
    // A row of another bimester with the same keys as the first one. Its 7777,77 would show up in
    // the text or alter the totals if the selection let it through.
    despesaFuncional("201203", "1", "04", "122", {"7777,77", "7777,77", "7777,77", "7777,77", "7777,77", "7777,77", "0"});
    auto j = dialogo(QStringLiteral("Anexo 02"));
    pede(*j, QStringLiteral("04/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    // Expected rows, worked out from the inserts. For 04.122 the balance is 160.000,50 - 60.000,25
    // = 100.000,25. The first total is 150.000,00 + 1.234.567,89 = 1.384.567,89, and the
    // intra-budget 50.000,00 brings the grand total to 1.434.567,89.
    const QList<QStringList> linhas{
        {"PREFEITURA MUNICIPAL DE AURORA DO LESTE"},
        {"Anexo 02 - Demonstrativo da Execução das Despesas por Função/Subfunção"},
        {"Bimestre de referência: 04/2012"},
        {"DESPESAS (EXCETO INTRA-ORÇAMENTÁRIAS)"},
        {"04 - Administração"},
        {"04.122", "Administração Geral", "150.000,00", "160.000,50", "20.000,00", "80.000,00", "15.000,00", "60.000,25",
         "100.000,25", "1.000,00"},
        {"10.301", "Atenção Básica", "1.234.567,89", "1.300.000,00", "100.000,00", "400.000,00", "90.000,00", "350.000,00",
         "950.000,00", "0,00"},
        {"TOTAL DESPESAS (EXCETO INTRA-ORÇAMENTÁRIAS)", "1.384.567,89", "1.460.000,50"},
        {"DESPESAS (INTRA-ORÇAMENTÁRIAS)"},
        {"09.272", "Previdência do Regime Estatutário", "50.000,00", "50.000,00"},
        {"TOTAL GERAL", "1.434.567,89", "1.510.000,50", "128.000,00", "496.000,00", "113.000,00", "426.000,25",
         "1.084.000,25", "1.000,00"},
        {"Página 1 de 1"},
    };
    for (const auto& l : linhas) EXPECT_TRUE(linha(t, l)) << l.join(u' ').toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(u"7.777,77")) << "nada do bimestre 201203";
    const QString png = PaginaPng(impressao.saidas[0].pdf, 1);
    EXPECT_GT(QFileInfo(png).size(), 10000) << "a página 1 vira uma imagem";
}

TEST_F(Definicoes, Anexo1DComTresMilLinhasNumeraCadaPagina)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // 3,000 expenditure lines; line x has an initial appropriation of x reais.
    executa("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 3000) "
            "INSERT INTO tabDespesaMovimento SELECT '201204', printf('%03d', x % 7), '0101', '04', '122', '0010', "
            "printf('%04d', x), CASE WHEN x % 3 = 0 THEN '4' ELSE '3' END, CASE WHEN x % 3 = 0 THEN '4' ELSE '1' END, "
            "'90', '11', x * 10000, 0, x * 10000, 0, 0, 0, 0, 0 FROM n");
    auto j = dialogo(QStringLiteral("Anexo 01 (Despesa)"));
    pede(*j, QStringLiteral("04/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const int n = impressao.saidas[0].paginas;
    // Stops here if the report is too short to be a real test of page numbering.
    ASSERT_GT(n, 40);
    QStringList paginas = impressao.texto().split(u'\f');
    // Pages are separated by form feeds. One after the last page would leave a blank final piece
    // and make the count n + 1.
    if (paginas.last().trimmed().isEmpty()) paginas.removeLast();
    ASSERT_EQ(paginas.size(), n);
    for (int p = 0; p < n; ++p) {
        EXPECT_TRUE(paginas[p].contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(n))) << p;
        EXPECT_TRUE(paginas[p].contains(u"Natureza")) << "títulos das colunas na página " << p;
    }
    // The sum of 1 to 3000 is 3000 * 3001 / 2 = 4.501.500 reais.
    EXPECT_TRUE(linha(paginas.last(), {"TOTAL DA DESPESA", "4.501.500,00", "0,00", "4.501.500,00"}));
    // Category 4 holds the multiples of 3, so its total is 3 * (1000 * 1001 / 2) = 1.501.500
    // reais.
    EXPECT_TRUE(linha(impressao.texto(), {"Total da categoria 4 - Despesas de Capital", "1.501.500,00"}));
}

TEST_F(Definicoes, TodaDefinicaoDoModeloCarregaERodaNoBancoModelo)
{
    abre(QStringLiteral("P001"));
    const QDir fonte(qEnvironmentVariable("TUVO_FONTE") + QStringLiteral("/data/reports"));
    const QStringList nomes = fonte.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(nomes.isEmpty()) << fonte.path().toStdString();
    // Both lists are sorted by name, so a definition missing from the program's data folder fails
    // here, and so does an extra one.
    EXPECT_EQ(QDir(programa.arquivo(QStringLiteral("data"))).entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name),
              nomes)
        << "a pasta modelo leva toda definição";
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        const QString arquivo = arquivoOrgao(nome);
        ASSERT_TRUE(QFile::exists(arquivo)) << "o kit copia as definições para a pasta do órgão";
        DefinicaoRelatorio d;
        ASSERT_NO_THROW(d = DefinicaoRelatorio::le(arquivo));
        TrabalhoRelatorio t;
        t.arquivo = arquivo;
        // Every declared formula and parameter gets a placeholder value under its own position, in
        // the same text form the dialog passes, for example "bimestre;201204;True".
        for (int i = 0; i < d.formulas.size(); ++i) t.formulas.insert(i, d.formulas[i] + QStringLiteral(" = 'X'"));
        for (int i = 0; i < d.parametros.size(); ++i) t.parametros.insert(i, d.parametros[i] + QStringLiteral(";201204;True"));
        try {
            // The first run has no selection; the loop below then repeats it once for each table
            // that has a bimester column.
            EXPECT_GE(MotorRelatorio::gera(t)->numeroPaginas(), 1);
            // Each table a selection may name exists and takes the bimester selection.
            for (auto it = d.tabelas.cbegin(); it != d.tabelas.cend(); ++it) {
                const auto colunas = estado().BancoOrgao.colunas(it.key());
                ASSERT_FALSE(colunas.isEmpty()) << it.key().toStdString();
                if (!colunas.contains(QStringLiteral("BimReferencia"), Qt::CaseInsensitive)) continue;
                // Replaces the previous selection, so each table is tried alone.
                t.selecao = u'{' + it.key() + QStringLiteral(".BimReferencia} = '201204'");
                EXPECT_GE(MotorRelatorio::gera(t)->numeroPaginas(), 1);
            }
        } catch (const std::exception& e) {
            // Records the failure and goes on, so one broken definition does not hide the others;
            // the trace above gives its name.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(Definicoes, AbrirOOrgaoTrazAsDefinicoesQueFaltamOuEstaoVelhas)
{
    abre(QStringLiteral("P001"));
    const QString modelo = programa.arquivo(QStringLiteral("data/Anexo03.rpt"));
    // One definition is deleted and another is replaced by version 0, so reopening the body has to
    // handle both a missing and an outdated file.
    QFile::remove(arquivoOrgao(QStringLiteral("Anexo02.rpt")));
    {
        // The inner block closes the file, so its content is on disk before the body is reopened.
        QFile velho(arquivoOrgao(QStringLiteral("Anexo03.rpt")));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly | QIODevice::Truncate));
        velho.write(R"({"versao": 0, "titulo": "antigo"})");
    }
    AbreBancoOrgao();
    const auto conteudo = [](const QString& c) {
        QFile f(c);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Byte for byte equality with the model shows the whole file was brought over, not just its
    // version number.
    EXPECT_EQ(conteudo(arquivoOrgao(QStringLiteral("Anexo02.rpt"))), conteudo(programa.arquivo(QStringLiteral("data/Anexo02.rpt"))));
    EXPECT_EQ(conteudo(arquivoOrgao(QStringLiteral("Anexo03.rpt"))), conteudo(modelo));
}

}  // namespace
