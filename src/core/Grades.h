#pragma once
// The house look of every grid and the checks every grid form shares.
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

// Gives every grid below the window, whatever frame or tab holds it, the house look.
void FormataGrids(QWidget* janela);
// The text of a cell of a grid row, with apostrophes replaced as TrocaApostrofo does.
QString TextoCelula(const plataforma::ui::BufferLinha& linha, int coluna);
// The check before a row is stored, for grids whose columns `primeira`..`ultima` must all be
// filled: an empty one (blanks count as empty) shows "Preencha Todos os Campos." and gives the
// grid the focus. True when something is missing (the commit is then cancelled).
bool FaltaPreencherCelulas(plataforma::ui::GradeNaoVinculada* grade, int primeira, int ultima);
