#pragma once
// Fixed-line statements: the grid events that serve a statement's table of lines (a
// MatrizLinhas the form holds: entry k is grid row k, field f is grid column f + 1). No line is
// added or deleted, and the grid runs no SQL: a committed row is copied into its entry and the
// form recomputes its totals.
#include "core/MatrizLinhas.h"

#include <QList>
#include <QString>
#include <functional>

namespace plataforma::ui {
class BufferLinha;
class GradeNaoVinculada;
}  // namespace plataforma::ui

namespace comum {

// What a form tells the fixed-line grid about its lines.
struct RegrasLinhasFixas {
    // The grid columns that hold money (typed values and totals).
    QList<int> colunasValor;
    // A total or heading line: drawn "Cinza" (which only paints), and none of its value cells
    // takes typing.
    std::function<bool(int linha)> linhaFechada;
    // An extra rule for a single cell of an open line (a column open only in some bimesters);
    // empty: every value cell of an open line takes typing.
    std::function<bool(int linha, int coluna)> celulaAberta;
    // Recomputes the total lines after a committed row reached its entry (no SQL).
    std::function<void()> recalcula;
    // The form's error text when a committed row cannot be taken (a cell that is not money).
    QString erroAtualizacao = QStringLiteral("Erro na Atualização.");
    // CellEdited: false, an emptied money cell is left as it is (the form formats its cells in
    // `aposEditar`).
    bool zeraVazia = true;
    // CellEdited, after the emptied cell became 0: the form's own reaction to an edit.
    std::function<void(int coluna)> aposEditar;
    // RowUpdate: the form's own, in place of the copy into the entry (a statement that writes
    // the committed line at once).
    std::function<void(int linha, plataforma::ui::BufferLinha& b, bool& cancelar)> gravaLinha;
};

// Installs on the grid, for the table (give the grid the "Cinza" style, DefineEstilos):
// - RowRead: entry r into the row;
// - BeforeRowCommit: a money cell that does not read refuses the row with the value box and
//   becomes the current cell;
// - RowUpdate: the committed row's values into its entry (money cells read strictly: a cell
//   that is not money refuses the row with the form's error box, the row stays pending and the
//   entry unchanged), then `recalcula`, then the grid reads all its rows again;
// - BeforeCellEdit: the value columns take typing only on an open line (and open cell);
// - CellEdited: an emptied money cell becomes 0, then the form's `aposEditar`;
// - RowPaint: closed lines in "Cinza".
// The table must outlive the grid's use of it (both belong to the form). RowRead, RowUpdate and
// CellEdited are the engine's own (a form that assigns one stops a debug build: it sets the
// hooks instead); BeforeCellEdit and RowPaint are defaults a form may replace with its own rule.
void LigaLinhasFixas(plataforma::ui::GradeNaoVinculada* grade, MatrizLinhas& tabela, RegrasLinhasFixas regras);

// Copies the row buffer into entry `linha`, reading the value columns strictly as money.
// Throws (and leaves the entry unchanged) when a value cell is not money.
void CopiaLinha(const plataforma::ui::BufferLinha& b, MatrizLinhas& tabela, int linha, const QList<int>& colunasValor);

}  // namespace comum
