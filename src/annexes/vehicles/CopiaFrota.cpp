#include "CopiaFrota.h"

#include "annexes/comum/CopiaBimestre.h"
#include "core/Bimestres.h"
#include "core/Combos.h"
#include "core/Mensagens.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"

#include <stdexcept>

namespace frota {

using plataforma::db::Banco;
using plataforma::db::Recordset;
using plataforma::db::Valor;

namespace {
// A failure whose box is already on screen: the copy's own box follows it.
struct BuscaFalhou : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Recordset veiculosDaOrigem(const Banco& banco, const Valor& origem, const QString& bimestre, int situacao)
{
    try {
        return banco.consulta(QStringLiteral("SELECT %1 FROM tabAnexo28Veiculo WHERE idOrigem = ? AND BimReferencia = ? "
                                             "AND situacao = ? ORDER BY IdVeiculo")
                                  .arg(ColunasVeiculo.join(QStringLiteral(", "))),
                              {origem, bimestre, qint64(situacao)});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Localizar Dados das Aquisições do Bimestre Anteriror"), ex);
        throw BuscaFalhou(ex.what());
    }
}
}  // namespace

void CopiaProcessosBimAnterior(const ContextoOrgao& contexto, const DefinicaoProcesso& def)
{
    plataforma::ui::Ampulheta ampulheta;
    const Banco& banco = contexto.BancoOrgao;
    const QString origem = BimestreAnterior(contexto.BimReferencia);
    try {
        plataforma::db::Transacao t(banco);
        auto processos = banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? ORDER BY %3")
                                            .arg(def.colunasTabela.join(QStringLiteral(", ")), def.tabela, def.chave),
                                        {origem});
        const QString insereProcesso = comum::InsercaoComMarcas(def.tabela, def.colunasTabela);
        const QString insereVeiculo = comum::InsercaoComMarcas(QStringLiteral("tabAnexo28Veiculo"), ColunasVeiculo);
        for (; !processos.eof(); processos.proximo()) {
            const qint64 chave = ProximoCodigo(banco, def.tabela, def.chave);
            QList<Valor> valores{chave, contexto.BimReferencia};
            for (int c = 2; c < def.colunasTabela.size(); ++c) valores.append(processos.campo(c));
            banco.executa(insereProcesso, valores);

            auto veiculos = veiculosDaOrigem(banco, processos.campo(0), origem, def.situacao);
            for (; !veiculos.eof(); veiculos.proximo()) {
                QList<Valor> v{ProximoCodigo(banco, QStringLiteral("tabAnexo28Veiculo"), QStringLiteral("IdVeiculo")), chave,
                               contexto.BimReferencia};
                for (int c = 3; c < ColunasVeiculo.size(); ++c) v.append(veiculos.campo(c));
                banco.executa(insereVeiculo, v);
            }
        }
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(def.erroCopia, ex);
    }
}

}  // namespace frota
