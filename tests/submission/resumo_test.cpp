// The submission receipt: the figure of each annex sent, its label as the court reads it,
// and the printing job.
#include "GeracaoDeTeste.h"
#include "core/Versao.h"

#include <QRegularExpression>
#include <tuple>

using plataforma::db::Valor;

namespace {

// Fills the annex tables of a test database, marks annexes as due, runs
// GeracaoSubmissao::GeraResumo and compares the rows left in tabResumo with the expected labels
// and figures. The table of cases drives one parameterized test, and the single tests look at the
// report job, the rendered text, counts and very large sums. The order is fixed: the recorder is
// swapped first where nothing is to be rendered, then the body is opened, then flags and rows are
// written, and the receipt is generated last. Amounts pass through reais, which dereferences the
// parse result, so its text must be a readable amount.
Valor reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

using Fixos = QMap<QString, Valor>;

// One row of the parameterized test. The numbers in devidos are flags, not annex numbers: flag 23
// yields the line of Anexo 22B and flag 28 that of Anexo 27.
struct Caso {
    const char* nome;
    const char* orgao;
    const char* bimestre;
    QList<int> devidos;
    // Runs after the body is open and before the receipt is generated, so its rows land in the
    // database that the run reads.
    std::function<void()> prepara;
    QStringList linhas;  // "label|figure" in the order written; an empty figure is Null
};

// A free function, because the lambdas of Casos capture nothing and have no fixture at hand. Rows
// of one table get different n within a case.
void linha(const char* tabela, const char* bimestre, int n, const Fixos& fixos)
{
    GeracaoDeTeste::linhaGenerica(QString::fromLatin1(tabela), QString::fromLatin1(bimestre), n, fixos);
}

// The trailing space belongs to the label and the comparison is exact, so trimming it breaks each
// expectation built on R01.
const QString R01 = QStringLiteral("Anexo 01 - Balanço Orçamentário - Receitas ");
const QString D01 = QStringLiteral("Anexo 01 - Balanço Orçamentário - Despesas");

// Expected figures use a decimal comma, no thousands point and no trailing zeros, so 2.199,50 is
// written 2199,5 here.
const Caso Casos[] = {
    {"receita menos as deduções, despesa liquidada", "P001", "201205", {1},
     [] {
         linha("tabReceitaMovimento", "201205", 1, {{"Codigo_tabReceitaCodigo", "11120000"}, {"ValorRealizadoBimestre", reais("2.000,00")}});
         linha("tabReceitaMovimento", "201205", 2, {{"Codigo_tabReceitaCodigo", "17210000"}, {"ValorRealizadoBimestre", reais("500,00")}});
         // The code beginning with 9 is stored positive and subtracted: 2.000,00 + 500,00 - 300,50
         // = 2.199,50.
         linha("tabReceitaMovimento", "201205", 3, {{"Codigo_tabReceitaCodigo", "91120000"}, {"ValorRealizadoBimestre", reais("300,50")}});
         // A row of the bimester before, which must stay out; its large amount would show at once
         // in the total.
         linha("tabReceitaMovimento", "201204", 4, {{"Codigo_tabReceitaCodigo", "11120000"}, {"ValorRealizadoBimestre", reais("9.999,00")}});
         linha("tabDespesaMovimento", "201205", 5, {{"ValorLiqBimestre", reais("1.234,56")}});
     },
     {R01 + "|2199,5", D01 + "|1234,56"}},
    {"receita arredondada aos centavos, sem despesa", "P001", "201205", {1},
     [] {
         // Exactly half a cent, which must go up to 10,01; rounding half to even would give 10,00.
         linha("tabReceitaMovimento", "201205", 1, {{"Codigo_tabReceitaCodigo", "1112"}, {"ValorRealizadoBimestre", reais("10,005")}});
     },
     {R01 + "|10,01", D01 + "|0"}},
    {"sem participantes, sem convênios, sem suprimentos, sem obras", "P001", "201205", {13, 21, 24, 26}, [] {},
     {"Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos (NI)|0",
      "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros (NI)|0",
      "Anexo 23 - Rel. de Obras e Serv. de Eng. em Execução e a Executar|0",
      "Anexo 25 - Rel. de Conc. e Prest. de Contas de Suprimento de Fundos |0"}},
    {"convênio com uma fonte vazia não soma", "P001", "201205", {13, 21},
     [] {
         // With rows present the labels of flags 13 and 21 lose the "(NI)" that the case without
         // rows expects.
         linha("tabAnexo13ItensMovimento", "201205", 1, {{"ValorTotalItensVencidos", reais("70,00")}});
         linha("tabAnexo21Movimento", "201205", 2,
               {{"ValorFonte01", reais("100")}, {"ValorFonte02", reais("200")}, {"ValorFonte03", reais("300")}});
         // The Null source drops the whole row from the sum: the total stays 100 + 200 + 300 =
         // 600, and the 50 and 10 beside the Null are not added.
         linha("tabAnexo21Movimento", "201205", 3, {{"ValorFonte01", reais("50")}, {"ValorFonte02", Valor()}, {"ValorFonte03", reais("10")}});
     },
     {"Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos|70",
      "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros|600"}},
    {"ensino do Estado na linha 95", "G001", "201205", {11},
     [] {
         // Both lines exist with different amounts, so the figure tells which one was read: 2 for
         // G001 here, 1 for P001 in the next case.
         linha("tabAnexo11Movimento", "201205", 90, {{"Campo", 90}, {"ateoBimestre", reais("1")}});
         linha("tabAnexo11Movimento", "201205", 95, {{"Campo", 95}, {"ateoBimestre", reais("2")}});
     },
     {"Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino|2"}},
    {"ensino dos demais órgãos na linha 90", "P001", "201205", {11},
     [] {
         linha("tabAnexo11Movimento", "201205", 90, {{"Campo", 90}, {"ateoBimestre", reais("1")}});
         linha("tabAnexo11Movimento", "201205", 95, {{"Campo", 95}, {"ateoBimestre", reais("2")}});
     },
     {"Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino|1"}},
    {"pessoal antes de 200903 na linha 11", "P001", "200902", {15},
     [] {
         linha("tabAnexo15Movimento", "200902", 11, {{"Campo", 11}, {"Ult12mes", reais("11")}});
         linha("tabAnexo15Movimento", "200902", 12, {{"Campo", 12}, {"Ult12mes", reais("12")}});
     },
     {"Anexo 15 - Demonstrativo da Despesa com Pessoal|11"}},
    {"pessoal a partir de 200903 na linha 12", "P001", "201205", {15},
     [] {
         linha("tabAnexo15Movimento", "201205", 11, {{"Campo", 11}, {"Ult12mes", reais("11")}});
         linha("tabAnexo15Movimento", "201205", 12, {{"Campo", 12}, {"Ult12mes", reais("12")}});
     },
     {"Anexo 15 - Demonstrativo da Despesa com Pessoal|12"}},
    {"receita corrente líquida do total do bimestre, limites e folha", "P001", "201205", {3, 23, 28},
     [] {
         // Written as plain SQL because the key is TOT plus the two digits of the bimester. Money
         // is stored in ten-thousandths, so 4500000 reads back as 450; the two rows with 1 differ
         // in month or in Campo and must not be picked.
         GeracaoDeTeste::executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES "
                                 "('3', 'TOT05', 4500000), ('3', 'TOT04', 1), ('2', 'TOT05', 1)");
         // The expected figure is 1, which is neither the 5 of one row nor the 10 of both.
         linha("tabAnexo22bMovimento", "201205", 1, {{"Campo", 1}, {"Valor", reais("5")}});
         linha("tabAnexo22bMovimento", "201205", 2, {{"Campo", 2}, {"Valor", reais("5")}});
         // Here a Null counts as nothing and its row still adds: 1.000 + 500 + 25,25 = 1.525,25,
         // unlike the Null source of Anexo 21.
         linha("tabAnexo27Movimento", "201205", 1, {{"vencimentoBase", reais("1.000")}, {"TotalOutrasVantagens", Valor()}});
         linha("tabAnexo27Movimento", "201205", 2, {{"vencimentoBase", reais("500")}, {"TotalOutrasVantagens", reais("25,25")}});
     },
     {"Anexo 03 - Demonstr. da Receita Corrente Líquida|450",
      "Anexo 22B - Demonstrativo Simplificado do Relatório de Gestão Fiscal (antigo Demonstrativo dos Limites)|1",
      "Anexo 27- Informações do FUNDEB|1525,25"}},
    // Text rules: a line only when the row exists (its empty value kept empty) or the sum is
    // not empty; Anexos 40 and 42 always, counting; flag 42 names no annex.
    {"metas sem a linha 1, renúncia sem linhas, controle interno sem responsáveis", "P001", "201205", {30, 31, 36, 41, 42, 43},
     [] {
         linha("tabAnexo29Movimento", "201205", 2, {{"campo", 2}});
         // The row exists but its goal is Null, so the label is written with an empty figure after
         // the bar.
         linha("tabAnexo30Movimento", "201205", 1, {{"campo", 1}, {"meta_previstas", Valor()}});
         linha("tabAnexo42UnidadeOrcamentaria", "201205", 1, {});
         linha("tabAnexo42UnidadeOrcamentaria", "201205", 2, {});
     },
     {"Anexo 30 - Avaliação do Cumprimento das Metas do Exercício Anterior|",
      "Anexo 40 - Situação do Controle Interno Municipal|0", "Anexo 42- Cadastro de Unidades Gestoras|2"}},
    {"metas fiscais com valores", "P001", "201205", {30, 33, 35, 37, 38, 39, 40},
     [] {
         linha("tabAnexo29Movimento", "201205", 1, {{"campo", 1}, {"valor_corrente_2006", reais("1.500,75")}});
         // Four rows of 10 against an expected 30: the figure is not the plain sum of the column.
         for (int c = 1; c <= 4; ++c) linha("tabAnexo32Movimento", "201205", c, {{"campo", c}, {"v2004", reais("10")}});
         linha("tabAnexo34Movimento", "201205", 20, {{"campo", 20}, {"v2005", reais("-3,5")}});
         linha("tabAnexo36Movimento", "201205", 10, {{"campo", 10}, {"valorPrevisto", reais("7")}});
         // A sum over nothing but Null is itself empty, so Anexo 37 is missing from the expected
         // lines.
         linha("tabAnexo37Movimento", "201205", 1, {{"valor1", Valor()}});
         linha("tabAnexo38Movimento", "201205", 1, {{"valor", reais("8")}});
         // The row with idDespesa 0 stays out of the sum: the figure is 9, not 109.
         linha("tabAnexo39Movimento", "201205", 1, {{"idDespesa", 0}, {"ano1", reais("100")}});
         linha("tabAnexo39Movimento", "201205", 2, {{"idDespesa", 3}, {"ano1", reais("9")}});
     },
     {"Anexo 29 - Metas Anuais|1500,75", "Anexo 32 - Evolução do Patrimônio Liquido|30",
      "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos|-3,5",
      "Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado|7",
      "Anexo 38 - Detalhamento da Despesa - QDD|8",
      "Anexo 39 - Despesas de Caráter Continuado Derivadas das Parcerias Público-Privadas Contratadas|9"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// failures then show the name of the case instead of raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Resumo : public GeracaoDeTeste {
protected:
    // Only the job is recorded: nothing is rendered.
    void soGrava()
    {
        // Destroys the old recorder before the new one is built. The assignment alone would build
        // the new one first and run the old destructor afterwards.
        gravados.reset();
        gravados = std::make_unique<RelatoriosGravados>(RelatoriosGravados::Modo::SoGrava);
        // Made after the recorder has been swapped, so the panel does not keep a control created
        // under the old one.
        painel.rpt = plataforma::relatorio::CriaControleRelatorio();
    }
    // Ordering by rowid gives the order of writing, so the comparisons check the sequence of the
    // annexes too. There is no filter by bimester, so leftovers would show.
    QStringList linhasResumo() { return linhas(QStringLiteral("SELECT Anexo, Valor1 FROM tabResumo ORDER BY rowid")); }
    void geraResumo()
    {
        GeracaoSubmissao g(painel);
        g.GeraResumo();
    }
};

class RegrasDoResumo : public Resumo, public ::testing::WithParamInterface<Caso> {};

TEST_P(RegrasDoResumo, LinhasDoRecibo)
{
    const Caso& c = GetParam();
    soGrava();
    abre(QString::fromLatin1(c.orgao), QString::fromLatin1(c.bimestre));
    // The calls add up: a case with several flags expects the lines of all of them.
    for (int i : c.devidos) devido({i});
    c.prepara();
    geraResumo();
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_EQ(linhasResumo(), c.linhas);
    // DISTINCT folds the rows into one, so a single line written under another bimester makes this
    // fail; an empty table gives an empty list.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT BimReferencia FROM tabResumo")),
              c.linhas.isEmpty() ? QStringList() : QStringList{QString::fromLatin1(c.bimestre)});
}

// GoogleTest accepts only ASCII letters, digits and underscores in these names and wants them
// unique. The index keeps them apart when the first 30 characters agree; the first case becomes
// c0_receitamenosasdeduesdespesaliq.
INSTANTIATE_TEST_SUITE_P(Regras, RegrasDoResumo, ::testing::ValuesIn(Casos), [](const auto& info) {
    QString nome = QString::fromUtf8(info.param.nome);
    nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString());
    return QStringLiteral("c%1_%2").arg(info.index).arg(nome.left(30)).toStdString();
});

