#pragma once
// Arithmetic the statements share: a share of a whole in percent and fixed fractions of an
// amount (a limit of the net current revenue), exact to the cent.
#include "platform/base/Moeda.h"

namespace comum {

// `parte` × 100 ÷ `todo`, rounded half away from zero to the cent (25 % of a whole is 25,00).
// `todo` must not be zero (std::domain_error); a result beyond the money range throws
// std::overflow_error.
Moeda Percentual(Moeda parte, Moeda todo);
// `valor` × numerador ÷ denominador, rounded to the cent (120 % of a limit, 16 % of the RCL).
Moeda Fracao(Moeda valor, int numerador, int denominador);

}  // namespace comum
