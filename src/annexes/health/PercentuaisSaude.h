#pragma once
// The percentages of the health statement as its boxes, labels and grid cells show them.
#include "platform/base/Moeda.h"

#include <QString>
#include <optional>

namespace saude {

// The share of own health expenditure in the revenue: the ratio numerador / denominador rounded
// to four decimal places (halves away from zero, computed exactly), shown as a percentage with a
// decimal comma, no thousands separator and no trailing zeros: 0,15234 gives "15,23", 0,155
// "15,5", 0,2 "20", -0,05 "-5". A zero denominador throws std::domain_error.
QString TextoParticipacao(Moeda numerador, Moeda denominador);

// A number with two decimals (halves away from zero), a decimal comma, no thousands separator
// and at least one digit before the comma: 12,345 gives "12,35", 0,5 "0,50", 2500 "2500,00",
// -3,1 "-3,10".
QString FormataPercentual(double valor);

// 100 × parte / todo in floating point, or nullopt when todo is zero.
std::optional<double> Percentual(Moeda parte, Moeda todo);

}  // namespace saude