// The job the receipt hands to the report control, and the receipt itself, shown in the
// preview like every report (printed or exported from there, with or without a printer).
TEST_F(Resumo, MostraNaVisualizacaoComOrgaoBimestreEVersao)
{
    // Without soGrava the receipt is rendered as well as recorded, which the checks on impressao
    // need.
    abre();
    devido({1, 21, 30});
    linha("tabReceitaMovimento", "201205", 1, {{"Codigo_tabReceitaCodigo", "1112"}, {"ValorRealizadoBimestre", reais("2.500,00")}});
    linha("tabReceitaMovimento", "201205", 2, {{"Codigo_tabReceitaCodigo", "9112"}, {"ValorRealizadoBimestre", reais("300,50")}});
    // A leftover of another bimester: it must be gone from the table and from the printed text
    // after the run.
    executa("INSERT INTO tabResumo (BimReferencia, Anexo, Valor1) VALUES ('201204', 'de outra geração', 1)");
    geraResumo();

    EXPECT_EQ(dialogos.textos(), QStringList());
    // The third part of the version, padded to three digits: "7" becomes "007".
    const QString revisao = QStringLiteral("%1").arg(VersaoPrograma().section(u'.', 2).toInt(), 3, 10, QLatin1Char('0'));
    EXPECT_EQ(gravados->chamadas(),
              (QStringList{"arquivo: " + CaminhoPrograma(QStringLiteral("\\ORG\\resumo.rpt")),
                           "selecao: {tabResumo.BimReferencia} = '201205'",
                           "parametro 0: pOrgao;PREFEITURA MUNICIPAL DE AURORA DO LESTE;True", "parametro 1: pBim;05/2012;True",
                           "parametro 2: pVersion;" + revisao + ";True", "destino: 0", "executa: 1", "aposExecucao"}));
    // 2.500,00 - 300,50 = 2.199,50. Flag 30 is due too, but its table has no row and so gives no
    // line.
    EXPECT_EQ(linhasResumo(),
              (QStringList{R01 + "|2199,5", D01 + "|0",
                           "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros (NI)|0"}));
    ASSERT_EQ(impressao.saidas.size(), 1);
    EXPECT_EQ(impressao.saidas[0].destino, 0);
    const QString texto = impressao.texto();
    for (const char* t : {"PREFEITURA MUNICIPAL DE AURORA DO LESTE", "05/2012", "Anexo 01 - Balanço Orçamentário - Receitas",
                          "2.199,50", "Anexo 01 - Balanço Orçamentário - Despesas",
                          "Anexo 21 -Relação de Transferências Voluntárias de Recursos de Terceiros (NI)"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("de outra geração")));

    // With no annex due the table is left empty and the receipt still printed.
    estado().AnexosObrigatorios.fill(0);
    // Forgets the first run, so the "executa: 1" found below can only come from the second. The
    // rendered outputs are not cleared, hence the 2 expected at the end.
    gravados->limpa();
    geraResumo();
    EXPECT_EQ(linhasResumo(), QStringList());
    EXPECT_TRUE(gravados->chamadas().contains(QStringLiteral("executa: 1")));
    EXPECT_EQ(impressao.saidas.size(), 2);
}

