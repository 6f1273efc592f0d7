/*
 * Turns the maximum a query finds into the next row number, throwing when it leaves the 16-bit
 * range.
 */
#include "Numeracao.h"

#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"

namespace comum {

int ProximoNumero16(const plataforma::db::Banco& banco, const QString& sqlMaximo,
                    const QList<plataforma::db::Valor>& valores)
{
    auto rs = banco.consulta(sqlMaximo, valores);
    // Added in 64 bits, so a stored 32767 becomes 32768 and is refused below instead of wrapping.
    const qint64 proximo = rs.eof() || rs.campo(0).ehNulo() ? 1 : rs.campo(0).paraInteiro() + 1;
    if (proximo > 32767 || proximo < -32768)
        throw plataforma::db::ErroBanco(6, QStringLiteral("Estouro de capacidade: o número %1 não cabe em 16 bits.")
                                               .arg(proximo),
                                        QStringLiteral("Tuvo"));
    return int(proximo);
}

}  // namespace comum
