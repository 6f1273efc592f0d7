#pragma once
// An open SQLite database: the stand-in for the old engine's Database object.
//
// SQL dialect for the code that uses it: SQLite's. Concatenate text with ||, write IIf as
// CASE WHEN ... THEN ... ELSE ... END, use % and _ as LIKE wildcards, and pass every value
// (dates as QDate, money as Moeda, anything typed by a user or read from a file or another
// database) as a bound "?" parameter: there is no call that formats a value into SQL text.
//
// Text columns are declared COLLATE NOCASE, so 'tot03' = 'TOT03' and ORDER BY ignores case,
// as the old engine did. LIKE ignores case too (SQLite's default). Both fold ASCII letters
// only: 'á' and 'Á' remain different. That is accepted: codes and keys are ASCII.
//
// Foreign keys are not enforced (the old engine's tables declared none).
//
// Copies of a Banco share one connection (like references to one Database object);
// fecha() closes it for all of them. A Banco is a handle: const does not make the database
// read-only.
#include "Recordset.h"
#include "Valor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

struct sqlite3;

namespace plataforma::db {

class LinhaConsulta;

// Whether a name the program puts in SQL text as a table, column or alias is a plain
// identifier (letters, digits and "_", not beginning with a digit). Such names cannot be bound
// like values, so every routine that builds SQL from them checks them first.
bool EhIdentificador(const QString& nome);
// A table or column name as SQL text: between double quotes, each double quote doubled, so a
// name read from a database's own schema (which another program may have written) is only ever
// a name. Every such name reaches SQL through this, alone or in a list joined by ", ".
QString Identificador(const QString& nome);
QString Identificadores(const QStringList& nomes);
// The names of `nomes` that are in `esperados` (compared without regard to letter case, spelt
// as in `nomes`); with `recusa`, a name that is not there throws ErroBanco naming it and the
// table instead of being left out. A copy that expects the template's columns reads the other
// database's through this: a double-quoted name that matches no column would be read as text.
QStringList NomesEsperados(const QStringList& nomes, const QStringList& esperados, const QString& tabela, bool recusa);

class Banco {
public:
    Banco() = default;

    // Opens an existing database file for reading and writing. A missing file throws
    // ErroBanco (ArquivoNaoEncontrado, "Arquivo não encontrado: <path>") and is never
    // created; a file that is not a database throws SQLite's error.
    static Banco abre(const QString& caminho);
    // Opens an existing database file for reading only: only queries run. Any other statement
    // (a write, ATTACH, VACUUM INTO, a pragma that sets a value) fails with SQLite's "not
    // authorized" and does nothing. For readers that must never change the file nor copy it
    // anywhere (the report engine, which runs SQL from definition files).
    static Banco abreSomenteLeitura(const QString& caminho);
    // Creates a new, empty database file. Only for tools that really make a new file: an
    // existing file throws ErroBanco (ArquivoJaExiste) and stays untouched.
    static Banco cria(const QString& caminho);

    bool aberto() const;
    void fecha();
    QString caminho() const;

