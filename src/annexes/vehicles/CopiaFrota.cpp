#include "CopiaFrota.h"

#include "annexes/comum/CopiaBimestre.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"

namespace frota {

void CopiaProcessosBimAnterior(const ContextoOrgao& contexto, const DefinicaoProcesso& def)
{
    plataforma::ui::Ampulheta ampulheta;
    const auto& banco = contexto.BancoOrgao;
    // Every column after the key and the bimester, as it is; the vehicles of the kind's
    // situation that the source process held in its own bimester, under the new process key.
    comum::CopiaDeBimestre copia{def.tabela, def.colunasTabela.mid(2), def.chave};
    copia.origem = comum::Origem::Anterior;
    comum::CopiaDeBimestre::Filho veiculos{QStringLiteral("tabAnexo28Veiculo"), ColunasVeiculo[1], ColunasVeiculo.mid(3),
                                           ColunasVeiculo[0], ColunasVeiculo[2]};
    veiculos.soDaOrigem = true;
    veiculos.filtros = {{QStringLiteral("situacao"), qint64(def.situacao)}};
    veiculos.aoFalharLeitura = [](const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Localizar Dados das Aquisições do Bimestre Anteriror"), ex);
    };
    copia.filhos = {veiculos};
    try {
        const QString origem = comum::BimestreDeOrigem(banco, copia, contexto.BimReferencia);
        if (!origem.isEmpty())
            comum::CopiaLinhasDoBimestre(banco, copia, origem, contexto.BimReferencia, comum::ModoDaCopia::Acrescenta);
    } catch (const std::exception& ex) {
        MensagemErro(def.erroCopia, ex);
    }
}

}  // namespace frota
