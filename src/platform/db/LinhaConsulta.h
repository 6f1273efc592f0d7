#pragma once
// One row of a query read straight from its statement (Banco::percorre). Nothing of the row is
// copied until a field is asked for, and each field converts exactly as Recordset gives it:
// texto(i) is campo(i).paraTexto(), moeda(i) is campo(i).paraMoeda(), and so on, without making a
// Valor for the common cases. Valid only inside the call it is handed to.
#include "TipoColuna.h"
#include "Valor.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace plataforma::db {

class LinhaConsulta {
public:
    int numeroCampos() const { return int(tipos_->size()); }
    QString nomeCampo(int i) const;

    // Fields by position (from 0); a position the query lacks throws ErroBanco (ItemNaoEncontrado).
    bool ehNulo(int i) const;
    Valor campo(int i) const;
    QString texto(int i) const;
    ::Moeda moeda(int i) const;
    qint64 inteiro(int i) const;
    // The field's bytes as stored (UTF-8) when texto(i) is exactly their text: a text value of a
    // column that is not a date. Otherwise nothing. The bytes last until the next row.
    std::optional<QByteArrayView> utf8(int i) const;

private:
    friend class Banco;
    // A column of the current row as first read: its value and how it is stored (asked once,
    // before anything converts it).
    struct Lida {
        sqlite3_value* v = nullptr;
        int armazenado = 0;
    };
    LinhaConsulta(sqlite3_stmt* s, const std::vector<TipoColuna>& tipos) : s_(s), tipos_(&tipos) {}
    const Lida& le(int i) const;

    sqlite3_stmt* s_;
    const std::vector<TipoColuna>* tipos_;
    mutable std::vector<Lida> lidas_;
};

}  // namespace plataforma::db
