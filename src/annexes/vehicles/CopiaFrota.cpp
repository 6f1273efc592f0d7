#include "CopiaFrota.h"

#include "annexes/comum/CopiaBimestre.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

namespace frota {

namespace {
// "1 aquisição", "2 locações", "nenhum veículo", "3 veículos".
QString quantos(qint64 n, const char* um, const char* varios, const char* nenhum = nullptr)
{
    if (n == 0 && nenhum) return QString::fromUtf8(nenhum);
    return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? um : varios);
}

qint64 conta(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores)
{
    return banco.consulta(sql, valores).campo(0).paraInteiro();
}

// A bimester that already holds processes of the kind would get the copies beside them: the
// user is told how many it holds, with their vehicles, and says whether to go on.
bool confirmaAcrescimo(const ContextoOrgao& contexto, const DefinicaoProcesso& def)
{
    const auto& banco = contexto.BancoOrgao;
    const qint64 processos = conta(banco, QStringLiteral("SELECT count(*) FROM %1 WHERE BimReferencia = ?").arg(def.tabela()),
                                   {contexto.BimReferencia});
    if (processos == 0) return true;
    const qint64 veiculos =
        conta(banco, QStringLiteral("SELECT count(*) FROM tabAnexo28Veiculo WHERE bimReferencia = ? AND situacao = ?"),
              {contexto.BimReferencia, qint64(def.situacao)});
    const char* um = def.situacao == Aquisicao ? "aquisição" : def.situacao == Locacao ? "locação" : "cessão";
    const char* varios = def.situacao == Aquisicao ? "aquisições" : def.situacao == Locacao ? "locações" : "cessões";
    const QString texto = QStringLiteral("Este bimestre já tem %1 e %2.\rAs %3 do Bimestre Anterior serão adicionadas.\r"
                                         "Deseja Continuar ?")
                              .arg(quantos(processos, um, varios), quantos(veiculos, "veículo", "veículos", "nenhum veículo"),
                                   QString::fromUtf8(varios));
    return plataforma::servicos().dialogos().pergunta(texto, QStringLiteral("Atenção"));
}
}  // namespace

void CopiaProcessosBimAnterior(const ContextoOrgao& contexto, const DefinicaoProcesso& def)
{
    const auto& banco = contexto.BancoOrgao;
    // Every column after the key and the bimester, as it is; the vehicles of the kind's
    // situation that the source process held in its own bimester, under the new process key.
    comum::CopiaDeBimestre copia{def.tabela(), def.declaracao.colunasGuardadas().mid(2), def.chave()};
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
        if (origem.isEmpty() || !confirmaAcrescimo(contexto, def)) return;
        plataforma::ui::Ampulheta ampulheta;
        comum::CopiaLinhasDoBimestre(banco, copia, origem, contexto.BimReferencia, comum::ModoDaCopia::Acrescenta);
    } catch (const std::exception& ex) {
        MensagemErro(def.erroCopia, ex);
    }
}

}  // namespace frota
