/*
 * Records the SQL statements a routine runs, with their bound values, and runs them again through
 * SQLite's C interface alone, so that the program's time can be set against the database's own.
 * SQLite's trace hook gives the text and its expanded form, and the values are recovered by
 * comparing the two. A recording is made on a known connection or on the one a routine opens,
 * which is caught by an automatic extension. `Reproducao` then replays the list. The state for
 * opened connections is shared by the whole process, so those recordings must not overlap.
 */
#include "Gravacao.h"

#include "Bench.h"

#include <QSet>
#include <cstdlib>
#include <cstring>

namespace bancada {

namespace {

// A literal as sqlite3_expanded_sql writes a bound value: NULL, an integer, a real (always
// with a point or an exponent), 'text' with its quotes doubled, or x'hex'. `p` moves past it.
bool leLiteral(const char*& p, ValorGravado& v)
{
    if (std::strncmp(p, "NULL", 4) == 0) {
        p += 4;
        v.tipo = SQLITE_NULL;
        return true;
    }
    if (*p == '\'') {
        v.tipo = SQLITE_TEXT;
        // A doubled quote stands for one character: 'd''água' gives d'água. Text that ends before
        // its closing quote is refused.
        for (++p; *p; ++p) {
            if (*p == '\'') {
                if (p[1] != '\'') {
                    ++p;
                    return true;
                }
                ++p;
            }
            v.bytes += *p;
        }
        return false;
    }
    if ((*p == 'x' || *p == 'X') && p[1] == '\'') {
        const char* fim = std::strchr(p + 2, '\'');
        if (!fim) return false;
        v.tipo = SQLITE_BLOB;
        v.bytes = QByteArray::fromHex(QByteArray(p + 2, fim - p - 2));
        p = fim + 1;
        return true;
    }
    const char* inicio = p;
    bool real = false;
    if (*p == '-' || *p == '+') ++p;
    // A sign inside the number is accepted only straight after the exponent's letter, so 1.5e-3 is
    // read whole while 1-2 stops after the 1.
    while ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E' ||
           ((*p == '-' || *p == '+') && (p[-1] == 'e' || p[-1] == 'E'))) {
        if (*p == '.' || *p == 'e' || *p == 'E') real = true;
        ++p;
    }
    if (p == inicio) return false;
    const QByteArray numero(inicio, p - inicio);
    bool ok = false;
    if (real) {
        v.tipo = SQLITE_FLOAT;
        v.real = numero.toDouble(&ok);
    } else {
        v.tipo = SQLITE_INTEGER;
        v.inteiro = numero.toLongLong(&ok);
    }
    return ok;
}

// Where a quoted name or literal, or a comment, that begins at `p` ends (past its last
// character); `p` itself when nothing of the kind begins there. SQLite copies these as they
// are, and a "?" inside them is no parameter.
const char* fimDoTrecho(const char* p)
{
    const char c = *p;
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
        const char fecha = c == '[' ? ']' : c;
        for (const char* q = p + 1; *q; ++q)
            if (*q == fecha) {
                // Doubling the closing character keeps a quoted piece open, except in [name],
                // which ends at the first ].
                if (fecha != ']' && q[1] == fecha) {
                    ++q;
                    continue;
                }
                return q + 1;
            }
        return p + std::strlen(p);
    }
    if (c == '-' && p[1] == '-') {
        const char* q = std::strchr(p, '\n');
        return q ? q + 1 : p + std::strlen(p);
    }
    if (c == '/' && p[1] == '*') {
        const char* q = std::strstr(p + 2, "*/");
        return q ? q + 2 : p + std::strlen(p);
    }
    return p;
}

// What one recording gathers. `erro` is kept here and reported after the routine ends, so that
// nothing is raised from inside SQLite's callback.
struct Gravador {
    QList<InstrucaoGravada> instrucoes;
    QString erro;
    QSet<sqlite3*> conexoes;  // those that ran the statements
    bool ativo = true;
};

