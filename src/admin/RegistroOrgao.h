#pragma once
// The body's own record (tabChave) and the responsible persons of each bimester.
#include "platform/db/Banco.h"

#include <QString>

// A body database copied from the template has no record yet: gives it its record (the
// body's code, the version label "7.0", the program revision, backup reminder on) and its
// first bimester "201201", opened today. Both rows are written together or not at all.
// False, with nothing written, when the record already exists.
bool CriaRegistroOrgao(const plataforma::db::Banco& banco, const QString& codigoOrgao);

// Carry the responsible persons of the latest earlier bimester into the bimester that is
// open in the working state (BimReferencia), each table by itself; a bimester that already
// has its person keeps it. Failures are reported and the routine returns normally.
void CopiaResponsavelInformacao();
void CopiaResponsavelPreenchimento();
void CopiaResponsavelContabilidade();
