/*
 * Brings a database up to a declared schema, then loads its reference rows. aplica() builds or
 * opens a model database, reads the declared tables and indexes from its catalogue, filters them
 * by table and compares them with the target by name, ignoring case. Tables, columns and indexes
 * are only added; one that already exists under the same name is left as it is, even if its
 * definition differs. Model and reference files are read before the transaction opens, so a fault
 * in them is found before the target is changed.
 */
#include "AtualizaEsquema.h"

#include "ArquivoTsv.h"
#include "Conexao.h"
#include "ErroBanco.h"
#include "Instrucao.h"
#include "TipoColuna.h"
#include "Transacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace plataforma::db {

namespace {

// Table and column names cannot be bound as parameters, so they enter the SQL text through this
// function.
QString aspas(const QString& identificador) { return Identificador(identificador); }

[[noreturn]] void formatoInvalido(const QString& texto) { throw ErroBanco(ErroBanco::FormatoInvalido, texto); }

// One entry of the model's catalogue. The table filters look at tabela and not at nome, so an
// index stays or goes together with its table.
struct Objeto {
    QString tipo;  // "table" or "index"
    QString nome;
    QString sql;
    QString tabela;  // the table itself, or the table an index belongs to
};

struct Coluna {
    QString nome;
    QString tipo;
    QString padrao;  // the DEFAULT expression as written in the schema, or empty
    bool naoNulo = false;
    bool chave = false;
};

// tabela has the spelling of the schema, which may differ in case from the file name.
struct Referencia {
    QString tabela;
    ArquivoTsv arquivo;
    // True for rows that go only into a table created in the same run; the others replace the
    // table's content on each run.
    bool inicial = false;
};

QList<Coluna> colunasDe(const Banco& b, const QString& tabela)
{
    QList<Coluna> r;
    Recordset rs = b.consulta(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"),
                              {tabela});
    for (; !rs.eof(); rs.proximo()) {
        Coluna c;
        c.nome = rs.campo(0).paraTexto();
        c.tipo = rs.campo(1).paraTexto();
        c.naoNulo = rs.campo(2).paraInteiro() != 0;
        c.padrao = rs.campo(3).paraTexto();
        c.chave = rs.campo(4).paraInteiro() != 0;
        r << c;
    }
    return r;
}

// The pointer aims into the list passed in, so that list must outlive it and stay unchanged.
const Coluna* achaColuna(const QList<Coluna>& colunas, const QString& nome)
{
    for (const Coluna& c : colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QStringList nomesDe(const Banco& b, const QString& tipo)
{
    QStringList r;
    // In LIKE an underscore matches any character; escaping it limits the exclusion to SQLite's
    // own names, those beginning with "sqlite_".
    Recordset rs = b.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
                              {tipo});
    for (; !rs.eof(); rs.proximo()) r << rs.campo(0).paraTexto();
    return r;
}

struct ArquivoSql {
    QString caminho;
    QString texto;
};

QList<ArquivoSql> leArquivosSql(const QString& pasta)
{
    if (!QFileInfo(pasta).isDir())
        throw ErroBanco(ErroBanco::ArquivoNaoEncontrado, QStringLiteral("Pasta não encontrada: %1").arg(pasta));
    QList<ArquivoSql> r;
    // Files run in name order, so one that creates an index must sort after the one that creates
    // its table. The order is that of text: "10.sql" comes before "2.sql".
    const auto arquivos = QDir(pasta).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QFileInfo& fi : arquivos) {
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly)) formatoInvalido(QStringLiteral("%1: %2").arg(fi.filePath(), f.errorString()));
        r << ArquivoSql{fi.filePath(), QString::fromUtf8(f.readAll())};
    }
    return r;
}

QList<Objeto> objetosDe(const Banco& modelo, const QString& pasta)
{
    QList<Objeto> objetos;
    // Indexes that SQLite makes by itself for UNIQUE or PRIMARY KEY have a null sql and are left
    // out; they come into being with their table.
    Recordset rs = modelo.consulta(
        QStringLiteral("SELECT type, name, sql, tbl_name FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"));
    for (; !rs.eof(); rs.proximo()) {
        Objeto o{rs.campo(0).paraTexto(), rs.campo(1).paraTexto(), rs.campo(2).paraTexto(), rs.campo(3).paraTexto()};
        // A view or trigger stops the update here, before the target has been touched.
        if (o.tipo != u"table" && o.tipo != u"index")
            formatoInvalido(QStringLiteral("%1: \"%2\" é um objeto do tipo %3; o esquema aceita só tabelas e índices.")
                                .arg(pasta, o.nome, o.tipo));
        objetos << o;
    }
    return objetos;
}

