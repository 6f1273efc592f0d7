#pragma once
// Reading grid cells of the budget windows: a cell holds typed text, text the rules wrote, or
// a value loaded from the database (money as Moeda).
#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "platform/base/Moeda.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace orcamento {

// The cell's text as the user sees it typed; loaded money in plain form ("1234,5").
inline QString texto(const QVariant& celula) { return TextoCampo(celula); }

// The cell's amount (an empty cell is 0), or nothing when its text is no amount. No box here:
// the row's commit refuses an unreadable money cell with ConverteValor's box, once.
inline std::optional<Moeda> valor(const QVariant& celula) { return LeValorCelula(celula); }

// Text with two decimals and grouped thousands, as the rules write derived cells; a derived
// cell whose operands do not all read is left empty rather than computed from a 0.
inline QString duasCasas(Moeda m) { return m.formatado(2); }
inline QString duasCasas(std::optional<Moeda> m) { return m ? duasCasas(*m) : QString(); }
inline std::optional<Moeda> soma(std::optional<Moeda> a, std::optional<Moeda> b)
{
    if (!a || !b) return std::nullopt;
    return *a + *b;
}

}  // namespace orcamento
