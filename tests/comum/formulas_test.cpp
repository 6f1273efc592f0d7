// Computed lines as data: order, subtraction, copies, and a failure part-way.
#include "annexes/comum/Formulas.h"
#include "platform/db/ErroBanco.h"

#include <QMap>
#include <gtest/gtest.h>

using comum::AplicaFormulas;
using comum::TabelaFormulas;

namespace {
Moeda r(std::int64_t reais) { return Moeda::deCentavos(reais * 100); }

struct CasoFormulas {
    const char* nome;
    TabelaFormulas formulas;
    QMap<int, std::int64_t> entrada;   // reais
    QMap<int, std::int64_t> esperado;  // the lines asserted after the run
};

class Formulas : public ::testing::TestWithParam<CasoFormulas> {};

TEST_P(Formulas, CalculaNaOrdemDaTabela)
{
    const auto& caso = GetParam();
    QMap<int, Moeda> valores;
    for (auto it = caso.entrada.begin(); it != caso.entrada.end(); ++it) valores[it.key()] = r(it.value());
    AplicaFormulas(caso.formulas, [&](int l) { return valores.value(l); }, [&](int l, Moeda m) { valores[l] = m; });
    for (auto it = caso.esperado.begin(); it != caso.esperado.end(); ++it)
        EXPECT_EQ(valores.value(it.key()), r(it.value())) << "linha " << it.key();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelas, Formulas,
    ::testing::Values(
        // A total read by a later total is computed first; the stale value of 3 never counts.
        CasoFormulas{"cadeia", {{3, {4, 8}}, {1, {3, -9}}}, {{3, 999}, {4, 10}, {8, 5}, {9, 2}}, {{3, 15}, {1, 13}}},
        // A table out of dependency order reads the old value: the order is the caller's.
        CasoFormulas{"ordem", {{1, {3, -9}}, {3, {4, 8}}}, {{3, 999}, {4, 10}, {8, 5}, {9, 2}}, {{3, 15}, {1, 997}}},
        CasoFormulas{"copia", {{82, {83, 84}}, {85, {82}}, {44, {85}}}, {{83, 7}, {84, 3}, {44, 1}}, {{85, 10}, {44, 10}}},
        CasoFormulas{"negativo", {{46, {27, -45}}}, {{27, 10}, {45, 30}}, {{46, -20}}},
        // A share of a sum, read by the total after it.
        CasoFormulas{"parcela", {{34, {2, -8, 9}, 0.25}, {37, {34, 35}}}, {{2, 440}, {8, 60}, {9, 20}, {35, 1}},
                     {{34, 100}, {37, 101}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(FormulasParcela, GuardaAsQuatroCasasEArredondaAMetadeParaLonge)
{
    QMap<int, Moeda> v{{42, *Moeda::deTexto(u"33,33")}, {1, *Moeda::deTexto(u"-0,0002")}};
    AplicaFormulas({{79, {42}, 0.25}, {2, {1}, 0.5}}, [&](int l) { return v.value(l); }, [&](int l, Moeda m) { v[l] = m; });
    EXPECT_EQ(v.value(79), *Moeda::deTexto(u"8,3325"));
    EXPECT_EQ(v.value(2), *Moeda::deTexto(u"-0,0001"));
}

TEST(FormulasFalha, ParaNaPrimeiraFalhaEGuardaOQueJaCalculou)
{
    QMap<int, Moeda> valores{{2, r(5)}, {3, r(6)}};
    const TabelaFormulas f{{1, {2, 3}}, {4, {99}}, {5, {2}}};
    const auto le = [&](int l) {
        if (!valores.contains(l)) throw plataforma::db::ErroBanco(9, QStringLiteral("Subscrito fora do intervalo"));
        return valores[l];
    };
    EXPECT_THROW(AplicaFormulas(f, le, [&](int l, Moeda m) { valores[l] = m; }), plataforma::db::ErroBanco);
    EXPECT_EQ(valores.value(1), r(11));
    EXPECT_FALSE(valores.contains(5));

    // A sum beyond the money range is a failure, never a wrapped value.
    QMap<int, Moeda> grandes{{2, Moeda::deDezMilesimos(INT64_MAX - 1)}, {3, Moeda::deDezMilesimos(2)}};
    EXPECT_THROW(AplicaFormulas({{1, {2, 3}}}, [&](int l) { return grandes.value(l); }, [&](int l, Moeda m) { grandes[l] = m; }),
                 std::overflow_error);
    EXPECT_FALSE(grandes.contains(1));
}
}  // namespace
