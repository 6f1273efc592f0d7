#pragma once
// A movement table that keeps one row per line and key instead of one row per line and
// bimester: the line's `Campo`, a key column (a month as MMYYYY, a bimester's total "TOT04" or
// forecast "PA04", ...) and one value. A key belongs to no bimester: a month typed once is seen
// by every bimester that shows it.
//
// - Writing one value deletes the row of its line and key and inserts it again; nothing is
//   updated in place. It runs in the caller's transaction, so a change of many values is kept
//   whole or not at all.
// - Reading takes the stored values of a set of keys at once, the keys compared without regard
//   to letter case ("tot04" is found as "TOT04"); a value not stored reads 0.
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace comum {

struct MovimentoPorChave {
    QString tabela;   // "tabAnexo03Movimento"
    QString chave;    // "AnoMes"
    QString valor;    // "Valor"
};

void GravaValorDaChave(const plataforma::db::Banco& banco, const MovimentoPorChave& movimento, const QString& campo,
                       const QString& chave, Moeda valor);

class ValoresPorChave {
public:
    ValoresPorChave(const plataforma::db::Banco& banco, const MovimentoPorChave& movimento, const QStringList& chaves);
    Moeda valor(const QString& campo, const QString& chave) const;

private:
    QHash<QString, Moeda> valores_;   // campo|CHAVE
};

}  // namespace comum
