#pragma once
// Exact money: a signed 64-bit count of ten-thousandths (four decimal places), the same
// arithmetic a fixed-point currency type gives. Never hold money in a double.
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

class Moeda {
public:
    static constexpr std::int64_t Escala = 10000;

    constexpr Moeda() = default;
    static constexpr Moeda deDezMilesimos(std::int64_t v) { Moeda m; m.v_ = v; return m; }
    // An amount given in cents.
    static Moeda deCentavos(std::int64_t centavos);
    // Rounds half away from zero to four places. Throws std::overflow_error out of range.
    static Moeda deDouble(double valor);
    // Reads "1.234,56", "-1234,5", "0,0001", "1234" (pt-BR: "," decimal, "." thousands).
    // Blanks around are allowed. More than four decimals round half away from zero.
    // Anything else (letters, two commas, misplaced thousands points, empty) gives nullopt.
    static std::optional<Moeda> deTexto(QStringView texto);

    constexpr std::int64_t dezMilesimos() const { return v_; }
    double paraDouble() const { return double(v_) / double(Escala); }
    bool zero() const { return v_ == 0; }

    // pt-BR display with thousands points: 1234.5 -> "1.234,50" (casas 0..4, rounded half away).
    QString formatado(int casas = 2) const;
    // No thousands separator: 1234.5 -> "1234,50".
    QString formatadoFixo(int casas = 2) const;

    // Round half away from zero / half to even, to `casas` decimal places (0..4).
    Moeda arredondado(int casas) const;
    Moeda arredondadoBancario(int casas) const;

    Moeda operator-() const;
    Moeda& operator+=(Moeda o);
    Moeda& operator-=(Moeda o);
    friend Moeda operator+(Moeda a, Moeda b) { return a += b; }
    friend Moeda operator-(Moeda a, Moeda b) { return a -= b; }
    friend Moeda operator*(Moeda a, std::int64_t k);
    friend Moeda operator*(std::int64_t k, Moeda a) { return a * k; }
    // Scaling by a rate (percentages, indices): the result rounds half away from zero.
    Moeda multiplicado(double fator) const;
    // Division by a count, rounding half away from zero. Division by zero throws.
    Moeda dividido(std::int64_t divisor) const;
    // Ratio of two amounts (for percentages shown to the user). b == 0 gives 0.
    static double razao(Moeda a, Moeda b);

    friend constexpr auto operator<=>(Moeda a, Moeda b) = default;
    friend constexpr bool operator==(Moeda a, Moeda b) = default;

private:
    std::int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Moeda)
