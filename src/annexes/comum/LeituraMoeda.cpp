/*
 * The two readers fail differently: an unreadable cell shows a box and the sum goes on with zero,
 * while a stored Null throws to the caller.
 */
#include "LeituraMoeda.h"

#include "core/LeituraValor.h"
#include "platform/db/ErroBanco.h"

namespace comum {

Moeda ParcelaDaCelula(const QVariant& celula)
{
    if (const auto m = LeValorCelula(celula, LeituraValor::Exibicao)) return *m;
    MensagemValorIlegivel(celula.toString());
    return Moeda();
}

Moeda MoedaGuardada(const plataforma::db::Valor& valor)
{
    if (valor.ehNulo())
        throw plataforma::db::ErroBanco(94, QStringLiteral("Uso inválido de Null"), QStringLiteral("Tuvo"));
    return valor.paraMoeda();
}

}  // namespace comum
