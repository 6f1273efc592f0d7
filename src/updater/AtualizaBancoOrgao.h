#pragma once
// Brings one body database to the reference tables and schema of the installed build: the
// three reference tables are replaced by those of the reference body database of the template
// folder, the Anexo 02 table is rebuilt under its eight-column key keeping every row, the body
// record gains its bimester column, and the tables and columns of the reference database that
// the body lacks are added empty.
#include "platform/db/Banco.h"

#include <QString>

namespace atualizador {

// Every connection of the updater: an existing file, never created, that waits a while for a
// lock another program holds instead of failing at once.
plataforma::db::Banco AbreBanco(const QString& caminho);

// A path of the program folder ("data/tuvo.mdb") found without regard to letter case.
QString CaminhoNoPrograma(const QString& pastaPrograma, const QString& relativo);

// The refresh of the body database in `pastaOrgao`, all of it in one transaction. Throws
// ErroBanco (or another exception) on any failure, and the database is then as it was.
void AtualizaBancoOrgao(const QString& pastaPrograma, const QString& pastaOrgao);

}  // namespace atualizador
