#include "PercentuaisSaude.h"

#include <cmath>
#include <stdexcept>

namespace saude {

namespace {
// The decimal digits of a non-negative 128-bit number (a ratio over a tiny amount can exceed
// 64 bits).
QString digitos(unsigned __int128 n)
{
    QString s;
    do {
        s.prepend(QChar(u'0' + int(n % 10)));
        n /= 10;
    } while (n != 0);
    return s;
}
}  // namespace

QString TextoParticipacao(Moeda numerador, Moeda denominador)
{
    if (denominador.zero()) throw std::domain_error("participação sobre valor zero");
    // The ratio in ten-thousandths, rounded half away from zero: k = round(n × 10000 / d).
    __int128 a = __int128(numerador.dezMilesimos()) * 10000;
    __int128 b = denominador.dezMilesimos();
    if (b < 0) {
        a = -a;
        b = -b;
    }
    __int128 k = a / b;
    const __int128 resto = a % b;
    if (2 * (resto < 0 ? -resto : resto) >= b) k += a < 0 ? -1 : 1;
    // k ten-thousandths of a ratio are k hundredths of a percentage.
    const bool negativo = k < 0;
    const unsigned __int128 absoluto = negativo ? static_cast<unsigned __int128>(-k) : static_cast<unsigned __int128>(k);
    QString texto = digitos(absoluto / 100);
    QString casas = digitos(absoluto % 100).rightJustified(2, u'0');
    while (casas.endsWith(u'0')) casas.chop(1);
    if (!casas.isEmpty()) texto += u',' + casas;
    return negativo ? u'-' + texto : texto;
}

QString FormataPercentual(double valor)
{
    const double centesimos = std::round(valor * 100.0);
    if (!std::isfinite(centesimos) || std::fabs(centesimos) >= 9e15)
        return QString::number(valor, 'f', 2).replace(u'.', u',');
    const long long c = static_cast<long long>(centesimos);
    const long long absoluto = c < 0 ? -c : c;
    QString texto = QString::number(absoluto / 100) + u',' + QString::number(absoluto % 100).rightJustified(2, u'0');
    return c < 0 ? u'-' + texto : texto;
}

std::optional<double> Percentual(Moeda parte, Moeda todo)
{
    if (todo.zero()) return std::nullopt;
    return parte.paraDouble() / todo.paraDouble() * 100.0;
}

}  // namespace saude
