#pragma once
// The carry-over of public works: every work of the previous bimester and its contracted
// services are copied into the open bimester under new keys, in one transaction.
#include "platform/db/Banco.h"

#include <QString>

namespace anexo23 {

// The first bimester whose works are copied without their RDC mark: that mark did not exist
// before it, so a copy made into it takes the column's default.
inline constexpr const char* BimestreSemRDC = "201201";

// Adds to `para` a copy of each work of `de` (new key after the largest of the table, 16-bit)
// with a copy of each of its contracted services of any bimester, linked to the copy. Rows
// already in `para` stay: a second run adds the copies again. Amendments, follow-ups and photos
// are not copied. All or nothing; throws on a failure. Returns the number of works copied.
int CopiaObras(const plataforma::db::Banco& banco, const QString& de, const QString& para);

}  // namespace anexo23
