#pragma once
// Keeps a body folder's report definitions in step with the template folder: each definition
// of the template that the body folder lacks, or holds in an older "versao", is copied in
// (names compared without regard to letter case), and each one of the body folder that does not
// load whatever its "versao" (the broken file is kept beside it as "<name>.invalido"). Bodies set
// up before a report existed, or before its layout changed, get it the next time they are opened.
#include <QString>
#include <QStringList>

namespace plataforma::relatorio {

// Gives the names written; files that could not be written are skipped (the report that
// needs one then says it cannot open it).
QStringList AtualizaDefinicoes(const QString& pastaModelo, const QString& pastaOrgao);

}  // namespace plataforma::relatorio
