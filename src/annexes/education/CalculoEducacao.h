#pragma once
// The computations of the education statement, run on whatever holds its lines and boxes (the
// window's arrays and text boxes): the computed lines of the grids with their percentages
// (somavalor), the limit lines of the boxes (totalizaColuna), and the values the save writes
// for each campo. Both layouts run through the same code; only their data differ.
#include "LayoutEducacao.h"
#include "platform/base/Moeda.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace educacao {

// What the computations reach: a field (CampoLinha) of the line that shows a campo in a grid,
// and the text of a box. Each throws when there is no such line or box. Cells and boxes are
// read as money strictly (LeValorOuFalha): an unreadable one stops the computation or the
// save, it never counts 0.
struct LinhasECaixas {
    std::function<QVariant(int campo, int campoLinha)> valor;
    std::function<void(int campo, int campoLinha, const QVariant& valor)> setValor;
    std::function<QString(const QString& caixa)> texto;
    std::function<void(const QString& caixa, const QString& texto)> setTexto;
};

// The computed lines, value column by value column (Inicial, Atualizada, NoBimestre,
// ateoBimestre, RPNP), then the percentage of every line of the grids that have one, then the
// box of the FUNDEB net result. Stops at the first failure (cells written before it keep their
// new values) and throws it.
void SomaValores(const LayoutEducacao& layout, const LinhasECaixas& l);

// The limit lines, in order, each written into its box as money with two decimals. A box is
// read as ConverteValor reads it (an unreadable text counts 0 after its box); a line's amount
// strictly. Stops at the first failure and throws it.
void TotalizaColuna(const LayoutEducacao& layout, const LinhasECaixas& l);

// The percentage of a line: 100 × (ateoBimestre + RPNP) ÷ Atualizada, unrounded; 0 when
// Atualizada is 0.
double PercentualDaLinha(Moeda atualizada, Moeda ate, Moeda rpnp);

// The six values the save writes for a campo (Inicial, Atualizada, NoBimestre, ateoBimestre,
// RPNP as money, Percentual as a number): a grid line's fields, or the box of a box line in the
// column it stands for and 0 in the others. Throws when a value is not a number.
QList<plataforma::db::Valor> ValoresGravados(const LayoutEducacao& layout, const LinhasECaixas& l, int campo);

}  // namespace educacao