int rastreia(unsigned tipo, void* contexto, void* p, void* x)
{
    if (tipo != SQLITE_TRACE_STMT) return 0;
    auto* g = static_cast<Gravador*>(contexto);
    if (!g->ativo) return 0;
    const char* texto = static_cast<const char*>(x);
    // A trigger's own statements run inside the one that fired it.
    if (texto && texto[0] == '-' && texto[1] == '-') return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    g->conexoes.insert(sqlite3_db_handle(stmt));
    InstrucaoGravada i;
    i.sql = sqlite3_sql(stmt);
    // The values have to be read now, as the statement starts, since the program may bind others
    // before the next run. A statement without parameters needs no expansion.
    if (sqlite3_bind_parameter_count(stmt) > 0) {
        char* expandido = sqlite3_expanded_sql(stmt);
        if (!expandido || !valoresExpandidos(i.sql, expandido, i.valores))
            g->erro = QStringLiteral("valores não lidos de: %1").arg(QString::fromUtf8(i.sql.left(120)));
        sqlite3_free(expandido);
        i.valores.resize(sqlite3_bind_parameter_count(stmt));
    }
    g->instrucoes << std::move(i);
    return 0;
}

// The recording of the connections a routine opens: SQLite calls every automatic extension as
// it opens a connection, so each is traced from its first statement. A connection may outlive
// the routine, so its trace keeps pointing here and finds the recording stopped.
Gravador& gravadorDeAberturas()
{
    static Gravador g{{}, {}, {}, false};
    return g;
}
int rastreiaAbertura(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    // The result is SQLITE_OK even when nothing is recorded, because an error from an automatic
    // extension makes the opening of the connection fail.
    if (gravadorDeAberturas().ativo) sqlite3_trace_v2(db, SQLITE_TRACE_STMT, rastreia, &gravadorDeAberturas());
    return SQLITE_OK;
}

// Global because SQLite passes no context pointer to an automatic extension.
QList<sqlite3*> abertas;
int anotaAbertura(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    abertas << db;
    return SQLITE_OK;
}

// Runs `rotina` with `entrada` called for every connection SQLite opens meanwhile.
void comExtensao(int (*entrada)(sqlite3*, const char**, const sqlite3_api_routines*), const std::function<void()>& rotina)
{
    const auto e = reinterpret_cast<void (*)()>(entrada);
    // The registration holds for the whole process, so it is cancelled on both ways out; otherwise
    // connections opened later would go on calling `entrada`.
    sqlite3_auto_extension(e);
    try {
        rotina();
    } catch (...) {
        sqlite3_cancel_auto_extension(e);
        throw;
    }
    sqlite3_cancel_auto_extension(e);
}

}  // namespace

// Walks the two texts side by side: equal characters advance both, and at a "?" a literal is read
// from the expanded one. "a = ?2 AND b = ?" fills places 2 and 3 and leaves the first at its
// default. Named parameters such as :nome are not read: they differ from their literal, and the
// result is false.
bool valoresExpandidos(const QByteArray& sql, const QByteArray& expandido, QList<ValorGravado>& valores)
{
    const char* s = sql.constData();
    const char* e = expandido.constData();
    int maior = 0;
    while (*s) {
        if (const char* fim = fimDoTrecho(s); fim != s) {
            const auto n = size_t(fim - s);
            if (std::strncmp(s, e, n) != 0) return false;
            s = fim;
            e += n;
            continue;
        }
        if (*s == '?') {
            // "?" is numbered one past the largest number given so far; "?N" is number N.
            int numero = 0;
            for (++s; *s >= '0' && *s <= '9'; ++s) numero = numero * 10 + (*s - '0');
            if (numero == 0) numero = maior + 1;
            maior = std::max(maior, numero);
            ValorGravado v;
            if (!leLiteral(e, v)) return false;
            if (valores.size() < numero) valores.resize(numero);
            valores[numero - 1] = std::move(v);
            continue;
        }
        if (*s != *e) return false;
        ++s;
        ++e;
    }
    return *e == '\0';
}

// The recording lives on this function's stack, so the trace is removed before leaving by either
// way; a later statement would otherwise write to a dead object. A connection has one trace at a
// time, so this replaces any that was set.
QList<InstrucaoGravada> grava(sqlite3* db, const std::function<void()>& rotina)
{
    Gravador g;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, rastreia, &g);
    try {
        rotina();
    } catch (...) {
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        throw;
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    if (!g.erro.isEmpty()) falha(g.erro);
    return g.instrucoes;
}

