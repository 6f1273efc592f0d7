#pragma once
// Money totals that several annex windows need from tables other subsystems own. Each reads
// the database (and bimester) of the context it is given: a window passes the one it opened
// with, never the live working state.
#include "EstadoTrabalho.h"
#include "platform/base/Moeda.h"

#include <QString>

// Column 1 initial forecast, 2 updated forecast, 3 collected in the bimester, 4 in the year,
// over the revenue codes that begin with the prefix in the given bimester. No trap.
Moeda SomaReceita(const ContextoOrgao& contexto, const QString& bimReferencia, const QString& prefixo, int coluna);
// Committed value less payments and annulments, plus annulled payments, over every bimester
// of this exercise.
Moeda SaldoEmpenho(const ContextoOrgao& contexto, const QString& numeroEmpenho);
// Earlier bimesters (before the context's) of this exercise for a revenue line ("1") or an Anexo 11 line ("11").
Moeda SomaBimestresAnteriores(const ContextoOrgao& contexto, const QString& codigoLinha, const QString& fonte, const QString& anexo);
