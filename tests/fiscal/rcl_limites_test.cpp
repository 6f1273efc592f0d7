// The net current revenue as the fiscal statements read it from Anexo 03, and the personnel
// limits by body kind.
#include "annexes/comum/CalculoFiscal.h"
#include "annexes/comum/ReceitaCorrenteLiquida.h"
#include "annexes/fiscal/LimitesPessoal.h"
#include "support/OrgaoDeTeste.h"

namespace {

// Gives the revenue test a database of its own; the limit and rounding tests below are pure
// calculations and use plain TEST.
class Rcl : public OrgaoDeTeste {};

TEST_F(Rcl, LinhaTresDoTotalDoBimestreEmQualquerCaixa)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("ORGAO"), QStringLiteral("201204"));
    const auto& b = estado().BancoOrgao;
    b.executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', 'TOT04', 5000000000), "
                             "('3', 'tot02', 1230000), ('3', '042012', 70000), ('1', 'TOT06', 80000), ('3', 'TOT05', NULL)"));
    struct Caso {
        const char* bimestre;
        // Empty means that no row was found; Moeda() means a row whose amount is zero. Callers can
        // tell the two apart.
        std::optional<Moeda> rcl;
    };
    const Caso casos[] = {
        {"201204", Moeda::deCentavos(50000000)},  // "TOT04" found by "tot04"
        {"201202", Moeda::deCentavos(12300)},     // and the other way round
        {"201206", std::nullopt},                 // only line 3 counts
        {"201203", std::nullopt},                 // a month is not the bimester's total
        {"201205", Moeda()},                      // a row without a value is 0
    };
    for (const Caso& c : casos) EXPECT_EQ(comum::RclDoBimestre(b, QString::fromLatin1(c.bimestre)), c.rcl) << c.bimestre;
}

TEST(LimitesPessoal, LegendasETaxasPorTipoDeOrgao)
{
    struct Caso {
        const char *tipo, *codigo, *maximo, *prudencial;
        // Rates count hundredths of a percent, so 4655 is 46,55 % and is applied over 10000.
        std::optional<int> taxaMaxima, taxaPrudencial;
    };
    const Caso casos[] = {
        {"A", "P001", "54,0 %", "51,3 %", 5400, 5130},
        {"C", "P003", "54,0 %", "51,3 %", 5400, 5130},
        {"D", "C003", "6,0 %", "5,7 %", 600, 570},
        {"I", "J001", "6,0 %", "5,7 %", 600, 570},
        {"F", "G001", "49,0 %", "46,55 %", 4900, 4655},
        {"H", "D005", "2,0 %", "0,00 %", 200, std::nullopt},
        {"J", "L002", "0,62 %", "0,59 %", 62, 59},
        {"J", "L001", "2,38 %", "2,26 %", 238, 226},
    };
    for (const Caso& c : casos) {
        const auto l = fiscal::LimiteDoOrgao(QString::fromLatin1(c.tipo), QString::fromLatin1(c.codigo));
        // The lines below dereference l, so a kind without limits has to stop the test here.
        ASSERT_TRUE(l) << c.tipo;
        EXPECT_EQ(l->legendaMaximo,
                  QStringLiteral("LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - ") + QString::fromUtf8(c.maximo));
        EXPECT_EQ(l->legendaPrudencial,
                  QStringLiteral("LIMITE PRUDENCIAL Parágrafo Único do art. 22 da LRF)  - ") + QString::fromUtf8(c.prudencial));
        EXPECT_EQ(l->maximo, c.taxaMaxima) << c.tipo;
        // The rate can't be read back from the caption: kind H shows "0,00 %" but holds no
        // prudential rate, which is not a rate of zero.
        EXPECT_EQ(l->prudencial, c.taxaPrudencial) << c.tipo;
    }
    // The kind is matched whole: "AF" gets no limits although "A" and "F" each have them.
    for (const char* semLimite : {"E", "G", "", "AF"})
        EXPECT_FALSE(fiscal::LimiteDoOrgao(QString::fromLatin1(semLimite), QStringLiteral("X001"))) << semLimite;

}

TEST(CalculoFiscal, PercentuaisEFracoesArredondadosUmaVezNoCentavo)
{
    const auto r = [](const char* t) { return *Moeda::deTexto(QString::fromLatin1(t)); };
    struct Caso {
        Moeda obtido;
        const char* esperado;
    };
    const Caso casos[] = {
        {comum::Fracao(r("4000000"), 4655, 10000), "1862000,00"},    // 46,55 % of the RCL
        {comum::Fracao(r("1234567,89"), 59, 10000), "7283,95"},       // 7.283,950551
        {comum::Fracao(r("2000,00"), 120, 100), "2400,00"},
        {comum::Fracao(r("0,0045"), 1, 1), "0,00"},                   // not 0,005 and then 0,01
        {comum::Fracao(r("-0,125"), 1, 1), "-0,13"},                  // half away from zero
        {comum::Percentual(r("1700000"), r("4000000")), "42,50"},
        {comum::Percentual(r("1"), r("3")), "33,33"},
        {comum::Percentual(r("2"), r("3")), "66,67"},
        {comum::Percentual(r("-500"), r("2000")), "-25,00"},
        {comum::Percentual(r("900000000000"), r("1000")), "90000000000,00"},  // no overflow on the way
    };
    // The fixed form has no thousands points, hence "1862000,00".
    for (const Caso& c : casos) EXPECT_EQ(c.obtido.formatadoFixo(2), QString::fromLatin1(c.esperado));
    // A zero base throws, so a caller has to rule out a zero revenue first.
    EXPECT_THROW(comum::Percentual(r("1"), Moeda()), std::domain_error);
    // The result would be 9 × 10^17, or 9 × 10^21 ten-thousandths, more than 64 bits hold. The
    // last case above passes because only its intermediate product is that large, not its result.
    EXPECT_THROW(comum::Percentual(r("900000000000"), r("0,0001")), std::overflow_error);
}

}  // namespace
