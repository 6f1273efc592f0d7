#include "LimitesPessoal.h"

#include <QList>

namespace fiscal {

namespace {

struct LinhaLimite {
    const char* tipos;   // the kinds it serves
    const char* codigo;  // only this body of those kinds, or null for any
    const char* maximo;  // rate texts as the captions show them
    const char* prudencial;
    std::optional<int> taxaMaxima, taxaPrudencial;
};

// The first line that matches a body serves it.
const QList<LinhaLimite>& tabelaLimites()
{
    static const QList<LinhaLimite> t{
        {"AC", nullptr, "54,0", "51,3", 5400, 5130},
        {"BDI", nullptr, "6,0", "5,7", 600, 570},
        {"F", nullptr, "49,0", "46,55", 4900, 4655},
        {"H", nullptr, "2,0", "0,00", 200, std::nullopt},
        {"J", "L002", "0,62", "0,59", 62, 59},
        {"J", nullptr, "2,38", "2,26", 238, 226},
    };
    return t;
}

}  // namespace

std::optional<LimitePessoal> LimiteDoOrgao(const QString& tipoMenu, const QString& codigoOrgao)
{
    if (tipoMenu.size() != 1) return std::nullopt;
    for (const LinhaLimite& l : tabelaLimites()) {
        if (!QString::fromLatin1(l.tipos).contains(tipoMenu.at(0))) continue;
        if (l.codigo && codigoOrgao != QLatin1String(l.codigo)) continue;
        return LimitePessoal{
            QStringLiteral("LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - %1 %").arg(QLatin1String(l.maximo)),
            QStringLiteral("LIMITE PRUDENCIAL Parágrafo Único do art. 22 da LRF)  - %1 %").arg(QLatin1String(l.prudencial)),
            l.taxaMaxima, l.taxaPrudencial};
    }
    return std::nullopt;
}

}  // namespace fiscal