// A count of records is printed as a whole number in its own column, an amount in the column
// of values: the receipt never shows three bank accounts as "3,00".
TEST_F(Resumo, ContagensSaemComoNumerosInteirosNaColunaDeRegistros)
{
    abre();
    devido({1, 27});
    linha("tabReceitaMovimento", "201205", 1, {{"Codigo_tabReceitaCodigo", "1112"}, {"ValorRealizadoBimestre", reais("2.500,00")}});
    for (int n = 1; n <= 3; ++n) linha("tabAnexo26Extratos", "201205", n, {});
    geraResumo();
    EXPECT_EQ(dialogos.textos(), QStringList());
    // Valor1Exibido is filled for the count and empty for the amounts, while Valor1 holds the
    // number in both.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Anexo, Valor1, Valor1Exibido FROM tabResumo ORDER BY rowid")),
              (QStringList{R01 + "|2500|", D01 + "|0|", "Anexo 26 - Cadastro de Contas Correntes|3|3"}));
    const QString texto = impressao.texto();
    for (const char* t : {"Registros", "2.500,00", "Anexo 26 - Cadastro de Contas Correntes"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Searches the whole text, so no amount written by this test may itself end in 3,00.
    EXPECT_FALSE(texto.contains(QStringLiteral("3,00"))) << texto.toStdString();
    const QStringList contas = texto.split(u'\n').filter(QStringLiteral("Anexo 26"));
    ASSERT_EQ(contas.size(), 1) << texto.toStdString();
    EXPECT_TRUE(contas[0].trimmed().endsWith(u'3')) << contas[0].toStdString();
}

// A due Anexo 22A without its row of the bimester is a figure of nothing: the receipt goes on
// with a zero for it and the annexes after it.
TEST_F(Resumo, Anexo22ASemLinhaSaiComZero)
{
    soGrava();
    abre();
    devido({1, 22, 27});
    geraResumo();
    EXPECT_EQ(dialogos.textos(), QStringList());
    // Anexo 26 after Anexo 22A shows that the run went on past the missing row.
    EXPECT_EQ(linhasResumo(), (QStringList{R01 + "|0", D01 + "|0", "Anexo 22A - Demonstrativo Simplificado do RREO|0",
                                           "Anexo 26 - Cadastro de Contas Correntes|0"}));
    EXPECT_TRUE(gravados->chamadas().contains(QStringLiteral("executa: 1")));
}

// A thousand of the largest amounts a file carries add up exactly, as money: no figure is
// lost to the database's integers, and one that passes the largest money amount is still
// shown whole on the receipt.
TEST_F(Resumo, MilValoresMaximosSomamSemEstourar)
{
    abre();
    devido({14, 19});
    // In ten-thousandths this is 9.999.999.999.999.900. A thousand of them pass the largest 64-bit
    // integer, about 9,22 x 10^18, while nine hundred, about 9,0 x 10^18, still fit.
    const Valor maximo = reais("999.999.999.999,99");
    // A thousand rows: the first written one by one, the rest copied from it with new keys.
    linha("tabAnexo14Pagamentos", "201205", 1, {{"ValorPago", maximo}});
    linha("tabAnexo19Movimento", "201205", 1, {{"Saldo", maximo}});
    for (const auto& [tabela, chave, quantas] : {std::tuple{"tabAnexo14Pagamentos", "idPagamento", 1000},
                                                 std::tuple{"tabAnexo19Movimento", "ID", 900}}) {
        QStringList outras;
        // Takes the column names from the database and leaves out the key, ignoring case as SQLite
        // does, so the copy below can give each row a new key.
        for (auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                                                    {QString::fromLatin1(tabela)});
             !rs.eof(); rs.proximo())
            if (rs.campo(0).paraTexto().compare(QLatin1String(chave), Qt::CaseInsensitive) != 0) outras << rs.campo(0).paraTexto();
        // Counts from 2 because row 1 exists, and joins the counter with the table, which must
        // hold exactly one row at this point. Each arg fills all places of its marker, so %4
        // serves both column lists.
        estado().BancoOrgao.executa(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO %2 (%3, %4) SELECT n.i, %4 FROM %2, n")
                .arg(quantas)
                .arg(QLatin1String(tabela), QLatin1String(chave), outras.join(u',')));
    }
    ASSERT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo14Pagamentos")), QStringList{"1000"});
    geraResumo();
    EXPECT_EQ(dialogos.textos(), QStringList());
    // The sum of Anexo 14 is too large for a money value, so Valor1 stays empty and the text goes
    // to Valor1Exibido; that of Anexo 19 fits and stays a number.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Anexo, Valor1, Valor1Exibido FROM tabResumo ORDER BY rowid")),
              (QStringList{"Anexo 14 - Rel. Empenhos Executados/Anulados de Pagamento Emitidas||999.999.999.999.990,00",
                           "Anexo 19 - Demonstrativo da Disponibilidade de Caixa|899999999999991|"}));
    const QString texto = impressao.texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("999.999.999.999.990,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("899.999.999.999.991,00"))) << texto.toStdString();
}

}  // namespace
