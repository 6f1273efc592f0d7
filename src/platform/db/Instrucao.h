#pragma once
// One prepared statement with its values bound, stepped to the end: either one of its own or
// the connection's kept one for the same SQL text. Internal to the database layer.
#include "Conexao.h"
#include "ErroBanco.h"
#include "Valor.h"

#include <QDate>
#include <QList>
#include <QString>

namespace plataforma::db {

class Instrucao {
public:
    // A statement of its own, finalized when this goes away.
    Instrucao(sqlite3* db, const QString& sql) : db_(db) { s_ = compila(db, sql); }
    // The connection's kept statement for `sql` (compiled on its first use), put back reset
    // and unbound for the next use when this goes away, whatever happened meanwhile.
    Instrucao(Banco::Conexao& c, const QString& sql) : db_(c.db), cache_(&c.instrucoes), sql_(sql)
    {
        s_ = cache_->retira(sql);
        if (!s_) {
            s_ = compila(db_, sql);
            ++c.compilacoes;
        }
    }
    ~Instrucao()
    {
        if (!cache_) {
            sqlite3_finalize(s_);
            return;
        }
        // A reset after a failed step repeats that failure's code; the statement is reusable
        // all the same.
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
        cache_->devolve(sql_, s_);
    }
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;

    sqlite3_stmt* get() const { return s_; }
    // Ready to run again with other values.
    void reinicia()
    {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }

    void vincula(const QList<Valor>& valores)
    {
        const int esperados = sqlite3_bind_parameter_count(s_);
        if (esperados != valores.size())
            throw ErroBanco(ErroBanco::ParametrosIncorretos,
                            QStringLiteral("Parâmetros insuficientes ou em excesso: a instrução espera %1 e recebeu %2.")
                                .arg(esperados)
                                .arg(valores.size()));
        for (int i = 0; i < esperados; ++i) vinculaUm(i + 1, valores.at(i));
    }

    // Steps once; false when the statement is done.
    bool passo()
    {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        lancaErroSqlite(db_);
    }

private:
    static sqlite3_stmt* compila(sqlite3* db, const QString& sql)
    {
        const QByteArray texto = sql.toUtf8();
        const char* resto = nullptr;
        sqlite3_stmt* s = nullptr;
        // Kept statements live long: SQLite is told so it does not take their memory from the
        // small per-connection pool.
        if (sqlite3_prepare_v3(db, texto.constData(), int(texto.size()), SQLITE_PREPARE_PERSISTENT, &s, &resto) !=
            SQLITE_OK)
            lancaErroSqlite(db);
        if (!s) throw ErroBanco(ErroBanco::UsoInvalido, QStringLiteral("Instrução SQL vazia."));
        // One statement per call: a second one would run unseen or be silently dropped.
        if (resto && *resto) {
            sqlite3_stmt* outra = nullptr;
            const int rc = sqlite3_prepare_v2(db, resto, -1, &outra, nullptr);
            sqlite3_finalize(outra);
            if (rc != SQLITE_OK || outra) {
                sqlite3_finalize(s);
                throw ErroBanco(ErroBanco::TextoAposInstrucao,
                                QStringLiteral("Caracteres encontrados após o final da instrução SQL."));
            }
        }
        return s;
    }

public:
    // Binds one value (1-based) as the layer stores it.
    void vinculaUm(int n, const Valor& v)
    {
        int rc = SQLITE_OK;
        switch (v.tipo()) {
        case Valor::Tipo::Nulo: rc = sqlite3_bind_null(s_, n); break;
        case Valor::Tipo::Inteiro: rc = sqlite3_bind_int64(s_, n, v.paraInteiro()); break;
        case Valor::Tipo::Real: rc = sqlite3_bind_double(s_, n, v.paraReal()); break;
        case Valor::Tipo::Moeda: rc = sqlite3_bind_int64(s_, n, v.paraMoeda().dezMilesimos()); break;
        case Valor::Tipo::Booleano: rc = sqlite3_bind_int(s_, n, v.paraBool() ? 1 : 0); break;
        case Valor::Tipo::Texto: rc = vinculaTexto(n, v.paraTexto()); break;
        case Valor::Tipo::Data: rc = vinculaData(n, v.paraData()); break;
        case Valor::Tipo::DataHora:
            rc = vinculaTexto(n, v.paraDataHora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            break;
        case Valor::Tipo::Bytes: {
            const QByteArray b = v.paraBytes();
            // An empty blob stays a blob: binding a null pointer would store NULL.
            rc = b.isEmpty() ? sqlite3_bind_zeroblob(s_, n, 0)
                             : sqlite3_bind_blob(s_, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) lancaErroSqlite(db_);
    }
private:
    // A date as ISO text (what QDate gives for Qt::ISODate), made by hand for the years of four
    // digits: a long import binds one or more per row.
    int vinculaData(int n, const QDate& d)
    {
        const int ano = d.year();
        if (!d.isValid() || ano < 1 || ano > 9999) return vinculaTexto(n, d.toString(Qt::ISODate));
        const int mes = d.month(), dia = d.day();
        const char t[10] = {char('0' + ano / 1000),     char('0' + ano / 100 % 10), char('0' + ano / 10 % 10),
                            char('0' + ano % 10),       '-',                        char('0' + mes / 10),
                            char('0' + mes % 10),       '-',                        char('0' + dia / 10),
                            char('0' + dia % 10)};
        return sqlite3_bind_text(s_, n, t, 10, SQLITE_TRANSIENT);
    }
    int vinculaTexto(int n, const QString& t)
    {
        const QByteArray u = t.toUtf8();
        return sqlite3_bind_text(s_, n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    CacheInstrucoes* cache_ = nullptr;
    QString sql_;
};

}  // namespace plataforma::db