QList<Referencia> leReferencias(const QString& pasta, const QStringList& tabelasModelo)
{
    if (!QFileInfo(pasta).isDir())
        throw ErroBanco(ErroBanco::ArquivoNaoEncontrado, QStringLiteral("Pasta não encontrada: %1").arg(pasta));
    QList<Referencia> r;
    const auto leDe = [&](const QString& subpasta, bool inicial) {
        const auto arquivos = QDir(subpasta).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
        for (const QFileInfo& fi : arquivos) {
            // The file name without ".tsv" is the table name.
            const QString nome = fi.fileName().chopped(4);
            const auto it = std::find_if(tabelasModelo.begin(), tabelasModelo.end(),
                                         [&](const QString& t) { return t.compare(nome, Qt::CaseInsensitive) == 0; });
            // tabelasModelo is what the table filters left, so a file for a filtered-out table is
            // refused too.
            if (it == tabelasModelo.end())
                formatoInvalido(QStringLiteral("%1: a tabela \"%2\" não existe no esquema.").arg(fi.filePath(), nome));
            // A table takes rows from one file only, in either folder. Plain equality is enough
            // because both names were copied from tabelasModelo.
            for (const Referencia& outra : r)
                if (outra.tabela == *it)
                    formatoInvalido(QStringLiteral("%1: a tabela \"%2\" já tem linhas em %3.")
                                        .arg(fi.filePath(), *it, outra.arquivo.caminho));
            r << Referencia{*it, leArquivoTsv(fi.filePath()), inicial};
        }
    };
    leDe(pasta, false);
    // This subfolder is optional: if it does not exist the listing is empty, whereas the main
    // folder is required above.
    leDe(QDir(pasta).filePath(QStringLiteral("inicial")), true);
    return r;
}

// Callers must look at ok and not at the result, since a Null is returned both for a Null field
// and for a failure. A break in the switch leads to the failure exit at the end.
Valor converte(const std::optional<QString>& campo, TipoColuna tipo, bool& ok)
{
    ok = true;
    // Null is accepted for every type, Bytes included; a NOT NULL rule is left for the database to
    // apply on insertion.
    if (!campo) return Valor();
    const QString& t = *campo;
    switch (tipo) {
    case TipoColuna::Moeda: {
        // Written with "." as decimal point and no thousands separator.
        static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]{1,4})?$"));
        if (!numero.match(t).hasMatch()) break;
        // deTexto() expects a decimal comma, so "1234.5" is passed as "1234,5". The pattern has
        // already barred a fifth decimal, so nothing is rounded, but an amount too large still
        // comes back as nullopt.
        QString pt = t;
        pt.replace(u'.', u',');
        const auto m = Moeda::deTexto(pt);
        if (!m) break;
        return Valor(*m);
    }
    case TipoColuna::Data: {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        // The length test allows only the ten-character form, such as 2024-01-31, with nothing
        // after it.
        if (!d.isValid() || t.size() != 10) break;
        return Valor(d);
    }
    case TipoColuna::DataHora: {
        QDateTime d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (!d.isValid()) break;
        return Valor(d);
    }
    case TipoColuna::Booleano:
        if (t == u"1" || t.compare(u"true", Qt::CaseInsensitive) == 0) return Valor(true);
        if (t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0) return Valor(false);
        break;
    case TipoColuna::Inteiro: {
        bool n = false;
        const qint64 v = t.toLongLong(&n);
        if (!n) break;
        return Valor(v);
    }
    case TipoColuna::Real: {
        bool n = false;
        const double v = t.toDouble(&n);
        if (!n) break;
        return Valor(v);
    }
    case TipoColuna::Bytes: break;  // binary data has no text form in these files
    case TipoColuna::Texto:
    case TipoColuna::Outro: return Valor(t);
    }
    ok = false;
    return Valor();
}

