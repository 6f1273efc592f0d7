#pragma once
// Brings a database up to date with the schema and reference rows that ship with the
// program. The build uses it on an empty file to make the template databases; the updater
// uses it on every body's existing database.
//
// Schema folder: *.sql files applied in file-name order, holding CREATE TABLE and
// CREATE INDEX statements (SQLite dialect). Missing tables and indexes are created, missing
// columns are added to existing tables with their declared type, collation and default.
// Nothing is ever dropped: tables, columns and rows the schema does not name stay.
//
// Reference folder:
//   <table>.tsv          rows REPLACED on every update (catalogues shipped with the program);
//   inicial/<table>.tsv  seed rows, inserted only when the table was created by this update
//                        (the first group, the first user) and never touched again.
// The file format is that of ArquivoTsv.h; each value is converted according to the
// declared type of its column (money "1234.56", dates ISO, booleans 0/1) and bound.
//
// Everything runs in one transaction: on any error the database is left as it was.
#include "Banco.h"

#include <QString>
#include <QStringList>

namespace plataforma::db {

class AtualizaEsquema {
public:
    struct Resultado {
        QStringList tabelasCriadas;
        QStringList colunasAcrescentadas;  // "Tabela.Coluna"
        QStringList indicesCriados;
        QStringList tabelasSubstituidas;   // reference tables whose rows were replaced
        QStringList tabelasSemeadas;       // new tables that received their seed rows
    };

    AtualizaEsquema(QString pastaEsquema, QString pastaReferencia);
    // Only the tables named (and their indexes) are taken from the schema: a database that
    // holds a selection of another database's tables is made from that database's schema, so
    // each table is declared once. A name the schema does not declare is an error.
    AtualizaEsquema(QString pastaEsquema, QString pastaReferencia, QStringList somenteTabelas);

    // The schema taken from an existing database instead of schema files (the template body
    // database of the program folder), with no reference rows: brings a copy of an older body
    // database up to date with the program's own template. The tables of `excetoTabelas` are
    // left as they are (a table whose change follows a rule of its own).
    static AtualizaEsquema peloModelo(QString bancoModelo, QStringList excetoTabelas = {});

    // Reads and checks every schema and reference file before it touches `banco`, then
    // applies them. Throws ErroBanco naming the file (and line) at fault.
    Resultado aplica(const Banco& banco) const;

private:
    QString pastaEsquema_;
    QString pastaReferencia_;
    QStringList somenteTabelas_;  // empty: every table of the schema
    QString bancoModelo_;         // when set, the schema is that database's and there are no references
    QStringList excetoTabelas_;   // tables (and their indexes) left out of the schema
};

}  // namespace plataforma::db
