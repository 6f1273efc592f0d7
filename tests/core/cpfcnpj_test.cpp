#include "core/CpfCnpj.h"

#include <gtest/gtest.h>

TEST(CpfCnpj, ValidaCPF)
{
    const std::pair<const char*, bool> casos[] = {
        {"52998224725", true},  {"52998224724", false}, {" 52998224725", false}, {"529.982.247-25", false},
        {"11111111111", true},  {"00000000000", false}, {"a2998224725", false},  {"5299822472", false},
        // A letter in a check-digit position counts as 0: it passes only where the digit is 0.
        {"123456789a9", true},  {"1000000028x", true},  {"529982247a5", false},  {"5299822472x", false},
    };
    for (const auto& [texto, valido] : casos) EXPECT_EQ(ValidaCPF(QString::fromLatin1(texto)), valido) << texto;
}

TEST(CpfCnpj, ValidaCNPJDevolveOsDigitos)
{
    EXPECT_EQ(ValidaCNPJ("11222333000181"), "81");
    EXPECT_EQ(ValidaCNPJ("11444777000161"), "61");
    EXPECT_EQ(ValidaCNPJ("11222333000182"), "");
    EXPECT_EQ(ValidaCNPJ("11.222.333/0001-81"), "");
    EXPECT_EQ(ValidaCNPJ("00000000000000"), "");
    EXPECT_EQ(ValidaCNPJ(" 1222333000181"), "");
    EXPECT_EQ(ValidaCNPJ("1122233300018"), "");
}

TEST(CpfCnpj, MascarasPeloComprimento)
{
    const std::tuple<const char*, bool, const char*> casos[] = {
        {"52998224725", true, "529.982.247-25"},
        {"11222333000181", true, "11.222.333/0001-81"},
        {"529.982.247-25", false, "52998224725"},
        {"11.222.333/0001-81", false, "11222333000181"},
        {"529.982.247-25", true, "52.9.9.82./247--25"},  // a masked CPF is taken as a CNPJ
        {"11222333000181", false, "11223300081"},       // an unmasked CNPJ is taken as a masked CPF
        {"52998224725", false, ""},
        {"123", true, ""},
    };
    for (const auto& [entrada, mascara, saida] : casos)
        EXPECT_EQ(FormataCpfCnpj(QString::fromLatin1(entrada), mascara), QString::fromLatin1(saida)) << entrada;
}

TEST(CpfCnpj, ValidaCPFLeOValorInicialComoNumeroComSinalEPonto)
{
    // The leading value is read like a number: a sign, a point and blanks do not end it, so
    // "-0000000191", "0.000000191" and "   00000191" are not 0 and the check digits decide,
    // where the sign, the point and the blanks count as 0 (as in "00000000191").
    const std::pair<const char*, bool> casos[] = {
        {"00000000191", true}, {"-0000000191", true}, {"0.000000191", true},
        {"-0000000000", false}, {"+0.00000000", false}, {"   00000191", true},
    };
    for (const auto& [texto, valido] : casos) EXPECT_EQ(ValidaCPF(QString::fromLatin1(texto)), valido) << texto;
}
