#pragma once
// Fixed-line statements: the table of a statement's lines that the form holds behind an
// unbound grid, and the grid events that serve it. Entry k of the table (from 1) is grid row k;
// value i of an entry (from 0) is grid column i + 1. No line is added or deleted, and the grid
// runs no SQL: a committed row is copied into its entry and the form recomputes its totals.
#include "platform/base/Moeda.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace plataforma::ui {
class BufferLinha;
class GradeNaoVinculada;
}  // namespace plataforma::ui

namespace comum {

class TabelaLinhas {
public:
    TabelaLinhas() = default;
    // `linhas` entries of `valores` values each, all null.
    TabelaLinhas(int linhas, int valores);

    int linhas() const { return int(entradas_.size()); }
    int valores() const { return valores_; }

    // Outside 1..linhas() or 0..valores()-1 these throw ErroBanco 9 ("Subscrito fora do
    // intervalo"), which the caller's handler reports as any other failure.
    const QVariant& valor(int linha, int i) const;
    void setValor(int linha, int i, const QVariant& v);
    // The value as money, strictly: a value that is not money throws (see MoedaEstrita).
    Moeda moeda(int linha, int i) const;
    void setMoeda(int linha, int i, Moeda m) { setValor(linha, i, QVariant::fromValue(m)); }

    // Appends an entry (its values beyond valores() are dropped, missing ones are null).
    void acrescenta(const QList<QVariant>& entrada);

private:
    void confere(int linha, int i) const;

    int valores_ = 0;
    QList<QList<QVariant>> entradas_;
};

// What a form tells the fixed-line grid about its lines.
struct RegrasLinhasFixas {
    // The grid columns that hold money (typed values and totals).
    QList<int> colunasValor;
    // A total or heading line: drawn "Cinza", and none of its value cells takes typing.
    std::function<bool(int linha)> linhaFechada;
    // An extra rule for a single cell of an open line (a column open only in some bimesters);
    // empty: every value cell of an open line takes typing.
    std::function<bool(int linha, int coluna)> celulaAberta;
    // Recomputes the total lines after a committed row reached its entry (no SQL).
    std::function<void()> recalcula;
    // The form's error text when a committed row cannot be taken (a cell that is not money).
    QString erroAtualizacao = QStringLiteral("Erro na Atualização.");
};

// The light grey of total and heading lines (&HE0E0E0). It only paints: locks come from the
// rules above.
inline constexpr const char* EstiloCinza = "Cinza";
void DefineEstiloCinza(plataforma::ui::GradeNaoVinculada* grade);

// Installs on the grid, for the table:
// - RowRead: entry r into the row;
// - RowUpdate: the committed row's values into its entry (money cells read strictly: a cell
//   that is not money refuses the row with the form's error box, the row stays pending and the
//   entry unchanged), then `recalcula`, then the grid reads all its rows again;
// - BeforeCellEdit: the value columns take typing only on an open line (and open cell);
// - CellEdited: an emptied money cell becomes 0;
// - RowPaint: closed lines in "Cinza".
// The table must outlive the grid's use of it (both belong to the form). A form may replace
// any of these handlers afterwards with its own.
void LigaLinhasFixas(plataforma::ui::GradeNaoVinculada* grade, TabelaLinhas& tabela, RegrasLinhasFixas regras);

// Copies the row buffer into entry `linha`, reading the value columns strictly as money.
// Throws (and leaves the entry unchanged) when a value cell is not money.
void CopiaLinha(const plataforma::ui::BufferLinha& b, TabelaLinhas& tabela, int linha, const QList<int>& colunasValor);

}  // namespace comum
