/*
 * Steps back by plain subtraction, except across a year: 202403 gives 202402, but 202401 gives
 * 202306.
 */
#include "Bimestres.h"

#include <stdexcept>

QString BimestreAnterior(const QString& bim)
{
    bool ok = false;
    const int numero = bim.toInt(&ok);
    if (!ok || bim.size() != 6) throw std::runtime_error("bimestre de referência inválido");
    if (bim.mid(4, 2) == QLatin1String("01")) return QString::number(bim.left(4).toInt() - 1) + QStringLiteral("06");
    return QString::number(numero - 1);
}