Reproducao::Reproducao(sqlite3* db, QList<InstrucaoGravada> instrucoes) : db_(db), instrucoes_(std::move(instrucoes)) {}

// The statements must be finalized before the connection closes, so the connection has to outlive
// this object.
Reproducao::~Reproducao()
{
    for (sqlite3_stmt* s : std::as_const(compiladas_)) sqlite3_finalize(s);
}

// Runs the list once, in order, and returns how many column values were read, NULLs included: 10
// rows of 4 columns count 40. Statements that write do so again on each call.
qint64 Reproducao::executa()
{
    qint64 lidos = 0;
    for (const InstrucaoGravada& i : std::as_const(instrucoes_)) {
        // Keyed by the SQL text, so a statement recorded many times is compiled once and kept for
        // later calls.
        sqlite3_stmt*& s = compiladas_[i.sql];
        if (!s && sqlite3_prepare_v2(db_, i.sql.constData(), int(i.sql.size()), &s, nullptr) != SQLITE_OK)
            falha(QStringLiteral("%1: %2").arg(QString::fromUtf8(i.sql.left(120)), QString::fromUtf8(sqlite3_errmsg(db_))));
        for (int n = 0; n < i.valores.size(); ++n) {
            const ValorGravado& v = i.valores[n];
            switch (v.tipo) {
            case SQLITE_INTEGER: sqlite3_bind_int64(s, n + 1, v.inteiro); break;
            case SQLITE_FLOAT: sqlite3_bind_double(s, n + 1, v.real); break;
            // SQLITE_STATIC avoids a copy; the bytes belong to `instrucoes_` and stay in place
            // until the bindings are cleared below.
            case SQLITE_TEXT: sqlite3_bind_text(s, n + 1, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC); break;
            case SQLITE_BLOB: sqlite3_bind_blob(s, n + 1, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC); break;
            default: sqlite3_bind_null(s, n + 1);
            }
        }
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            for (int c = 0, colunas = sqlite3_column_count(s); c < colunas; ++c, ++lidos)
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER: sqlite3_column_int64(s, c); break;
                case SQLITE_FLOAT: sqlite3_column_double(s, c); break;
                case SQLITE_TEXT:
                    sqlite3_column_text(s, c);
                    sqlite3_column_bytes(s, c);
                    break;
                case SQLITE_BLOB:
                    sqlite3_column_blob(s, c);
                    sqlite3_column_bytes(s, c);
                    break;
                default: break;
                }
        if (rc != SQLITE_DONE)
            falha(QStringLiteral("%1: %2").arg(QString::fromUtf8(i.sql.left(120)), QString::fromUtf8(sqlite3_errmsg(db_))));
        // A statement must be reset before it can be bound again, here or in the next call.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    return lidos;
}

// Returns the handle of the one connection that `abre` opens. It is of use only while that
// connection stays open.
sqlite3* conexaoAberta(const std::function<void()>& abre)
{
    abertas.clear();
    comExtensao(anotaAbertura, abre);
    if (abertas.size() != 1) falha(QStringLiteral("esperava-se uma conexão aberta, foram %1").arg(abertas.size()));
    return abertas.takeFirst();
}

QList<InstrucaoGravada> gravaConexaoNova(const std::function<void()>& rotina)
{
    Gravador& g = gravadorDeAberturas();
    // A fresh `Gravador` starts active, which also restarts recording for connections left open by
    // an earlier call, as their trace points at this same object.
    g = Gravador{};
    try {
        comExtensao(rastreiaAbertura, rotina);
    } catch (...) {
        g.ativo = false;
        throw;
    }
    g.ativo = false;
    if (!g.erro.isEmpty()) falha(g.erro);
    // A replay uses a single connection. Those counted ran at least one statement; one merely
    // opened does not matter.
    if (g.conexoes.size() > 1) falha(QStringLiteral("a rotina gravada usou %1 conexões").arg(g.conexoes.size()));
    return std::move(g.instrucoes);
}

}  // namespace bancada
