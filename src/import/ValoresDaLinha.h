#pragma once
// What the dedicated importers' writes and checks share: amounts of 14 characters of whole cents
// (a blank field holds none and stores 0; anything else that is not an amount is not the layout
// and fails the line or the run), dates dd/mm/yyyy (a blank one is none; one that is not a date
// fails), and the look-ups of the open body database.
#include "Importador.h"
#include "platform/db/Valor.h"

#include <QByteArrayView>
#include <optional>
#include <string>

namespace plataforma::db {
class InstrucaoPreparada;
}

namespace importacao {

// The field as cut, named as the layout names it.
inline QString Campo(const RegistroLido& r, const char* nome) { return r.texto(nome); }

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
// The same four by a name that is a string literal (found once, as RegistroLido::indice).
Moeda ValorOuZero(const RegistroLido& r, const char* campo);
plataforma::db::Valor DataOuNulo(const RegistroLido& r, const char* campo);
plataforma::db::Valor DataSeHouver(const RegistroLido& r, const char* campo);
bool EhData(const RegistroLido& r, const char* campo);
// The same three by the field's position in the record (named as the layout names it).
plataforma::db::Valor DataOuNulo(const RegistroLido& r, int campo);
plataforma::db::Valor DataSeHouver(const RegistroLido& r, int campo);
bool EhData(const RegistroLido& r, int campo);

// A text field as the lookups and the writes of a line take it: without the blanks around it,
// its apostrophes made "´", in UTF-8 — the line's own bytes when they are ASCII without an
// apostrophe, otherwise made in the buffers given (reused from line to line, they soon
// allocate nothing). Valid while the line and the buffers stay as they are.
struct TextoUtf8 {
    std::string cp1252, utf8;
};
QByteArrayView SemApostrofoUtf8(const RegistroLido& r, int campo, TextoUtf8& apoio);

// Binds a date value (a QDate or Null, as DataOuNulo and DataSeHouver give it) at the statement's
// n-th "?" as the statement itself would (ISO text), the text made in `apoio` and bound from it
// without a copy: `apoio` must stay as it is until the statement has run.
void VinculaData(plataforma::db::InstrucaoPreparada& st, int n, const plataforma::db::Valor& data, std::string& apoio);

// The query finds a row.
bool Existe(const QString& sql, const QList<plataforma::db::Valor>& valores);
// The first column of the first row the query finds (null: none).
plataforma::db::Valor Primeiro(const QString& sql, const QList<plataforma::db::Valor>& valores);
// One above the largest value of the column over the whole table, 1 for an empty table.
qint64 ProximaChave(const char* tabela, const char* coluna);

}  // namespace importacao
