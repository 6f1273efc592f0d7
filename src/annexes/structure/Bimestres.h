#pragma once
#include <QString>

// The bimester before `bim` (yyyybb): bimester 01 follows 06 of the year before. An empty or
// malformed reference throws.
QString BimestreAnterior(const QString& bim);