    // Runs one statement with its "?" values in order; gives the number of rows changed.
    // A row that breaks a key fails the whole statement (see insereOuIgnora). A value that an
    // INSERT or UPDATE writes straight into a CURRENCY column must be money (Moeda) or Null:
    // anything else throws ErroBanco (ConversaoInvalida) and nothing runs.
    // The compiled statement is kept, by its SQL text, for the next call with the same text:
    // build texts that vary only in their "?" values, never in the values themselves.
    int executa(const QString& sql, const QList<Valor>& valores = {}) const;
    // Runs one INSERT statement as "INSERT OR IGNORE": rows that would break a key or a
    // NOT NULL rule are skipped without error and the other rows are written, as the old
    // engine did for statements not told to fail. Use it only where that skipping is
    // intended. Gives the number of rows inserted.
    int insereOuIgnora(const QString& sqlInsert, const QList<Valor>& valores = {}) const;
    // Runs one query and reads all its rows.
    Recordset consulta(const QString& sql, const QList<Valor>& valores = {}) const;
    // Runs one query and hands each row to `linha` as SQLite steps to it, with nothing of the
    // result kept: for long lists read into a structure of their own. `linha` may run other
    // statements, but must not change the tables being read. Gives the number of rows.
    qint64 percorre(const QString& sql, const QList<Valor>& valores,
                    const std::function<void(const LinhaConsulta&)>& linha) const;
    // The column names of a table of the main database (or of the attached one `banco`), in
    // their order.
    QStringList colunas(const QString& tabela, const QString& banco = QStringLiteral("main")) const;
    // Rowid of the last row inserted on this connection.
    qint64 ultimoId() const;
    // How many SQL texts this connection has compiled. Statements are kept by their text and
    // reused (see executa and consulta), so running one text again, in a loop that writes
    // many rows say, does not add to it.
    qint64 instrucoesCompiladas() const;
    // Where the data stands as this connection sees it: equal versions mean no row changed in
    // between, through this connection or any other (another program's included). A statement
    // whose result is known for a version need not run again while the version holds. Inside
    // a transaction (which may yet be rolled back) the version is the empty one, conexao 0.
    struct Versao {
        quint64 conexao = 0;      // this connection among every one opened since the start
        qint64 proprias = 0;      // rows changed through it
        unsigned outras = 0;      // commits by other connections (PRAGMA data_version)
        bool operator==(const Versao&) const = default;
    };
    Versao versao() const;

    // Attaches another existing database file under `alias` (letters, digits, "_"), so one
    // statement can read "alias.Tabela". A missing file throws ArquivoNaoEncontrado and is
    // not created. Attach before opening a Transacao: SQLite refuses ATTACH inside one.
    // With `somenteLeitura` nothing can write the attached file (a database that is only read
    // from, such as another installation's).
    void anexa(const QString& caminho, const QString& alias, bool somenteLeitura = false) const;
    void desanexa(const QString& alias) const;

    // Writes a compacted copy of the database to `destino` (VACUUM INTO). An existing
    // destination throws ErroBanco (ArquivoJaExiste) and is left untouched.
    void compacta(const QString& destino) const;
    // Compacts the database in its own place: writes the compacted copy to `trabalho` (a file
    // beside it; one left there by an attempt that failed is removed first), closes the
    // connection and renames the copy over the database file, so that the file is the old
    // database or the compacted one whatever fails, never missing. Throws ErroBanco or
    // ErroArquivo; the connection stays closed either way once the copy was written.
    void compactaNoLugar(const QString& trabalho);

private:
    struct Conexao;
    friend class Transacao;
    friend class AtualizaEsquema;
    friend class Instrucao;
    friend class InstrucaoPreparada;
    friend class VigiaExecucao;

    explicit Banco(std::shared_ptr<Conexao> c) : c_(std::move(c)) {}
    enum class Modo { LeituraEscrita, Criacao, SomenteLeitura };
    static Banco abreCom(const QString& caminho, Modo modo);
    Conexao& conexao() const;
    sqlite3* handle() const;
    // Runs a script of several statements that carry no values (schema files).
    void executaScript(const QString& sql) const;

    std::shared_ptr<Conexao> c_;
};

// While it lives, the statements of a connection ask `continua` now and then as they run (every
// few hundredths of a second of SQLite's own work, so a query that never yields a row is asked
// too); once it answers false the running statement stops and fails with SQLite's
// SQLITE_INTERRUPT, and so does every statement begun after it while the guard lives. For a
// long read a user may stop from a progress box. One guard per connection at a time.
class VigiaExecucao {
public:
    VigiaExecucao(const Banco& banco, std::function<bool()> continua);
    ~VigiaExecucao();
    VigiaExecucao(const VigiaExecucao&) = delete;
    VigiaExecucao& operator=(const VigiaExecucao&) = delete;

    // Whether `continua` answered false (a statement was stopped, or will be).
    bool interrompeu() const { return interrompeu_; }

private:
    static int aCadaPasso(void* vigia);

    Banco banco_;
    std::function<bool()> continua_;
    std::chrono::steady_clock::time_point ultima_;
    bool interrompeu_ = false;
};

}  // namespace plataforma::db
