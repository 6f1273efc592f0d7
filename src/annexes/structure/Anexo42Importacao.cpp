// "&Importar do Bimestre Anterior" of frmAnexo42: the previous bimester's management units,
// budget units and managers become the open bimester's, under new keys, each child relinked to
// the copied parent by institutional code. The replacement of what the open bimester held and
// the whole copy are one transaction: a failure halfway leaves the bimester as it was.
#include "frmAnexo42.h"

#include "annexes/comum/ImportacaoDoAnterior.h"
#include "core/Bimestres.h"
#include "core/Mensagens.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QStringList>
#include <stdexcept>

namespace {
using Filho = comum::CopiaDeBimestre::Filho;

// A table of the structure: keys of 16 bits; the budget units' and managers' counted once the
// open bimester's rows went, so they may take the keys of the rows just deleted.
Filho daEstrutura(const char* tabela, const char* chave, const char* colunaPai, const char* codigoDoPai,
                  const char* codigo, const QStringList& colunas)
{
    Filho f{QString::fromLatin1(tabela), QString::fromLatin1(colunaPai), colunas, QString::fromLatin1(chave),
            QStringLiteral("BimReferencia")};
    f.ligacao = {QString::fromLatin1(codigoDoPai), QString::fromLatin1(codigo)};
    f.soDaOrigem = true;
    f.numeracao = comum::Numeracao::DepoisDaRemocao;
    f.chave16Bits = true;
    return f;
}
}  // namespace

void frmAnexo42::ImportaBimestreAnterior()
{
    static const QStringList pessoa = {"CPF", "Nome", "DataInicio", "DataFim", "Cargo", "Funcao", "Logradouro", "Bairro",
                                       "Numero", "CEP", "Cidade", "UF", "Complemento"};
    comum::ImportacaoDoAnterior importacao{
        {QStringLiteral("tabAnexo42UnidadeGestora"),
         {"CodInstitucional", "UnidadeGestora", "Personalidade", "Situacao", "Administracao", "Norma", "DataNorma", "Complemento",
          "CEP", "Numero", "Bairro", "Logradouro", "Cidade", "UF", "CNPJ", "IdNatureza"},
         QStringLiteral("IdUnidadeGestora")}};
    auto& unidades = importacao.copia;
    unidades.origem = comum::Origem::Anterior;
    unidades.chave16Bits = true;
    // A budget unit takes the key and the code of the management unit of its code.
    Filho orcamentarias = daEstrutura("tabAnexo42UnidadeOrcamentaria", "IdUnidadeOrcamentaria", "IdUnidadeGestora",
                                      "CodInstitucional", "CodInstitucionalUG",
                                      {"CodInstitucional", "UnidadeOrcamentaria", "Situacao", "Norma", "DataNorma", "Complemento",
                                       "CEP", "Numero", "Bairro", "Logradouro", "Cidade", "UF", "CNPJ"});
    orcamentarias.doPai = {{QStringLiteral("CodInstitucionalUG"), QStringLiteral("CodInstitucional")}};
    // Managers of management units, then of budget units: each kind found through its own code.
    orcamentarias.filhos = {daEstrutura("tabAnexo42ResponsavelGestor", "IdResponsavelGestor", "IdUnidadeOrcamentaria",
                                        "CodInstitucional", "CodInstitucionalUO", pessoa + QStringList{"CodInstitucionalUO"})};
    unidades.filhos = {orcamentarias,
                       daEstrutura("tabAnexo42ResponsavelGestor", "IdResponsavelGestor", "IdUnidadeGestora", "CodInstitucional",
                                   "CodInstitucionalUG", pessoa + QStringList{"CodInstitucionalUG"})};
    importacao.recarrega = [this] {
        GridAnexo->setItemCount(0);
        PreenchegridAnexo();
    };
    // A bimester that is none has no previous one: that is a failure, not an empty source.
    if (BimestreAnterior(contexto().BimReferencia).isEmpty()) {
        MensagemErro(QStringLiteral("Erro ao tentar Importar Dados."), std::runtime_error("bimestre de referência inválido"));
        return;
    }
    comum::ImportaDoBimestreAnterior(contexto(), importacao, GridAnexo->itemCount());
}
