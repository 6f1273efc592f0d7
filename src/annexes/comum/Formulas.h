#pragma once
// The computed lines of a statement as data: each formula names its target line and the lines
// summed into it; a negative number subtracts that line. A formula with one term copies it. A
// share (a quarter of a line) scales its sum by `fator`, half away from zero to money; a limit
// (120 % of a line) takes `percentual` of its sum, rounded once to the cent; `naoNegativo` shows
// a result below zero as 0.
//
//     const TabelaFormulas f = {{4, {5, 6, 7}}, {3, {4, 8}}, {1, {2, 21, -25}}, {44, {85}}, {79, {42}, 0.25}};
//
// The formulas run in the table's order, each on the values as the ones before it left them,
// so a table in dependency order leaves every target equal to its formula in one pass.
//
// One address scheme serves every statement: a table within a value column names bare lines
// (the form runs it once per column); a table across columns names Endereco(line, column).
#include "platform/base/Moeda.h"

#include <QList>
#include <functional>

namespace comum {

struct Formula {
    int alvo = 0;
    QList<int> termos;
    double fator = 1.0;
    int percentual = 0;   // 0: the sum itself
    bool naoNegativo = false;   // a result below zero is 0
};
using TabelaFormulas = QList<Formula>;

// Line `campo` in value column `coluna` (0 = the first).
constexpr int Endereco(int campo, int coluna) { return campo * 100 + coluna; }
constexpr int CampoDe(int endereco) { return endereco / 100; }
constexpr int ColunaDe(int endereco) { return endereco % 100; }

// Runs the table on one set of values (one value column of the statement): `le` gives a line's
// value, `escreve` replaces it. Sums are exact; a failure of `le` or `escreve`, or a result
// beyond the money range, stops the run at once: the targets written before it keep their new
// values.
void AplicaFormulas(const TabelaFormulas& formulas, const std::function<Moeda(int linha)>& le,
                    const std::function<void(int linha, Moeda valor)>& escreve);

// The target lines of the table, in its order.
QList<int> LinhasCalculadas(const TabelaFormulas& formulas);

}  // namespace comum
