/*
 * Looks up one stored revenue figure by a key made from the bimester.
 */
#include "ReceitaCorrenteLiquida.h"

#include "platform/db/Recordset.h"

namespace comum {

std::optional<Moeda> RclDoBimestre(const plataforma::db::Banco& banco, const QString& bimReferencia)
{
    // The last two digits name the row: "202404" looks for "tot04".
    auto rs = banco.consulta(QStringLiteral("SELECT Valor FROM tabAnexo03Movimento WHERE AnoMes = ? AND Campo = '3'"),
                             {QStringLiteral("tot") + bimReferencia.mid(4, 2)});
    if (rs.eof()) return std::nullopt;
    return rs.campo(0).paraMoeda();
}

}  // namespace comum
