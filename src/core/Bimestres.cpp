/*
 * Does the arithmetic on YYYYBB codes; each public function first has partes() split and check the
 * code, and answers empty when it fails.
 */
#include "Bimestres.h"

#include <QDate>

namespace {
bool partes(const QString& bimAno, int& ano, int& bim)
{
    bool okAno = false, okBim = false;
    ano = bimAno.left(4).toInt(&okAno);
    bim = bimAno.mid(4, 2).toInt(&okBim);
    // ano and bim are already written when this fails, so callers must test the result before
    // using them.
    return bimAno.size() == 6 && okAno && okBim && ano >= 1 && bim >= 1 && bim <= 6;
}
}  // namespace

QString BimestreAnterior(const QString& bimAno)
{
    int ano = 0, bim = 0;
    if (!partes(bimAno, ano, bim)) return {};
    // "201201" gives "201106".
    if (bim == 1) return QStringLiteral("%1").arg(ano - 1, 4, 10, QLatin1Char('0')) + QStringLiteral("06");
    return bimAno.left(4) + QStringLiteral("%1").arg(bim - 1, 2, 10, QLatin1Char('0'));
}

QString DataDoFimDoBimestre(const QString& bimAno)
{
    static const char* const meses[] = {"Fev", "Abr", "Jun", "Ago", "Out", "Dez"};
    int ano = 0, bim = 0;
    if (!partes(bimAno, ano, bim)) return {};
    // Bimester n ends in month 2n: "201201" gives February 2012, 29 days.
    const QDate primeiro(ano, 2 * bim, 1);
    return QStringLiteral("Em %1 de %2 %3").arg(primeiro.daysInMonth()).arg(QLatin1String(meses[bim - 1])).arg(ano);
}

QStringList MesesDaJanela(const QString& bimAno)
{
    int ano = 0, bim = 0;
    if (!partes(bimAno, ano, bim)) return {};
    // Starting from day 1 keeps addMonths from shortening the date in a shorter month.
    const QDate ultimo(ano, 2 * bim, 1);
    QStringList meses;
    for (int i = 11; i >= 0; --i) meses << ultimo.addMonths(-i).toString(QStringLiteral("MMyyyy"));
    return meses;
}
