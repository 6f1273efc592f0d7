#include "Banco.h"

#include "Conexao.h"
#include "DestinoParametros.h"
#include "Instrucao.h"
#include "ErroBanco.h"
#include "LinhaConsulta.h"
#include "TipoColuna.h"
#include "platform/base/ArquivosDuraveis.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <vector>

namespace plataforma::db {

void lancaErroSqlite(int codigo, const QString& mensagem)
{
    throw ErroBanco(codigo, mensagem, QString::fromLatin1(ErroBanco::OrigemSQLite));
}

void lancaErroSqlite(sqlite3* db)
{
    lancaErroSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

// For each "?" of an INSERT or UPDATE, the CURRENCY column it is written straight into
// ("table.column"), or an empty text; worked out once per SQL text, like the compiled statement.
const QStringList& colunasMoeda(sqlite3* db, QHash<QString, QStringList>& cache, const QString& sql)
{
    if (const auto it = cache.constFind(sql); it != cache.constEnd()) return *it;
    QStringList r;
    if (const auto d = destinoDosParametros(sql)) {
        QStringList porPosicao;
        if (d->semListaColunas) {
            Instrucao st(db, QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
            st.vincula({d->tabela, d->esquema.isEmpty() ? QStringLiteral("main") : d->esquema});
            while (st.passo())
                porPosicao << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
        }
        const QByteArray esquema = d->esquema.toUtf8(), tabela = d->tabela.toUtf8();
        for (qsizetype i = 0; i < d->colunas.size(); ++i) {
            const QString coluna = d->colunas[i].isEmpty() ? porPosicao.value(d->posicoes[i]) : d->colunas[i];
            const char* declarado = nullptr;
            const bool moeda = !coluna.isEmpty() &&
                               sqlite3_table_column_metadata(db, esquema.isEmpty() ? nullptr : esquema.constData(),
                                                             tabela.constData(), coluna.toUtf8().constData(), &declarado,
                                                             nullptr, nullptr, nullptr, nullptr) == SQLITE_OK &&
                               declarado && tipoColuna(QString::fromUtf8(declarado)) == TipoColuna::Moeda;
            r << (moeda ? d->tabela + u'.' + coluna : QString());
        }
    }
    if (cache.size() >= CacheInstrucoes::Capacidade * 4) cache.clear();
    return *cache.insert(sql, r);
}

namespace {

[[noreturn]] void usoInvalido(const QString& texto)
{
    throw ErroBanco(ErroBanco::UsoInvalido, texto);
}

// A URI keeps SQLite from creating a missing file (mode=rw) and copes with any character
// in the path.
QByteArray uriArquivo(const QString& caminho, const char* modo)
{
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    return QUrl::fromLocalFile(absoluto).toEncoded(QUrl::FullyEncoded) + "?mode=" + modo;
}

// A column's value as the statement holds it, read through the value itself: one call into
// the connection (which takes its lock) instead of one per question asked of the column. The
// value is used at once on the connection's own thread, as every Banco is.
Valor leValor(sqlite3_value* v, int armazenado, TipoColuna tipo)
{
    switch (armazenado) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(v);
        if (tipo == TipoColuna::Moeda) return Valor(Moeda::deDezMilesimos(n));
        if (tipo == TipoColuna::Booleano) return Valor(n != 0);
        return Valor(n);
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (tipo == TipoColuna::Moeda) return Valor(Valor(d).paraMoeda());
        if (tipo == TipoColuna::Booleano) return Valor(d != 0.0);
        return Valor(d);
    }
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const QString t = QString::fromUtf8(p, sqlite3_value_bytes(v));
        if (tipo == TipoColuna::Data || tipo == TipoColuna::DataHora) {
            // A text that is not a date stays text, so nothing stored is lost on reading.
            try {
                return tipo == TipoColuna::Data ? Valor(Valor(t).paraData()) : Valor(Valor(t).paraDataHora());
            } catch (const ErroBanco&) {
                return Valor(t);
            }
        }
        return Valor(t);
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        return Valor(QByteArray(p, sqlite3_value_bytes(v)));
    }
    default: return Valor();
    }
}

Valor leColuna(sqlite3_stmt* s, int i, TipoColuna tipo)
{
    sqlite3_value* v = sqlite3_column_value(s, i);
    return leValor(v, sqlite3_value_type(v), tipo);
}

// A value written straight into a CURRENCY column must be money: an integer or a real there
// would be read back as ten-thousandths, and text would not be an amount at all.
void confereColunasMoeda(sqlite3* db, QHash<QString, QStringList>& cache, const QString& sql, const QList<Valor>& valores)
{
    const auto suspeito = [](const Valor& v) { return !v.ehNulo() && v.tipo() != Valor::Tipo::Moeda; };
    if (std::none_of(valores.begin(), valores.end(), suspeito)) return;
    const QStringList& moeda = colunasMoeda(db, cache, sql);
    for (qsizetype i = 0; i < valores.size() && i < moeda.size(); ++i)
        if (!moeda[i].isEmpty() && suspeito(valores[i]))
            throw ErroBanco(ErroBanco::ConversaoInvalida,
                            QStringLiteral("A coluna %1 guarda dinheiro e só aceita valores monetários: recebeu \"%2\".")
                                .arg(moeda[i], valores[i].paraTexto()));
}

// What a connection opened for reading may run: queries and the functions and pragmas that only
// tell something. Anything else (a write, ATTACH, VACUUM INTO, a pragma that sets, a temporary
// table) is refused before it runs, so a reader (a report definition's SQL) can neither change
// the database nor write a copy of it anywhere.
int autorizaSoLeitura(void*, int acao, const char* a, const char*, const char*, const char*)
{
    switch (acao) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_UPDATE:
        // The first use of a pragma's table form (pragma_table_info) on a connection declares it
        // through an update of the schema table that never reaches the file; a real one fails on
        // the read-only connection anyway.
        return a && (qstricmp(a, "sqlite_master") == 0 || qstricmp(a, "sqlite_schema") == 0) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA: {
        // These only describe a table or an index, whatever their argument (a name).
        static const char* const leituras[] = {"table_info", "table_xinfo", "index_list", "index_info",
                                               "index_xinfo", "foreign_key_list"};
        if (!a) return SQLITE_DENY;
        for (const char* p : leituras)
            if (qstricmp(a, p) == 0) return SQLITE_OK;
        return SQLITE_DENY;
    }
    default:
        return SQLITE_DENY;
    }
}

