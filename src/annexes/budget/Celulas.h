#pragma once
// Reading grid cells of the budget windows: a cell holds typed text, text the rules wrote, or
// a value loaded from the database (money as Moeda).
#include "core/Conversoes.h"
#include "platform/base/Moeda.h"

#include <QString>
#include <QVariant>

namespace orcamento {

// The cell's text as the user sees it typed; loaded money in plain form ("1234,5").
inline QString texto(const QVariant& celula) { return TextoCampo(celula); }

// The cell's amount: loaded money as it is, text through ConverteValor (an empty cell is 0).
inline Moeda valor(const QVariant& celula)
{
    if (celula.metaType() == QMetaType::fromType<Moeda>()) return celula.value<Moeda>();
    return ConverteValor(TextoCampo(celula));
}

// Text with two decimals and grouped thousands, as the rules write derived cells.
inline QString duasCasas(Moeda m) { return m.formatado(2); }

}  // namespace orcamento
