/*
 * Checks the field texts of a record against a list of rules and gathers the labels of those that
 * fail. The public functions only build a list of value, test and label and hand it to valida,
 * which puts the items to falha in list order. The outcome travels two ways: the return value says
 * whether the record passed, and MensagemValidacao in the shared working state holds the text of
 * the problems. Each run overwrites that text, so a caller has to use it before the next
 * validation starts.
 */
#include "Validacoes.h"

#include "Conversoes.h"
#include "CpfCnpj.h"
#include "EstadoTrabalho.h"
#include "Mensagens.h"

#include <initializer_list>

namespace {
// The values name how a field fails, not how it passes, so a true answer from falha means that the
// label belongs in the message.
enum class Teste { Vazio, NaoNumerico, NaoId, NaoData, CnpjInvalido, CpfInvalido };

// One rule of a list. valor is a reference to the caller's argument, so an item is usable only
// while that argument lives; the lists below are temporaries consumed within the call to valida.
struct Item {
    const QString& valor;
    Teste teste;
    const char* rotulo;  // UTF-8
    bool quebra = true;   // a carriage return follows the item
};

// Tells whether v breaks rule t. A text made only of blanks counts as empty. The numeric, date and
// CPF helpers receive the text as it was typed, while the CNPJ helper receives it trimmed.
bool falha(const QString& v, Teste t)
{
    switch (t) {
    case Teste::Vazio: return v.trimmed().isEmpty();
    case Teste::NaoNumerico: return !EhNumerico(v);
    // An id must be numeric and must not be zero. The zero test compares trimmed text, so "0"
    // fails even though it is a number, and "10" is left to EhNumerico alone.
    case Teste::NaoId: return !EhNumerico(v) || v.trimmed() == u"0";
    // Only the presence of a result matters here; the date that was read is discarded.
    case Teste::NaoData: return !LeDataDigitada(v).has_value();
    // ValidaCNPJ answers with a text, empty meaning refusal, while ValidaCPF answers with a yes or
    // no, hence the two different forms.
    case Teste::CnpjInvalido: return ValidaCNPJ(v.trimmed()).isEmpty();
    case Teste::CpfInvalido: return !ValidaCPF(v);
    }
    // Reached only by a value outside the enumeration. It counts as a failure, so an unknown test
    // cannot let a record pass.
    return true;
}

// Goes through the whole list instead of stopping at the first failure, so one message covers all
// the problems of the record. cabecalho decides whether the message opens with the "Por favor"
// line, and textoErro is shown only when an exception interrupts the checks. An empty list would
// pass, since nothing would be added.
bool valida(std::initializer_list<Item> itens, bool cabecalho, const char* textoErro)
{
    // A reference, not a copy: the appends below write straight into the working state, which is
    // where the caller finds the text.
    QString& mensagem = estado().MensagemValidacao;
    // Without this, labels left by an earlier record would make the isEmpty test below refuse a
    // record that has no problem.
    mensagem.clear();
    try {
        for (const Item& i : itens) {
            if (!falha(i.valor, i.teste)) continue;
            mensagem += QString::fromUtf8(i.rotulo);
            if (i.quebra) mensagem += u'\r';
        }
    } catch (const std::exception& e) {
        // A check that could not finish counts as a refusal. Labels gathered before the exception
        // stay in the working state, without the opening line.
        MensagemErro(QString::fromUtf8(textoErro), e);
        return false;
    }
    // This test has to come before the opening line is added, because that line alone would make
    // the message non-empty.
    if (mensagem.isEmpty()) return true;
    // The opening line goes in last, once something is known to have failed. If ValidaExecucao
    // gets an unreadable date and a numeric amount, the result is this line, a carriage return,
    // "*Data de Entrega dos Recursos." and a final carriage return.
    if (cabecalho) mensagem = QStringLiteral("Por favor, Informe corretamente: ") + u'\r' + mensagem;
    return false;
}
}  // namespace

// Fields tested with NaoId refuse zero as well as text that is not a number. The tank capacity
// shares that test, so a capacity of "0" is refused too. The year, plate and Renavam only have to
// be filled in.
bool ValidaVeiculo(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                   const QString& a6, const QString& a7, const QString& a8, const QString& a9, const QString& a10,
                   const QString& a11, const QString& a12, const QString& a13, const QString& a14)
{
    return valida({{a1, Teste::NaoId, "*Código de Identificação (id) do Veículo."},
                   {a2, Teste::NaoId, "*Código de Identificação (id) da Origem."},
                   {a3, Teste::Vazio, "*Bimestre de referência."},
                   {a4, Teste::NaoId, "*Situação do Veículo (Aquisição, Locação ou Cessão)."},
                   {a5, Teste::Vazio, "*Número do Processo de Origem."},
                   {a6, Teste::NaoId, "*Código de Identificação (id) da Espécie do Veículo."},
                   {a7, Teste::NaoId, "*Código de Identificação (id) do Tipo do Veículo."},
                   {a8, Teste::NaoId, "*Código de Identificação (id) da Marca/Modelo do Veículo."},
                   {a9, Teste::Vazio, "*Ano da Fabricação do Veículo."},
                   {a10, Teste::Vazio, "*Placa do Veículo."},
                   {a11, Teste::Vazio, "*Renavam do Veículo."},
                   {a12, Teste::NaoId, "*Código de Identificação (id) do Combustível do Veículo."},
                   {a13, Teste::NaoId, "*Capacidade do Tanque do Veículo."},
                   {a14, Teste::NaoId, "*Código de Identificação (id) da Categoria do Veículo."}},
                  true, "Erro ao tentar validar dados do Anexo 28 - Veículos.");
}

