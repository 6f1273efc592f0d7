#pragma once
// Bimesters as the statements name them: a bimester's code is its year and number, YYYYBB.
#include <QString>
#include <QStringList>

// The bimester before `bimAno` (YYYYBB): bimester 01 follows bimester 06 of the year before.
QString BimestreAnterior(const QString& bimAno);
// The last day of bimester `bimAno` as the statements head a column of balances:
// "Em 29 de Fev 2012", "Em 31 de Dez 2011". Empty for a code that is not a bimester.
QString DataDoFimDoBimestre(const QString& bimAno);
// The twelve months that end with the last month of bimester `bimAno` (YYYYBB), oldest first,
// each as a month's AnoMes, MMYYYY ("032011" .. "022012" for 201201). Empty for a code that is
// not a bimester.
QStringList MesesDaJanela(const QString& bimAno);
