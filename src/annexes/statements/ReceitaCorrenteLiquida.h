#pragma once
// The arithmetic of the net current revenue statement (Anexo 03) apart from its window, so it
// runs the same on a table of lines with no window: the twelve-month window of a bimester and
// the recomputation of one month or forecast column.
//
// Lines are the catalogue's, in text order of their numbers; the lines under a group line have
// numbers that begin with the group line's number ('1', '11', '111', ...). Line '3', the net
// current revenue, is line '1' minus line '2'.
#include "platform/base/Moeda.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rcl {

// One line's value in the column being recomputed.
struct LinhaDaColuna {
    QString campo;
    bool grupo = false;
    Moeda valor;
};

// Recomputes one column: every group line becomes the sum of the lines that are not group lines
// and whose number begins with its number (a group line with none under it becomes 0). Returns
// the net current revenue of the column, line '1' minus line '2' as just recomputed (a line
// missing counts 0); the caller writes it as line '3', over whatever line '3' held.
Moeda RecalculaColuna(QList<LinhaDaColuna>& linhas);

// The lines whose twelve-month total is rewritten with every committed row.
const QStringList& LinhasComTotal();

// The AnoMes of a bimester's twelve-month total and of its updated forecast ("TOT04", "PA04"),
// from the two bimester digits.
QString AnoMesTotal(const QString& bimestre);
QString AnoMesPrevisao(const QString& bimestre);

}  // namespace rcl
