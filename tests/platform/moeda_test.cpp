/*
 * Exercises Moeda, an amount of money counted in whole ten-thousandths, through sums, reading and
 * display of text with a decimal comma, and rounding, arithmetic and failures. Amounts enter
 * mostly through deTexto, which yields an optional, and are compared exactly, without a tolerance.
 */
#include "platform/base/Moeda.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Moeda, SomasExatasOndeUmDoubleErraria)
{
    Moeda soma;
    // 0,10 is 1000 units, so ten additions must land on exactly 10000, which a double cannot
    // promise because 0.1 has no exact binary form.
    for (int i = 0; i < 10; ++i) soma += *Moeda::deTexto(u"0,10");
    EXPECT_EQ(soma.dezMilesimos(), 10000);
    EXPECT_EQ(soma.formatado(4), "1,0000");
}

TEST(Moeda, LeituraEFormatacao)
{
    struct Caso { const char16_t* texto; std::int64_t esperado; const char* exibido; };
    // Reading keeps four decimals and display two, each rounding: 1,23456 is stored as 12346 and
    // shown as 1,23, while 0,005 shows as 0,01.
    const Caso casos[] = {
        {u"1234,5", 12345000, "1.234,50"},
        {u"1.234,56", 12345600, "1.234,56"},
        {u"-1.234,56", -12345600, "-1.234,56"},
        {u"  7 ", 70000, "7,00"},
        {u"0,0001", 1, "0,00"},
        {u"0,005", 50, "0,01"},
        {u"-0,005", -50, "-0,01"},
        {u"1,23456", 12346, "1,23"},
        {u"99.999.999.999,99", 999999999999900, "99.999.999.999,99"},
        {u",5", 5000, "0,50"},
    };
    for (const auto& c : casos) {
        auto m = Moeda::deTexto(c.texto);
        ASSERT_TRUE(m.has_value()) << QString::fromUtf16(c.texto).toStdString();
        EXPECT_EQ(m->dezMilesimos(), c.esperado) << QString::fromUtf16(c.texto).toStdString();
        EXPECT_EQ(m->formatado(), QString::fromUtf8(c.exibido));
    }
    // A dot counts only as a thousands separator before three digits, so 12.34 is refused rather
    // than read as 1234.
    for (const char16_t* ruim : {u"", u"abc", u"1,2,3", u"12.34", u"1.2345,00", u"-", u"1e5", u"9999999999999999999"})
        EXPECT_FALSE(Moeda::deTexto(ruim).has_value()) << QString::fromUtf16(ruim).toStdString();
}

TEST(Moeda, ArredondamentoEOperacoes)
{
    const auto m = [](const char16_t* t) { return *Moeda::deTexto(t); };
    EXPECT_EQ(m(u"2,345").arredondado(2), m(u"2,35"));
    EXPECT_EQ(m(u"-2,345").arredondado(2), m(u"-2,35"));
    // A tie goes to the even digit: 2,345 falls to 2,34 and 2,355 rises to 2,36.
    EXPECT_EQ(m(u"2,345").arredondadoBancario(2), m(u"2,34"));
    EXPECT_EQ(m(u"2,355").arredondadoBancario(2), m(u"2,36"));
    EXPECT_EQ(m(u"10,00").dividido(3), m(u"3,3333"));
    EXPECT_EQ(m(u"100,00").multiplicado(0.15), m(u"15,00"));
    EXPECT_EQ(m(u"1,50") * 3, m(u"4,50"));
    EXPECT_EQ(m(u"1.234,5").formatadoFixo(), "1234,50");
    EXPECT_THROW(Moeda::deDezMilesimos(INT64_MAX) + m(u"0,0001"), std::overflow_error);
    EXPECT_THROW(m(u"1").dividido(0), std::domain_error);
    EXPECT_EQ(Moeda::deDouble(0.1 + 0.2), m(u"0,30"));
}
