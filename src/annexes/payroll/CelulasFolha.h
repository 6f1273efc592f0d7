#pragma once
// Cell rules the staff register and the payroll share: the CPF cell (digits only, shown with its
// mask, stored as its eleven digits) and the dd/mm/yyyy typing aid.
#include <QString>

namespace plataforma::ui { class GradeNaoVinculada; }

// KeyPress of a CPF cell: Backspace, Enter and the digits; nothing else.
void TeclaCpf(int& tecla);
// BeforeCellCommit of a CPF cell: whatever was pasted keeps only its digits (a CPF pasted with
// its mask becomes the eleven digits).
void SoDigitosNaCelula(plataforma::ui::GradeNaoVinculada* grade, int coluna);
// The CPF as it is stored: the digits of a masked CPF; anything else as it stands.
QString CpfGuardado(const QString& celula);
// SQL giving column `coluna`'s CPF with the mask when it holds eleven digits, and as it is
// stored otherwise (so a row with an odd CPF can still be found and deleted).
QString CpfComMascaraSql(const QString& coluna);

// KeyPress of a date cell typed as dd/mm/yyyy: the apostrophe and all but digits, "-", Enter and
// Delete are dropped, and when the cell holds 2 or 5 characters "/" is appended first.
void TeclaDataDigitada(plataforma::ui::GradeNaoVinculada* grade, int& tecla);
