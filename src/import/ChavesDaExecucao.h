#pragma once
// The keys a run's checks look up in tables of the body database, read once when the run starts
// and kept in memory with those the run writes itself: a query per line over a table that grows
// with every bimester would make a long file cost the square of its length.
//
// A key matches as the column's "=" does: the body's text columns ignore the case of ASCII
// letters (and only of those), and nothing else — blanks and accents count. A Null never matches.
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

namespace importacao {

class ChavesDaExecucao {
public:
    // The first column of every row the query gives (Nulls left out).
    void carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores = {});
    bool contem(const QString& chave) const;
    void acrescenta(const QString& chave);
    // The same with the key in UTF-8 (a field of the line made UTF-8 once for its lookup and its
    // write): nothing is allocated for a lookup.
    bool contemUtf8(QByteArrayView chave) const;
    void acrescentaUtf8(QByteArrayView chave);
    void limpa() { chaves_.clear(); }

    // The text as the set keeps it: ASCII capitals lowered.
    static QString Normaliza(const QString& texto);

private:
    const QByteArray& normalizada(QByteArrayView utf8) const;

    QSet<QByteArray> chaves_;   // in UTF-8, ASCII capitals lowered
    mutable QByteArray apoio_;  // the key of the last lookup
};

}  // namespace importacao
