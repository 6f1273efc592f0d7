#pragma once
// What the program asks SQLite, recorded once and run again by a twin: every statement the
// program's connection steps while a routine runs, with the values bound to it (read from
// SQLite's own trace), then replayed on a plain connection with the same values bound, every
// row stepped and every column read in its own type. Such a twin does the SQL work of the
// program and nothing of ours around it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <functional>
#include <sqlite3.h>

namespace bancada {

struct ValorGravado {
    int tipo = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    qint64 inteiro = 0;
    double real = 0;
    QByteArray bytes;  // text (UTF-8) or blob
};

struct InstrucaoGravada {
    QByteArray sql;                // as the program wrote it, with its "?"
    QList<ValorGravado> valores;   // by parameter number, from 1
};

// The SQLite connection that `abre` opens (the program's own, opened as the program opens it):
// SQLite hands every connection it opens to its automatic extensions, and this listens there
// while `abre` runs. Exactly one connection must be opened.
sqlite3* conexaoAberta(const std::function<void()>& abre);

// Every statement the connection `db` steps while `rotina` runs, in order.
QList<InstrucaoGravada> grava(sqlite3* db, const std::function<void()>& rotina);
// Every statement stepped by the connection that `rotina` opens itself (a routine that keeps
// its connection to itself); more than one connection opened that runs statements fails.
QList<InstrucaoGravada> gravaConexaoNova(const std::function<void()>& rotina);

// The values SQLite wrote in place of the parameters of `sql` to make `expandido` (what
// sqlite3_expanded_sql gives), by parameter number. False when the two do not match.
bool valoresExpandidos(const QByteArray& sql, const QByteArray& expandido, QList<ValorGravado>& valores);

// Runs recorded statements again, in their order, on a plain connection. Each text is compiled
// once, the first time it runs, and kept, as the program keeps its statements.
class Reproducao {
public:
    Reproducao(sqlite3* db, QList<InstrucaoGravada> instrucoes);
    ~Reproducao();
    Reproducao(const Reproducao&) = delete;
    Reproducao& operator=(const Reproducao&) = delete;

    // One replay of every statement; gives the number of column values read.
    qint64 executa();
    qsizetype instrucoes() const { return instrucoes_.size(); }

private:
    sqlite3* db_;
    QList<InstrucaoGravada> instrucoes_;
    QHash<QByteArray, sqlite3_stmt*> compiladas_;
};

}  // namespace bancada
