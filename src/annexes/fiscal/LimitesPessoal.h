#pragma once
// The legal limits of personnel expenditure against the net current revenue, by body kind
// (`tabOrgaos.TipoMenu`): the captions of the maximum and prudential lines and their rates.
#include <QString>
#include <optional>

namespace fiscal {

struct LimitePessoal {
    QString legendaMaximo;
    QString legendaPrudencial;
    // Rates in hundredths of a percent (54 % = 5400); nullopt where the kind has none.
    std::optional<int> maximo;
    std::optional<int> prudencial;
};

// The limits of a body of kind `tipoMenu` and code `codigoOrgao` (the legislature's audit court,
// "L002", has its own within kind "J"); nullopt for a kind without limits.
std::optional<LimitePessoal> LimiteDoOrgao(const QString& tipoMenu, const QString& codigoOrgao);

}  // namespace fiscal
