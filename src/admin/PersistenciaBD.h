#pragma once
// The carry-over of a body's previous-year data into this year's body database: the rows of
// the previous year that go on counting this year (net current revenue months, year-end
// results, debt, tenders, works, fund advances, bank statements, payroll registers, vehicles,
// internal control and administrative units), with the period and key rewrites each needs.
#include "platform/db/Banco.h"

#include <QString>

// Copies the previous year's rows of one body from `caminhoAnterior` (last year's Tuvo.mdb,
// only read) into `caminhoNovo` (this year's Tuvo.mdb of the same body), all of it in one
// transaction. Rows whose key the destination already holds are left out, and so are the
// rows that hang from a left-out row (a participant of a tender that was left out, say).
// When the destination already holds rows of this exercise in the tables whose rows are
// replaced wholesale, the user is asked first; No leaves everything as it was.
// True when every step ran and was committed; False after an error (reported here), after a
// No, or when the destination cannot be opened.
bool ImportaDadosAnoAnterior(const QString& caminhoAnterior, const QString& caminhoNovo);

// Opens a database for the set-up of a body from a previous installation. On failure the
// error's description is shown in a plain box (no title of its own) and the result is False.
bool AbreBancoInformando(const QString& caminho, plataforma::db::Banco& banco);

// Opens the destination database of the carry-over. On failure the error's description is
// shown in a plain box and the result is False.
bool AbreBancoDestino(const QString& caminho);

// The next key of a column of the destination database: its largest value plus one, 1 when
// the table is empty. On error the error box "Erro Carregando Código" and 0.
long ProximoCodigoDestino(const QString& tabela, const QString& coluna);
