#pragma once
#include <QString>

namespace plataforma::db {
// Brings the database file `arquivo` up to date with the schema in `pastaEsquema` (*.sql, in
// name order) and the reference rows in `pastaReferencia` (<table>.tsv). Throws on failure.
void AtualizaEsquema(const QString& arquivo, const QString& pastaEsquema, const QString& pastaReferencia);
}
