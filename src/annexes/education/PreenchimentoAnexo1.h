#pragma once
// The fill of the education statement from what the body already recorded for the bimester:
// campos 1 to 26 from the Anexo 01 revenue rows and campos 52 to 59 from the Anexo 02 rows of
// function 12 (education). Both layouts of Anexo 11 use the same rules, which address campos by
// number. The fill has its own totals (campo 2 is 3 + 4 + 5 + 6 here), not the form's.
#include "platform/db/Banco.h"
#include "platform/base/Moeda.h"

#include <QString>

namespace educacao {

// Replaces the bimester's campos 1 to 26 and 52 to 59 of tabAnexo11Movimento, in one
// transaction: a failure (a statement refused, an amount that cannot be read) leaves every
// row as it was and reaches the caller. The rows are written without RPNP, which thus takes
// its default.
void PreencheDoAnexo1(const plataforma::db::Banco& banco, const QString& bimestre);

// One addition of the fill: `celula` plus `valor` × `porCento` %, rounded half away from zero
// to cents, worked out exactly (85 % of 10,01 is 8,5085, which gives 8,51).
Moeda SomaParcela(Moeda celula, Moeda valor, int porCento);
// `ate` ÷ `atualizada` × 100 rounded half away from zero to two decimals; 0 when the updated
// amount is 0.
double PercentualArredondado(Moeda ate, Moeda atualizada);

}  // namespace educacao
