#pragma once
// The net current revenue (RCL) of a bimester as the Anexo 03 statement stores it: line 3 of
// the twelve months that end with the bimester, under the pseudo-month "TOT" + the bimester's
// two digits. The row is absent until Anexo 03 was saved for that bimester.
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"

#include <QString>
#include <optional>

namespace comum {

// The RCL of `bimReferencia` (YYYYBB), or nullopt when Anexo 03 holds no such row (a row whose
// value is Null counts as 0). The month column ignores letter case, so "tot04" finds "TOT04".
// A database failure throws.
std::optional<Moeda> RclDoBimestre(const plataforma::db::Banco& banco, const QString& bimReferencia);

}  // namespace comum
