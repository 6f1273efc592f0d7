#pragma once
// The rows of one query, read whole when the query runs (the tables are small per
// bimester), with a cursor over them: eof(), proximo(), fields by name or position.
//
// Column typing follows the declared type of a table column: CURRENCY comes back as money,
// DATE/DATETIME as date/date-time, BOOLEAN/BIT/YESNO as boolean. An expression has no
// declared type (SUM(Valor), MAX(Data), 'a' || b) and comes back by storage class:
// integer, real, text or blob; callers convert with paraMoeda(), paraData() ...
#include "Valor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace plataforma::db {

class Recordset {
public:
    Recordset() = default;

    // True when the cursor is past the last row (at once for an empty result).
    bool eof() const { return atual_ >= linhas_.size(); }
    // Moves to the next row. Throws ErroBanco (SemRegistroAtual) when already at eof().
    void proximo();
    // Number of rows of the result.
    int contaRegistros() const { return int(linhas_.size()); }

    int numeroCampos() const { return int(nomes_.size()); }
    QString nomeCampo(int i) const;
    // The field of the current row, by position (from 0) or by name (letter case not
    // significant; with repeated names, as in "SELECT *" over a join, the first one).
    // Throws ErroBanco: SemRegistroAtual at eof(), ItemNaoEncontrado for an unknown field.
    const Valor& campo(int i) const;
    const Valor& campo(const QString& nome) const;

private:
    friend class Banco;
    int indice(const QString& nome) const;

    QStringList nomes_;
    QList<QList<Valor>> linhas_;
    qsizetype atual_ = 0;
};

}  // namespace plataforma::db