void validaAlias(const QString& alias)
{
    if (!EhIdentificador(alias)) usoInvalido(QStringLiteral("Nome inválido para banco anexado: \"%1\".").arg(alias));
}

}  // namespace

bool EhIdentificador(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

QString Identificador(const QString& nome)
{
    QString r = nome;
    r.replace(u'"', QStringLiteral("\"\""));
    return u'"' + r + u'"';
}

QString Identificadores(const QStringList& nomes)
{
    QStringList r;
    r.reserve(nomes.size());
    for (const QString& n : nomes) r << Identificador(n);
    return r.join(QStringLiteral(", "));
}

QStringList NomesEsperados(const QStringList& nomes, const QStringList& esperados, const QString& tabela, bool recusa)
{
    QStringList r;
    for (const QString& n : nomes) {
        if (esperados.contains(n, Qt::CaseInsensitive)) {
            r << n;
        } else if (recusa) {
            throw ErroBanco(ErroBanco::FormatoInvalido,
                            QStringLiteral("A coluna \"%2\" da tabela %1 não é uma das que a cópia espera.").arg(tabela, n));
        }
    }
    return r;
}

Banco Banco::abre(const QString& caminho) { return abreCom(caminho, Modo::LeituraEscrita); }

Banco Banco::abreSomenteLeitura(const QString& caminho) { return abreCom(caminho, Modo::SomenteLeitura); }

Banco Banco::cria(const QString& caminho) { return abreCom(caminho, Modo::Criacao); }

Banco Banco::abreCom(const QString& caminho, Modo modo)
{
    const bool criar = modo == Modo::Criacao;
    const bool memoria = criar && caminho == QLatin1String(":memory:");
    if (!memoria) {
        const bool existe = QFileInfo::exists(caminho);
        if (!criar && !existe)
            throw ErroBanco(ErroBanco::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
        if (criar && existe)
            throw ErroBanco(ErroBanco::ArquivoJaExiste, QStringLiteral("Arquivo já existe: %1").arg(caminho));
    }
    auto c = std::make_shared<Conexao>();
    c->caminho = caminho;
    const bool leitura = modo == Modo::SomenteLeitura;
    const QByteArray nome = memoria ? QByteArray(":memory:") : uriArquivo(caminho, criar ? "rwc" : leitura ? "ro" : "rw");
    const int flags = (leitura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI |
                      (criar ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(nome.constData(), &c->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int codigo = c->db ? sqlite3_extended_errcode(c->db) : rc;
        const QString msg = c->db ? QString::fromUtf8(sqlite3_errmsg(c->db)) : QString::fromUtf8(sqlite3_errstr(rc));
        c->fecha();
        lancaErroSqlite(codigo, msg);
    }
    sqlite3_extended_result_codes(c->db, 1);
    Banco b(std::move(c));
    b.executa(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Opening is lazy; reading the schema now reports a file that is not a database here
    // rather than at the first query.
    b.consulta(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (leitura) sqlite3_set_authorizer(b.handle(), autorizaSoLeitura, nullptr);
    return b;
}

bool Banco::aberto() const { return c_ && c_->db; }

void Banco::fecha()
{
    if (c_) c_->fecha();
}

QString Banco::caminho() const { return c_ ? c_->caminho : QString(); }

Banco::Conexao& Banco::conexao() const
{
    if (!aberto()) throw ErroBanco(ErroBanco::BancoFechado, QStringLiteral("O banco de dados não está aberto."));
    return *c_;
}

sqlite3* Banco::handle() const { return conexao().db; }

int Banco::executa(const QString& sql, const QList<Valor>& valores) const
{
    Conexao& c = conexao();
    sqlite3* db = c.db;
    Instrucao st(c, sql);
    confereColunasMoeda(db, c.colunasMoeda, sql, valores);
    st.vincula(valores);
    const qint64 antes = sqlite3_total_changes64(db);
    while (st.passo()) {
    }
    // sqlite3_changes keeps the count of the last INSERT/UPDATE/DELETE; other statements
    // change no rows.
    return sqlite3_total_changes64(db) == antes ? 0 : sqlite3_changes(db);
}

int Banco::insereOuIgnora(const QString& sqlInsert, const QList<Valor>& valores) const
{
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = insert.match(sqlInsert);
    if (!m.hasMatch()) usoInvalido(QStringLiteral("insereOuIgnora aceita só instruções INSERT INTO."));
    QString sql = sqlInsert;
    sql.replace(0, m.capturedLength(), QStringLiteral("INSERT OR IGNORE INTO"));
    return executa(sql, valores);
}

namespace {
// The columns are read after the first step: a kept statement whose tables changed since it was
// compiled is compiled again by that step, and may then have other columns.
std::vector<TipoColuna> tiposDasColunas(sqlite3_stmt* s)
{
    std::vector<TipoColuna> tipos;
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
        const char* decl = sqlite3_column_decltype(s, i);
        tipos.push_back(decl ? tipoColuna(QString::fromUtf8(decl)) : TipoColuna::Outro);
    }
    return tipos;
}
}  // namespace

Recordset Banco::consulta(const QString& sql, const QList<Valor>& valores) const
{
    Instrucao st(conexao(), sql);
    st.vincula(valores);
    sqlite3_stmt* s = st.get();
    bool temLinha = st.passo();
    const int n = sqlite3_column_count(s);
    Recordset rs;
    const std::vector<TipoColuna> tipos = tiposDasColunas(s);
    for (int i = 0; i < n; ++i) rs.nomes_ << QString::fromUtf8(sqlite3_column_name(s, i));
    for (; temLinha; temLinha = st.passo()) {
        QList<Valor> linha;
        linha.reserve(n);
        for (int i = 0; i < n; ++i) linha << leColuna(s, i, tipos[size_t(i)]);
        rs.linhas_ << std::move(linha);
    }
    return rs;
}

qint64 Banco::percorre(const QString& sql, const QList<Valor>& valores,
                       const std::function<void(const LinhaConsulta&)>& linha) const
{
    Instrucao st(conexao(), sql);
    st.vincula(valores);
    qint64 n = 0;
    if (!st.passo()) return n;
    const std::vector<TipoColuna> tipos = tiposDasColunas(st.get());
    LinhaConsulta l(st.get(), tipos);
    do {
        ++n;
        l.lidas_.assign(tipos.size(), LinhaConsulta::Lida{});
        linha(l);
    } while (st.passo());
    return n;
}

namespace {
// SQLite's virtual machine steps between two looks at the clock, and the time between two
// questions: often enough for a box to repaint and take a click, seldom enough to cost nothing.
constexpr int PassosEntreConsultas = 2000;
constexpr auto IntervaloEntrePerguntas = std::chrono::milliseconds(30);
}  // namespace

VigiaExecucao::VigiaExecucao(const Banco& banco, std::function<bool()> continua)
    : banco_(banco), continua_(std::move(continua)), ultima_(std::chrono::steady_clock::now())
{
    sqlite3_progress_handler(banco_.handle(), PassosEntreConsultas, &VigiaExecucao::aCadaPasso, this);
}

VigiaExecucao::~VigiaExecucao()
{
    if (banco_.aberto()) sqlite3_progress_handler(banco_.handle(), 0, nullptr, nullptr);
}

int VigiaExecucao::aCadaPasso(void* p)
{
    auto* v = static_cast<VigiaExecucao*>(p);
    if (v->interrompeu_) return 1;
    const auto agora = std::chrono::steady_clock::now();
    if (agora - v->ultima_ < IntervaloEntrePerguntas) return 0;
    v->ultima_ = agora;
    // Nothing may be thrown through SQLite: a failing question stops the statement as well.
    try {
        v->interrompeu_ = !v->continua_();
    } catch (...) {
        v->interrompeu_ = true;
    }
    return v->interrompeu_ ? 1 : 0;
}

const LinhaConsulta::Lida& LinhaConsulta::le(int i) const
{
    if (i < 0 || i >= numeroCampos())
        throw ErroBanco(ErroBanco::ItemNaoEncontrado, QStringLiteral("Campo %1 não encontrado nesta consulta.").arg(i));
    Lida& c = lidas_[size_t(i)];
    if (!c.v) {
        c.v = sqlite3_column_value(s_, i);
        c.armazenado = sqlite3_value_type(c.v);
    }
    return c;
}

QString LinhaConsulta::nomeCampo(int i) const
{
    le(i);
    return QString::fromUtf8(sqlite3_column_name(s_, i));
}

bool LinhaConsulta::ehNulo(int i) const { return le(i).armazenado == SQLITE_NULL; }

Valor LinhaConsulta::campo(int i) const
{
    const Lida& c = le(i);
    return leValor(c.v, c.armazenado, (*tipos_)[size_t(i)]);
}

std::optional<QByteArrayView> LinhaConsulta::utf8(int i) const
{
    const Lida& c = le(i);
    const TipoColuna tipo = (*tipos_)[size_t(i)];
    if (c.armazenado != SQLITE_TEXT || tipo == TipoColuna::Data || tipo == TipoColuna::DataHora) return std::nullopt;
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(c.v));
    return QByteArrayView(p, sqlite3_value_bytes(c.v));
}

QString LinhaConsulta::texto(int i) const
{
    if (const auto bytes = utf8(i)) return QString::fromUtf8(*bytes);
    return campo(i).paraTexto();
}

::Moeda LinhaConsulta::moeda(int i) const
{
    // Stored money, and any bare integer, counts ten-thousandths (Valor::paraMoeda).
    const Lida& c = le(i);
    if (c.armazenado == SQLITE_INTEGER && (*tipos_)[size_t(i)] != TipoColuna::Booleano)
        return ::Moeda::deDezMilesimos(sqlite3_value_int64(c.v));
    return campo(i).paraMoeda();
}

qint64 LinhaConsulta::inteiro(int i) const
{
    const Lida& c = le(i);
    const TipoColuna tipo = (*tipos_)[size_t(i)];
    if (c.armazenado == SQLITE_INTEGER && tipo != TipoColuna::Moeda && tipo != TipoColuna::Booleano)
        return sqlite3_value_int64(c.v);
    return campo(i).paraInteiro();
}

qint64 Banco::ultimoId() const { return sqlite3_last_insert_rowid(handle()); }

qint64 Banco::instrucoesCompiladas() const { return conexao().compilacoes; }

Banco::Versao Banco::versao() const
{
    Conexao& c = conexao();
    // Inside a transaction what is read may still be rolled back: no version to hold on to.
    if (!sqlite3_get_autocommit(c.db)) return {};
    // The pragma looks at the file itself (a bare read of the pager's counter would miss a
    // commit made elsewhere since this connection last read): one small cached statement.
    Versao v{.conexao = c.serie, .proprias = sqlite3_total_changes64(c.db)};
    Instrucao st(c, QStringLiteral("PRAGMA data_version"));
    if (st.passo()) v.outras = unsigned(sqlite3_column_int64(st.get(), 0));
    return v;
}

void Banco::anexa(const QString& caminho, const QString& alias, bool somenteLeitura) const
{
    validaAlias(alias);
    handle();
    if (!QFileInfo::exists(caminho))
        throw ErroBanco(ErroBanco::ArquivoNaoEncontrado, QStringLiteral("Arquivo não encontrado: %1").arg(caminho));
    conexao().colunasMoeda.clear();
    executa(QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias), {QString::fromUtf8(uriArquivo(caminho, somenteLeitura ? "ro" : "rw"))});
    try {
        consulta(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(alias));
    } catch (...) {
        executa(QStringLiteral("DETACH DATABASE %1").arg(alias));
        throw;
    }
}

void Banco::desanexa(const QString& alias) const
{
    validaAlias(alias);
    conexao().colunasMoeda.clear();
    executa(QStringLiteral("DETACH DATABASE %1").arg(alias));
}

void Banco::compacta(const QString& destino) const
{
    handle();
    if (QFileInfo::exists(destino))
        throw ErroBanco(ErroBanco::ArquivoJaExiste, QStringLiteral("Arquivo já existe: %1").arg(destino));
    try {
        executa(QStringLiteral("VACUUM INTO ?"), {QFileInfo(destino).absoluteFilePath()});
    } catch (...) {
        // The destination did not exist before: whatever is there now is our partial copy.
        QFile::remove(destino);
        throw;
    }
}

void Banco::compactaNoLugar(const QString& trabalho)
{
    const QString banco = caminho();
    removeArquivo(trabalho);
    try {
        compacta(trabalho);
        fecha();
        substituiArquivo(trabalho, banco);
    } catch (...) {
        // A failed step leaves no work copy behind (the database itself is as it was).
        for (const QString& sobra : {trabalho, trabalho + QStringLiteral("-journal")}) QFile::remove(sobra);
        throw;
    }
}

void Banco::executaScript(const QString& sql) const
{
    sqlite3* db = handle();
    conexao().colunasMoeda.clear();
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString msg = erro ? QString::fromUtf8(erro) : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_free(erro);
        lancaErroSqlite(sqlite3_extended_errcode(db), msg);
    }
}

QStringList Banco::colunas(const QString& tabela, const QString& banco) const
{
    QStringList r;
    for (auto rs = consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {tabela, banco}); !rs.eof(); rs.proximo())
        r << rs.campo(0).paraTexto();
    return r;
}

}  // namespace plataforma::db
