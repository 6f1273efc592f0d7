#pragma once
// Bimesters as the statements name them: a bimester's code is its year and number, YYYYBB.
#include <QString>

// The bimester before `bimAno` (YYYYBB): bimester 01 follows bimester 06 of the year before.
QString BimestreAnterior(const QString& bimAno);
// The last day of bimester `bimAno` as the statements head a column of balances:
// "Em 29 de Fev 2012", "Em 31 de Dez 2011". Empty for a code that is not a bimester.
QString DataDoFimDoBimestre(const QString& bimAno);
