#pragma once
// How a column's declared type steers the reading and writing of its values. Internal to
// the database layer.
#include <QStringView>

namespace plataforma::db {

enum class TipoColuna {
    Outro,     // no declared type, or one SQLite gives NUMERIC affinity: left to SQLite
    Inteiro,   // declared type contains INT
    Real,      // REAL, FLOAT, DOUBLE
    Texto,     // CHAR, CLOB, TEXT
    Bytes,     // BLOB
    Moeda,     // CURRENCY / MONEY: INTEGER ten-thousandths
    Data,      // DATE: 'YYYY-MM-DD'
    DataHora,  // DATETIME / TIMESTAMP: 'YYYY-MM-DD HH:MM:SS'
    Booleano,  // BOOLEAN / BIT / YESNO: 0/1
};

TipoColuna tipoColuna(QStringView tipoDeclarado);

}  // namespace plataforma::db
