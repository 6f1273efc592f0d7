#pragma once
// How a value read from the previous installation's database is written into this year's:
// texts with their apostrophes turned into "´", as every carry-over from another database
// does; a missing value as the text the carry-over names ("" or "0") where the column holds
// text, and still missing where it holds money, a date or a file; anything else as it was
// read. Values reach the statements bound, binary contents included.
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QSet>
#include <QString>

// The columns of a table of the main database that hold text (declared TEXT or CHAR).
QSet<QString> ColunasDeTexto(const plataforma::db::Banco& b, const QString& tabela);

plataforma::db::Valor ValorCarregado(const plataforma::db::Valor& lido, bool colunaDeTexto, const QString& nulo);
