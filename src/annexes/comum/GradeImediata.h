#pragma once
// The grids of the unpaid commitments and cash statements: every committed, changed or deleted
// row is one bound statement at once, with the statements' own error texts ("Erro na Inclusão
// dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."). Text cells are stored as
// typed, the apostrophe key is dropped in every column, and an amount that is not money fails
// the row's own add or update with its box (nothing is stored). A new row's number is the
// binding's (VinculoTabela::numera). A statement with texts of its own for these failures gives
// them in `textos`.
#include "core/GradeTabela.h"

#include <memory>

// "Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."
TextosGrade TextosImediatos();

// The level is declared once; its text cells are stored as typed whatever the declaration says.
std::unique_ptr<GradeTabela> LigaGradeImediata(plataforma::ui::GradeNaoVinculada* grade, const ContextoOrgao& contexto,
                                               DeclaracaoNivel declaracao, TextosGrade textos = TextosImediatos());

// The first columns of a row of an actuarial projection: the bimester (hidden, written into the
// new row before its insert, not by the binding), Seq (hidden, numbered after the bimester's
// largest) and the exercise.
QList<ColunaNivel> ColunasDoExercicio(int larguraExercicio);
