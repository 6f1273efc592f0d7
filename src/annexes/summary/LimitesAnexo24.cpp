/*
 * Holds the table of the four limits and the arithmetic that goes with it. The table ties box
 * names, labels and database columns together, so a window can build its tabs, load and save by
 * walking it. The calculations work on integers in ten-thousandths, widened to 128 bits so that a
 * product of two amounts cannot overflow before the division.
 */
#include "LimitesAnexo24.h"

#include <stdexcept>

namespace resumo {

namespace {

// Derives the column names from the box names, so renaming a box here also changes the column that
// is read and written.
Limite24 limite24(const char* codigo, const char* aba, const char* base, const char* legendaBase, const char* medido,
                  const char* legendaMedido, const char* baseLegal)
{
    const QString c = QString::fromLatin1(codigo);
    const auto texto = [](const char* t) { return QString::fromUtf8(t); };
    const QString campoBase = texto(base).mid(3);      // "txtReceitas_Efetivas" -> "Receitas_Efetivas"
    const QString campoMedido = texto(medido).mid(3);
    return {c,           texto(aba),         texto(base),  texto(legendaBase), texto(medido), texto(legendaMedido),
            campoBase,   campoMedido,        c + QStringLiteral("_Limite_Legal"), texto(baseLegal)};
}

// Divides rounding half to even (b > 0).
std::int64_t divideParEmPar(__int128 a, __int128 b)
{
    // C++ division truncates toward zero, so a negative remainder is moved up to make q the floor.
    // For -7 / 2, q goes from -3 to -4 and r from -1 to 1; the tie then keeps the even -4.
    __int128 q = a / b, r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && (q & 1))) ++q;
    if (q > INT64_MAX || q < INT64_MIN) throw std::overflow_error("Moeda: valor fora do intervalo");
    return std::int64_t(q);
}

// Divides rounding half away from zero (b > 0).
std::int64_t divideAfastando(__int128 a, __int128 b)
{
    // Rounds the magnitude and puts the sign back, so -2.5 becomes -3 just as 2.5 becomes 3.
    const bool negativo = a < 0;
    const __int128 m = negativo ? -a : a;
    __int128 q = m / b;
    if (2 * (m % b) >= b) ++q;
    if (q > INT64_MAX) throw std::overflow_error("Moeda: valor fora do intervalo");
    return std::int64_t(negativo ? -q : q);
}

}  // namespace

const QList<Limite24>& LimitesAnexo24()
{
    static const QList<Limite24> limites = {
        limite24("DG", "2 - Despesas Gerais/Poder Legislativo", "txtReceitas_Efetivas",
                 "Receitas Efetivas de Tributos e de Transferências (Exerc. Anterior)", "txtDespesas_Legislativo",
                 "Despesas do Poder Legislativo (Exerc. Atual)",
                 "(Art. 29-A Caput e Incisos I a IV, CF)"),
        limite24("DP", "3 - Despesas de Pessoal", "txtReceita_Legislativo", "Receita do Poder Legislativo (Duodécimos)",
                 "txtDespesas_Folha_Pagto", "Despesas com Folha de Pagamento",
                 "(Art. 29-A § 1º, CF)"),
        limite24("RTV", "4 - Remuneração Total dos Vereadores", "txtReceita_Municipio", "Receita do Município (Exerc. Atual)",
                 "txtRemun_Total_Vereadores", "Remuneração dos Vereadores (Exerc. Atual)",
                 "(Art. 29, VII, CF)"),
        limite24("DTP", "5 - Despesas Total com Pessoal", "txtTotal_Receita", "Total da Receita Corrente Líquida",
                 "txtDespesas_Pessoal", "Despesas com Pessoal",
                 "(Art. 20, III, 'a', da Lei de Responsabilidade Fiscal)"),
    };
    return limites;
}

std::optional<int> PercentualDG(Moeda habitantes)
{
    // Turns a head count into the Moeda scale, where one inhabitant is 100 cents.
    const auto h = [](std::int64_t n) { return Moeda::deCentavos(n * 100); };
    if (habitantes >= h(1) && habitantes <= h(100000)) return 8;
    if (habitantes >= h(100001) && habitantes <= h(300000)) return 7;
    if (habitantes >= h(300001) && habitantes <= h(500000)) return 6;
    if (habitantes > h(500000)) return 5;
    return std::nullopt;
}

Moeda ParticipacaoAtingida(Moeda medido, Moeda base)
{
    // Keeps a zero divisor, and a negative base, away from the division, which needs b > 0. For
    // 700,00 out of 10.000,00 the quotient is 700 ten-thousandths, returned as 7,00.
    if (base <= Moeda()) return Moeda();
    // The quotient in ten-thousandths of a unit, half to even; times 100 it is a percentage
    // with two decimals: that many hundredths.
    const std::int64_t decimos = divideParEmPar(__int128(medido.dezMilesimos()) * Moeda::Escala, base.dezMilesimos());
    return Moeda::deCentavos(decimos);
}

Moeda LimiteLegal(Moeda base, Moeda percentual)
{
    // base × percentual ÷ 100, in cents: the product is in (ten-thousandths)², so divide by
    // 10000 × 10000 / 100 to get hundredths.
    const __int128 produto = __int128(base.dezMilesimos()) * percentual.dezMilesimos();
    // For a base of 1.000,00 at 7 the product is 10,000,000 × 70,000; divided by 100,000,000 it
    // gives 7000 cents, or 70,00.
    return Moeda::deCentavos(divideAfastando(produto, __int128(Moeda::Escala) * Moeda::Escala));
}

}  // namespace resumo
