/*
 * Passes the writes and the commit straight on to the grid, keeping no state besides its pointer.
 */
#include "AlvoLinha.h"

#include "platform/ui/GradeNaoVinculada.h"

void AlvoGrade::setValor(int coluna, const QVariant& valor) { grade_->setValor(coluna, valor); }
int AlvoGrade::numeroColunas() const { return grade_->numeroColunas(); }
bool AlvoGrade::gravaLinha() { return grade_->gravarLinhaPendente(); }
