#pragma once
// What the dedicated importers' writes and checks share: amounts of 14 characters of whole cents
// (a blank field holds none and stores 0; anything else that is not an amount is not the layout
// and fails the line or the run), dates dd/mm/yyyy (a blank one is none; one that is not a date
// fails), and the look-ups of the open body database.
#include "Importador.h"
#include "platform/db/Valor.h"

#include <optional>

namespace importacao {

// The field as cut, named as the layout names it.
inline QString Campo(const RegistroLido& r, const char* nome) { return r.texto(QString::fromLatin1(nome)); }

Moeda ValorOuZero(const RegistroLido& r, const QString& campo);
// The same by the field's position in the record.
Moeda ValorOuZero(const RegistroLido& r, int campo);
// Null for a blank field; a field that is not a date fails (ruling: a failure is never a value).
plataforma::db::Valor DataOuNulo(const RegistroLido& r, const QString& campo);
// A date the layout lets go without one: null for a field that does not read as a date, blank or
// not; one that is not blank is logged for the line in hand, the line still written.
plataforma::db::Valor DataSeHouver(const RegistroLido& r, const QString& campo);
// The field is a valid date dd/mm/yyyy.
bool EhData(const RegistroLido& r, const QString& campo);

// The query finds a row.
bool Existe(const QString& sql, const QList<plataforma::db::Valor>& valores);
// The first column of the first row the query finds (null: none).
plataforma::db::Valor Primeiro(const QString& sql, const QList<plataforma::db::Valor>& valores);
// One above the largest value of the column over the whole table, 1 for an empty table.
qint64 ProximaChave(const char* tabela, const char* coluna);

}  // namespace importacao
