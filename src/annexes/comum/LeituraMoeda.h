#pragma once
// Money a statement adds up as it shows it. Typed money is read by the core's one reader
// (core/LeituraValor.h); what is here only says how a displayed sum treats its operands.
#include "platform/base/Moeda.h"
#include "platform/db/Valor.h"

#include <QVariant>

namespace comum {

// An operand of a sum the form shows as the user types: the cell's amount, a blank cell counting
// as 0; a text read as figures shown are read (LeituraValor::Exibicao), and one that is no amount
// at all shows the refusal box and counts as 0 there (what is stored is read strictly, by the
// row's add or update, which refuses it).
Moeda ParcelaDaCelula(const QVariant& celula);

// A stored money value a statement shows or adds up: an empty (Null) one is a failure, as it
// was when the value went straight into a box: ErroBanco 94 ("Uso inválido de Null", source
// "Tuvo").
Moeda MoedaGuardada(const plataforma::db::Valor& valor);

}  // namespace comum
