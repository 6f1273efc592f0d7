#pragma once
// The house look of every grid and the loading of a query into the array behind an
// unbound grid.
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

// The array behind an unbound grid: matriz[campo][linha], fields counted from 0 in the
// query's order, rows from 1; row slot 0 stays empty.
using MatrizGrade = QList<QList<QVariant>>;

// Gives every grid below the window, whatever frame or tab holds it, the house look.
void FormataGrids(QWidget* janela);
// Replaces the array's content with the query's rows and, when a grid is given, sets its
// ItemCount to 0 and then to the number of rows. A failure shows "Erro na Exibição dos Dados".
void CarregaDadosGrid(const QString& sql, MatrizGrade& matriz, plataforma::ui::GradeNaoVinculada* grade = nullptr,
                      const QList<QVariant>& valores = {});
// The text of a cell of a grid row, with apostrophes replaced as TrocaApostrofo does.
QString TextoCelula(const plataforma::ui::BufferLinha& linha, int coluna);
// The check before a row is stored, for grids whose columns `primeira`..`ultima` must all be
// filled: an empty one (blanks count as empty) shows "Preencha Todos os Campos." and gives the
// grid the focus. True when something is missing (the commit is then cancelled).
bool FaltaPreencherCelulas(plataforma::ui::GradeNaoVinculada* grade, int primeira, int ultima);