// The document number and the contract value only have to be filled in; the date is the one field
// here whose content is interpreted.
bool ValidaAquisicao(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                     const QString& a6, const QString& a7)
{
    return valida({{a1, Teste::NaoId, "*Código de Identificação (id) da Aquisição."},
                   {a2, Teste::Vazio, "*Bimestre de referência."},
                   {a3, Teste::Vazio, "*Número do Processo de Origem."},
                   {a4, Teste::Vazio, "*Número do CNPJ ou CPF."},
                   {a5, Teste::Vazio, "*Nome do Contratado."},
                   {a6, Teste::NaoData, "*Data do Contrato de Aquisição."},
                   {a7, Teste::Vazio, "*Valor do Contrato de Aquisição."}},
                  true, "Erro ao tentar validar dados do Anexo 28 - Aquisição.");
}

// The three dates are tested one by one, so a single message can carry up to three date labels.
bool ValidaLocacao(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                   const QString& a6, const QString& a7, const QString& a8, const QString& a9)
{
    return valida({{a1, Teste::NaoId, "*Código de Identificação (id) da Locação."},
                   {a2, Teste::Vazio, "*Bimestre de referência."},
                   {a3, Teste::Vazio, "*Número do Processo de Origem."},
                   {a4, Teste::Vazio, "*Número do CNPJ ou CPF."},
                   {a5, Teste::Vazio, "*Nome do Locatário."},
                   {a6, Teste::NaoData, "*Data do Contrato de Locação."},
                   {a7, Teste::NaoData, "*Data do Início da Locação."},
                   {a8, Teste::NaoData, "*Data do Término da Locação."},
                   {a9, Teste::Vazio, "*Valor do Contrato de Locação."}},
                  true, "Erro ao tentar validar dados do Anexo 28 - Locação.");
}

// The grantor's document is tested only for presence, which lets the one field hold either a CPF
// or a CNPJ.
bool ValidaCessao(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                  const QString& a6, const QString& a7)
{
    return valida({{a1, Teste::NaoId, "*Código de Identificação (id) da Cessão."},
                   {a2, Teste::Vazio, "*Bimestre de referência."},
                   {a3, Teste::Vazio, "*Número do Processo de Origem."},
                   {a4, Teste::Vazio, "*CPF/CNPJ do Cedente."},
                   {a5, Teste::Vazio, "*Nome do Cedente."},
                   {a6, Teste::NaoData, "*Data do Início da Cessão."},
                   {a7, Teste::NaoData, "*Data do Término da Cessão."}},
                  true, "Erro ao tentar validar dados do Anexo 28 - Cessão.");
}

// With cabecalho false, the message begins directly with the first failing label.
bool ValidaEmpenho(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                   const QString& a6, const QString& a7, const QString& a8, const QString& a9, const QString& a10)
{
    return valida({{a1, Teste::Vazio, "*Número do Empenho."},
                   {a2, Teste::Vazio, "*Número do Processo."},
                   {a3, Teste::Vazio, "*Tipo do Empenho."},
                   {a4, Teste::Vazio, "*Elemento de Despesa."},
                   {a5, Teste::Vazio, "*Fonte dos Recursos."},
                   {a6, Teste::Vazio, "*Tipo do Documento", false},
                   {a7, Teste::Vazio, "*Número do Documento", false},
                   {a8, Teste::Vazio, "*Nomer do Credor", false},
                   {a9, Teste::NaoData, "*Data do Empenho", false},
                   {a10, Teste::NaoNumerico, "*Valor do Empenho", false}},
                  false, "Erro Ao Tentar validar dados do Anexo 14 - Empenhos");
}

// The unnamed parameters have no rule, so their content cannot stop a payment. The named ones keep
// the number of their position, which is why a8 follows a3.
bool ValidaPagamento(const QString& a1, const QString& a2, const QString& a3, const QString&, const QString&,
                     const QString&, const QString&, const QString& a8, const QString&, const QString& a10)
{
    return valida({{a1, Teste::Vazio, "*Número do Empenho."},
                   {a2, Teste::Vazio, "*Número da Ordem Bancária."},
                   {a3, Teste::NaoData, "*Data de Pagamento."},
                   {a8, Teste::NaoNumerico, "*Valor do Pagamento."},
                   {a10, Teste::Vazio, "*Conta Corrente", false}},
                  false, "Erro Ao tentar validar dados do Anexo 14 - Pagamentos");
}

