/*
 * Runs one kept statement repeatedly with new values. The constructor takes it out of the
 * connection's cache and looks up which "?" feed CURRENCY columns; vincula and vinculaUtf8 check
 * against that list before binding. roda steps to the end, and its callers decide whether the
 * values outlive the reset.
 */
#include "InstrucaoPreparada.h"

#include "Conexao.h"
#include "ErroBanco.h"
#include "Instrucao.h"

#include <sqlite3.h>

namespace plataforma::db {

InstrucaoPreparada::InstrucaoPreparada(const Banco& banco, const QString& sql)
{
    Banco::Conexao& c = banco.conexao();
    // Declared before st_ and so destroyed after it: the cache that takes the statement back still
    // exists then.
    conexao_ = banco.c_;
    st_ = std::make_unique<Instrucao>(c, sql);
    moeda_ = colunasMoeda(c.db, c.colunasMoeda, sql);
}

InstrucaoPreparada::~InstrucaoPreparada() = default;

void InstrucaoPreparada::confereMoeda(int n, const Valor& v) const
{
    // An n out of range passes, leaving SQLite's bind to report it.
    if (n < 1 || n > moeda_.size() || moeda_[n - 1].isEmpty() || v.ehNulo() || v.tipo() == Valor::Tipo::Moeda) return;
    throw ErroBanco(ErroBanco::ConversaoInvalida,
                    QStringLiteral("A coluna %1 guarda dinheiro e só aceita valores monetários: recebeu \"%2\".")
                        .arg(moeda_[n - 1], v.paraTexto()));
}

void InstrucaoPreparada::vincula(int n, const Valor& v)
{
    confereMoeda(n, v);
    st_->vinculaUm(n, v);
}

void InstrucaoPreparada::vinculaUtf8(int n, QByteArrayView utf8)
{
    // Only a money column pays for building a Valor from the bytes.
    if (n >= 1 && n <= moeda_.size() && !moeda_[n - 1].isEmpty())
        confereMoeda(n, Valor(QString::fromUtf8(utf8)));
    // A null pointer would bind NULL: the empty text stays text.
    static const char vazio = 0;
    if (sqlite3_bind_text(st_->get(), n, utf8.isEmpty() ? &vazio : utf8.data(), int(utf8.size()), SQLITE_STATIC) != SQLITE_OK)
        lancaErroSqlite(sqlite3_db_handle(st_->get()));
}

void InstrucaoPreparada::vinculaMoeda(int n, const ::Moeda& m)
{
    if (sqlite3_bind_int64(st_->get(), n, m.dezMilesimos()) != SQLITE_OK) lancaErroSqlite(sqlite3_db_handle(st_->get()));
}

int InstrucaoPreparada::roda()
{
    sqlite3* db = sqlite3_db_handle(st_->get());
    const qint64 antes = sqlite3_total_changes64(db);
    while (st_->passo()) {
    }
    // sqlite3_changes keeps the count of the last writing statement, so a run that changed nothing
    // could otherwise report an older one.
    return sqlite3_total_changes64(db) == antes ? 0 : sqlite3_changes(db);
}

int InstrucaoPreparada::executa()
{
    // A destructor does the reset, so it also happens when passo throws.
    struct Reinicia {
        Instrucao& st;
        ~Reinicia() { st.reinicia(); }
    } reinicia{*st_};
    return roda();
}

int InstrucaoPreparada::executaMantendoValores()
{
    struct Reinicia {
        sqlite3_stmt* st;
        ~Reinicia() { sqlite3_reset(st); }
    } reinicia{st_->get()};
    return roda();
}

std::optional<qint64> InstrucaoPreparada::primeiroInteiro()
{
    struct Reinicia {
        Instrucao& st;
        ~Reinicia() { st.reinicia(); }
    } reinicia{*st_};
    if (!st_->passo() || sqlite3_column_type(st_->get(), 0) == SQLITE_NULL) return std::nullopt;
    // The value is read before reinicia resets the statement, which ends the row.
    return sqlite3_column_int64(st_->get(), 0);
}

}  // namespace plataforma::db
