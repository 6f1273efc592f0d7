#pragma once
// The shared state behind Banco and Transacao. Internal to the database layer.
#include "Banco.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace plataforma::db {

struct Banco::Conexao {
    sqlite3* db = nullptr;
    QString caminho;
    int contadorSavepoints = 0;
    QStringList savepoints;  // active savepoints, innermost last

    Conexao() = default;
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;
    ~Conexao() { fecha(); }
    void fecha()
    {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        savepoints.clear();
    }
};

// ErroBanco with SQLite's extended code and message for the last failure on `db`.
[[noreturn]] void lancaErroSqlite(sqlite3* db);
[[noreturn]] void lancaErroSqlite(int codigo, const QString& mensagem);

}  // namespace plataforma::db
