#include "Cp1252.h"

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

QString deCp1252(QByteArrayView bytes)
{
    QString saida(bytes.size(), Qt::Uninitialized);
    QChar* p = saida.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *p++ = (b >= 0x80 && b <= 0x9F) ? QChar(bloco80[b - 0x80]) : QChar(b);
    }
    return saida;
}

void deCp1252ParaUtf8(QByteArrayView bytes, std::string& saida)
{
    saida.clear();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            saida += ch;
            continue;
        }
        const char16_t c = b <= 0x9F ? bloco80[b - 0x80] : char16_t(b);
        if (c < 0x800) {
            saida += char(0xC0 | (c >> 6));
        } else {
            saida += char(0xE0 | (c >> 12));
            saida += char(0x80 | ((c >> 6) & 0x3F));
        }
        saida += char(0x80 | (c & 0x3F));
    }
}

} // namespace plataforma
