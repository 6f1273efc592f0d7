#include "frmAnexo16.h"

#include "annexes/comum/CalculoFiscal.h"

namespace fiscal {

JanelaAnexo16::JanelaAnexo16(QWidget* pai, const QString& variante)
    : Demonstrativo(pai, QStringLiteral("anexo16"), variante)
{
}

bool JanelaAnexo16::regra(const QString& nome)
{
    if (nome != u"razoes") return Demonstrativo::regra(nome);
    // The two ratios to the net current revenue, only while the revenue is above zero (they
    // keep their text otherwise).
    for (int c = 0; c < leiaute().colunas.size(); ++c)
        calcula([&] {
            const Moeda rcl = valor(13, c);
            if (rcl <= Moeda()) return;
            escreve(14, c, comum::Percentual(valor(1, c), rcl).formatadoFixo(2));
            escreve(15, c, comum::Percentual(valor(12, c), rcl).formatadoFixo(2));
        });
    return true;
}

}  // namespace fiscal

frmAnexo16::frmAnexo16(QWidget* pai) : fiscal::JanelaAnexo16(pai, QString()) { abre(); }

frmAnexo16mn::frmAnexo16mn(QWidget* pai) : fiscal::JanelaAnexo16(pai, QStringLiteral("semestral")) { abre(); }
