#pragma once
// The shared state behind Banco and Transacao. Internal to the database layer.
#include "Banco.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <list>
#include <sqlite3.h>

namespace plataforma::db {

// Compiled statements kept for reuse, by their SQL text, so a statement run again (a loop
// that writes many rows, a window that reloads) is not compiled again. A statement is taken
// out while it runs and put back reset and unbound afterwards, so a statement in the cache
// is never in the middle of a run, and a text run again while its kept statement is busy
// simply gets a second one. SQLite recompiles a kept statement by itself when the schema it
// was compiled against changes. The least recently used statements beyond the capacity are
// finalized.
class CacheInstrucoes {
public:
    static constexpr int Capacidade = 128;

    CacheInstrucoes() = default;
    CacheInstrucoes(const CacheInstrucoes&) = delete;
    CacheInstrucoes& operator=(const CacheInstrucoes&) = delete;
    ~CacheInstrucoes() { esvazia(); }

    // The kept statement for `sql`, now the caller's; nullptr when none is kept.
    sqlite3_stmt* retira(const QString& sql)
    {
        const auto it = indice_.find(sql);
        if (it == indice_.end()) return nullptr;
        sqlite3_stmt* s = it.value()->second;
        ordem_.erase(it.value());
        indice_.erase(it);
        return s;
    }
    // Keeps a reset statement for `sql` (finalizes it when one is already kept).
    void devolve(const QString& sql, sqlite3_stmt* s)
    {
        if (indice_.contains(sql)) {
            sqlite3_finalize(s);
            return;
        }
        ordem_.emplace_back(sql, s);
        indice_.insert(sql, std::prev(ordem_.end()));
        if (int(ordem_.size()) > Capacidade) {
            sqlite3_finalize(ordem_.front().second);
            indice_.remove(ordem_.front().first);
            ordem_.pop_front();
        }
    }
    void esvazia()
    {
        for (auto& [sql, s] : ordem_) sqlite3_finalize(s);
        ordem_.clear();
        indice_.clear();
    }

private:
    using Lista = std::list<std::pair<QString, sqlite3_stmt*>>;
    Lista ordem_;  // least recently used first
    QHash<QString, Lista::iterator> indice_;
};

struct Banco::Conexao {
    sqlite3* db = nullptr;
    QString caminho;
    int contadorSavepoints = 0;
    QStringList savepoints;  // active savepoints, innermost last
    CacheInstrucoes instrucoes;
    qint64 compilacoes = 0;  // SQL texts compiled on this connection
    // Per SQL text of a writing statement, the CURRENCY column each "?" goes into (Banco.cpp);
    // forgotten when the schema may have changed (a script, an attached database).
    QHash<QString, QStringList> colunasMoeda;
    // Tells one connection from another for Banco::versao, even at an address reused.
    const quint64 serie = proximaSerie();

    static quint64 proximaSerie()
    {
        static std::atomic<quint64> ultima{0};
        return ++ultima;
    }

    Conexao() = default;
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;
    ~Conexao() { fecha(); }
    void fecha()
    {
        instrucoes.esvazia();
        colunasMoeda.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        savepoints.clear();
    }
};

// For each "?" of an INSERT or UPDATE, the CURRENCY column it is written straight into
// ("table.column"), or an empty text; worked out once per SQL text and kept in `cache`.
const QStringList& colunasMoeda(sqlite3* db, QHash<QString, QStringList>& cache, const QString& sql);

// ErroBanco with SQLite's extended code and message for the last failure on `db`.
[[noreturn]] void lancaErroSqlite(sqlite3* db);
[[noreturn]] void lancaErroSqlite(int codigo, const QString& mensagem);

}  // namespace plataforma::db
