#include "platform/base/Cp1252.h"
#include "support/ImpressaoQt.h"

#include <gtest/gtest.h>
#include <string>

using plataforma::deCp1252;
using plataforma::paraCp1252;

TEST(Cp1252, TextoEBytesNasDuasDirecoes)
{
    struct Caso {
        const char* texto; // UTF-8
        QByteArray bytes;
    };
    const Caso casos[] = {
        {"REFORÇO", QByteArray("REFOR\xC7O")},
        {"AÇÃO Ré é ü", QByteArray("A\xC7\xC3O R\xE9 \xE9 \xFC")},
        {"R$ 1.234,56 – “Anexo” ‘1’ …", QByteArray("R$ 1.234,56 \x96 \x93" "Anexo\x94 \x91" "1\x92 \x85")},
        {"€ Š š Ž ž Œ œ Ÿ ™ • — ƒ ˆ ˜ ‰ † ‡ ‚ „ ‹ ›",
         QByteArray("\x80 \x8A \x9A \x8E \x9E \x8C \x9C \x9F \x99 \x95 \x97 \x83 \x88 \x98 \x89 \x86 \x87 \x82 \x84 \x8B \x9B")},
        {"\u00A0¡ª°ºÿ", QByteArray("\xA0\xA1\xAA\xB0\xBA\xFF")},
        {"", QByteArray()},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        bool ok = false;
        EXPECT_EQ(paraCp1252(texto, &ok), c.bytes) << c.texto;
        EXPECT_TRUE(ok) << c.texto;
        EXPECT_EQ(deCp1252(c.bytes), texto) << c.texto;
    }
    // Fields are cut by byte position: one byte per accented letter.
    EXPECT_EQ(paraCp1252(u"REFORÇO").size(), 7);
}

TEST(Cp1252, BlocoDe80a9FComoNoWindows)
{
    // The 27 characters the code page defines in 0x80..0x9F, in byte order, typed as text.
    const QString definidos = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    const QList<int> indefinidos{0x81, 0x8D, 0x8F, 0x90, 0x9D};
    qsizetype proximo = 0;
    for (int b = 0x80; b <= 0x9F; ++b) {
        const QString c = deCp1252(QByteArray(1, char(b)));
        ASSERT_EQ(c.size(), 1) << std::hex << b;
        if (indefinidos.contains(b))
            EXPECT_EQ(c.at(0).unicode(), b) << std::hex << b; // the control character of the same value
        else
            EXPECT_EQ(c.at(0), definidos.at(proximo++)) << std::hex << b;
    }
    EXPECT_EQ(proximo, definidos.size());
}

TEST(Cp1252, QualquerByteVoltaIgual)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(char(b));
    const QString texto = deCp1252(todos);
    EXPECT_EQ(texto.size(), 256);
    bool ok = false;
    EXPECT_EQ(paraCp1252(texto, &ok), todos);
    EXPECT_TRUE(ok);
}

TEST(Cp1252, CaracteresSemLugarViramInterrogacao)
{
    struct Caso {
        QString texto;
        QByteArray bytes;
    };
    const Caso casos[] = {
        {QString::fromUtf8("aĀb"), "a?b"},                   // Latin Extended-A not in the code page
        {QString::fromUtf8("x😀y"), "x?y"},                  // one '?' for a character outside the BMP
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "a?b"}, // a lone surrogate
        {QString(QChar(0x0080)) + QChar(0x009F), "??"},      // C1 controls that have no byte of their own
        {QString::fromUtf8("Ω€"), "?\x80"},
    };
    for (const Caso& c : casos) {
        bool ok = true;
        EXPECT_EQ(paraCp1252(c.texto, &ok), c.bytes);
        EXPECT_FALSE(ok);
    }
}

TEST(Cp1252, Utf8DiretoComoADecodificacao)
{
    // Every byte, the undefined ones and the control characters included, gives the UTF-8 of
    // the character deCp1252 gives it; ASCII bytes are their own UTF-8 and come back as they are.
    const auto texto = [](QByteArrayView v) { return QString::fromUtf8(v.data(), v.size()); };
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(char(b));
    std::string apoio = "resto de uma linha anterior, mais longa que a seguinte";
    EXPECT_EQ(texto(plataforma::emUtf8(todos, apoio)), deCp1252(todos));
    // A buffer that held a longer text: the view covers only the new one.
    EXPECT_EQ(texto(plataforma::emUtf8(QByteArray("A\xC7\xC3O \x80"), apoio)), QStringLiteral("AÇÃO €"));
    // Non-ASCII at either end and past an eight-byte run.
    EXPECT_EQ(texto(plataforma::emUtf8(QByteArray("\xC9 ASCII LONGO BASTANTE \x93"), apoio)), QStringLiteral("É ASCII LONGO BASTANTE “"));
    const QByteArray ascii("ASCII puro, sem acentos: 0123456789");
    const QByteArrayView v = plataforma::emUtf8(ascii, apoio);
    EXPECT_EQ(v.data(), ascii.constData());
    EXPECT_EQ(v.size(), ascii.size());
    EXPECT_TRUE(plataforma::emUtf8(QByteArrayView(), apoio).isEmpty());
}
