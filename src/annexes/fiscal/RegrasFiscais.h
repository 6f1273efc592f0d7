#pragma once
// The odd rules of the fiscal statements (Anexos 15 to 18) on their models of named cells, apart
// from the windows that show them: each writes the lines of its statement's model
// (comum::ModeloDemonstrativo), which the window then renders, so a table of cases runs them with
// no window. What a window adds around them (the refusal box, the hourglass, the body's kind read
// from its profile) stays in the window.
#include "LimitesPessoal.h"
#include "annexes/comum/ModeloDemonstrativo.h"
#include "platform/base/Moeda.h"

#include <QString>

namespace fiscal {

// The lines of Anexo 15 after the entered ones.
namespace linha15 {
constexpr int Liquida = 12, Dtp = 13, Rcl = 14, Percentual = 15, Maximo = 16, Prudencial = 17;
}

// Anexo 15, the RCL computation over a revenue that is not zero: the total expenditure (line 13,
// line 12 (a) + (b)) and its share of the RCL in percent (line 15, two fixed decimals), when
// both columns of line 12 hold amounts (otherwise they keep what they show). A result beyond
// the money range throws, the lines written before it keep their new values.
void TotalEPercentualAnexo15(comum::ModeloDemonstrativo& m, Moeda rcl);
// Then the limits of the body's kind, each a fraction of the RCL rounded once to the cent: the
// maximum (line 16) and the prudential (line 17); a rate the kind lacks leaves its line as it
// was.
void LimitesAnexo15(comum::ModeloDemonstrativo& m, Moeda rcl, const LimitePessoal& limite);
// {"regra": "acompanhaLinha12"}: once the RCL computation has given the percentage a value, the
// percentage and the total follow line 12 (a text that holds no amount, in line 12, 14 or 15,
// changes nothing, nor does a result beyond the money range).
void AcompanhaLinha12Anexo15(comum::ModeloDemonstrativo& m);

// Anexo 16 {"regra": "razoes"}: in every column with a revenue (line 13) above zero, lines 1 and
// 12 as percentages of it (lines 14 and 15); a column without one keeps what it shows.
void RazoesAnexo16(comum::ModeloDemonstrativo& m);

// The line of Anexo 17 that holds the net current revenue.
inline constexpr int LinhaRclAnexo17 = 8;
// The column of Anexo 17 whose period closes with the bimester (its last two digits: "02", "04",
// "06" by quadrimester, "03" by semester), which takes the period's revenue; -1 for another.
int ColunaRclAnexo17(const QString& bimestre, bool semestral);
// {"regra": "participacao"}: in every column, line 9 is the guarantees (line 7) as a percentage
// of a revenue (line 8) above zero, or the text "0".
void ParticipacaoAnexo17(comum::ModeloDemonstrativo& m);

// The line of Anexo 18 that holds the net current revenue.
inline constexpr int LinhaRclAnexo18 = 27;
// {"regra": "percentuais"}: the fixed shares of the limits ("16,00" on line 30, "7,00" on line
// 32) and, over a revenue that is not zero, lines 28, 29, 31 and 33 as percentages of it in the
// second column, each a step of its own (one that holds no amount leaves its share as it was).
void PercentuaisAnexo18(comum::ModeloDemonstrativo& m);

}  // namespace fiscal
