#include "ConversaoCampos.h"

#include <QByteArray>
#include <bit>
#include <cstdint>
#include <cstring>

namespace importacao {

QString Apara(const QString& texto)
{
    qsizetype i = 0, f = texto.size();
    while (i < f && texto.at(i) == u' ') ++i;
    while (f > i && texto.at(f - 1) == u' ') --f;
    return texto.mid(i, f - i);
}

namespace {
bool soDigitos(QStringView t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
}  // namespace

std::optional<qint64> LeInteiro(const QString& texto)
{
    QStringView t = QStringView(texto).trimmed();
    bool negativo = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negativo = t.front() == u'-';
        t = t.sliced(1);
    }
    if (!soDigitos(t) || t.size() > 18) return std::nullopt;
    const qint64 v = t.toLongLong();
    return negativo ? -v : v;
}

namespace {
// Eight digits at `p` as a number, the first the most significant, on a little-endian
// processor; false when any of the eight is not a digit. Every byte must be 0x30..0x3F, and
// 0x30..0x39 once 6 is added to it; then pairs, fours and the eight are joined by three products.
bool oitoDigitos(const char* p, std::uint64_t& v)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    if ((x & 0xF0F0F0F0F0F0F0F0u) != 0x3030303030303030u || ((x + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) != 0x3030303030303030u)
        return false;
    x -= 0x3030303030303030u;
    x = x * 10 + (x >> 8);
    v = (((x & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) + (((x >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
    return true;
}
}  // namespace

namespace {
std::optional<Moeda> leCampoMonetario(QByteArrayView texto);
}  // namespace

std::optional<Moeda> LeCampoMonetario(QByteArrayView texto)
{
    if (const auto m = leCampoMonetario(texto)) return m;
    // A minus among the digits ("0000000-123456") makes the amount negative, as the conversion of
    // typed amounts reads it; the rest must still be an amount.
    const qsizetype menos = texto.indexOf('-');
    if (menos < 0 || texto.sliced(menos + 1).indexOf('-') >= 0) return std::nullopt;
    QByteArray semMenos = texto.toByteArray();
    semMenos.remove(menos, 1);
    const QByteArrayView resto(semMenos);
    if (resto.indexOf('+') >= 0) return std::nullopt;
    const auto m = leCampoMonetario(resto);
    if (!m) return std::nullopt;
    return -*m;
}

namespace {
std::optional<Moeda> leCampoMonetario(QByteArrayView texto)
{
    // Blanks, a sign, blanks, digits with an optional decimal comma followed by digits, blanks,
    // a sign, blanks; a sign before and one after is not a number.
    const char* i = texto.data();
    const char* const f = i + texto.size();
    const auto brancos = [&] {
        while (i < f && *i == ' ') ++i;
    };
    const auto sinal = [&]() -> char {
        if (i < f && (*i == '-' || *i == '+')) return *i++;
        return 0;
    };
    const auto digito = [&] { return i < f && *i >= '0' && *i <= '9'; };
    brancos();
    const char antes = sinal();
    brancos();
    if (!digito()) return std::nullopt;
    // The amount in ten-thousandths: the whole part, then four decimals, the fifth rounding
    // half up; more digits than an amount holds is not a number. Eighteen digits always fit,
    // so only a longer whole part is watched for overflow; the first ones are read eight at a time.
    std::int64_t v = 0;
    bool estourou = false;
    int semConferir = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t oito = 0;
        for (; semConferir <= 10 && f - i >= 8 && oitoDigitos(i, oito); i += 8, semConferir += 8) v = v * 100000000 + std::int64_t(oito);
    }
    for (const char* const seguros = i + qMin<qsizetype>(18 - semConferir, f - i); i < seguros && digito(); ++i) v = v * 10 + (*i - '0');
    for (; digito(); ++i) estourou |= __builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, *i - '0', &v);
    std::int64_t fracao = 0;
    const bool temFracao = i < f && *i == ',' && i + 1 < f && i[1] >= '0' && i[1] <= '9';
    if (temFracao) {
        ++i;
        int casas = 0;
        for (; digito(); ++i, ++casas) {
            if (casas < 4) fracao = fracao * 10 + (*i - '0');
            else if (casas == 4 && *i >= '5') fracao += 1;
        }
        for (; casas < 4; ++casas) fracao *= 10;
    }
    brancos();
    const char depois = sinal();
    brancos();
    if (i != f || (antes && depois)) return std::nullopt;
    if (estourou || __builtin_mul_overflow(v, Moeda::Escala, &v) || __builtin_add_overflow(v, fracao, &v)) return std::nullopt;
    const bool negativo = antes == '-' || depois == '-';
    // The field counts hundredths: whole ones are exact, parts of one round.
    if (!temFracao) return Moeda::deDezMilesimos((negativo ? -v : v) / 100);
    return Moeda::deDezMilesimos(negativo ? -v : v).dividido(100);
}
}  // namespace

std::optional<Moeda> LeCampoMonetario(const QString& texto)
{
    // Only blanks, signs, digits and a comma can make an amount: any other character refuses it.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    for (qsizetype k = 0; k < texto.size(); ++k) {
        const char16_t c = texto.at(k).unicode();
        if (c >= 0x80) return std::nullopt;
        bytes[k] = char(c);
    }
    return LeCampoMonetario(QByteArrayView(bytes));
}

std::optional<Moeda> LeNumeroTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return Moeda::deTexto(texto);
}

namespace {
// dd/mm/yyyy, the text already without the blanks around it: digits (ASCII only) and slashes at
// their places, and a date the calendar has.
template <class Caractere>
std::optional<QDate> leDataAparada(qsizetype tamanho, const Caractere& t)
{
    if (tamanho == 0) return QDate();
    if (tamanho != 10) return std::nullopt;
    int v[8];
    int k = 0;
    for (int i = 0; i < 10; ++i) {
        const char16_t c = t(i);
        if (i == 2 || i == 5) {
            if (c != u'/') return std::nullopt;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        v[k++] = c - u'0';
    }
    const QDate d(v[4] * 1000 + v[5] * 100 + v[6] * 10 + v[7], v[2] * 10 + v[3], v[0] * 10 + v[1]);
    if (!d.isValid()) return std::nullopt;
    return d;
}
// The bytes whose characters QString::trimmed takes away: the ASCII white space and the
// no-break space (0xA0 in Windows-1252).
bool espacoDeBorda(unsigned char b) { return b == ' ' || (b >= 9 && b <= 13) || b == 0xA0; }
}  // namespace

std::optional<QDate> LeData(const QString& texto)
{
    const QString t = texto.trimmed();
    return leDataAparada(t.size(), [&t](int i) { return t[i].unicode(); });
}

std::optional<QDate> LeData(QByteArrayView texto)
{
    qsizetype i = 0, f = texto.size();
    while (i < f && espacoDeBorda(static_cast<unsigned char>(texto[i]))) ++i;
    while (f > i && espacoDeBorda(static_cast<unsigned char>(texto[f - 1]))) --f;
    const QByteArrayView t = texto.sliced(i, f - i);
    return leDataAparada(t.size(), [&t](int i) { return char16_t(static_cast<unsigned char>(t[i])); });
}

}  // namespace importacao
