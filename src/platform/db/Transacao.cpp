#include "Transacao.h"

#include "Conexao.h"
#include "ErroBanco.h"

namespace plataforma::db {

namespace {
void exec(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) lancaErroSqlite(db);
}
}  // namespace

Transacao::Transacao(const Banco& banco) : c_(banco.c_)
{
    Banco::Conexao& c = banco.conexao();
    // An error (such as a full disk) may have ended the whole transaction under us.
    if (sqlite3_get_autocommit(c.db)) c.savepoints.clear();
    nome_ = QStringLiteral("tuvo_sp_%1").arg(++c.contadorSavepoints);
    exec(c.db, QStringLiteral("SAVEPOINT %1").arg(nome_));
    c.savepoints << nome_;
    ativa_ = true;
}

void Transacao::confirma()
{
    if (!ativa_) throw ErroBanco(ErroBanco::UsoInvalido, QStringLiteral("A transação já foi encerrada."));
    if (!c_->db || !c_->savepoints.contains(nome_))
        throw ErroBanco(ErroBanco::UsoInvalido, QStringLiteral("A transação foi desfeita pelo banco de dados."));
    // RELEASE of the outermost savepoint commits; a failed commit leaves it active, and the
    // destructor then undoes the work.
    exec(c_->db, QStringLiteral("RELEASE %1").arg(nome_));
    c_->savepoints.resize(c_->savepoints.indexOf(nome_));
    ativa_ = false;
}

Transacao::~Transacao()
{
    if (!ativa_ || !c_->db) return;
    const qsizetype i = c_->savepoints.indexOf(nome_);
    if (i < 0) return;
    // Undo and close this savepoint (and any inner one still open). Errors cannot leave a
    // destructor; should the rollback fail the engine has already ended the transaction.
    const QByteArray sql = QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(nome_).toUtf8();
    sqlite3_exec(c_->db, sql.constData(), nullptr, nullptr, nullptr);
    c_->savepoints.resize(i);
}

}  // namespace plataforma::db
