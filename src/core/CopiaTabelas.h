#pragma once
// Copying rows of a table from another database attached to a connection (a previous
// installation's body database, say) into the same table of the main database: the columns
// are named on both sides, the rows are chosen by a condition whose values are bound, and a
// row whose key the destination already holds is left out, as the old engine did for
// statements not told to fail. A copy that follows a key also leaves out the rows that hang
// from a left-out row (a vehicle whose acquisition was left out, say), so that no child ends
// up under another parent of the same key.
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QStringList>

// A row of a child table hangs from a row of a parent table through `coluna`, when
// `condicao` holds (a vehicle's origin table depends on its situation).
struct VinculoCopia {
    QString coluna;
    QString pai;
    QString condicao;
};

struct CopiaDeTabela {
    QString tabela;                           // the destination, in the main database
    QString filtro;                           // which source rows: SQL over the source's columns
    QList<plataforma::db::Valor> valores;     // the filter's "?", in order
    QStringList colunas;                      // empty: every column of the destination
    QString chave;                            // the key that parent/child skipping follows ("" when none)
    QList<VinculoCopia> pais;                 // parents copied before, in the same run
    QString origem;                           // the source table when its name differs
};

// Copies the rows the filter selects from `alias`.origem into main.tabela; gives the number of
// rows written. The rows a keyed copy left out are kept in a temporary list for the copies of
// their children, which must run on the same connection.
int CopiaTabela(const plataforma::db::Banco& b, const QString& alias, const CopiaDeTabela& c);
