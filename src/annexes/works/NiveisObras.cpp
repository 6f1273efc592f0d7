/*
 * Builds the column declarations of the works grid and of the contracted services grid. Three
 * small builders make the hidden columns both begin with: the row's own key, the parent's key and
 * the bimester. The suppliers received are moved into those columns without being called here, so
 * the declarations can be built before any key or bimester is known.
 */
#include "NiveisObras.h"

#include "core/Conversoes.h"
#include "core/CpfCnpj.h"

#include <QList>
#include <QVariant>
#include <utility>

namespace anexo23 {

namespace {
// The document as the table keeps it: a masked number loses its mask, anything else is kept
// as typed.
QVariant documentoSemMascara(const QVariant& celula, const CelulasLinha&) { return DesmascaraDocumento(TextoCampo(celula)); }
}  // namespace

// Both levels pass a numbering with `limite16` set, so the numbering rule is chosen by the caller
// and only the integer type and the hidden state are fixed here.
ColunaNivel ColunaDaChave(const QString& nome, const QString& titulo, int largura, int tamanho, NumeracaoChave numeracao)
{
    return ColunaNivel::interna(nome, titulo, largura).comTamanho(tamanho).como(MatrizLinhas::Campo::Inteiro).numerada(numeracao);
}

// The supplier is taken by value and moved into the column, which then owns it. Because the insert
// alone writes this cell, changing a row later cannot move it to whichever parent is current by
// then.
ColunaNivel ColunaDoPai(const QString& nome, const QString& titulo, int tamanho, Fornecedor chavePai)
{
    return ColunaNivel::interna(nome, titulo, 500)
        .comTamanho(tamanho)
        .como(MatrizLinhas::Campo::Inteiro)
        .fixo(std::move(chavePai))
        .soNaInclusao();
}

// Takes a heading but no column name, which is left to `ColunaNivel::bimestre`. "BimReferencia" in
// the works and "Bim Referencia" in the services are therefore headings, not names to match
// against the table.
ColunaNivel ColunaDoBimestre(const QString& titulo, int tamanho, Fornecedor bimestre)
{
    return ColunaNivel::bimestre(titulo, 500, std::move(bimestre)).comTamanho(tamanho);
}

// The city name comes from a join, so the list reads from `origem` while rows are stored in
// `tabela`. The three fixed columns are idObra, the bimester and Obra: a column put before Obra
// changes which ones stay in place, and `colunasFixas` must follow.
DeclaracaoNivel DeclaracaoObras(Fornecedor bimestre)
{
    using C = ColunaNivel;
    // A work whose city has no row is listed, its city blank.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo23Obras"),
                      .origem = QStringLiteral("tabAnexo23Obras o LEFT JOIN Cidades c ON c.IdCidade = o.idCidade"),
                      .alias = QStringLiteral("o"), .colunasFixas = 3};
    // The required cells are the row's whole check.
    const auto moeda = [](const char* nome, const char* titulo) {
        // The name is plain ASCII, but the heading may hold accents, as in "Orçamento Base", and
        // must be read as UTF-8. Read as Latin-1, each accented letter would show as two
        // characters.
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo), 2000);
    };
    // Only the first source and its value are required; the second and third pairs may stay blank.
    // The city is stored as idCidade, while Cidade is shown from the join and never stored. The
    // required check sits on the name, so it asks for a city the user can see, not just a code.
    d.colunas = {
        ColunaDaChave(QStringLiteral("idObra"), QStringLiteral("Código Obra"), 700, 10, {.limite16 = true}),
        ColunaDoBimestre(QStringLiteral("BimReferencia"), 6, std::move(bimestre)),
        C::texto(QStringLiteral("Obra"), QStringLiteral("Obra"), 3500, 150).comEstilo(QStringLiteral("Amarelo"))
            .obrigatoria(QStringLiteral("Digite o Nome da Obra.")),
        C::texto(QStringLiteral("Objetivo"), QStringLiteral("Objetivo"), 3000, 50),
        C::texto(QStringLiteral("Localizacao"), QStringLiteral("Localização"), 3000, 50)
            .obrigatoria(QStringLiteral("Digite a Localização.")),
        C::texto(QStringLiteral("Latitude"), QStringLiteral("Latitude"), 1500, 20).obrigatoria(QStringLiteral("Digite a Latitude.")),
        C::texto(QStringLiteral("Longitude"), QStringLiteral("Longitude"), 1500, 20).obrigatoria(QStringLiteral("Digite a Longitude.")),
        // Chosen through the city lookup only.
        C::texto(QStringLiteral("idCidade"), QStringLiteral("Cód Cidade"), 1500).como(MatrizLinhas::Campo::Qualquer).naoEditavel()
            .comBotao(),
        C::texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"), 2500).soExibicao().naoGuardada().exibe(QStringLiteral("c.Nome"))
            .obrigatoria(QStringLiteral("Selecione a Cidade")),
        C::texto(QStringLiteral("Fonte_1"), QStringLiteral("Fonte(1)"), 1500, 3).obrigatoria(QStringLiteral("Digite a Fonte(1).")),
        moeda("Valor_1", "Valor(1)").obrigatoria(QStringLiteral("Digite o Valor da Fonte(1).")),
        C::texto(QStringLiteral("Fonte_2"), QStringLiteral("Fonte(2)"), 1500, 3),
        moeda("Valor_2", "Valor(2)"),
        C::texto(QStringLiteral("Fonte_3"), QStringLiteral("Fonte(3)"), 1500, 3),
        moeda("Valor_3", "Valor(3)"),
        moeda("OrcamentoBase", "Orçamento Base"),
        C::texto(QStringLiteral("ProjetosExistentes"), QStringLiteral("Projetos Existentes"), 4000, 150),
        C::texto(QStringLiteral("Obs"), QStringLiteral("Observações"), 4000, 150),
        // Bound as text: a work whose mark was never chosen is changed like any other.
        C::lista(QStringLiteral("RDC"), QStringLiteral("RDC"), 1000,
                 {{QStringLiteral("1"), QStringLiteral("SIM")}, {QStringLiteral("0"), QStringLiteral("NÃO")}}),
    };
    return d;
}

