// The percentages of the health statement: the participation box, and the two-decimal
// percentages of the lines and totals.
#include "annexes/health/PercentuaisSaude.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }
}  // namespace

TEST(PercentuaisSaude, ParticipacaoArredondaARazaoEmQuatroCasasSemZerosAoFim)
{
    struct Caso {
        const char* numerador;
        const char* denominador;
        const char* esperado;
    } casos[] = {
        {"251.000,00", "2.000.000,00", "12,55"},
        {"300,00", "1.000,00", "30"},
        {"152.340,00", "1.000.000,00", "15,23"},   // 0,15234
        {"155,00", "1.000,00", "15,5"},
        {"200,00", "1.000,00", "20"},
        {"-50,00", "1.000,00", "-5"},
        {"1,00", "3,00", "33,33"},                 // 0,333333…
        {"2,00", "3,00", "66,67"},
        {"0,00", "5,00", "0"},
        {"1,00", "80.000,00", "0"},                // 0,0000125 rounds to 0
        {"1,00", "20.000,00", "0,01"},             // 0,00005: a half goes up
        {"-1,00", "20.000,00", "-0,01"},           // and away from zero below it
        {"5.000,00", "1.000,00", "500"},
        {"1.000,00", "-400,00", "-250"},
        {"922.337.203.685,4775", "0,0001", "922337203685477500"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(saude::TextoParticipacao(reais(c.numerador), reais(c.denominador)), QString::fromUtf8(c.esperado))
            << c.numerador << " / " << c.denominador;
    EXPECT_THROW(saude::TextoParticipacao(reais("1,00"), Moeda()), std::domain_error);
}

TEST(PercentuaisSaude, PercentualComDuasCasasSemSeparadorDeMilhar)
{
    struct Caso {
        double valor;
        const char* esperado;
    } casos[] = {
        {12.345, "12,35"}, {0.5, "0,50"}, {2500, "2500,00"}, {-3.1, "-3,10"}, {1234.567, "1234,57"},
        {100, "100,00"},   {0, "0,00"},   {-0.001, "0,00"},  {0.125, "0,13"}, {-0.125, "-0,13"},
        {1e20, "100000000000000000000,00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(saude::FormataPercentual(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
}

TEST(PercentuaisSaude, PercentualSobreZeroNaoExiste)
{
    EXPECT_FALSE(saude::Percentual(reais("100,00"), Moeda()).has_value());
    EXPECT_FALSE(saude::Percentual(Moeda(), Moeda()).has_value());
    ASSERT_TRUE(saude::Percentual(reais("175,00"), reais("500,00")).has_value());
    EXPECT_DOUBLE_EQ(*saude::Percentual(reais("175,00"), reais("500,00")), 35.0);
    EXPECT_DOUBLE_EQ(*saude::Percentual(reais("-50,00"), reais("200,00")), -25.0);
}
