#include "CopiaObras.h"

#include "annexes/comum/CopiaBimestre.h"
#include "core/Combos.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QStringList>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace anexo23 {

namespace {
const QStringList ColunasObra = {"Obra", "Objetivo", "Localizacao", "Latitude", "Longitude", "idCidade", "Fonte_1", "Valor_1",
                                 "Fonte_2", "Valor_2", "Fonte_3", "Valor_3", "OrcamentoBase", "ProjetosExistentes", "Obs", "RDC"};
const QStringList ColunasServico = {"Servico", "ProcessoLicitacao", "Empresa", "CNPJ", "NContrato", "ValorContrato",
                                    "ExecutadoExercicio", "AExecutar", "InicioContrato", "FimContrato", "ART", "ISS", "CMA",
                                    "INSS", "FiscalContrato"};
}  // namespace

int CopiaObras(const Banco& banco, const QString& de, const QString& para)
{
    QStringList colunas = ColunasObra;
    if (para == QLatin1String(BimestreSemRDC)) colunas.removeAll(QStringLiteral("RDC"));
    const QString insereObra = comum::InsercaoComMarcas(QStringLiteral("tabAnexo23Obras"), QStringList{"idObra", "BimReferencia"} + colunas);
    const QString insereServico =
        comum::InsercaoComMarcas(QStringLiteral("tabAnexo23Contratadas"), QStringList{"idServico", "idObra", "BimReferencia"} + ColunasServico);
    const QString leServicos =
        QStringLiteral("SELECT %1 FROM tabAnexo23Contratadas WHERE idObra = ?").arg(ColunasServico.join(QStringLiteral(", ")));

    plataforma::db::Transacao t(banco);
    // The source works are read whole first: the copies go into the same table.
    QList<QList<Valor>> origem;
    for (auto rs = banco.consulta(QStringLiteral("SELECT idObra, %1 FROM tabAnexo23Obras WHERE BimReferencia = ?")
                                      .arg(colunas.join(QStringLiteral(", "))),
                                  {de});
         !rs.eof(); rs.proximo()) {
        QList<Valor> linha;
        for (int i = 0; i < rs.numeroCampos(); ++i) linha << rs.campo(i);
        origem << linha;
    }
    for (const auto& obra : origem) {
        const int novaObra = ProximoNumero16(banco, QStringLiteral("SELECT MAX(idObra) FROM tabAnexo23Obras"), {});
        QList<Valor> v{novaObra, para};
        v.append(obra.mid(1));
        banco.executa(insereObra, v);
        QList<QList<Valor>> servicos;
        for (auto rs = banco.consulta(leServicos, {obra.first()}); !rs.eof(); rs.proximo()) {
            QList<Valor> linha;
            for (int i = 0; i < rs.numeroCampos(); ++i) linha << rs.campo(i);
            servicos << linha;
        }
        for (const auto& servico : servicos) {
            const int novo = ProximoNumero16(banco, QStringLiteral("SELECT MAX(idServico) FROM tabAnexo23Contratadas"), {});
            QList<Valor> s{novo, novaObra, para};
            s.append(servico);
            banco.executa(insereServico, s);
        }
    }
    t.confirma();
    return int(origem.size());
}

}  // namespace anexo23
