#pragma once
// Money read strictly from what a statement holds: a cell of a row table, a grid cell or the
// text of a money box. A value that is not money is a failure, never 0 (an emptied box is not
// money either).
#include "platform/base/Moeda.h"
#include "platform/db/Valor.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace comum {

// A Moeda as it is; a whole number as that many units; text in pt-BR form ("1.234,56",
// "1234,5", "-7"). nullopt for anything else, an empty text included.
std::optional<Moeda> LeMoeda(const QVariant& valor);
// The same, throwing ErroBanco 13 ("Tipo incompatível: '<text>'", source "Tuvo") when the value
// is not money, so that a save or a computation stops and its handler reports it.
Moeda MoedaEstrita(const QVariant& valor);

// An operand of a sum the form shows as the user types: the cell's amount, a blank cell counting
// as 0; a text that is no amount shows the box of ConverteValor and counts as 0 there (what is
// stored is read strictly, by the row's add or update, which refuses it).
Moeda ParcelaDaCelula(const QVariant& celula);

// A stored money value a statement shows or adds up: an empty (Null) one is a failure, as it
// was when the value went straight into a box: ErroBanco 94 ("Uso inválido de Null", source
// "Tuvo").
Moeda MoedaGuardada(const plataforma::db::Valor& valor);

}  // namespace comum
