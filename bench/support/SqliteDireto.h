#pragma once
// A plain SQLite connection for the twins: the same work as the program's, done straight
// through SQLite's C API with nothing of ours in between.
#include <QString>
#include <sqlite3.h>

namespace bancada {

class SqliteDireto {
public:
    // Opens an existing file; it also takes "file:" URIs, as the program's connections do, so a
    // replayed ATTACH of a URI the program bound means the same file here.
    explicit SqliteDireto(const QString& arquivo);
    ~SqliteDireto();
    SqliteDireto(const SqliteDireto&) = delete;
    SqliteDireto& operator=(const SqliteDireto&) = delete;

    sqlite3* get() const { return db_; }
    // Runs a script of statements without values.
    void executa(const QString& sql) const;
    // A prepared statement; the caller finalizes it.
    sqlite3_stmt* prepara(const QString& sql) const;
    // A fingerprint of a query's rows in order (count and a hash of every value's text).
    QString impressao(const QString& sql) const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace bancada
