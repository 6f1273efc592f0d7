// The percentages of the health statement: the participation box, and the two-decimal
// percentages of the lines and totals.
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "annexes/comum/LinhasAnexo12.h"
#include "annexes/comum/ModeloDemonstrativo.h"
#include "annexes/health/PercentuaisSaude.h"
#include "annexes/health/frmAnexo12.h"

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

// The Anexo 12 computation on the statement's figures, with no window: the layout's formulas
// and the form's percentages, in each body kind's numbering.
TEST(PercentuaisSaude, Anexo12NoModeloSemJanela)
{
    struct Caso {
        const char* variante;   // "" municipal catalogue
        int receita;            // its revenue lines
    } casos[] = {{"", 15}, {"outrosOrgaos", 14}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.variante);
        comum::ModeloDemonstrativo m(comum::LeiauteDemonstrativo::le(QStringLiteral("anexo12"), QString::fromLatin1(c.variante)));
        const comum::NumeracaoAnexo12 l{c.receita};
        m.regra = [&](const QString& nome) {
            EXPECT_EQ(nome, QStringLiteral("percentuais"));
            saude::PercentuaisAnexo12(m, l);
            return true;
        };
        // Revenue line 2: forecast 2.000, realised 1.000 (line 1 follows it); by nature line 2
        // realised 150 with 50 RPNP (own expenditure's line 8 follows); 30 restos cancelled.
        m.escreve(2, 1, reais("2.000,00"));
        m.escreve(2, 2, reais("1.000,00"));
        m.escreve(l.despesa(2), 1, reais("400,00"));
        m.escreve(l.despesa(2), 2, reais("150,00"));
        m.escreve(l.despesa(2), 3, reais("50,00"));
        m.escreve(l.funcao(3), 2, reais("20,00"));
        m.escreve(l.funcao(5), 2, reais("60,00"));
        m.escreve(l.restos(), 2, QStringLiteral("30,00"));
        ASSERT_TRUE(m.calcula());
        EXPECT_EQ(m.valor(1, 2), reais("1.000,00"));
        EXPECT_DOUBLE_EQ(m.exato(2, 4), 50.0);
        EXPECT_DOUBLE_EQ(m.exato(l.despesa(2), 4), 50.0);             // (150 + 50) / 400
        EXPECT_EQ(m.valor(l.propria(8), 2), reais("150,00"));
        EXPECT_DOUBLE_EQ(m.exato(l.propria(8), 4), 100.0);
        EXPECT_DOUBLE_EQ(m.exato(l.funcao(3), 4), 25.0);
        EXPECT_DOUBLE_EQ(m.exato(l.funcao(8), 4), 100.0);
        EXPECT_EQ(m.texto(l.participacao(), 4), QStringLiteral("17"));   // (200 - 30) / 1.000
        // A cancelled amount that is no money stops the computation, the participation as it was.
        m.escreve(l.restos(), 2, QStringLiteral("abc"));
        EXPECT_THROW(saude::PercentuaisAnexo12(m, l), std::exception);
        EXPECT_EQ(m.texto(l.participacao(), 4), QStringLiteral("17"));
    }
}
