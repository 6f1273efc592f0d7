#pragma once
// Loading a bimester of the education statement: the lines of each grid from the catalogue
// joined with the bimester's rows, and the amounts of the text-box lines. The first opening of
// a bimester that has no row yet, while the table holds rows of other bimesters, creates its
// rows; the municipal layout carries every line's Inicial over from the previous bimester at
// each load. Each of those writes is one transaction.
#include "LayoutEducacao.h"
#include "platform/db/Banco.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace educacao {

// The nine fields of a line (CampoLinha): grupo as bool, descricao as text, the five amounts as
// Moeda (an empty one as 0), Percentual as double, campo as int.
using LinhaEducacao = QList<QVariant>;

struct DestinoCarga {
    // The lines of grid i of the layout, in campo order; not called for a grid whose query
    // gave no line (it keeps what it held).
    std::function<void(int grade, const QList<LinhaEducacao>& linhas)> grade;
    // The text of a box whose line the bimester (or the catalogue alone) has: money with two
    // decimals, "0,00" for an empty amount.
    std::function<void(const QString& caixa, const QString& texto)> caixa;
};

// Loads the bimester into `destino`, grid by grid and then the boxes. A failure (a statement
// refused, a missing table) stops it where it happened and reaches the caller; what was handed
// over before stays, and a creation or carry that failed wrote nothing.
void CarregaBimestre(const LayoutEducacao& layout, const plataforma::db::Banco& banco, const PerfilOrgao& perfil,
                     const QString& bimestre, const DestinoCarga& destino);

}  // namespace educacao
