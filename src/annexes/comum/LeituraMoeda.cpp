#include "LeituraMoeda.h"

#include "core/Conversoes.h"
#include "platform/db/ErroBanco.h"

namespace comum {

std::optional<Moeda> LeMoeda(const QVariant& valor)
{
    if (valor.metaType() == QMetaType::fromType<Moeda>()) return valor.value<Moeda>();
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        try {
            return Moeda::deCentavos(valor.toLongLong()) * 100;
        } catch (const std::overflow_error&) {
            return std::nullopt;
        }
    case QMetaType::QString:
        return Moeda::deTexto(valor.toString());
    default:
        return std::nullopt;
    }
}

Moeda MoedaEstrita(const QVariant& valor)
{
    if (const auto m = LeMoeda(valor)) return *m;
    throw plataforma::db::ErroBanco(13, QStringLiteral("Tipo incompatível: '%1'").arg(TextoCampo(valor)),
                                    QStringLiteral("Tuvo"));
}

Moeda ParcelaDaCelula(const QVariant& celula)
{
    if (const auto m = LeValorCelula(celula)) return *m;
    return ConverteValor(TextoCampo(celula));
}

Moeda MoedaGuardada(const plataforma::db::Valor& valor)
{
    if (valor.ehNulo())
        throw plataforma::db::ErroBanco(94, QStringLiteral("Uso inválido de Null"), QStringLiteral("Tuvo"));
    return valor.paraMoeda();
}

}  // namespace comum
