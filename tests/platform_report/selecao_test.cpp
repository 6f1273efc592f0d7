// Selection formulas compile into a bound SQL filter; everything outside the small language
// is refused before any SQL is built.
#include "platform/report/ControleRelatorio.h"
#include "platform/report/DadosRelatorio.h"
#include "platform/report/FormulaSelecao.h"
#include "support/ImpressaoQt.h"

#include <gtest/gtest.h>

using namespace plataforma::relatorio;
using plataforma::db::Valor;

namespace {

// The keys are in lower case because table names in a formula match in any letter case;
// {TABCAD.situacao} finds "tabcad". The value is the alias that the compiled SQL puts before the
// column.
const QMap<QString, QString> Tabelas{{QStringLiteral("tabmov"), QStringLiteral("m")},
                                     {QStringLiteral("tabcad"), QStringLiteral("c")}};

TEST(FormulaSelecao, AsFormasDosRelatoriosCompilamEmFiltroComValoresVinculados)
{
    struct Caso {
        const char* formula;
        const char* sql;
        QList<Valor> valores;
    };
    // Values never enter the SQL text. Each becomes a ? and is bound in order, quoted ones as text
    // and bare ones as numbers, so a quoted piece of SQL stays plain data. Field names keep the
    // spelling of the formula, and a value written on the left is turned round. A blank formula
    // compiles to 1 = 1, which keeps a WHERE clause valid without filtering anything.
    const QList<Caso> casos{
        {"{tabMov.BimReferencia} = '201204'", R"(("m"."BimReferencia" = ?))", {"201204"}},
        {"{tabMov.BimReferencia}='201204'", R"(("m"."BimReferencia" = ?))", {"201204"}},
        {"{tabmov.bimreferencia}='201204' AND {TABCAD.situacao}=1",
         R"(("m"."bimreferencia" = ? AND "c"."situacao" = ?))",
         {"201204", 1}},
        {"{tabMov.BimReferencia} = '201204' or {tabCad.BimReferencia}='201204'",
         R"(("m"."BimReferencia" = ? OR "c"."BimReferencia" = ?))",
         {"201204", "201204"}},
        {"{tabMov.BimReferencia} = '201204' and {tabMov.Campo}=1 or {tabCad.Situacao} = -2",
         R"(("m"."BimReferencia" = ? AND "m"."Campo" = ? OR "c"."Situacao" = ?))",
         {"201204", 1, -2}},
        {"'201204' = {tabMov.BimReferencia}", R"(("m"."BimReferencia" = ?))", {"201204"}},
        {"{tabMov.Item} = \"D'OESTE\"", R"(("m"."Item" = ?))", {"D'OESTE"}},
        {"{tabMov.Item} = '1; DROP TABLE tabMov'", R"(("m"."Item" = ?))", {"1; DROP TABLE tabMov"}},
        {"   ", "1 = 1", {}},
    };
    for (const auto& c : casos) {
        const FiltroSql f = CompilaSelecao(QString::fromUtf8(c.formula), Tabelas);
        EXPECT_EQ(f.sql, QString::fromUtf8(c.sql)) << c.formula;
        EXPECT_EQ(f.valores, c.valores) << c.formula;
    }
}

TEST(FormulaSelecao, OQueFogeDaLinguagemERecusado)
{
    struct Caso {
        const char* formula;
        const char* motivo;
    };
    // The language has only field = value joined by and/or. Parentheses, other operators, not, and
    // comparing two fields are refused. In "==" the second sign stands where a value should be, so
    // the complaint is about the comparison. For 12abc the number is reported up to its first
    // wrong character, as "12a".
    const QList<Caso> casos{
        {"{tabMov.Valor} > 1", "símbolo \">\""},
        {"{tabMov.BimReferencia} = '201204'; DROP TABLE tabMov", "símbolo \";\""},
        {"{tabMov.BimReferencia} = '201204", "aspas sem fechamento"},
        {"{tabOutra.BimReferencia} = '201204'", "a tabela tabOutra não faz parte do relatório"},
        {"{tabMov.BimReferencia} = '201204' and", "comparação esperada"},
        {"({tabMov.BimReferencia} = '201204')", "símbolo \"(\""},
        {"{tabMov.BimReferencia} = {tabCad.Codigo}", "comparação esperada"},
        {"{tabMov.Bim Referencia} = '1'", "campo \"{tabMov.Bim Referencia}\""},
        {"{tabMov.BimReferencia} = '1' not {tabMov.Item} = '2'", "palavra \"not\""},
        {"{tabMov.BimReferencia} = '1' {tabMov.Item} = '2'", "\"and\" ou \"or\" esperado"},
        {"{tabMov.BimReferencia = '1'", "chave sem fechamento"},
        {"{tabMov.Qtde} = 12abc", "número \"12a\""},
        {"{tabMov.BimReferencia} == '1'", "comparação esperada"},
    };
    for (const auto& c : casos) {
        const QString formula = QString::fromUtf8(c.formula);
        try {
            CompilaSelecao(formula, Tabelas);
            ADD_FAILURE() << "aceita: " << c.formula;
        } catch (const ErroRelatorio& e) {
            // The message carries the reason and then the whole formula as it was typed. Both go
            // into one arg call, so a percent marker inside a formula would not be replaced.
            EXPECT_EQ(e.descricao(),
                      QStringLiteral("Fórmula de seleção inválida (%1): %2").arg(QString::fromUtf8(c.motivo), formula));
        }
    }
}

TEST(FormulasEParametros, OValorEOTextoEntreAPrimeiraEAUltimaAspa)
{
    // Reading up to the last quote keeps the apostrophe in CÂMARA D'OESTE, and the parentheses
    // around ('1.950,50') fall outside the quotes and are dropped. Without quotes the value is the
    // text after the equals sign with blanks trimmed, and without an equals sign it is empty.
    const QList<std::tuple<const char*, const char*, const char*>> casos{
        {"for_orgao = 'CÂMARA D'OESTE'", "for_orgao", "CÂMARA D'OESTE"},
        {"for_m1='11/2011'", "for_m1", "11/2011"},
        {"for_SubTotal_ValorPrevistoInicial = ('1.950,50')", "for_SubTotal_ValorPrevistoInicial", "1.950,50"},
        {"for_totalarealizar=('580,50')", "for_totalarealizar", "580,50"},
        {"for_texto = \"dito 'assim'\"", "for_texto", "dito 'assim'"},
        {"for_vazio = ''", "for_vazio", ""},
        {"for_numero = 12 ", "for_numero", "12"},
        {"for_sem", "for_sem", ""},
    };
    for (const auto& [texto, nome, valor] : casos) {
        const auto [n, v] = LeFormula(QString::fromUtf8(texto));
        EXPECT_EQ(n, QString::fromUtf8(nome)) << texto;
        EXPECT_EQ(v, QString::fromUtf8(valor)) << texto;
    }
    EXPECT_EQ(LeParametro(QStringLiteral("bimestre;201204;True")),
              qMakePair(QStringLiteral("bimestre"), QStringLiteral("201204")));
    // The name ends at the first semicolon and the last one cuts off the trailing flag. What lies
    // between is the value, so "a;b" keeps its own semicolon.
    EXPECT_EQ(LeParametro(QStringLiteral("nome;a;b;True")), qMakePair(QStringLiteral("nome"), QStringLiteral("a;b")));
}

}  // namespace
