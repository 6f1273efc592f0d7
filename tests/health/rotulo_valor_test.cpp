// The value label: its change is raised only when its text really changes, which is what ends
// a recomputation that its own change starts.
#include "annexes/comum/RotuloValor.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(RotuloValor, MudancaSoQuandoOTextoMuda)
{
    comum::RotuloValor r(QStringLiteral("0,00"));
    QStringList vistos;
    QObject::connect(&r, &comum::RotuloValor::textoAlterado, &r, [&](const QString& t) {
        // The label already shows the new text when its change runs.
        EXPECT_EQ(r.text(), t);
        vistos << t;
    });
    for (const char* t : {"0,00", "10,00", "10,00", "", "", "10,00", "10,0"}) r.setText(QString::fromLatin1(t));
    EXPECT_EQ(vistos, (QStringList{"10,00", "", "10,00", "10,0"}));
}

TEST(RotuloValor, RecalculoQueReescreveOMesmoValorTermina)
{
    // Two labels whose changes recompute each other, as a total and the sums that read it: each
    // run writes the same values again, so the nesting ends after one round.
    comum::RotuloValor total, copia;
    int execucoes = 0;
    const auto recalcula = [&] {
        ++execucoes;
        ASSERT_LT(execucoes, 10) << "a recomputation that never ends";
        copia.setText(total.text());
        total.setText(QStringLiteral("500,00"));
    };
    QObject::connect(&total, &comum::RotuloValor::textoAlterado, &total, recalcula);
    QObject::connect(&copia, &comum::RotuloValor::textoAlterado, &copia, recalcula);
    total.setText(QStringLiteral("100,00"));
    EXPECT_EQ(total.text(), QStringLiteral("500,00"));
    EXPECT_EQ(copia.text(), QStringLiteral("500,00"));
    EXPECT_LE(execucoes, 4);
}
