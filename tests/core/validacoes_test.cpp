/*
 * Calls the Valida rules directly with plain texts and checks both the returned bool and the
 * message they leave in the working state. A rule returns true with an empty message, or false
 * with a list of the failing items in the order they are tested. All of them write to the same
 * MensagemValidacao, so a test reads it right after the call it belongs to. The first two tests
 * run the same thirteen rules over an empty and a correct record; the other two probe single
 * fields at their limits.
 */
#include "core/EstadoTrabalho.h"
#include "core/Validacoes.h"
#include "support/TesteComServicos.h"

namespace {
// Needs no office or database, just the fake services and a working state reset before each test,
// so no message carries over between tests.
class Validacoes : public TesteComServicos {
protected:
    void SetUp() override { EstadoTrabalho::reinicia(); }
    // A reference to the live field, not a copy: the next rule called changes what it shows.
    const QString& msg() { return estado().MensagemValidacao; }
};
const QString V;                       // empty field
const QString CR = QStringLiteral("\r");
// Heading that opens the message in nine of the thirteen rules. The two for commitments and
// payments and the two for their annulments start straight with the first item.
const QString Cab = QStringLiteral("Por favor, Informe corretamente: \r");
}  // namespace

// The comparison is to the letter, so the order of the items, their wording and each line break
// are part of what a rule has to keep.
TEST_F(Validacoes, RegistroVazioListaCadaItemNaOrdemComCabecalhoEQuebras)
{
    // The call is wrapped in a function so that it runs inside the loop. Were the rules run while
    // the table was built, the shared message would hold only the last one's text.
    struct Caso { const char* nome; std::function<bool()> regra; QString esperado; };
    const Caso casos[] = {
        {"Veiculo", [] { return ValidaVeiculo(V, V, V, V, V, V, V, V, V, V, V, V, V, V); },
         Cab + "*Código de Identificação (id) do Veículo.\r*Código de Identificação (id) da Origem.\r"
               "*Bimestre de referência.\r*Situação do Veículo (Aquisição, Locação ou Cessão).\r"
               "*Número do Processo de Origem.\r*Código de Identificação (id) da Espécie do Veículo.\r"
               "*Código de Identificação (id) do Tipo do Veículo.\r"
               "*Código de Identificação (id) da Marca/Modelo do Veículo.\r*Ano da Fabricação do Veículo.\r"
               "*Placa do Veículo.\r*Renavam do Veículo.\r*Código de Identificação (id) do Combustível do Veículo.\r"
               "*Capacidade do Tanque do Veículo.\r*Código de Identificação (id) da Categoria do Veículo.\r"},
        {"Aquisicao", [] { return ValidaAquisicao(V, V, V, V, V, V, V); },
         Cab + "*Código de Identificação (id) da Aquisição.\r*Bimestre de referência.\r*Número do Processo de Origem.\r"
               "*Número do CNPJ ou CPF.\r*Nome do Contratado.\r*Data do Contrato de Aquisição.\r"
               "*Valor do Contrato de Aquisição.\r"},
        {"Locacao", [] { return ValidaLocacao(V, V, V, V, V, V, V, V, V); },
         Cab + "*Código de Identificação (id) da Locação.\r*Bimestre de referência.\r*Número do Processo de Origem.\r"
               "*Número do CNPJ ou CPF.\r*Nome do Locatário.\r*Data do Contrato de Locação.\r"
               "*Data do Início da Locação.\r*Data do Término da Locação.\r*Valor do Contrato de Locação.\r"},
        {"Cessao", [] { return ValidaCessao(V, V, V, V, V, V, V); },
         Cab + "*Código de Identificação (id) da Cessão.\r*Bimestre de referência.\r*Número do Processo de Origem.\r"
               "*CPF/CNPJ do Cedente.\r*Nome do Cedente.\r*Data do Início da Cessão.\r*Data do Término da Cessão.\r"},
        {"Empenho", [] { return ValidaEmpenho(V, V, V, V, V, V, V, V, V, V); },
         "*Número do Empenho.\r*Número do Processo.\r*Tipo do Empenho.\r*Elemento de Despesa.\r"
         "*Fonte dos Recursos.\r*Tipo do Documento*Número do Documento*Nomer do Credor*Data do Empenho"
         "*Valor do Empenho"},
        {"Pagamento", [] { return ValidaPagamento(V, V, V, V, V, V, V, V, V, V); },
         "*Número do Empenho.\r*Número da Ordem Bancária.\r*Data de Pagamento.\r*Valor do Pagamento.\r"
         "*Conta Corrente"},
        {"AnulacaoEmpenho", [] { return ValidaAnulacaoEmpenho(V, V, V, V); },
         "*Número do Empenho.\r*Nota da Anulação.\r*Valor Anulado.\r*Data de Anulações.\r"},
        {"AnulacaoPagamento", [] { return ValidaAnulacaoPagamento(V, V, V, V); },
         "*Número da Ordem Bancária.\r*Nota da Anulação.\r*Valor Anulado.\r*Data de Anulação"},
        {"Convenio", [] { return ValidaConvenio(V, V, V, V, V, V, V, V); },
         Cab + "*Número do Processo.\r*CNPJ do Recebedor.\r*Nome do Recebedor.\r*Objeto da Formalização.\r"
               "*Fonte de Recursos 01.\r*Valor da Fonte 01.\r*Data de Início da Vigência.\r"
               "*Data de Término da Vigência.\r"},
        {"Aditivo", [] { return ValidaAditivo(V, V, V, V, V); },
         Cab + "*Número do Termo.\r*Objetivo do Aditivo.\r*Valor do Aditivo.\r*Início da Vigência.\r"
               "*Término da Vigência.\r"},
        {"Execucao", [] { return ValidaExecucao(V, V); },
         Cab + "*Data de Entrega dos Recursos.\r*Valor Executado.\r"},
        {"Concessao", [] { return ValidaConcessao(V, V, V, V, V, V, V, V, V); },
         Cab + "*Número do Processo.\r*Órgão/Unidade Beneficiada.\r*Solicitação.\r*Fundamento Legal.\r"
               "*Nome do Suprido.\r*CPF do Suprido.\r*Data de Concessão.\r*Número do Empenho.\r"
               "*Valor do Suprimento.\r"},
        {"Prestacao", [] { return ValidaPrestacao(V, V, V, V); },
         Cab + "*Data de Entrega dos Recursos.\r*Prazo de Aplicação.\r*Valor Aplicado.\r"},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(c.regra()) << c.nome;
        EXPECT_EQ(msg(), c.esperado) << c.nome;
    }
    // The rules report through the message alone; showing it is left to whoever called them.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Validacoes, RegistroCorretoDaVerdadeiroEApagaAMensagemAnterior)
{
    // Day/month/year, and a number with a point for thousands and a comma for decimals, so n
    // stands for 1234.56.
    const QString d = "05/03/2012", n = "1.234,56";
    // Planted so that the first rule has to empty the message itself. A rule that only added
    // failures would return true and still leave this text behind.
    estado().MensagemValidacao = "resto de outra chamada";
    struct Caso { const char* nome; std::function<bool()> regra; };
    // The table also fixes what the rules let through. ValidaPagamento takes ten fields but
    // accepts blanks in the fourth to seventh and the ninth, matching the five items it lists for
    // an empty record. ValidaAquisicao and ValidaLocacao accept abc as the contract value, and
    // ValidaAnulacaoEmpenho accepts letters as the amount. ValidaPrestacao takes any text in its
    // last field. Tightening one of these checks breaks this test.
    const Caso casos[] = {
        {"Veiculo", [&] { return ValidaVeiculo("7", "00", "201202", "1", "p", "1", "2", "3", "2010", "ABC1234", "99", "1", "50", "-1"); }},
        {"Aquisicao", [&] { return ValidaAquisicao("1", "201202", "p", "qualquer", "Nome", d, "abc"); }},
        {"Locacao", [&] { return ValidaLocacao("1", "201202", "p", "x", "Nome", d, d, "31/12/2012", "abc"); }},
        {"Cessao", [&] { return ValidaCessao("1", "201202", "p", "x", "Nome", d, d); }},
        {"Empenho", [&] { return ValidaEmpenho("1", "p", "O", "339030", "01", "1", "123", "Credor", d, n); }},
        {"Pagamento", [&] { return ValidaPagamento("1", "OB1", d, "", "", "", "", n, "", "3"); }},
        {"AnulacaoEmpenho", [&] { return ValidaAnulacaoEmpenho("1", "N1", "letras", d); }},
        {"AnulacaoPagamento", [&] { return ValidaAnulacaoPagamento("OB1", "N1", "-10", d); }},
        {"Convenio", [&] { return ValidaConvenio("p", "11222333000181", "Nome", "Obj", "01", n, d, d); }},
        {"Aditivo", [&] { return ValidaAditivo("1", "Obj", n, d, d); }},
        {"Execucao", [&] { return ValidaExecucao(d, n); }},
        {"Concessao", [&] { return ValidaConcessao("p", "Unid", "Sol", "Lei", "Nome", "52998224725", d, "1", n); }},
        {"Prestacao", [&] { return ValidaPrestacao(d, "30", n, "qualquer coisa"); }},
    };
    for (const auto& c : casos) {
        // The message is printed on failure because it names the field that the rule turned down.
        EXPECT_TRUE(c.regra()) << c.nome << ": " << msg().toStdString();
        EXPECT_EQ(msg(), QString()) << c.nome;
    }
}

// In most calls the other fields are valid, so the message shows just the field being probed.
TEST_F(Validacoes, TestesDeIdNumeroDataEDocumentos)
{
    const QString d = "05/03/2012";
    // Ids: 0 (also with blanks) and letters fail; 00, 7 and -1 pass.
    for (const QString id : {"0", " 0 ", "abc", "   "}) {
        EXPECT_FALSE(ValidaAquisicao(id, "201202", "p", "x", "Nome", d, "1")) << id.toStdString();
        EXPECT_EQ(msg(), Cab + "*Código de Identificação (id) da Aquisição.\r");
    }
    // "00" passes although its value is zero: what is refused is the text 0, with or without
    // blanks around it. ValidaVeiculo depends on this, as the correct record above has 00 for its
    // origin.
    for (const QString id : {"00", "7", "-1"}) EXPECT_TRUE(ValidaAquisicao(id, "201202", "p", "x", "Nome", d, "1"));

    // The number and both dates are good, so only the two empty fields are listed.
    EXPECT_FALSE(ValidaAditivo("", "", "10", d, d));
    EXPECT_EQ(msg(), Cab + "*Número do Termo.\r*Objetivo do Aditivo.\r");
    // No month has a day 32 and x is not a number. Both items appear, so the first failure doesn't
    // stop the rule.
    EXPECT_FALSE(ValidaExecucao("32/01/2012", "x"));
    EXPECT_EQ(msg(), Cab + "*Data de Entrega dos Recursos.\r*Valor Executado.\r");

    // Masked CNPJ and a CPF with a blank around it are refused.
    EXPECT_FALSE(ValidaConvenio("p", "11.222.333/0001-81", "N", "O", "01", "1", d, d));
    EXPECT_EQ(msg(), Cab + "*CNPJ do Recebedor.\r");
    // Blanks around the CNPJ are tolerated here, while one trailing blank after the CPF below is
    // refused. The two rules treat blanks differently, so moving them to one shared trimming step
    // would break one of these lines.
    EXPECT_TRUE(ValidaConvenio("p", " 11222333000181 ", "N", "O", "01", "1", d, d));
    EXPECT_FALSE(ValidaConcessao("p", "U", "S", "L", "N", "52998224725 ", d, "1", "1"));
    EXPECT_EQ(msg(), Cab + "*CPF do Suprido.\r");
    // The same word passes as the amount in ValidaAnulacaoEmpenho, but this rule wants a number. A
    // negative one will do: -10 is accepted in the table of correct records.
    EXPECT_FALSE(ValidaAnulacaoPagamento("OB", "N", "letras", d));
    EXPECT_EQ(msg(), QStringLiteral("*Valor Anulado.\r"));
}

// Three blanks have to behave like an empty field in text, number and date checks alike.
TEST_F(Validacoes, CamposSoDeEspacosSaoVaziosNaoNumericosENaoDatas)
{
    const QString e = "   ";
    EXPECT_FALSE(ValidaExecucao(e, e));
    EXPECT_EQ(msg(), Cab + "*Data de Entrega dos Recursos.\r*Valor Executado.\r");
    // Gives the same ten items as the fully empty record in the first test.
    EXPECT_FALSE(ValidaEmpenho(e, e, e, e, e, e, e, e, e, e));
    EXPECT_EQ(msg(), QStringLiteral("*Número do Empenho.\r*Número do Processo.\r*Tipo do Empenho.\r"
                                    "*Elemento de Despesa.\r*Fonte dos Recursos.\r*Tipo do Documento"
                                    "*Número do Documento*Nomer do Credor*Data do Empenho*Valor do Empenho"));
    // Only the failing items are listed, in the order of the tests, and the rule runs them all.
    EXPECT_FALSE(ValidaPagamento("1", e, "05/03/2012", "", "", "", "", "x", "", ""));
    // The first and third fields are good, so the list goes from the second (blank) to the eighth
    // (x, not a number) and the tenth (empty).
    EXPECT_EQ(msg(), QStringLiteral("*Número da Ordem Bancária.\r*Valor do Pagamento.\r*Conta Corrente"));
    EXPECT_FALSE(ValidaCessao("1", "201202", "p", e, "Nome", "05/03/2012", "31/02/2012"));
    // 31/02/2012 has the shape of a date but no such day exists, so dates are checked against the
    // calendar. The good start date between the two failures is left out of the list.
    EXPECT_EQ(msg(), Cab + "*CPF/CNPJ do Cedente.\r*Data do Término da Cessão.\r");
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