// Inserts the file's rows through one statement prepared once. Columns are looked up in the
// target, so this must run after missing columns were added; columns the file does not name are
// left out of the INSERT and take their defaults.
void insereLinhas(const Banco& banco, sqlite3* db, const Referencia& ref)
{
    const ArquivoTsv& a = ref.arquivo;
    const QList<Coluna> colunas = colunasDe(banco, ref.tabela);
    QList<TipoColuna> tipos;
    QStringList declarados, nomes, marcas;
    for (const QString& nome : a.colunas) {
        const Coluna* c = achaColuna(colunas, nome);
        if (!c)
            formatoInvalido(QStringLiteral("%1, linha 1: a coluna \"%2\" não existe na tabela %3.")
                                .arg(a.caminho, nome, ref.tabela));
        tipos << tipoColuna(c->tipo);
        declarados << c->tipo;
        nomes << aspas(c->nome);
        marcas << QStringLiteral("?");
    }
    Instrucao st(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(aspas(ref.tabela), nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    for (const ArquivoTsv::Linha& l : a.linhas) {
        QList<Valor> valores;
        for (qsizetype i = 0; i < l.campos.size(); ++i) {
            bool ok = false;
            valores << converte(l.campos.at(i), tipos.at(i), ok);
            // The field can be dereferenced in the message because converte() fails only for a
            // field that has a value.
            if (!ok)
                formatoInvalido(QStringLiteral("%1, linha %2: o valor \"%3\" não serve para a coluna %4 (%5).")
                                    .arg(a.caminho)
                                    .arg(l.numero)
                                    .arg(*l.campos.at(i), a.colunas.at(i), declarados.at(i)));
        }
        try {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes before each row's values.
            st.reinicia();
            st.vincula(valores);
            while (st.passo()) {
            }
        } catch (const ErroBanco& e) {
            // Keeps the number and origin of the error, so callers can still tell its kind, and
            // adds the file and line.
            throw ErroBanco(e.numero(), QStringLiteral("%1, linha %2: %3").arg(a.caminho).arg(l.numero).arg(e.descricao()),
                            e.origem());
        }
    }
}

bool contem(const QStringList& lista, const QString& nome) { return lista.contains(nome, Qt::CaseInsensitive); }

}  // namespace

AtualizaEsquema::AtualizaEsquema(QString pastaEsquema, QString pastaReferencia)
    : pastaEsquema_(std::move(pastaEsquema)), pastaReferencia_(std::move(pastaReferencia))
{
}

// An empty somenteTabelas sets no restriction, because aplica() filters only when the list has
// names.
AtualizaEsquema::AtualizaEsquema(QString pastaEsquema, QString pastaReferencia, QStringList somenteTabelas)
    : pastaEsquema_(std::move(pastaEsquema)), pastaReferencia_(std::move(pastaReferencia)),
      somenteTabelas_(std::move(somenteTabelas))
{
}

// aplica() picks its source by whether bancoModelo_ is empty, so the folder paths stay empty here.
// No reference rows are loaded in this mode.
AtualizaEsquema AtualizaEsquema::peloModelo(QString bancoModelo, QStringList excetoTabelas)
{
    AtualizaEsquema a({}, {});
    a.bancoModelo_ = std::move(bancoModelo);
    a.excetoTabelas_ = std::move(excetoTabelas);
    return a;
}

// The order is fixed: tables and columns, then indexes, then rows, each step relying on the one
// before. An exception on the way skips confirma().
AtualizaEsquema::Resultado AtualizaEsquema::aplica(const Banco& banco) const
{
    // The schema files run first in a scratch in-memory database: that checks their SQL and
    // gives SQLite's own reading of every table, column and index.
    Banco modelo;
    if (!bancoModelo_.isEmpty()) {
        modelo = Banco::abre(bancoModelo_);
    } else {
        modelo = Banco::cria(QStringLiteral(":memory:"));
        // All files run in the same scratch database, so a later file can refer to tables of an
        // earlier one.
        for (const ArquivoSql& a : leArquivosSql(pastaEsquema_)) {
            try {
                modelo.executaScript(a.texto);
            } catch (const ErroBanco& e) {
                throw ErroBanco(e.numero(), QStringLiteral("%1: %2").arg(a.caminho, e.descricao()), e.origem());
            }
        }
    }
    QList<Objeto> objetos = objetosDe(modelo, bancoModelo_.isEmpty() ? pastaEsquema_ : bancoModelo_);
    if (!somenteTabelas_.isEmpty()) {
        QStringList declaradas;
        for (const Objeto& o : objetos)
            if (o.tipo == u"table") declaradas << o.nome;
        // A name missing from the schema is an error; otherwise a misspelt table would simply not
        // be updated.
        for (const QString& t : somenteTabelas_)
            if (!contem(declaradas, t))
                formatoInvalido(QStringLiteral("%1: a tabela %2 não está declarada no esquema.").arg(pastaEsquema_, t));
        objetos.removeIf([this](const Objeto& o) { return !contem(somenteTabelas_, o.tabela); });
    }
    // Here an unknown name is not reported, it just matches nothing.
    objetos.removeIf([this](const Objeto& o) { return contem(excetoTabelas_, o.tabela); });
    QStringList tabelasModelo;
    for (const Objeto& o : objetos)
        if (o.tipo == u"table") tabelasModelo << o.nome;
    const QList<Referencia> referencias =
        bancoModelo_.isEmpty() ? leReferencias(pastaReferencia_, tabelasModelo) : QList<Referencia>{};

    Resultado r;
    sqlite3* db = banco.handle();
    sqlite3* dbModelo = modelo.handle();
    Transacao t(banco);
    const QStringList tabelasExistentes = nomesDe(banco, QStringLiteral("table"));
    const QStringList indicesExistentes = nomesDe(banco, QStringLiteral("index"));

    for (const Objeto& o : objetos) {
        if (o.tipo != u"table") continue;
        if (!contem(tabelasExistentes, o.nome)) {
            // Runs the model's own CREATE text, so keys and constraints come with it and no column
            // comparison is needed.
            banco.executa(o.sql);
            r.tabelasCriadas << o.nome;
            continue;
        }
        const QList<Coluna> atuais = colunasDe(banco, o.nome);
        for (const Coluna& c : colunasDe(modelo, o.nome)) {
            if (achaColuna(atuais, c.nome)) continue;
            // SQLite's ADD COLUMN cannot add a primary key column, so the update stops with a
            // clear message.
            if (c.chave)
                formatoInvalido(QStringLiteral("A coluna %1.%2 faz parte da chave primária e não pode ser acrescentada a uma tabela existente.")
                                    .arg(o.nome, c.nome));
            const char* colacao = nullptr;
            sqlite3_table_column_metadata(dbModelo, "main", o.nome.toUtf8().constData(), c.nome.toUtf8().constData(),
                                          nullptr, &colacao, nullptr, nullptr, nullptr);
            // Clauses are appended in turn: a text column may end up as its name followed by TEXT
            // COLLATE NOCASE DEFAULT 'x' NOT NULL. BINARY is SQLite's default collation and is not
            // written.
            QString def = aspas(c.nome);
            if (!c.tipo.isEmpty()) def += u' ' + c.tipo;
            if (colacao && qstricmp(colacao, "BINARY") != 0) def += QStringLiteral(" COLLATE ") + QString::fromUtf8(colacao);
            if (!c.padrao.isEmpty()) def += QStringLiteral(" DEFAULT ") + c.padrao;
            // SQLite refuses NOT NULL without a default on ALTER TABLE: the rows already there
            // would break it. The column is then added without the rule.
            if (c.naoNulo && !c.padrao.isEmpty()) def += QStringLiteral(" NOT NULL");
            banco.executa(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(aspas(o.nome), def));
            r.colunasAcrescentadas << o.nome + u'.' + c.nome;
        }
    }
    // Indexes wait for a loop of their own because one may cover a column that was only just
    // added.
    for (const Objeto& o : objetos) {
        if (o.tipo != u"index" || contem(indicesExistentes, o.nome)) continue;
        banco.executa(o.sql);
        r.indicesCriados << o.nome;
    }
    for (const Referencia& ref : referencias) {
        if (ref.inicial) {
            // A table that existed before this run keeps its rows, including any edits made to
            // them.
            if (!contem(r.tabelasCriadas, ref.tabela)) continue;
            insereLinhas(banco, db, ref);
            r.tabelasSemeadas << ref.tabela;
        } else {
            // The content is replaced whole: rows not in the file are lost, and a file with only a
            // header leaves the table empty.
            banco.executa(QStringLiteral("DELETE FROM %1").arg(aspas(ref.tabela)));
            insereLinhas(banco, db, ref);
            r.tabelasSubstituidas << ref.tabela;
        }
    }
    t.confirma();
    return r;
}

}  // namespace plataforma::db
