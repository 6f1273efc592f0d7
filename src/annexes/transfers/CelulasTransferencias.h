#pragma once
// Cell rules the grids of transfers and fund advances share.
#include "core/GradeTabela.h"
#include "core/VinculoTabela.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QString>
#include <QVariant>

namespace transferencias {

// A text column stored trimmed, as the routines of these annexes pass their texts.
QVariant aparado(const QVariant& celula, const CelulasLinha& linha);
// A money column that may stay empty: an empty cell is stored as Null; anything else as money
// (text that is no amount is refused by the binding).
QVariant moedaOuNulo(const QVariant& celula, const CelulasLinha& linha);

// The cell's text, trimmed.
QString textoAparado(const plataforma::ui::GradeNaoVinculada* grade, int coluna);
// After a record validation routine: a row it rejected shows why (MensagemValidacao; a routine
// that failed with an error showed its own box and left no text) and is refused. True when
// refused.
bool recusaInvalida(bool valida, bool& cancelar);

// Saved rows of another bimester (array field `campo`) drawn grey; the form's own row check
// refuses their changes with its text.
void pintaOutrosBimestres(GradeTabela& nivel, int campo);

// A date cell left by the user: FormataData of its text (blank stays blank; a text that is no
// date shows why and becomes today's date).
void formataDataEditada(plataforma::ui::GradeNaoVinculada* grade, int coluna);

}  // namespace transferencias
