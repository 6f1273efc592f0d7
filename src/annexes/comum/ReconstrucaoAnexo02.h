#pragma once
// Anexo 02 (expenditure by function and sub-function, tabDespFuncMovimento) is never typed: it
// is derived from the bimester's Anexo 01 expenditure lines (tabDespesaMovimento). One rule,
// whoever rebuilds it (the expenditure window as it closes, the expenditure import as it ends),
// so the statement shows the same figures whichever ran last.
#include "platform/db/Banco.h"

#include <QString>

namespace comum {

// Rewrites the bimester's rows of tabDespFuncMovimento as the grouped sums of its expenditure
// lines, inside the caller's transaction: lines of application modality "91" (operations within
// the budget) are budget type "2", every other line type "1" (a line without a modality is of
// neither); the lines of one classification and type, whatever their category, group or
// element, are summed into one row, as the table's key holds one row per type. Throws on failure.
void ReescreveAnexo02(const plataforma::db::Banco& banco, const QString& bimReferencia);

}  // namespace comum
