#pragma once
// Money totals that several annex windows need from tables other subsystems own.
#include "platform/base/Moeda.h"

#include <QString>

// Column 1 initial forecast, 2 updated forecast, 3 collected in the bimester, 4 in the year,
// over the revenue codes that begin with the prefix in the given bimester. No trap.
Moeda SomaReceita(const QString& bimReferencia, const QString& prefixo, int coluna);
// Committed value less payments and annulments, plus annulled payments, over every bimester
// of this exercise.
Moeda SaldoEmpenho(const QString& numeroEmpenho);
// Earlier bimesters of this exercise for a revenue line ("1") or an Anexo 11 line ("11").
Moeda SomaBimestresAnteriores(const QString& codigoLinha, const QString& fonte, const QString& anexo);
