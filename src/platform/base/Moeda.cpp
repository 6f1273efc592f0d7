/*
 * Does Moeda's arithmetic, parsing and formatting on the integer count of ten-thousandths, so
 * amounts lose digits only where a rounding step says so. Sums and products go through checked
 * helpers that throw std::overflow_error instead of wrapping, and the text parser turns that
 * exception into nullopt. Display and half-away rounding share one division helper, so both treat
 * ties alike.
 */
#include "Moeda.h"

#include <cmath>
#include <stdexcept>

namespace {
std::int64_t somaSegura(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw std::overflow_error("Moeda: valor fora do intervalo");
    return r;
}
std::int64_t multSegura(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("Moeda: valor fora do intervalo");
    return r;
}
// Callers bring casas into range first, so n stays between 0 and 4 and the product cannot
// overflow; n = 0 gives 1.
constexpr std::int64_t potencia10(int n)
{
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
// Divides rounding half away from zero.
std::int64_t divideArredondando(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d, r = n % d;
    // Division truncates toward zero, so q moves one step outward when twice the remainder reaches
    // the divisor: -25 / 10 gives q = -2, r = -5, then -3. The direction comes from n and d
    // because q may be 0 and have no sign.
    if (2 * (r < 0 ? -r : r) >= (d < 0 ? -d : d)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

QString formata(std::int64_t v, int casas, bool milhares)
{
    if (casas < 0) casas = 0;
    if (casas > 4) casas = 4;
    const std::int64_t passo = potencia10(4 - casas);
    std::int64_t arred = divideArredondando(v, passo);  // in units of 10^-casas
    // The sign is read after rounding, so -0.0010 shown with two places becomes "0,00" with no
    // minus.
    const bool negativo = arred < 0;
    // Work on the magnitude as unsigned so the most negative value cannot overflow.
    std::uint64_t mag = negativo ? std::uint64_t(0) - std::uint64_t(arred) : std::uint64_t(arred);
    const std::uint64_t div = std::uint64_t(potencia10(casas));
    QString inteiro = QString::number(mag / div);
    if (milhares) {
        // Works from the right so earlier positions stay valid: "1234567" becomes "1234.567", then
        // "1.234.567".
        for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
    }
    QString r = negativo ? QStringLiteral("-") + inteiro : inteiro;
    if (casas > 0) {
        r += QLatin1Char(',');
        r += QStringLiteral("%1").arg(mag % div, casas, 10, QLatin1Char('0'));
    }
    return r;
}
}  // namespace

Moeda Moeda::deCentavos(std::int64_t centavos) { return deDezMilesimos(multSegura(centavos, 100)); }

Moeda Moeda::deDouble(double valor)
{
    const double escalado = std::round(valor * double(Escala));  // std::round: half away from zero
    // NaN passes both comparisons, hence isfinite. The 9.2e18 limit lies just under 2^63, which
    // keeps the cast to int64 defined.
    if (!std::isfinite(escalado) || escalado >= 9.2e18 || escalado <= -9.2e18)
        throw std::overflow_error("Moeda: valor fora do intervalo");
    return deDezMilesimos(std::int64_t(escalado));
}

std::optional<Moeda> Moeda::deTexto(QStringView texto)
{
    QStringView t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool negativo = false;
    if (t.front() == u'-' || t.front() == u'+') {
        negativo = t.front() == u'-';
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty()) return std::nullopt;
    const qsizetype virgula = t.indexOf(u',');
    if (virgula >= 0 && t.indexOf(u',', virgula + 1) >= 0) return std::nullopt;
    QStringView inteira = virgula >= 0 ? t.left(virgula) : t;
    QStringView fracao = virgula >= 0 ? t.mid(virgula + 1) : QStringView();
    // One side of the comma may be empty, so ",5" and "5," are read; a lone comma is not.
    if (inteira.isEmpty() && fracao.isEmpty()) return std::nullopt;

    // Thousands points are allowed only in groups of three ("1.234.567").
    QString digitos;
    if (inteira.contains(u'.')) {
        const auto grupos = inteira.split(u'.');
        for (qsizetype i = 0; i < grupos.size(); ++i) {
            const auto g = grupos[i];
            if ((i == 0 && (g.isEmpty() || g.size() > 3)) || (i > 0 && g.size() != 3)) return std::nullopt;
            digitos += g.toString();
        }
    } else {
        digitos = inteira.toString();
    }
    // isDigit() also accepts digits of other scripts; the second test keeps to ASCII, which the
    // subtraction of '0' below relies on.
    for (QChar c : digitos)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    for (QChar c : fracao)
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;

    // The magnitude is built as a positive number and negated last, so the lowest readable amount
    // is "-922337203685477,5807".
    try {
        std::int64_t v = 0;
        for (QChar c : digitos) v = somaSegura(multSegura(v, 10), c.unicode() - '0');
        v = multSegura(v, Escala);
        std::int64_t f = 0;
        const int n = int(fracao.size());
        for (int i = 0; i < n && i < 4; ++i) f = f * 10 + (fracao[i].unicode() - '0');
        for (int i = n; i < 4; ++i) f *= 10;
        // The fifth digit alone decides the rounding. "0,99995" gives f = 9999, then 10000, and
        // the sum below carries it into the units.
        if (n > 4 && fracao[4].unicode() >= '5') f += 1;  // half away from zero on the magnitude
        v = somaSegura(v, f);
        return deDezMilesimos(negativo ? -v : v);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

QString Moeda::formatado(int casas) const { return formata(v_, casas, true); }
QString Moeda::formatadoFixo(int casas) const { return formata(v_, casas, false); }

Moeda Moeda::arredondado(int casas) const
{
    if (casas >= 4) return *this;
    if (casas < 0) casas = 0;
    const std::int64_t passo = potencia10(4 - casas);
    // Rounding outward near the limit can leave the range when scaled back, hence the checked
    // product.
    return deDezMilesimos(multSegura(divideArredondando(v_, passo), passo));
}

Moeda Moeda::arredondadoBancario(int casas) const
{
    if (casas >= 4) return *this;
    if (casas < 0) casas = 0;
    const std::int64_t passo = potencia10(4 - casas);
    std::int64_t q = v_ / passo, r = v_ % passo;
    const std::int64_t dobro = 2 * (r < 0 ? -r : r);
    // A tie moves only an odd quotient: at two places 1.2250 has q = 122 and stays 1.22, while
    // 1.2350 has q = 123 and becomes 1.24.
    if (dobro > passo || (dobro == passo && (q % 2 != 0))) q += v_ < 0 ? -1 : 1;
    return deDezMilesimos(multSegura(q, passo));
}

Moeda Moeda::operator-() const
{
    if (v_ == INT64_MIN) throw std::overflow_error("Moeda: valor fora do intervalo");
    return deDezMilesimos(-v_);
}
Moeda& Moeda::operator+=(Moeda o) { v_ = somaSegura(v_, o.v_); return *this; }
// Subtracts directly instead of adding -o, since the most negative amount cannot be negated
// although the difference may still fit.
Moeda& Moeda::operator-=(Moeda o)
{
    std::int64_t r;
    if (__builtin_sub_overflow(v_, o.v_, &r)) throw std::overflow_error("Moeda: valor fora do intervalo");
    v_ = r;
    return *this;
}
Moeda operator*(Moeda a, std::int64_t k) { return Moeda::deDezMilesimos(multSegura(a.v_, k)); }

Moeda Moeda::multiplicado(double fator) const
{
    // long double keeps 64 bits of mantissa on x86, enough for every amount we hold.
    const long double r = std::roundl((long double)v_ * (long double)fator);
    if (!std::isfinite((double)r) || r >= 9.2e18L || r <= -9.2e18L)
        throw std::overflow_error("Moeda: valor fora do intervalo");
    return deDezMilesimos(std::int64_t(r));
}

Moeda Moeda::dividido(std::int64_t divisor) const
{
    if (divisor == 0) throw std::domain_error("Moeda: divisão por zero");
    // The remainder is not handed back: 10.0000 divided by 3 gives 3.3333, and three such parts
    // add up to 9.9999.
    return deDezMilesimos(divideArredondando(v_, divisor));
}

double Moeda::razao(Moeda a, Moeda b)
{
    if (b.v_ == 0) return 0.0;
    return double(a.v_) / double(b.v_);
}
