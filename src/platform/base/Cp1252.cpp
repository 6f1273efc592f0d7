#include "Cp1252.h"

#include <cstdint>
#include <cstring>

namespace plataforma {
namespace {

// Bytes 0x80..0x9F, the only ones that differ from Latin-1. The undefined ones map to the
// control character of the same value.
constexpr char16_t bloco80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// The byte for a code point, or -1 when the code page has none.
int byteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (bloco80[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

QByteArray paraCp1252(QStringView texto, bool* ok)
{
    QByteArray saida;
    saida.reserve(texto.size());
    bool tudo = true;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = texto[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i].unicode(), texto[i + 1].unicode());
            ++i;
        }
        const int b = QChar::isSurrogate(c) ? -1 : byteDe(c);
        if (b < 0) {
            saida.append('?');
            tudo = false;
        } else {
            saida.append(char(b));
        }
    }
    if (ok) *ok = tudo;
    return saida;
}

namespace {

void decodifica(QByteArrayView bytes, QChar* p)
{
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *p++ = (b >= 0x80 && b <= 0x9F) ? QChar(bloco80[b - 0x80]) : QChar(b);
    }
}

} // namespace

QString deCp1252(QByteArrayView bytes)
{
    QString saida(bytes.size(), Qt::Uninitialized);
    decodifica(bytes, saida.data());
    return saida;
}

void deCp1252(QByteArrayView bytes, QString& saida)
{
    saida.resize(bytes.size());
    decodifica(bytes, saida.data());
}

namespace {

constexpr std::uint64_t Altos = 0x8080808080808080u;

bool oitoAscii(const char* p)
{
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return !(x & Altos);
}

// The first byte of [i, f) outside ASCII, or f; eight bytes at a time.
const char* fimAscii(const char* i, const char* const f)
{
    while (f - i >= 8 && oitoAscii(i)) i += 8;
    while (i < f && static_cast<unsigned char>(*i) < 0x80) ++i;
    return i;
}

// Writes [i, f) as UTF-8 from `o`, which has room for three bytes per byte (the euro sign and the
// quotes of 0x80..0x9F take three); gives the end of what was written. ASCII goes eight bytes at a time.
char* escreveUtf8(const char* i, const char* const f, char* o)
{
    while (i < f) {
        if (f - i >= 8 && oitoAscii(i)) {
            std::memcpy(o, i, 8);
            i += 8;
            o += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(*i++);
        if (b < 0x80) {
            *o++ = char(b);
            continue;
        }
        const char16_t c = b <= 0x9F ? bloco80[b - 0x80] : char16_t(b);
        if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *o++ = char(0x80 | (c & 0x3F));
    }
    return o;
}

} // namespace

QByteArrayView emUtf8(QByteArrayView bytes, std::string& apoio)
{
    const char* const i = bytes.data();
    const char* const f = i + bytes.size();
    const char* const a = fimAscii(i, f);
    if (a == f) return bytes;
    if (apoio.size() < size_t(bytes.size()) * 3) apoio.resize(size_t(bytes.size()) * 3);
    char* const o = apoio.data();
    std::memcpy(o, i, size_t(a - i));
    char* const fim = escreveUtf8(a, f, o + (a - i));
    return QByteArrayView(o, fim - o);
}

} // namespace plataforma
