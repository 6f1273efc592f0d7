#include "CalculoFiscal.h"

#include <cstdint>
#include <stdexcept>

namespace comum {

namespace {
// n ÷ d rounded half away from zero, in 128 bits so that no amount overflows on the way.
__int128 divide(__int128 n, __int128 d)
{
    __int128 q = n / d, r = n % d;
    if (2 * (r < 0 ? -r : r) >= (d < 0 ? -d : d)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

Moeda deCentavos(__int128 centavos)
{
    if (centavos > INT64_MAX / 100 || centavos < -INT64_MAX / 100) throw std::overflow_error("Moeda: valor fora do intervalo");
    return Moeda::deDezMilesimos(std::int64_t(centavos) * 100);
}
}  // namespace

Moeda Percentual(Moeda parte, Moeda todo)
{
    if (todo.zero()) throw std::domain_error("Percentual de um total zero");
    // In cents: parte ÷ todo × 100 × 100, rounded once.
    return deCentavos(divide(__int128(parte.dezMilesimos()) * 10000, todo.dezMilesimos()));
}

Moeda Fracao(Moeda valor, int numerador, int denominador)
{
    if (denominador == 0) throw std::domain_error("Fração de denominador zero");
    // Ten-thousandths to cents in the same division, rounded once.
    return deCentavos(divide(__int128(valor.dezMilesimos()) * numerador, __int128(denominador) * 100));
}

}  // namespace comum