// The four fixed columns are idServico, idObra, the bimester and Servico. Unlike the works, this
// level names no joined source: its columns all belong to its own table. `obra` supplies the
// parent key for the idObra column.
DeclaracaoNivel DeclaracaoServicos(Fornecedor bimestre, Fornecedor obra)
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    // The hidden columns and the service stay in place when the grid scrolls sideways.
    DeclaracaoNivel d{.nome = QStringLiteral("GridServicos"), .tabela = QStringLiteral("tabAnexo23Contratadas"), .colunasFixas = 4};
    // Local shorthand for `C::texto`, with the last two arguments being the column's width on
    // screen and the longest text it takes.
    const auto texto = [](const char* nome, const char* titulo, int largura, int tamanho) {
        return C::texto(QString::fromLatin1(nome), QString::fromUtf8(titulo), largura, tamanho);
    };
    const auto moeda = [](const char* nome, const char* titulo) {
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo), 2000);
    };
    // CNPJ/CPF takes 18 characters because a masked CNPJ has that length: 12.345.678/0001-95 is 18
    // characters as typed and 14 digits once `documentoSemMascara` has removed the mask.
    // Shortening the column to 14 would cut off masked input.
    d.colunas = {
        ColunaDaChave(QStringLiteral("idServico"), QStringLiteral("idServico"), 500, 10, {.limite16 = true}),
        ColunaDoPai(QStringLiteral("idObra"), QStringLiteral("IdObra"), 10, std::move(obra)),
        ColunaDoBimestre(QStringLiteral("Bim Referencia"), 6, std::move(bimestre)),
        texto("Servico", "Serviço", 4000, 150).comEstilo(QStringLiteral("Amarelo")).obrigatoria(QStringLiteral("Digite Serviço.")),
        texto("ProcessoLicitacao", "Nº Processo Licitação", 2000, 30).comBotao(),
        texto("Empresa", "Contratada", 2000, 50).obrigatoria(QStringLiteral("Digite a Empresa Contratada.")),
        texto("CNPJ", "CNPJ/CPF", 2000, 18).soNumeros().com(documentoSemMascara).obrigatoria(QStringLiteral("Digite o CNPJ/CPF.")),
        texto("NContrato", "Nº Contrato", 2000, 20),
        moeda("ValorContrato", "Valor Contrato"),
        moeda("ExecutadoExercicio", "Valor Executado"),
        moeda("AExecutar", "Valor a Executar"),
        C::data(QStringLiteral("InicioContrato"), QStringLiteral("Início Contrato"), 2000).com(dataOuNulo),
        C::data(QStringLiteral("FimContrato"), QStringLiteral("Fim Contrato"), 2000).com(dataOuNulo),
        texto("ART", "ART", 2000, 50),
        moeda("ISS", "ISS"),
        texto("CMA", "CMA", 2000, 10).soNumeros(),
        moeda("INSS", "INSS"),
        texto("FiscalContrato", "Fiscal Contrato", 4000, 255),
    };
    return d;
}

}  // namespace anexo23
