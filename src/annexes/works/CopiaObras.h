#pragma once
// The carry-over of public works: every work of the previous bimester and its contracted
// services are added to the open bimester under new keys, in one transaction.
#include "annexes/comum/CopiaBimestre.h"

#include <QString>

namespace anexo23 {

// The first bimester whose works are copied without their RDC mark: that mark did not exist
// before it, so a copy made into it takes the column's default.
inline constexpr const char* BimestreSemRDC = "201201";

// The copy into `para`: each work of the numeric previous bimester (new 16-bit key after the
// largest of the table) with a copy of each of its contracted services of any bimester, linked
// to the copy. Rows already in `para` stay: a second run adds the copies again. Amendments,
// follow-ups and photos are not copied.
comum::CopiaDeBimestre CopiaDasObras(const QString& para);

}  // namespace anexo23