// The cancelled amount only has to be filled in here, while ValidaAnulacaoPagamento requires it to
// be numeric.
bool ValidaAnulacaoEmpenho(const QString& a1, const QString& a2, const QString& a3, const QString& a4)
{
    return valida({{a1, Teste::Vazio, "*Número do Empenho."},
                   {a2, Teste::Vazio, "*Nota da Anulação."},
                   {a3, Teste::Vazio, "*Valor Anulado."},
                   {a4, Teste::NaoData, "*Data de Anulações."}},
                  false, "Erro ao tentar validar dados do Anexo 14 - Anulações de Empenhos");
}

bool ValidaAnulacaoPagamento(const QString& a1, const QString& a2, const QString& a3, const QString& a4)
{
    return valida({{a1, Teste::Vazio, "*Número da Ordem Bancária."},
                   {a2, Teste::Vazio, "*Nota da Anulação."},
                   {a3, Teste::NaoNumerico, "*Valor Anulado."},
                   {a4, Teste::NaoData, "*Data de Anulação", false}},
                  false, "Erro ao tentar validar dados do Anexo 14 - Anulações de Pagamentos");
}

// The recipient's CNPJ goes through ValidaCNPJ instead of a mere presence test.
bool ValidaConvenio(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                    const QString& a6, const QString& a7, const QString& a8)
{
    return valida({{a1, Teste::Vazio, "*Número do Processo."},
                   {a2, Teste::CnpjInvalido, "*CNPJ do Recebedor."},
                   {a3, Teste::Vazio, "*Nome do Recebedor."},
                   {a4, Teste::Vazio, "*Objeto da Formalização."},
                   {a5, Teste::Vazio, "*Fonte de Recursos 01."},
                   {a6, Teste::NaoNumerico, "*Valor da Fonte 01."},
                   {a7, Teste::NaoData, "*Data de Início da Vigência."},
                   {a8, Teste::NaoData, "*Data de Término da Vigência."}},
                  true, "Erro ao tentar validar dados do Anexo 21 - Convênios");
}

// Failures are listed in field order: a bad a3 and a bad a5 give the amount label and then the end
// date label.
bool ValidaAditivo(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5)
{
    return valida({{a1, Teste::Vazio, "*Número do Termo."},
                   {a2, Teste::Vazio, "*Objetivo do Aditivo."},
                   {a3, Teste::NaoNumerico, "*Valor do Aditivo."},
                   {a4, Teste::NaoData, "*Início da Vigência."},
                   {a5, Teste::NaoData, "*Término da Vigência."}},
                  true, "Erro ao tentar validar dados do Anexo 21 - Termos Aditivos");
}

bool ValidaExecucao(const QString& a1, const QString& a2)
{
    return valida({{a1, Teste::NaoData, "*Data de Entrega dos Recursos."},
                   {a2, Teste::NaoNumerico, "*Valor Executado."}},
                  true, "Erro ao tentar validar dados do Anexo 21 - Execução");
}

// The CPF goes through ValidaCPF exactly as typed, unlike the CNPJ in ValidaConvenio, which is
// trimmed first.
bool ValidaConcessao(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                     const QString& a6, const QString& a7, const QString& a8, const QString& a9)
{
    return valida({{a1, Teste::Vazio, "*Número do Processo."},
                   {a2, Teste::Vazio, "*Órgão/Unidade Beneficiada."},
                   {a3, Teste::Vazio, "*Solicitação."},
                   {a4, Teste::Vazio, "*Fundamento Legal."},
                   {a5, Teste::Vazio, "*Nome do Suprido."},
                   {a6, Teste::CpfInvalido, "*CPF do Suprido."},
                   {a7, Teste::NaoData, "*Data de Concessão."},
                   {a8, Teste::Vazio, "*Número do Empenho."},
                   {a9, Teste::NaoNumerico, "*Valor do Suprimento."}},
                  true, "Erro Validando dados do Anexo 25 - Concessão");
}

// The term is tested as a number, not as a date. The unnamed last parameter has no rule and does
// not affect the result.
bool ValidaPrestacao(const QString& a1, const QString& a2, const QString& a3, const QString&)
{
    return valida({{a1, Teste::NaoData, "*Data de Entrega dos Recursos."},
                   {a2, Teste::NaoNumerico, "*Prazo de Aplicação."},
                   {a3, Teste::NaoNumerico, "*Valor Aplicado."}},
                  true, "Erro Validando dados do Anexo 25 - Prestação");
}
