#pragma once
// Which table column each "?" of a writing statement is written into, so the layer can refuse a
// value of the wrong kind before SQLite stores it (a CURRENCY column takes only money: a bare
// integer or real would be read back as ten-thousandths). Internal to the database layer.
//
// Understood forms: "INSERT|REPLACE [OR x] INTO [schema.]table [(c1, ...)] VALUES (...)[, (...)]",
// where a VALUES item that is a lone "?" goes into the column at its place, and
// "UPDATE [OR x] [schema.]table SET c = ?, ...", where a lone "?" right of "c =" goes into c.
// Any other "?" (in an expression, a condition, a SELECT) has no column. Statements of other
// forms, or with numbered or named parameters, give nullopt: they are not checked.
#include <QString>
#include <QStringList>
#include <optional>

namespace plataforma::db {

struct DestinoParametros {
    QString esquema;        // empty: the main database
    QString tabela;
    bool semListaColunas = false;   // INSERT without a column list: items go by table position
    QList<int> posicoes;    // per "?", in order: the VALUES item it stands alone in, or -1
    QStringList colunas;    // per "?", in order: the named column, or empty
};

std::optional<DestinoParametros> destinoDosParametros(const QString& sql);

}  // namespace plataforma::db
