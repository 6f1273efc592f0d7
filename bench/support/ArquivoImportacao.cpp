/*
 * Writes fixed-width import files and loads such files straight into a SQLite database with
 * prepared statements. A reader hands out one line at a time as a view, fields are cut from it by
 * 1-based columns, converted to UTF-8 text, amounts or ISO dates, checked, and bound to an INSERT
 * or UPDATE. A load runs in one transaction committed after the last line, and a bad line throws
 * before that commit. Text is bound without being copied, so the buffers that hold it must stay
 * unchanged until the statement has run. Records that others refer to must come earlier in the
 * file, or already be in the database.
 */
#include "ArquivoImportacao.h"

#include <QFile>
#include <sqlite3.h>
#include <cstdio>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace bancada {

// Starts from 160 blanks and overwrites stretches of them, so the word lands at column 2, the
// bimester at columns 12 to 17 and the body's code at columns 37 to 40, counted from 1. The line
// stays 160 bytes long when the bimester has six characters and the code four; another length
// would shift what follows. A word of more than ten characters has its tail overwritten by the
// bimester.
QByteArray CabecalhoImportacao(const QString& palavra, const QString& bimestre, const QString& orgao)
{
    QByteArray c(160, ' ');
    c.replace(1, palavra.size(), palavra.toLatin1());
    c.replace(11, 6, bimestre.toLatin1());
    c.replace(36, 4, orgao.toLatin1());
    return c;
}

// The layout the readers below rely on: a header line, `linhas` detail lines made by calling
// `linha` with 0, 1, 2 and so on, and a trailer. The trailer is recognised by its leading '9'
// alone, so a detail line that began with '9' would end the reading early. Truncating first keeps
// the tail of a longer earlier file from surviving after the trailer.
void GravaArquivoImportacao(const QString& caminho, const QByteArray& cabecalho, int linhas,
                            const std::function<QByteArray(int)>& linha)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("não foi possível gravar " + caminho.toStdString());
    f.write(cabecalho + "\r\n");
    for (int i = 0; i < linhas; ++i) f.write(linha(i) + "\r\n");
    f.write(QByteArray("9").leftJustified(160, ' ') + "\r\n");
}

namespace {

// The file's lines one at a time, each read into the one buffer kept for the whole file and
// handed as a view of it without its line end (valid until the next line): nothing is
// allocated per line.
class LeitorDeLinhas {
public:
    // Opened in binary mode so the bytes arrive as they are in the file; decoding and the removal
    // of line ends are done by hand afterwards. When the open fails the constructor throws, and
    // the destructor, which closes the file, does not run.
    explicit LeitorDeLinhas(const QString& arquivo) : f_(std::fopen(QFile::encodeName(arquivo).constData(), "rb"))
    {
        if (!f_) throw std::runtime_error("não foi possível ler " + arquivo.toStdString());
    }
    // The buffer was allocated by getline, so it goes back through free; it is still null when no
    // line was ever asked for, which free accepts. Views handed out by `proxima` die with it.
    ~LeitorDeLinhas()
    {
        std::free(buffer_);
        std::fclose(f_);
    }
    // A copy would share the buffer and the FILE, and both would then be released twice.
    LeitorDeLinhas(const LeitorDeLinhas&) = delete;
    LeitorDeLinhas& operator=(const LeitorDeLinhas&) = delete;
    bool proxima(QByteArrayView& linha)
    {
        // getline reuses the buffer and enlarges it when a line does not fit, which may move it;
        // this is why an earlier view can't be kept. It gives -1 at the end of the file as well as
        // on a read error, and both end the reading here.
        ssize_t n = getline(&buffer_, &capacidade_, f_);
        if (n < 0) return false;
        while (n > 0 && (buffer_[n - 1] == '\n' || buffer_[n - 1] == '\r')) --n;
        // A blank line gives an empty view and true, not false: "abc\r\n" has n go from 5 to 3,
        // and "\r\n" from 2 to 0. Callers must therefore test for an empty line before looking at
        // its first byte.
        linha = QByteArrayView(buffer_, qsizetype(n));
        return true;
    }

private:
    FILE* f_;
    // Null with a capacity of 0 is what makes getline allocate the buffer itself on its first
    // call.
    char* buffer_ = nullptr;
    size_t capacidade_ = 0;
};

// One check for open, prepare, exec and step alike: ROW and DONE are the good results of a step,
// OK that of the others. The message is read from the connection, so the call must come before
// another operation on `db` replaces it and before the connection is closed.
void confere(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// What every import twin runs in: the body database opened, one transaction, the file's detail
// lines handed out one by one up to its trailer, a failure named with its line, and the commit.
// Gone without the commit, the transaction goes with it.
class GemeoDeImportacao {
public:
    // `f_` is declared before `db_`, so a file that can't be opened throws before the database is
    // touched. The first line is read and dropped as the header, without checking what it says,
    // which leaves the reader at the first detail line.
    GemeoDeImportacao(const QString& banco, const QString& arquivo) : f_(arquivo)
    {
        const int rc = sqlite3_open(banco.toUtf8().constData(), &db_);
        // sqlite3_open normally gives a handle even when it fails, and the message is taken from
        // that handle.
        confere(rc, db_);
        confere(sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr), db_);
        QByteArrayView cabecalho;
        f_.proxima(cabecalho);
    }
    // Closing rolls back a transaction that is still open, which is how a failed import leaves
    // nothing behind. sqlite3_close refuses to close while statements are not finalized, so the
    // statements made on `db()` must be gone first; the importers hold them in an inner block
    // declared after this object.
    ~GemeoDeImportacao() { sqlite3_close(db_); }
    GemeoDeImportacao(const GemeoDeImportacao&) = delete;
    GemeoDeImportacao& operator=(const GemeoDeImportacao&) = delete;

    sqlite3* db() const { return db_; }
    // The next detail line (valid until the one after it); false at the trailer or the file's end.
    bool proxima(QByteArrayView& l)
    {
        if (!f_.proxima(l)) return false;
        ++linha_;
        return !l.startsWith('9');
    }
    // Leaves by an exception: the caller's statements are finalized on the way out, then the
    // connection is closed without a commit. Rows already inserted from earlier lines are dropped
    // with the transaction.
    [[noreturn]] void falha(const char* porque) const
    {
        throw std::runtime_error(std::string(porque) + " na linha " + std::to_string(linha_));
    }
    // Every statement of the twin finalized or reset first.
    void confirma() { confere(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), db_); }

private:
    LeitorDeLinhas f_;
    sqlite3* db_ = nullptr;
    int linha_ = 1;  // the header's
};

// Windows-1252's 0x80–0x9F (0: undefined, kept as the Latin-1 control it stands on).
constexpr char16_t Cp1252Alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                     0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                     0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 bytes [i, f) as UTF-8 into `saida` (reused from line to line).
void paraUtf8(const char* i, const char* f, std::string& saida)
{
    // Clearing keeps the string's capacity, so after the first long values the conversion of later
    // lines seldom allocates. It also means that a text still bound to a statement must not be
    // converted over before that statement runs.
    saida.clear();
    for (; i < f; ++i) {
        // Through unsigned char because plain char may be signed: byte 0x80 would otherwise become
        // negative, miss the range test below and be widened to a wrong code point.
        const auto b = static_cast<unsigned char>(*i);
        char32_t c = b;
        // Only 0x80 to 0x9F differ from Latin-1; the other bytes are already their own code point.
        // Byte 0x80 becomes U+20AC, while 0x81, whose entry is 0, stays U+0081.
        if (b >= 0x80 && b < 0xA0 && Cp1252Alto[b - 0x80]) c = Cp1252Alto[b - 0x80];
        if (c < 0x80) {
            saida += char(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits: 0xE7 gives C3 A7.
            saida += char(0xC0 | (c >> 6));
            saida += char(0x80 | (c & 0x3F));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+20AC gives E2 82 AC. No four-byte form is
            // needed, since the highest code point the table can give is U+2122.
            saida += char(0xE0 | (c >> 12));
            saida += char(0x80 | ((c >> 6) & 0x3F));
            saida += char(0x80 | (c & 0x3F));
        }
    }
}

// A money field as the import reads it: spaces, a sign before or after (not both), digits with
// an optional decimal comma, in hundredths. False for anything else.
bool leCentavos(const char* i, const char* f, qint64& centavos)
{
    while (i < f && *i == ' ') ++i;
    while (f > i && f[-1] == ' ') --f;
    bool negativo = false, sinal = false;
    // A leading sign is remembered in `sinal` even when it is '+', so that "+5-" is refused by the
    // test below just as "-5-" is. Blanks between the sign and the digits are skipped on both
    // sides.
    if (i < f && (*i == '-' || *i == '+')) {
        negativo = *i++ == '-';
        sinal = true;
        while (i < f && *i == ' ') ++i;
    }
    if (i < f && (f[-1] == '-' || f[-1] == '+')) {
        if (sinal) return false;
        negativo = f[-1] == '-';
        --f;
        while (f > i && f[-1] == ' ') --f;
    }
    // A blank field, or one that holds a sign alone, is not an amount. Callers that take a blank
    // as 0 have to test for it before calling.
    if (i == f) return false;
    qint64 v = 0;
    int digitos = 0;
    bool virgula = false;
    for (; i < f; ++i) {
        // The comma is passed over without scaling anything: "12,50" and "1250" both give 1250. It
        // is taken once, after at least one digit and with something after it; ",50", "12," and a
        // second comma fall through to the digit test and fail.
        if (*i == ',' && !virgula && digitos > 0 && i + 1 < f) {
            virgula = true;
            continue;
        }
        // Eighteen digits at most, leading zeros included, keep the value below 10^18 and so
        // inside 64 bits. The comma is not counted.
        if (*i < '0' || *i > '9' || ++digitos > 18) return false;
        v = v * 10 + (*i - '0');
    }
    // Written on success only; on a false return the caller's variable keeps the value it had.
    centavos = negativo ? -v : v;
    return true;
}
}  // namespace

// A loader driven by its column list: entry c of `colunas` feeds parameter c + 1 of `sqlInsert`,
// so both must be in the same order. An entry is a running counter, a constant (when `inicio` is
// 0) or a field cut from the line, and the kinds are tested in that order. It reads up to the
// trailer or the end of the file and returns the number of rows inserted.
int InsereDireto(const QString& banco, const QString& arquivo, const QString& sqlInsert, const QList<ColunaDireta>& colunas,
                 qint64 primeiroContador)
{
    LeitorDeLinhas f(arquivo);
    sqlite3* db = nullptr;
    confere(sqlite3_open(banco.toUtf8().constData(), &db), db);
    sqlite3_stmt* st = nullptr;
    confere(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    const QByteArray sql = sqlInsert.toUtf8();
    confere(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr), db);
    QByteArrayView l;
    f.proxima(l);  // header
    int n = 0;
    // One buffer per column, because the bindings point into them until the step: a single shared
    // buffer would leave earlier columns of the row showing the text of the last one.
    std::vector<std::string> textos(size_t(colunas.size()));
    // The constant texts in UTF-8, made once for the whole file.
    std::vector<std::string> constantes(size_t(colunas.size()));
    for (int c = 0; c < colunas.size(); ++c)
        if (colunas[c].inicio == 0 && colunas[c].constante.typeId() == QMetaType::QString)
            constantes[size_t(c)] = colunas[c].constante.toString().toStdString();
    while (f.proxima(l)) {
        if (l.startsWith('9')) break;
        for (int c = 0; c < colunas.size(); ++c) {
            const ColunaDireta& k = colunas[c];
            if (k.contador) {
                // `n` is the number of rows already inserted, so the first line gets
                // `primeiroContador` itself and the numbers run on without gaps.
                sqlite3_bind_int64(st, c + 1, primeiroContador + n);
            } else if (k.inicio == 0) {
                if (k.constante.typeId() == QMetaType::QString) {
                    const std::string& t = constantes[size_t(c)];
                    sqlite3_bind_text(st, c + 1, t.data(), int(t.size()), SQLITE_STATIC);
                } else {
                    sqlite3_bind_int64(st, c + 1, k.constante.toLongLong());
                }
            } else {
                // `inicio` and `fim` are 1-based and both included, so the field is the bytes from
                // inicio - 1 up to, but not including, fim. Clamping to the line's size handles
                // short lines: columns 11 to 20 of a 15-byte line give its last five bytes, and of
                // an 8-byte line an empty field.
                const char* i = l.constData() + std::min<qsizetype>(k.inicio - 1, l.size());
                const char* fim = l.constData() + std::min<qsizetype>(k.fim, l.size());
                if (k.centavos) {
                    qint64 centavos = 0;
                    // The line number is n + 2: one for the header and one because `n` counts from
                    // 0. A blank amount fails here too, as leCentavos refuses it.
                    if (!leCentavos(i, fim, centavos)) throw std::runtime_error("valor inválido na linha " + std::to_string(n + 2));
                    // Amounts are stored in hundredths of a cent: 12,50 is read as 1250 and bound
                    // as 125000.
                    sqlite3_bind_int64(st, c + 1, centavos * 100);
                } else {
                    while (i < fim && *i == ' ') ++i;
                    while (fim > i && fim[-1] == ' ') --fim;
                    std::string& t = textos[size_t(c)];
                    paraUtf8(i, fim, t);
                    sqlite3_bind_text(st, c + 1, t.data(), int(t.size()), SQLITE_STATIC);
                }
            }
        }
        // The step reads the texts through the bound pointers, so nothing they point to may change
        // before it. The reset makes the statement ready for the next line; every parameter is
        // then bound afresh.
        confere(sqlite3_step(st), db);
        sqlite3_reset(st);
        ++n;
    }
    // Before the close, which SQLite refuses while a statement is still alive.
    sqlite3_finalize(st);
    confere(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return n;
}

namespace {

// The bytes [i, f) of a line, by 1-based positions, both included (short where the line ends).
struct Corte {
    // Two pointers into the reader's line buffer, the second one past the last byte; the length is
    // f - i and an empty field has i == f. A Corte owns nothing and is valid only as long as the
    // line it was cut from.
    const char* i;
    const char* f;
};
// Columns 2 to 11 are the bytes at offsets 1 to 10. A short line gives what it has: 5 bytes when
// it is 6 long, and an empty cut when it is 1 long, so callers can cut beyond the end without
// testing the length.
Corte corta(QByteArrayView l, int de, int ate)
{
    const char* b = l.constData();
    return {b + std::min<qsizetype>(de - 1, l.size()), b + std::min<qsizetype>(ate, l.size())};
}
// Only the space counts as a blank; a tab stays in the field. A field of spaces shrinks to an
// empty one, with i brought up to f, which is what the tests `c.i == c.f` in the importers look
// for.
Corte semBrancos(Corte c)
{
    while (c.i < c.f && *c.i == ' ') ++c.i;
    while (c.f > c.i && c.f[-1] == ' ') --c.f;
    return c;
}
bool branco(Corte c) { return semBrancos(c).i == semBrancos(c).f; }
// Without the blanks that pad it on the right, as the import stores every fixed-width field.
Corte semBrancosAFinal(Corte c)
{
    while (c.f > c.i && c.f[-1] == ' ') --c.f;
    return c;
}

// A code as the checks compare it, appended to `k`: without its trailing blanks, ASCII letters
// lowered (the body's text columns ignore case), ended by a separator.
void acrescentaCodigo(std::string& k, const char* i, const char* f)
{
    while (f > i && f[-1] == ' ') --f;
    // Codes from the database and from the file go through this same folding, so "AB " and "ab"
    // give one key. Leading blanks are kept, and a caller that wants them gone trims the cut
    // first.
    for (; i < f; ++i) k += (*i >= 'A' && *i <= 'Z') ? char(*i + ('a' - 'A')) : *i;
    // The separator keeps joined codes apart: "1" with "23" and "12" with "3" would otherwise make
    // the same key.
    k += '\x1f';
}

// The registry's codes (the columns of every row of the query, joined) into `codigos`.
void leCodigos(sqlite3* db, const char* sql, const QByteArray& bimestre, std::unordered_set<std::string>& codigos)
{
    sqlite3_stmt* st = nullptr;
    confere(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    // Lets one function serve queries with and without a bimester; for a query without a "?" the
    // argument is ignored, and some callers pass an empty one.
    if (sqlite3_bind_parameter_count(st) > 0) sqlite3_bind_text(st, 1, bimestre.constData(), int(bimestre.size()), SQLITE_STATIC);
    std::string k;
    while (sqlite3_step(st) == SQLITE_ROW) {
        k.clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // The text is asked for before its size, so the size is that of the UTF-8 form, also
            // for a column that holds a number. A NULL gives a null pointer and size 0, and so
            // adds just the separator to the key.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            acrescentaCodigo(k, t, t + sqlite3_column_bytes(st, c));
        }
        codigos.insert(k);
    }
    sqlite3_finalize(st);
}

// A prepared statement finalized with its object, so an exception can't leave one alive to hold up
// the close of the connection. Parameters are numbered from 1 and keep their binding from one run
// to the next, which is why the importers bind the full set again for each row.
class Instrucao {
public:
    Instrucao(sqlite3* db, const char* sql) : db_(db) { confere(sqlite3_prepare_v2(db, sql, -1, &st_, nullptr), db); }
    ~Instrucao() { sqlite3_finalize(st_); }
    Instrucao(const Instrucao&) = delete;
    Instrucao& operator=(const Instrucao&) = delete;
    // SQLITE_STATIC makes SQLite keep the pointer and not a copy. The string must outlive the call
    // to `executa` and stay unmodified until then; passing a temporary would leave the binding
    // pointing at freed memory.
    void texto(int n, const std::string& t) { sqlite3_bind_text(st_, n, t.data(), int(t.size()), SQLITE_STATIC); }
    void texto(int n, const QByteArray& t) { sqlite3_bind_text(st_, n, t.constData(), int(t.size()), SQLITE_STATIC); }
    void inteiro(int n, qint64 v) { sqlite3_bind_int64(st_, n, v); }
    void nulo(int n) { sqlite3_bind_null(st_, n); }
    // Runs it; gives the rows changed.
    int executa()
    {
        // A failed step throws before the reset. After a good one, sqlite3_changes gives the rows
        // of this INSERT, UPDATE or DELETE; an UPDATE counts the rows it matched even when the new
        // values equal the old, so 0 means that no row has the key, and the importers then insert
        // one.
        confere(sqlite3_step(st_), db_);
        sqlite3_reset(st_);
        return sqlite3_changes(db_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

}  // namespace

// Loads expenditure lines. Types '1', '2' and '3' update or create programs, projects and units;
// type '4' is an expenditure row checked against the registries and the rows already there. Once
// the lines are in, the summary table of the bimester is rebuilt from them. Returns the number of
// type '4' lines; another type fails.
int ImportaDespesaDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const QByteArray bim = bimestre.toUtf8();
    int n = 0;
    {
        // The registries are read into memory once, so the checks of a line are set lookups and
        // not queries. The sets must be kept up as lines add units, projects and rows. The
        // enclosing block makes the statements go before the commit that follows it.
        std::unordered_set<std::string> categorias, grupos, modalidades, elementos, funcoes, subfuncoes, fontes, projetos,
            institucionais, linhas;
        leCodigos(db, "SELECT Codigo FROM tabDespesaCategoriaEconomica", bim, categorias);
        leCodigos(db, "SELECT Codigo FROM tabDespesaGrupoDespesa", bim, grupos);
        leCodigos(db, "SELECT Codigo FROM tabDespesaModalidadeAplicacao", bim, modalidades);
        leCodigos(db, "SELECT Codigo FROM tabDespesaElementoDespesa", bim, elementos);
        leCodigos(db, "SELECT Codigo FROM tabDespFuncFuncao", bim, funcoes);
        leCodigos(db, "SELECT Codigo FROM tabDespFuncSubFuncao", bim, subfuncoes);
        leCodigos(db, "SELECT Fonte FROM tabFonte WHERE BimReferencia = ?", bim, fontes);
        // Program and project are joined into one key in this order; the '2' and '4' lines build
        // theirs the same way.
        leCodigos(db, "SELECT Programa, Projeto FROM tabProjeto", bim, projetos);
        leCodigos(db, "SELECT Codigo FROM tabInstitucional", bim, institucionais);
        // The ten columns are listed in the order of `codigos` below. The key of a stored row and
        // that of a new line match only while both orders agree.
        leCodigos(db,
                  "SELECT Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
                  "Codigo_tabDespesaElementoDespesa, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
                  "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao FROM tabDespesaMovimento WHERE BimReferencia = ?",
                  bim, linhas);

        // A registry row takes the line's description, or is made when the bimester has none of its code.
        Instrucao descrevePrograma(db, "UPDATE tabPrograma SET descricao = ? WHERE bimreferencia = ? AND Programa = ?");
        Instrucao novoPrograma(db, "INSERT INTO tabPrograma (bimreferencia, Programa, descricao) VALUES (?, ?, ?)");
        Instrucao descreveProjeto(db, "UPDATE tabProjeto SET descricao = ? WHERE bimreferencia = ? AND Programa = ? AND Projeto = ?");
        Instrucao novoProjeto(db, "INSERT INTO tabProjeto (bimreferencia, Programa, Projeto, descricao) VALUES (?, ?, ?, ?)");
        Instrucao descreveUnidade(db, "UPDATE tabInstitucional SET descricao = ? WHERE BimReferencia = ? AND Codigo = ?");
        Instrucao novaUnidade(db, "INSERT INTO tabInstitucional (BimReferencia, Codigo, descricao) VALUES (?, ?, ?)");
        Instrucao despesa(db,
                          "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
                          "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, "
                          "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, Codigo_Funcao, "
                          "Codigo_SubFuncao, ValorDotInicial, ValorDotAtualizada, ValorCredAdcionais, ValorEmpBimestre, "
                          "ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

        // The key fields in the order of the row's columns (and of the key), then the amounts.
        constexpr std::array<std::pair<int, int>, 10> codigos{
            {{3, 3}, {4, 4}, {5, 6}, {7, 8}, {10, 12}, {13, 22}, {28, 37}, {38, 47}, {23, 24}, {25, 27}}};
        // Names for the positions in `codigos`, and so in the cuts and texts made from it. The
        // order is that of the INSERT's columns, not that of the file: Funcao, at columns 23 and
        // 24, comes after Atividade, at 38 to 47.
        enum { Categoria, Grupo, Modalidade, Elemento, Fonte, Institucional, Programa, Atividade, Funcao, SubFuncao };
        std::array<std::string, 10> textos;
        std::string codigo, descricao, chave, texto;
        // Builds its key in the shared `codigo`, so what that held before is lost with each call.
        const auto registrado = [&](const std::unordered_set<std::string>& s, Corte c) {
            codigo.clear();
            acrescentaCodigo(codigo, c.i, c.f);
            return s.count(codigo) > 0;
        };
        // The description without the blanks that pad it.
        const auto descreve = [&](QByteArrayView l, int de) {
            // A description takes up to 255 columns: from 12 it runs to 266, from 22 to 276. It
            // goes into the shared `descricao`, which must stay as it is until the update, and the
            // insert after it, have run.
            const Corte c = semBrancosAFinal(corta(l, de, de + 254));
            paraUtf8(c.i, c.f, descricao);
        };
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            // Programs and units have the same layout, code at 2 to 11 and description from 12,
            // and their statements take their parameters in the same order, so the type just picks
            // the pair to use.
            if (tipo == '1' || tipo == '3') {
                const Corte c = semBrancos(corta(l, 2, 11));
                paraUtf8(c.i, c.f, texto);
                descreve(l, 12);
                Instrucao& descreveRegistro = tipo == '1' ? descrevePrograma : descreveUnidade;
                Instrucao& novoRegistro = tipo == '1' ? novoPrograma : novaUnidade;
                descreveRegistro.texto(1, descricao);
                descreveRegistro.texto(2, bim);
                descreveRegistro.texto(3, texto);
                // The update comes first and its row count decides: 0 means that the bimester has
                // no row with this code yet. The texts are still in their buffers, so the insert
                // binds them again in its own order.
                if (descreveRegistro.executa() == 0) {
                    novoRegistro.texto(1, bim);
                    novoRegistro.texto(2, texto);
                    novoRegistro.texto(3, descricao);
                    novoRegistro.executa();
                }
                // A unit becomes known at once, so a later '4' line of the same file can name it.
                // A program has no set to enter, because '4' lines check it together with its
                // project.
                if (tipo == '3') {
                    codigo.clear();
                    acrescentaCodigo(codigo, c.i, c.f);
                    institucionais.insert(codigo);
                }
                continue;
            }
            if (tipo == '2') {
                const Corte programa = semBrancosAFinal(corta(l, 2, 11)), projeto = semBrancosAFinal(corta(l, 12, 21));
                // Both codes without the blanks that pad them.
                paraUtf8(programa.i, programa.f, textos[0]);
                paraUtf8(projeto.i, projeto.f, textos[1]);
                descreve(l, 22);
                descreveProjeto.texto(1, descricao);
                descreveProjeto.texto(2, bim);
                descreveProjeto.texto(3, textos[0]);
                descreveProjeto.texto(4, textos[1]);
                if (descreveProjeto.executa() == 0) {
                    novoProjeto.texto(1, bim);
                    novoProjeto.texto(2, textos[0]);
                    novoProjeto.texto(3, textos[1]);
                    novoProjeto.texto(4, descricao);
                    novoProjeto.executa();
                }
                // Makes the pair available to the '4' lines after this one. Inserting a pair that
                // is already there changes nothing.
                codigo.clear();
                acrescentaCodigo(codigo, programa.i, programa.f);
                acrescentaCodigo(codigo, projeto.i, projeto.f);
                projetos.insert(codigo);
                continue;
            }
            if (tipo != '4') falha("registro desconhecido");
            std::array<Corte, 10> c;
            // Trimmed on the right only, as the key wants them. The cuts point into the current
            // line and are used up before the next one is read.
            for (size_t k = 0; k < c.size(); ++k) c[k] = semBrancosAFinal(corta(l, codigos[k].first, codigos[k].second));
            if (branco(c[Categoria]) || branco(c[Grupo]) || branco(c[Modalidade]) || branco(c[Elemento])) falha("código em branco");
            if (!registrado(categorias, c[Categoria]) || !registrado(grupos, c[Grupo]) || !registrado(modalidades, c[Modalidade]) ||
                !registrado(fontes, c[Fonte]) || !registrado(funcoes, c[Funcao]) || !registrado(subfuncoes, c[SubFuncao]) ||
                !registrado(institucionais, c[Institucional]) || !registrado(elementos, c[Elemento]))
                falha("código não cadastrado");
            codigo.clear();
            acrescentaCodigo(codigo, c[Programa].i, c[Programa].f);
            acrescentaCodigo(codigo, c[Atividade].i, c[Atividade].f);
            // The activity at columns 38 to 47 is looked up as the project of the program at 28 to
            // 37; knowing both codes separately is not enough, the pair must exist.
            if (!projetos.count(codigo)) falha("projeto não cadastrado");
            // The ten codes together identify a row. The set holds the rows stored for the
            // bimester before this run and the lines inserted since, so a repetition is caught
            // within the file and against the database alike.
            chave.clear();
            for (const Corte& k : c) acrescentaCodigo(chave, k.i, k.f);
            if (linhas.count(chave)) falha("linha repetida");
            // The seven amounts in hundredths; a blank one is 0.
            qint64 valores[7];
            // Fourteen columns per amount, from 48: v = 0 is 48 to 61, v = 1 is 62 to 75 and v = 6
            // ends at column 145. The indices follow the INSERT: 0 and 1 are the two ValorDot
            // columns, 2 and 3 ValorEmp, 4 and 5 ValorLiq, 6 ValorRPNP.
            for (int v = 0; v < 7; ++v) {
                const Corte m = corta(l, 48 + 14 * v, 61 + 14 * v);
                valores[v] = 0;
                if (!branco(m) && !leCentavos(m.i, m.f, valores[v])) falha("valor inválido");
            }
            // For both ValorEmp and ValorLiq the figure of the exercise must be at least that of
            // the bimester; equal ones pass.
            if (valores[3] < valores[2] || valores[5] < valores[4]) falha("exercício menor que o bimestre");

            int p = 0;
            // From here the parameters are counted by `p`, so the order of these calls is the
            // order of the columns in the INSERT, and a column added there needs its call at the
            // same place here.
            despesa.texto(++p, bim);
            // Each code without the blanks that pad it.
            for (size_t k = 0; k < c.size(); ++k) {
                paraUtf8(c[k].i, c[k].f, textos[k]);
                despesa.texto(++p, textos[k]);
            }
            despesa.inteiro(++p, valores[0] * 100);
            despesa.inteiro(++p, valores[1] * 100);
            // Columns 62 to 75 are the updated amount. When blank, the additional credit is NULL
            // and not a negative difference; otherwise it is updated minus initial: 1200,00
            // against 1000,00 gives (120000 - 100000) * 100 = 2000000.
            if (branco(corta(l, 62, 75)))
                despesa.nulo(++p);
            else
                despesa.inteiro(++p, (valores[1] - valores[0]) * 100);
            for (int v = 2; v < 7; ++v) despesa.inteiro(++p, valores[v] * 100);
            despesa.executa();
            // Recorded after the row went in, so the next line with the same ten codes fails.
            linhas.insert(chave);
            ++n;
        }

        // Anexo 02: the bimester's expenditure summed by classification and budget type.
        Instrucao apaga(db, "DELETE FROM tabDespFuncMovimento WHERE BimReferencia = ?");
        // The summary is made anew and not added to: the bimester's old rows go first, or running
        // the import again would leave them next to the new sums. It has to come after the last
        // line, since it reads the table those lines fill.
        apaga.texto(1, bim);
        apaga.executa();
        // ?1 appears twice and is bound once. A category of up to 4 gives type '2' and a higher
        // one '1'; a text that is not a number casts to 0 and so gives '2'. Type is part of the
        // grouping, so the same classification may yield a row of each.
        Instrucao anexo02(db,
                          "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                          "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
                          "Codigo_TipoOrcamento, ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
                          "ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                          "SELECT ?1, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
                          "Codigo_Funcao, Codigo_SubFuncao, "
                          "CASE WHEN CAST(trim(Codigo_tabDespesaCategoriaEconomica) AS INTEGER) <= 4 THEN '2' ELSE '1' END AS tipo, "
                          "SUM(ValorDotInicial), SUM(ValorDotAtualizada), SUM(ValorEmpBimestre), SUM(ValorEmpExercicio), "
                          "SUM(ValorLiqBimestre), SUM(ValorLiqExercicio), SUM(ValorRPNP) "
                          "FROM tabDespesaMovimento WHERE BimReferencia = ?1 "
                          "GROUP BY Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
                          "Codigo_Funcao, Codigo_SubFuncao, tipo");
        anexo02.texto(1, bim);
        anexo02.executa();
    }
    gemeo.confirma();
    return n;
}

namespace {

// A text of the payroll import: the bytes as UTF-8, each apostrophe made "´".
void paraUtf8SemApostrofo(Corte c, std::string& saida)
{
    paraUtf8(c.i, c.f, saida);
    // Done after the conversion because the replacement is itself UTF-8, two bytes for one. The
    // search goes on at p + 2, past what was just put in. The byte 0x27 can't be part of a
    // multi-byte character, so nothing else is hit.
    for (size_t p = saida.find('\''); p != std::string::npos; p = saida.find('\'', p + 2)) saida.replace(p, 1, "\xC2\xB4");
}

// A CPF of eleven digits with both check digits right, not all alike zero-led as the check says.
bool cpfValido(Corte c)
{
    // The length is exact, so a number padded with blanks must be trimmed by the caller first. A
    // first digit of 0 is refused here, before the check digits are looked at.
    if (c.f - c.i != 11 || *c.i == '0') return false;
    int d[11];
    for (int k = 0; k < 11; ++k) {
        if (c.i[k] < '0' || c.i[k] > '9') return false;
        d[k] = c.i[k] - '0';
    }
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        // Weights fall to 2 from 10 for the first check digit and from 11 for the second, which
        // includes the first. For 12345678909 the first sum is 210, 210 % 11 = 1, and 11 - 1 = 10
        // becomes 0; the second sum is 255, 255 % 11 = 2, giving 9. Both match the last two
        // digits.
        for (int k = 0; k < n; ++k) soma += d[k] * (n + 1 - k);
        int dv = 11 - soma % 11;
        if (dv >= 10) dv = 0;
        if (dv != d[n]) return false;
    }
    return true;
}

// A date dd/mm/yyyy (blanks around allowed) as the body stores it, yyyy-mm-dd; false when none.
bool dataIso(Corte c, std::string& saida)
{
    // After the trim the form is strict: ten characters with slashes at the third and the sixth,
    // so 5/3/2024 is refused.
    c = semBrancos(c);
    if (c.f - c.i != 10 || c.i[2] != '/' || c.i[5] != '/') return false;
    for (int k : {0, 1, 3, 4, 6, 7, 8, 9})
        if (c.i[k] < '0' || c.i[k] > '9') return false;
    const int dia = (c.i[0] - '0') * 10 + c.i[1] - '0', mes = (c.i[3] - '0') * 10 + c.i[4] - '0';
    const int ano = (c.i[6] - '0') * 1000 + (c.i[7] - '0') * 100 + (c.i[8] - '0') * 10 + c.i[9] - '0';
    // February has 29 days here, and the line after the range test takes the 29th back in years
    // that are not leap: 2000 keeps it, 1900 does not.
    static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1 || dia > dias[mes - 1]) return false;
    if (mes == 2 && dia == 29 && !(ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0))) return false;
    // The parts are copied in turn: 05/03/2024 becomes 2024-03-05. `saida` is not touched on a
    // false return, so it may still hold the date of an earlier line; callers must go by the
    // result.
    saida.assign(c.i + 6, 4);
    saida += '-';
    saida.append(c.i + 3, 2);
    saida += '-';
    saida.append(c.i, 2);
    return true;
}

qint64 proximaChave(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    confere(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    qint64 proxima = 1;
    // max() over an empty table still gives a row, with NULL in it, and that leaves the first key
    // at 1. Otherwise it is the highest key plus one.
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL) proxima = sqlite3_column_int64(st, 0) + 1;
    sqlite3_finalize(st);
    return proxima;
}

}  // namespace

// Loads payroll lines: types '2', '3' and '4' insert posts, units and functional levels, '7' a
// person, '8' a payroll row of a person. Other types are passed over without an error. Codes
// become known as they are inserted, so definitions must precede the '8' lines that use them.
// Returns the number of type '8' lines.
int ImportaPessoalDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const QByteArray bim = bimestre.toUtf8();
    int n = 0;
    {
        std::unordered_set<std::string> tipos, pessoas, cargos, niveis, lotacoes, ingressos, afastamentos;
        leCodigos(db, "SELECT codigo FROM tabAnexo27TipoCargo", bim, tipos);
        leCodigos(db, "SELECT cpf FROM tabAnexo27Pessoal", bim, pessoas);
        leCodigos(db, "SELECT codigo FROM tabAnexo27Cargo", bim, cargos);
        leCodigos(db, "SELECT codigo FROM tabAnexo27NivelFuncional", bim, niveis);
        leCodigos(db, "SELECT codigo FROM tabAnexo27Lotacao", bim, lotacoes);
        leCodigos(db, "SELECT codigo FROM tabAnexo27FormaIngresso", bim, ingressos);
        leCodigos(db, "SELECT codigo FROM tabAnexo27FormaAfastamento", bim, afastamentos);
        // Read once and counted on in memory: the rows of this run take consecutive keys without
        // asking the table again.
        qint64 proximo = proximaChave(db, "SELECT max(idAnexo27) FROM tabAnexo27Movimento");

        Instrucao cargo(db, "INSERT INTO tabAnexo27Cargo (bimreferencia, codigo, descricao, codTipoCargo) VALUES (?, ?, ?, ?)");
        Instrucao lotacao(db, "INSERT INTO tabAnexo27Lotacao (codigo, descricao, BimReferencia) VALUES (?, ?, ?)");
        Instrucao nivel(db, "INSERT INTO tabAnexo27NivelFuncional (codigo, descricao, BimReferencia) VALUES (?, ?, ?)");
        Instrucao pessoa(db, "INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, id, TituloEleitor, DataNascimento, Sexo, "
                             "CodGrauInstrucao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao movimento(db, "INSERT INTO tabAnexo27Movimento (idAnexo27, bimReferencia, matricula, cpf, vinculo, dataAdmissao, "
                                "dataAfastamento, CodCargo, CodNivelFuncional, CodLotacao, CodFormaIngresso, CodFormaAfastamento, "
                                "situacaoFuncional, vencimentoBase, TotalOutrasVantagens, INSS, IRRF, TotalOutrosDescontos) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Slots for the converted texts. Two fields bound to the same statement need different
        // slots, since the second conversion would overwrite the text that the first binding
        // points to.
        std::array<std::string, 8> t;
        std::string codigo, data;
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };
        // Gives a reference to the one shared buffer, good until the next call; its uses below
        // look up or insert straight away.
        const auto chave = [&](Corte c) -> const std::string& {
            codigo.clear();
            acrescentaCodigo(codigo, c.i, c.f);
            return codigo;
        };
        // A trimmed text field into t[k], bound at n.
        const auto texto = [&](Instrucao& st, int n, QByteArrayView l, int de, int ate, size_t k) {
            paraUtf8SemApostrofo(semBrancos(corta(l, de, ate)), t[k]);
            st.texto(n, t[k]);
        };
        // A code kept when its registry holds it, else empty.
        const auto codigoCadastrado = [&](Instrucao& st, int n, QByteArrayView l, int de, int ate, size_t k,
                                          const std::unordered_set<std::string>& registro) {
            const Corte c = semBrancos(corta(l, de, ate));
            // An unknown code does not fail the line here: it is stored as an empty text. The
            // look-up uses the folded key, while what is stored keeps the letters as they came in
            // the file.
            if (registro.count(chave(c)))
                paraUtf8SemApostrofo(c, t[k]);
            else
                t[k].clear();
            st.texto(n, t[k]);
        };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            if (tipo == '2') {
                const Corte cod = semBrancos(corta(l, 2, 11));
                if (cod.i == cod.f) falha("código em branco");
                if (branco(corta(l, 12, 71))) falha("descrição em branco");
                // The post type: a digit and a blank is that digit after a zero.
                const Corte tc = corta(l, 72, 73);
                std::string& tipoCargo = t[7];
                // With a second character the field is taken as it stands, trimmed. Otherwise its
                // leading digits are read and padded to two: "5 " gives "05", and a blank field
                // "00". The result must still be among the registered types.
                if (tc.f - tc.i == 2 && tc.i[1] != ' ') {
                    paraUtf8SemApostrofo(semBrancos(tc), tipoCargo);
                } else {
                    int v = 0;
                    for (const char* p = tc.i; p < tc.f && *p >= '0' && *p <= '9'; ++p) v = v * 10 + (*p - '0');
                    tipoCargo = std::to_string(v);
                    if (tipoCargo.size() < 2) tipoCargo.insert(0, 2 - tipoCargo.size(), '0');
                }
                codigo.clear();
                acrescentaCodigo(codigo, tipoCargo.data(), tipoCargo.data() + tipoCargo.size());
                if (!tipos.count(codigo)) falha("tipo de cargo inválido");
                cargo.texto(1, bim);
                texto(cargo, 2, l, 2, 11, 0);
                texto(cargo, 3, l, 12, 71, 1);
                cargo.texto(4, tipoCargo);
                cargo.executa();
                cargos.insert(chave(cod));
            } else if (tipo == '3' || tipo == '4') {
                // The two types differ in widths alone: type '3' has its code at 2 to 11 and its
                // description at 12 to 71, type '4' at 2 to 5 and 6 to 45. Their statements take
                // code, description and bimester in the same order.
                const int fimCodigo = tipo == '3' ? 11 : 5, fimDescricao = tipo == '3' ? 71 : 45;
                const Corte cod = semBrancos(corta(l, 2, fimCodigo));
                if (cod.i == cod.f) falha("código em branco");
                if (branco(corta(l, fimCodigo + 1, fimDescricao))) falha("descrição em branco");
                Instrucao& st = tipo == '3' ? lotacao : nivel;
                texto(st, 1, l, 2, fimCodigo, 0);
                texto(st, 2, l, fimCodigo + 1, fimDescricao, 1);
                st.texto(3, bim);
                st.executa();
                (tipo == '3' ? lotacoes : niveis).insert(chave(cod));
            } else if (tipo == '7') {
                const Corte cpf = semBrancos(corta(l, 3, 16));
                if (!cpfValido(cpf)) falha("CPF inválido");
                // The set was read without a bimester filter, so a person registered in an earlier
                // bimester is refused as well, as is one repeated in the file.
                if (pessoas.count(chave(cpf))) falha("CPF já cadastrado");
                if (branco(corta(l, 18, 77))) falha("nome em branco");
                pessoa.texto(1, bim);
                texto(pessoa, 2, l, 3, 16, 0);
                texto(pessoa, 3, l, 18, 77, 1);
                texto(pessoa, 4, l, 78, 92, 2);
                texto(pessoa, 5, l, 93, 107, 3);
                // A birth date that is blank or does not read is stored as NULL; it does not fail
                // the line.
                if (dataIso(corta(l, 108, 117), data))
                    pessoa.texto(6, data);
                else
                    pessoa.nulo(6);
                texto(pessoa, 7, l, 118, 118, 4);
                texto(pessoa, 8, l, 119, 120, 5);
                pessoa.executa();
                pessoas.insert(chave(cpf));
            } else if (tipo == '8') {
                const Corte cpf = semBrancos(corta(l, 3, 16));
                if (!cpfValido(cpf)) falha("CPF inválido");
                // The person must come from the table or from a '7' line earlier in the file.
                if (!pessoas.count(chave(cpf))) falha("CPF não cadastrado");
                if (branco(corta(l, 18, 27))) falha("matrícula em branco");
                if (branco(corta(l, 28, 29))) falha("vínculo em branco");
                std::string admissao, afastamento;
                // The admission date is the one that must read; the date at 69 to 78 becomes NULL
                // when it does not. Both strings are locals of this branch and live until the row
                // is inserted.
                if (!dataIso(corta(l, 57, 66), admissao)) falha("data inválida");
                qint64 valores[5];
                for (int v = 0; v < 5; ++v) {
                    // Five amounts of fourteen columns: 79 to 92 for the first, 135 to 148 for the
                    // last. A blank one stays 0.
                    const Corte m = corta(l, 79 + 14 * v, 92 + 14 * v);
                    valores[v] = 0;
                    if (!branco(m) && !leCentavos(m.i, m.f, valores[v])) falha("valor inválido");
                }
                int p = 0;
                movimento.inteiro(++p, proximo++);
                movimento.texto(++p, bim);
                texto(movimento, ++p, l, 18, 27, 0);
                texto(movimento, ++p, l, 3, 16, 1);
                texto(movimento, ++p, l, 28, 29, 2);
                movimento.texto(++p, admissao);
                if (dataIso(corta(l, 69, 78), afastamento))
                    movimento.texto(++p, afastamento);
                else
                    movimento.nulo(++p);
                codigoCadastrado(movimento, ++p, l, 31, 40, 3, cargos);
                codigoCadastrado(movimento, ++p, l, 41, 44, 4, niveis);
                codigoCadastrado(movimento, ++p, l, 45, 54, 5, lotacoes);
                codigoCadastrado(movimento, ++p, l, 55, 56, 6, ingressos);
                codigoCadastrado(movimento, ++p, l, 67, 68, 7, afastamentos);
                const Corte situacao = corta(l, 30, 30);
                const char s = situacao.f > situacao.i ? *situacao.i : ' ';
                // Anything but '1', '2' or '3' is stored as an empty text. The array is static, so
                // the bound pointer is still good when the statement runs.
                static const std::string situacoes[] = {"", "1", "2", "3"};
                movimento.texto(++p, situacoes[s >= '1' && s <= '3' ? s - '0' : 0]);
                for (qint64 v : valores) movimento.inteiro(++p, v * 100);
                movimento.executa();
                ++n;
            }
        }
    }
    gemeo.confirma();
    return n;
}

namespace {

// A query of one integer (the first column of its first row) by text keys; none when no row.
class Consulta {
public:
    Consulta(sqlite3* db, const char* sql) : db_(db) { confere(sqlite3_prepare_v2(db, sql, -1, &st_, nullptr), db); }
    ~Consulta() { sqlite3_finalize(st_); }
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;
    // Binds the keys in the order given, runs, and resets at once, so the bindings need to last
    // for the call only. A NULL counts as no result, which lets max() over an empty table read as
    // none. Only the text keys fit this form; a query with an integer key goes through
    // `instrucao()`.
    std::optional<qint64> operator()(std::initializer_list<const std::string*> chaves)
    {
        int n = 0;
        for (const std::string* c : chaves) sqlite3_bind_text(st_, ++n, c->data(), int(c->size()), SQLITE_STATIC);
        std::optional<qint64> r;
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW && sqlite3_column_type(st_, 0) != SQLITE_NULL) r = sqlite3_column_int64(st_, 0);
        // DONE passes as no row; an error throws. The value has been read by then, as the reset
        // that follows makes the row unavailable.
        if (rc != SQLITE_ROW) confere(rc, db_);
        sqlite3_reset(st_);
        return r;
    }
    sqlite3_stmt* instrucao() { return st_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// An amount field in the body's units (hundredths of a cent); a blank one is 0.
qint64 montanteOuZero(const GemeoDeImportacao& gemeo, QByteArrayView l, int de, int ate)
{
    // A short line cuts to an empty field and so reads as 0 too. 12,50 gives 125000.
    const Corte c = corta(l, de, ate);
    qint64 v = 0;
    if (!branco(c) && !leCentavos(c.i, c.f, v)) gemeo.falha("valor inválido");
    return v * 100;
}

// The date of the ten columns from `de` as parameter `p`: NULL when blank, or when it does not
// read and need not; `iso` holds the text until the statement runs.
void dataOuNulo(const GemeoDeImportacao& gemeo, Instrucao& st, int p, QByteArrayView l, int de, std::string& iso, bool exigida = true)
{
    const Corte c = corta(l, de, de + 9);
    // A blank date gives NULL even when `exigida` is set; the flag decides only about a field that
    // has something in it which is no date. Callers that need a date to be there test it with
    // dataIso beforehand.
    if (dataIso(c, iso))
        st.texto(p, iso);
    else if (branco(c) || !exigida)
        st.nulo(p);
    else
        gemeo.falha("data inválida");
}

// The bytes of `c` as UTF-8 in `saida` (reused from line to line), for the caller to bind.
std::string& emUtf8(Corte c, std::string& saida)
{
    // Unlike the conversion used for the payroll texts, this one leaves apostrophes as they are.
    paraUtf8(c.i, c.f, saida);
    return saida;
}

// A field of digits only, as a number (an empty one reads 0).
bool leNatural(Corte c, qint64& n)
{
    // An empty cut gives true with 0, so callers for whom the field is mandatory test for that
    // first. Blanks are not skipped: the cut has to be trimmed already.
    n = 0;
    for (const char* p = c.i; p < c.f; ++p) {
        if (*p < '0' || *p > '9') return false;
        n = n * 10 + (*p - '0');
    }
    return true;
}

}  // namespace

// Loads tenders as a chain: type '1' is the tender, '2' a participant in it, '3' a contract of a
// participant, '4' an amendment of a contract. A child looks its parent up by number and bimester
// and stores the parent's id, so parents must come first. Returns the number of tenders; an
// unknown type fails.
int ImportaLicitacaoDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const std::string bim = bimestre.toStdString();
    int n = 0;
    {
        std::unordered_set<std::string> modalidades, bases;
        leCodigos(db, "SELECT Codigo FROM tabAnexo13Modalidade", {}, modalidades);
        leCodigos(db, "SELECT Codigo FROM tabAnexo13BaseLegal", {}, bases);
        // These queries run on the connection that holds the transaction, so they see the rows
        // inserted by earlier lines. That is what lets a child find a parent from the same file,
        // without sets kept in memory.
        Consulta licitacao(db, "SELECT idLicitacao FROM tabAnexo13Movimento WHERE NumeroProcesso = ? AND BimReferencia = ?");
        Consulta participanteNoBimestre(db, "SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? "
                                            "AND NumeroProcesso = ? AND BimReferencia = ?");
        Consulta participante(db, "SELECT idParticipante FROM tabAnexo13ItensMovimento WHERE NumeroDocumento = ? AND NumeroProcesso = ?");
        Consulta contrato(db, "SELECT idContrato FROM tabAnexo13Contratos WHERE NumeroContrato = ? AND BimReferencia = ?");
        Consulta aditivo(db, "SELECT idAditivo FROM tabAnexo13Aditivos WHERE idContrato = ? AND NumeroAditivo = ?");
        Consulta maiorLicitacao(db, "SELECT max(idLicitacao) FROM tabAnexo13Movimento");
        Consulta maiorParticipante(db, "SELECT max(idParticipante) FROM tabAnexo13ItensMovimento");
        Consulta maiorContrato(db, "SELECT max(idContrato) FROM tabAnexo13Contratos");
        Consulta maiorAditivo(db, "SELECT max(idAditivo) FROM tabAnexo13Aditivos");
        // The highest id is asked for at each insert; a table with no rows gives none, and so the
        // first id is 1.
        const auto proxima = [](Consulta& c) { return c({}).value_or(0) + 1; };
        Instrucao novaLicitacao(db, "INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso, NumeroLicitacao, "
                                    "ValorLicitacao, Objeto, Modalidade, FundamentoLegal, NumeroRecibo, DataEmissaoAto, DataPublicacao, "
                                    "RDC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao novoParticipante(db, "INSERT INTO tabAnexo13ItensMovimento (NomeParticipante, VenceuItens, ValorTotalItensVencidos, "
                                       "idParticipante, idLicitacao, BimReferencia, TipoDocumento, NumeroDocumento, NumeroProcesso) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao novoContrato(db, "INSERT INTO tabAnexo13Contratos (ValorContrato, InicioVigencia, TerminoVigencia, DataAssinatura, "
                                   "DataPublicacao, idContrato, idParticipante, BimReferencia, NumeroContrato, NumeroDocumento) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao novoAditivo(db, "INSERT INTO tabAnexo13Aditivos (Objeto, FundamentoLegal, Valor, DataInicio, DataTermino, "
                                  "DataAssinatura, DataPublicacao, idAditivo, idContrato, BimReferencia, NumeroAditivo, NumeroContrato) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        std::array<std::string, 10> t;
        std::string codigo;
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };
        // Gives a reference to slot k, which the next call with the same k overwrites. Within one
        // record each field that is still to be bound has a slot of its own.
        const auto campo = [&](QByteArrayView l, int de, int ate, size_t k) -> std::string& {
            paraUtf8SemApostrofo(semBrancos(corta(l, de, ate)), t[k]);
            return t[k];
        };
        const auto cadastrado = [&](const std::unordered_set<std::string>& s, const std::string& c) {
            codigo.clear();
            acrescentaCodigo(codigo, c.data(), c.data() + c.size());
            return s.count(codigo) > 0;
        };
        // An amount above zero, else 0; a field that holds none fails (a blank one is 0 where allowed).
        const auto valor = [&](QByteArrayView l, int de, int ate, bool brancoEZero = false) -> qint64 {
            // Differs from montanteOuZero in two ways: a blank fails unless the caller allows it,
            // and a negative amount is brought to 0, so "5,00-" is stored as 0.
            const Corte c = corta(l, de, ate);
            if (brancoEZero && branco(c)) return 0;
            qint64 v = 0;
            if (!leCentavos(c.i, c.f, v)) falha("valor inválido");
            return v > 0 ? v * 100 : 0;
        };
        std::array<std::string, 4> datas;
        // Here `exigida` refuses a blank date as well as an unreadable one; without it both become
        // NULL. `k` chooses the buffer, a different one for each date of a record.
        const auto data = [&](Instrucao& st, int p, QByteArrayView l, int de, size_t k, bool exigida) {
            if (dataIso(corta(l, de, de + 9), datas[k]))
                st.texto(p, datas[k]);
            else if (exigida)
                falha("data inválida");
            else
                st.nulo(p);
        };
        const auto textos = [&](Instrucao& st, std::initializer_list<std::pair<int, const std::string*>> v) {
            for (const auto& [p, x] : v) st.texto(p, *x);
        };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            if (tipo == '1') {
                const std::string& processo = campo(l, 8, 37, 0);
                // The test also fills t[1] and t[2], which are bound further down: an empty field
                // fails, so getting past it means that each cut was made. The same holds for t[3]
                // and t[4] in the next test. Reordering or dropping a condition would leave an old
                // text in its slot.
                if (processo.empty() || campo(l, 39, 68, 1).empty() || campo(l, 69, 218, 2).empty() || branco(corta(l, 254, 267)))
                    falha("campo em branco");
                if (!cadastrado(modalidades, campo(l, 219, 220, 3)) || !cadastrado(bases, campo(l, 221, 222, 4)))
                    falha("código não cadastrado");
                // A single optional column: blank is stored as NULL, a digit as its number.
                const std::string& rdc = campo(l, 268, 268, 5);
                if (!rdc.empty() && (rdc[0] < '0' || rdc[0] > '9')) falha("RDC que não é um dígito");
                if (licitacao({&processo, &bim})) falha("licitação repetida");
                novaLicitacao.inteiro(1, proxima(maiorLicitacao));
                textos(novaLicitacao, {{2, &bim}, {3, &processo}, {4, &t[1]}, {6, &t[2]}, {7, &t[3]}, {8, &t[4]}});
                novaLicitacao.inteiro(5, valor(l, 254, 267));
                novaLicitacao.texto(9, campo(l, 243, 253, 6));
                data(novaLicitacao, 10, l, 223, 0, false);
                data(novaLicitacao, 11, l, 233, 1, false);
                if (rdc.empty())
                    novaLicitacao.nulo(12);
                else
                    novaLicitacao.inteiro(12, rdc[0] - '0');
                novaLicitacao.executa();
                ++n;
            } else if (tipo == '2') {
                const std::string& processo = campo(l, 8, 37, 0);
                const std::string& tipoDocumento = campo(l, 39, 39, 1);
                const std::string& documento = campo(l, 40, 53, 2);
                if (tipoDocumento != "2") falha("tipo de documento");
                const Corte d = semBrancos(corta(l, 40, 53));
                if (!cpfValido(d)) falha("CPF inválido");
                if (campo(l, 54, 103, 3).empty()) falha("nome em branco");
                // Three outcomes for a document in a process: already in this bimester fails as
                // repeated; then the tender must exist; and after that a hit of the query without
                // the bimester can only be a row of another bimester, which fails too.
                if (participanteNoBimestre({&documento, &processo, &bim})) falha("participante repetido");
                const auto pai = licitacao({&processo, &bim});
                if (!pai) falha("licitação não cadastrada");
                const qint64 vencidos = valor(l, 154, 167, true);
                if (participante({&documento, &processo})) falha("participante de outro bimestre");
                textos(novoParticipante, {{1, &t[3]}, {2, &campo(l, 104, 153, 4)}, {6, &bim}, {8, &documento}, {9, &processo}});
                novoParticipante.inteiro(3, vencidos);
                novoParticipante.inteiro(4, proxima(maiorParticipante));
                novoParticipante.inteiro(5, *pai);
                novoParticipante.inteiro(7, tipoDocumento[0] - '0');
                novoParticipante.executa();
            } else if (tipo == '3') {
                const std::string& documento = campo(l, 8, 21, 0);
                const std::string& processo = campo(l, 22, 51, 1);
                const std::string& numero = campo(l, 53, 82, 2);
                if (numero.empty() || processo.empty()) falha("campo em branco");
                const auto pai = participanteNoBimestre({&documento, &processo, &bim});
                if (!pai) falha("participante não cadastrado");
                novoContrato.inteiro(1, valor(l, 83, 96));
                // The two dates of the term, at 97 and 107, are mandatory; signature and
                // publication, at 117 and 127, may be missing and then become NULL.
                data(novoContrato, 2, l, 97, 0, true);
                data(novoContrato, 3, l, 107, 1, true);
                data(novoContrato, 4, l, 117, 2, false);
                data(novoContrato, 5, l, 127, 3, false);
                // A contract number may appear once in a bimester, whichever participant it
                // belongs to.
                if (contrato({&numero, &bim})) falha("contrato repetido");
                novoContrato.inteiro(6, proxima(maiorContrato));
                novoContrato.inteiro(7, *pai);
                textos(novoContrato, {{8, &bim}, {9, &numero}, {10, &documento}});
                novoContrato.executa();
            } else if (tipo == '4') {
                const std::string& numero = campo(l, 8, 37, 0);
                const std::string& aditivoNum = campo(l, 39, 54, 1);
                if (aditivoNum.empty()) falha("aditivo em branco");
                const auto pai = contrato({&numero, &bim});
                if (!pai) falha("contrato não cadastrado");
                if (!cadastrado(bases, campo(l, 205, 206, 2))) falha("base legal não cadastrada");
                textos(novoAditivo, {{1, &campo(l, 55, 204, 3)}, {2, &t[2]}, {10, &bim}, {11, &aditivoNum}, {12, &numero}});
                novoAditivo.inteiro(3, valor(l, 207, 220));
                data(novoAditivo, 4, l, 221, 0, true);
                data(novoAditivo, 5, l, 231, 1, true);
                data(novoAditivo, 6, l, 241, 2, false);
                data(novoAditivo, 7, l, 251, 3, false);
                // Bound by hand because the first key is an integer id. The statement is reset
                // before the outcome is acted on, so it is ready for the next amendment.
                sqlite3_bind_int64(aditivo.instrucao(), 1, *pai);
                sqlite3_bind_text(aditivo.instrucao(), 2, aditivoNum.data(), int(aditivoNum.size()), SQLITE_STATIC);
                const bool ha = sqlite3_step(aditivo.instrucao()) == SQLITE_ROW;
                sqlite3_reset(aditivo.instrucao());
                if (ha) falha("aditivo repetido");
                novoAditivo.inteiro(8, proxima(maiorAditivo));
                novoAditivo.inteiro(9, *pai);
                novoAditivo.executa();
            } else {
                falha("registro desconhecido");
            }
        }
    }
    gemeo.confirma();
    return n;
}

// Loads commitments (type '1'), their payments ('2') and annulments of payments ('4'). Payments
// find their commitment by number in whatever bimester it was stored, but their account in the
// current one. Returns the number of commitments; an unknown type fails.
int ImportaEmpenhoDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const std::string bim = bimestre.toStdString();
    int n = 0;
    {
        std::unordered_set<std::string> categorias, grupos, modalidades, elementos;
        leCodigos(db, "SELECT Codigo FROM tabDespesaCategoriaEconomica", {}, categorias);
        leCodigos(db, "SELECT Codigo FROM tabDespesaGrupoDespesa", {}, grupos);
        leCodigos(db, "SELECT Codigo FROM tabDespesaModalidadeAplicacao", {}, modalidades);
        leCodigos(db, "SELECT Codigo FROM tabDespesaElementoDespesa", {}, elementos);
        Consulta deOutroBimestre(db, "SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND BimReferencia <> ? LIMIT 1");
        Consulta noBimestre(db, "SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND BimReferencia = ? LIMIT 1");
        Consulta idEmpenho(db, "SELECT idEmpenho FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1");
        Consulta conta(db, "SELECT idConta FROM tabAnexo26Extratos WHERE Conta_Corrente = ? AND BimReferencia = ?");
        Consulta ordem(db, "SELECT 1 FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ? LIMIT 1");
        Consulta pagamento(db, "SELECT idPagamento FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ? AND NumeroEmpenho = ?");
        Consulta maiorEmpenho(db, "SELECT max(idEmpenho) FROM tabAnexo14Movimento");
        Consulta maiorPagamento(db, "SELECT max(idPagamento) FROM tabAnexo14Pagamentos");
        Consulta maiorAnulacao(db, "SELECT max(idAnulacaoPagamento) FROM tabAnexo14AnulacaoPagamento");
        const auto proxima = [](Consulta& c) { return c({}).value_or(0) + 1; };
        Instrucao novoEmpenho(db, "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, Tipo, "
                                  "ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, NomeCredor, "
                                  "DataEmpenho, ValorEmpenhado, Fundef, Royalties, ClassInsitucional, ClassFuncional, "
                                  "ClassProgramatica) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao novoPagamento(db, "INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, "
                                    "DataPagamento, SerieNotaFiscal, NumeroNotaFiscal, DataEmissaoNFiscal, CodValidacaoNotaFiscal, "
                                    "ValorPago, idContaCorrente, NumeroEmpenho, DocCredor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao novaAnulacao(db, "INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, "
                                   "NotaAnulacao, ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES (?, ?, ?, ?, ?, ?, ?)");
        std::array<std::string, 16> t;
        std::array<std::string, 2> datas;
        std::string codigo, ordemNumerada;
        // The payment orders seen per commitment, numbered from their second on.
        std::unordered_map<std::string, int> vistos;
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };
        const auto campo = [&](QByteArrayView l, int de, int ate, size_t k) -> std::string& {
            return emUtf8(semBrancos(corta(l, de, ate)), t[k]);
        };
        const auto cadastrado = [&](const std::unordered_set<std::string>& conjunto, const std::string& c, size_t de, size_t tamanho) {
            codigo.clear();
            // Checks a piece of a longer code, `tamanho` characters from offset `de`. Both ends
            // are limited to the text's size, so a short code gives an empty piece and not a read
            // past its end.
            const char* i = c.data() + std::min(de, c.size());
            acrescentaCodigo(codigo, i, c.data() + std::min(de + tamanho, c.size()));
            return conjunto.count(codigo) > 0;
        };
        const auto valor = [&](QByteArrayView l, int de, int ate) { return montanteOuZero(gemeo, l, de, ate); };
        const auto data = [&](Instrucao& st, int p, QByteArrayView l, int de, size_t k) {
            dataOuNulo(gemeo, st, p, l, de, datas[k]);
        };
        // Writes the default into the slot itself, so the reference it gives can be bound like any
        // other text.
        const auto ouPadrao = [](std::string& x, const char* padrao) -> std::string& {
            if (x.empty()) x = padrao;
            return x;
        };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            // The commitment number is at 75 to 86 in an annulment and at 8 to 19 in the other
            // types. It keeps slot 0 for the whole line, so the branches must not put another
            // field there.
            const std::string& empenho = campo(l, tipo == '4' ? 75 : 8, tipo == '4' ? 86 : 19, 0);
            if (tipo == '1') {
                const std::string& natureza = campo(l, 72, 77, 1);
                // As a side effect this fills t[2] and t[3], bound below as process and creditor.
                if (empenho.empty() || campo(l, 21, 40, 2).empty() || campo(l, 96, 145, 3).empty()) falha("campo em branco");
                if (!dataIso(corta(l, 146, 155), datas[0])) falha("data inválida");
                // A commitment belongs to one bimester: its number in another fails here, and in
                // this one it fails as repeated a few lines down.
                if (deOutroBimestre({&empenho, &bim})) falha("empenho de outro bimestre");
                // The six characters are four codes in a row: "339030" is checked as category 3,
                // group 3, modality 90 and element 30.
                if (!cadastrado(categorias, natureza, 0, 1) || !cadastrado(grupos, natureza, 1, 1) ||
                    !cadastrado(modalidades, natureza, 2, 2) || !cadastrado(elementos, natureza, 4, 2))
                    falha("natureza não cadastrada");
                // Fills t[4], bound later as the document type, which at that point is known to be
                // "1".
                if (campo(l, 81, 81, 4) != "1" || !cpfValido(semBrancos(corta(l, 82, 95)))) falha("documento");
                if (noBimestre({&empenho, &bim})) falha("empenho repetido");
                const std::string& tipoEmpenho = campo(l, 41, 41, 5);
                // `tipoEmpenho` is the slot t[5] itself, so assigning to the slot changes what is
                // being compared; the else chain stops a converted letter from being tested again.
                // 2, 1 and 0 become E, O and G, those letters stay, and anything else becomes
                // empty.
                if (tipoEmpenho == "2") t[5] = "E";
                else if (tipoEmpenho == "1") t[5] = "O";
                else if (tipoEmpenho == "0") t[5] = "G";
                else if (tipoEmpenho != "E" && tipoEmpenho != "O" && tipoEmpenho != "G") t[5].clear();
                int p = 0;
                novoEmpenho.inteiro(++p, proxima(maiorEmpenho));
                novoEmpenho.texto(++p, bim);
                novoEmpenho.texto(++p, empenho);
                novoEmpenho.texto(++p, t[2]);
                novoEmpenho.texto(++p, t[5]);
                novoEmpenho.texto(++p, campo(l, 42, 71, 6));
                novoEmpenho.texto(++p, natureza);
                novoEmpenho.texto(++p, campo(l, 78, 80, 7));
                novoEmpenho.texto(++p, t[4]);
                novoEmpenho.texto(++p, campo(l, 82, 95, 8));
                novoEmpenho.texto(++p, t[3]);
                novoEmpenho.texto(++p, datas[0]);
                novoEmpenho.inteiro(++p, valor(l, 156, 169));
                novoEmpenho.texto(++p, ouPadrao(campo(l, 170, 171, 9), "0"));
                novoEmpenho.texto(++p, ouPadrao(campo(l, 172, 173, 10), "00"));
                novoEmpenho.texto(++p, ouPadrao(campo(l, 174, 193, 11), " "));
                novoEmpenho.texto(++p, ouPadrao(campo(l, 194, 213, 12), " "));
                novoEmpenho.texto(++p, ouPadrao(campo(l, 214, 263, 13), " "));
                novoEmpenho.executa();
                ++n;
            } else if (tipo == '2') {
                const std::string& numeroOrdem = campo(l, 20, 49, 1);
                if (numeroOrdem.empty() || empenho.empty()) falha("campo em branco");
                const auto id = idEmpenho({&empenho});
                if (!id) falha("empenho não cadastrado");
                const auto idConta = conta({&campo(l, 173, 222, 2), &bim});
                if (!idConta) falha("conta não cadastrada");
                // The same order of the same commitment again is numbered.
                ordemNumerada = numeroOrdem;
                // The first time an order is seen for a commitment it keeps its number; the second
                // gets "1" after it and the third "2", so order 100 is stored as 100, 1001 and
                // 1002. The counts start empty with each run and cover this file only.
                const auto [visto, novo] = vistos.try_emplace(empenho + numeroOrdem, 0);
                if (!novo) ordemNumerada += std::to_string(++visto->second);
                int p = 0;
                novoPagamento.inteiro(++p, proxima(maiorPagamento));
                novoPagamento.inteiro(++p, *id);
                novoPagamento.texto(++p, bim);
                novoPagamento.texto(++p, ordemNumerada);
                data(novoPagamento, ++p, l, 51, 0);
                novoPagamento.texto(++p, campo(l, 61, 72, 3));
                novoPagamento.texto(++p, campo(l, 73, 84, 4));
                data(novoPagamento, ++p, l, 85, 1);
                novoPagamento.texto(++p, campo(l, 95, 144, 5));
                novoPagamento.inteiro(++p, valor(l, 145, 158));
                novoPagamento.inteiro(++p, *idConta);
                novoPagamento.texto(++p, empenho);
                novoPagamento.texto(++p, ouPadrao(campo(l, 159, 172, 6), " "));
                novoPagamento.executa();
            } else if (tipo == '4') {
                const std::string& numeroOrdem = campo(l, 8, 37, 1);
                if (campo(l, 38, 49, 2).empty() || empenho.empty()) falha("campo em branco");
                // Two queries to tell two errors apart: no payment has this order, or one has it
                // but under another commitment. The second also gives the payment's id.
                if (!ordem({&numeroOrdem})) falha("pagamento não cadastrado");
                const auto id = pagamento({&numeroOrdem, &empenho});
                if (!id) falha("pagamento de outro empenho");
                int p = 0;
                novaAnulacao.inteiro(++p, proxima(maiorAnulacao));
                novaAnulacao.inteiro(++p, *id);
                novaAnulacao.texto(++p, bim);
                novaAnulacao.texto(++p, t[2]);
                novaAnulacao.inteiro(++p, valor(l, 51, 64));
                data(novaAnulacao, ++p, l, 65, 0);
                novaAnulacao.texto(++p, numeroOrdem);
                novaAnulacao.executa();
            } else {
                falha("registro desconhecido");
            }
        }
    }
    gemeo.confirma();
    return n;
}

// Loads advances (type '1') and their accounts ('2'). An advance whose process is already in the
// bimester is updated, otherwise inserted, and the result counts the inserted ones alone. An
// account needs its process to be there, from the table or from an earlier line.
int ImportaSuprimentoDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const std::string bim = bimestre.toStdString();
    int n = 0;
    {
        Consulta empenho(db, "SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1");
        Consulta baseLegal(db, "SELECT 1 FROM tabAnexo25BaseLegal WHERE Codigo = ? LIMIT 1");
        Consulta processo(db, "SELECT 1 FROM tabAnexo25Movimento WHERE NumeroProcesso = ? LIMIT 1");
        Consulta idMovimento(db, "SELECT idMovimento FROM tabAnexo25Movimento WHERE NumeroProcesso = ? LIMIT 1");
        Consulta maiorMovimento(db, "SELECT max(idMovimento) FROM tabAnexo25Movimento");
        Consulta maiorPrestacao(db, "SELECT max(idPrestacao) FROM tabAnexo25PrestacaoContas");
        const auto proxima = [](Consulta& c) { return c({}).value_or(0) + 1; };
        // These ten columns come in the same order as the first ten of the INSERT below, so that
        // one lambda can bind parameters 1 to 10 of both statements. What follows differs: process
        // and bimester at 11 and 12 in the update; id, process and bimester at 11 to 13 in the
        // insert.
        const char* const colunas = "OrgaoBeneficiado = ?, ObjetoSolicitacao = ?, FundamentoLegal = ?, CPF = ?, Nome = ?, "
                                    "Matricula = ?, Funcao = ?, DataConcessao = ?, NumeroEmpenho = ?, ValorSuprimento = ?";
        Instrucao atualiza(db, (std::string("UPDATE tabAnexo25Movimento SET ") + colunas +
                                " WHERE NumeroProcesso = ? AND BimReferencia = ?").c_str());
        Instrucao novo(db, "INSERT INTO tabAnexo25Movimento (OrgaoBeneficiado, ObjetoSolicitacao, FundamentoLegal, CPF, Nome, "
                           "Matricula, Funcao, DataConcessao, NumeroEmpenho, ValorSuprimento, idMovimento, NumeroProcesso, "
                           "BimReferencia) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Instrucao prestacao(db, "INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, DataEntrega, "
                                "dataprazo, valor, saldoNaoAplicado, dataRecolhimento, dataPrestacao, NumeroProcesso) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        std::array<std::string, 12> t;
        std::array<std::string, 3> datas;
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };
        // A field as the importer reads it: cut without the blanks that pad it on the right.
        const auto campo = [&](QByteArrayView l, int de, int ate, size_t k) -> std::string& {
            // Leading blanks stay in the stored text; the other layouts trim both sides.
            return emUtf8(semBrancosAFinal(corta(l, de, ate)), t[k]);
        };
        const auto valor = [&](QByteArrayView l, int de, int ate) { return montanteOuZero(gemeo, l, de, ate); };
        const auto data = [&](Instrucao& st, int p, QByteArrayView l, int de, size_t k) {
            dataOuNulo(gemeo, st, p, l, de, datas[k]);
        };
        const auto textos = [&](Instrucao& st, QByteArrayView l) {
            st.texto(1, campo(l, 29, 78, 1));
            st.texto(2, campo(l, 79, 128, 2));
            // Slots 3 and 4 are not filled here: the checks of the '1' line have already put the
            // legal basis and the CPF in them, and must run before this is called.
            st.texto(3, t[3]);
            st.texto(4, t[4]);
            st.texto(5, campo(l, 131, 180, 5));
            st.texto(6, campo(l, 192, 211, 6));
            st.texto(7, campo(l, 212, 251, 7));
            data(st, 8, l, 252, 0);
            st.texto(9, campo(l, 262, 273, 8));
            st.inteiro(10, valor(l, 274, 287));
        };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            const std::string& numero = campo(l, 8, 27, 0);
            if (tipo == '1') {
                if (branco(corta(l, 8, 27))) falha("processo em branco");
                if (!dataIso(corta(l, 252, 261), datas[0])) falha("data inválida");
                const Corte ne = semBrancos(corta(l, 262, 273));
                // The look-up uses the number trimmed on both sides, in a slot of its own; the
                // text stored in the row is cut again with its leading blanks kept.
                paraUtf8(ne.i, ne.f, t[9]);
                if (!empenho({&t[9]})) falha("empenho não cadastrado");
                if (!baseLegal({&campo(l, 129, 130, 3)})) falha("fundamento legal");
                if (!cpfValido(corta(l, 181, 191))) falha("CPF");
                // Called for its effect on t[4], which the binding of the row reads.
                campo(l, 181, 191, 4);
                textos(atualiza, l);
                atualiza.texto(11, numero);
                atualiza.texto(12, bim);
                // The line ends here when a row was updated, without being counted.
                if (atualiza.executa() > 0) continue;
                textos(novo, l);
                novo.inteiro(11, proxima(maiorMovimento));
                novo.texto(12, numero);
                novo.texto(13, bim);
                novo.executa();
                ++n;
            } else if (tipo == '2') {
                const Corte prazo = semBrancos(corta(l, 39, 48));
                qint64 dias = 0;
                // The term is mandatory and made of digits only; the empty case is tested apart
                // because leNatural would take it as 0.
                if (prazo.i == prazo.f || !leNatural(prazo, dias)) falha("prazo");
                if (!dataIso(corta(l, 29, 38), datas[1])) falha("data inválida");
                if (!processo({&numero})) falha("processo não cadastrado");
                int p = 0;
                prestacao.inteiro(++p, proxima(maiorPrestacao));
                // Relies on the check above: `processo` has just found a row of the same table by
                // the same number, and the two queries must keep the same condition for this
                // dereference to hold.
                prestacao.inteiro(++p, *idMovimento({&numero}));
                prestacao.texto(++p, bim);
                data(prestacao, ++p, l, 29, 1);
                prestacao.inteiro(++p, dias);
                prestacao.inteiro(++p, valor(l, 49, 62));
                prestacao.inteiro(++p, valor(l, 63, 76));
                data(prestacao, ++p, l, 77, 2);
                data(prestacao, ++p, l, 87, 0);
                prestacao.texto(++p, numero);
                prestacao.executa();
            } else {
                falha("registro desconhecido");
            }
        }
    }
    gemeo.confirma();
    return n;
}

// Loads people (type '1') and their payroll rows ('2'). People are updated by CPF and inserted
// when there is none, with no bimester involved; payroll rows are per bimester and may not repeat.
// The CPF is checked on each line before its type is looked at. Returns the number of type '2'
// lines.
int ImportaPessoal18Direto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const std::string bim = bimestre.toStdString();
    int n = 0;
    {
        Instrucao atualizaPessoa(db, "UPDATE tabPessoalFuncionarios SET Nome = ?, ID = ?, TituloEleitor = ?, DataNascimento = ?, "
                                     "Sexo = ?, Codigo_tabPessoalGrauInstrucao = ? WHERE CPF = ?");
        Instrucao novaPessoa(db, "INSERT INTO tabPessoalFuncionarios (Nome, ID, TituloEleitor, DataNascimento, Sexo, "
                                 "Codigo_tabPessoalGrauInstrucao, CPF) VALUES (?, ?, ?, ?, ?, ?, ?)");
        Instrucao movimento(db, "INSERT INTO tabPessoalMovimento (BimReferencia, Matricula, CPF, Vinculo, DataAdmissao, "
                                "DataAfastamento, Codigo_tabPessoalCargo, Codigo_tabPessoalNivelFuncional, Codigo_tabPessoalLotacao, "
                                "Codigo_tabPessoalFormaIngresso, Codigo_tabPessoalFormaAfastamento, SituacaoFuncional, "
                                "VencimentoBase, RemuneracaoTotal, DescontoTotal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // A bare statement because its keys mix text and an integer. No object finalizes it, so
        // that is done by hand at the end of the block, ahead of the commit.
        sqlite3_stmt* repetido = nullptr;
        confere(sqlite3_prepare_v2(db, "SELECT 1 FROM tabPessoalMovimento WHERE BimReferencia = ? AND CPF = ? AND Matricula = ? "
                                       "AND Vinculo = ? LIMIT 1", -1, &repetido, nullptr), db);
        Consulta cargo(db, "SELECT 1 FROM tabPessoalCargo WHERE Codigo = ? LIMIT 1");
        Consulta lotacao(db, "SELECT 1 FROM tabPessoalLotacao WHERE Codigo = ? LIMIT 1");
        Consulta nivel(db, "SELECT 1 FROM tabPessoalNivelFuncional WHERE Codigo = ? LIMIT 1");
        std::array<std::string, 12> t;
        std::array<std::string, 2> datas;
        std::string situacao;
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };
        // Every field of the layout is trimmed.
        const auto campo = [&](QByteArrayView l, int de, int ate, size_t k) -> std::string& {
            return emUtf8(semBrancos(corta(l, de, ate)), t[k]);
        };
        const auto valor = [&](QByteArrayView l, int de, int ate) { return montanteOuZero(gemeo, l, de, ate); };
        // A date that must read when the field is not blank.
        const auto data = [&](Instrucao& st, int p, QByteArrayView l, int de, size_t k, bool exigida) {
            dataOuNulo(gemeo, st, p, l, de, datas[k], exigida);
        };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            const std::string& cpf = campo(l, 3, 16, 0);
            if (!cpfValido(semBrancos(corta(l, 3, 16)))) falha("CPF inválido");
            if (tipo == '2') {
                const std::string& matricula = campo(l, 18, 27, 1);
                const Corte v = semBrancos(corta(l, 28, 29));
                if (matricula.empty() || v.i == v.f) falha("campo em branco");
                qint64 vinculo = 0;
                // Compared and stored as a number, so "01" and "1" are the same bond when looking
                // for a repetition.
                if (!leNatural(v, vinculo)) falha("vínculo");
                sqlite3_bind_text(repetido, 1, bim.data(), int(bim.size()), SQLITE_STATIC);
                sqlite3_bind_text(repetido, 2, cpf.data(), int(cpf.size()), SQLITE_STATIC);
                sqlite3_bind_text(repetido, 3, matricula.data(), int(matricula.size()), SQLITE_STATIC);
                sqlite3_bind_int64(repetido, 4, vinculo);
                const bool ha = sqlite3_step(repetido) == SQLITE_ROW;
                sqlite3_reset(repetido);
                if (ha) falha("movimento repetido");
                // Leaves the post in t[2], the unit in t[3] and the level in t[4]. The row takes
                // them in another order: post, level, unit.
                if (!cargo({&campo(l, 31, 36, 2)}) || !lotacao({&campo(l, 41, 44, 3)}) || !nivel({&campo(l, 37, 40, 4)}))
                    falha("código não cadastrado");
                situacao = campo(l, 30, 30, 5);
                if (situacao != "1" && situacao != "2" && situacao != "3") falha("situação");
                int p = 0;
                movimento.texto(++p, bim);
                movimento.texto(++p, matricula);
                movimento.texto(++p, cpf);
                movimento.inteiro(++p, vinculo);
                data(movimento, ++p, l, 47, 0, true);
                data(movimento, ++p, l, 59, 1, false);
                movimento.texto(++p, t[2]);
                movimento.texto(++p, t[4]);
                movimento.texto(++p, t[3]);
                movimento.texto(++p, campo(l, 45, 46, 6));
                std::string& afastamento = campo(l, 57, 58, 7);
                if (afastamento.empty()) afastamento = "0";
                movimento.texto(++p, afastamento);
                // Stored one lower than in the file: "1", "2" and "3" become "0", "1" and "2". It
                // is kept in a string outside the loop, so the binding still points to it when the
                // row is inserted.
                situacao = std::to_string(situacao[0] - '0' - 1);
                movimento.texto(++p, situacao);
                movimento.inteiro(++p, valor(l, 70, 83));
                // The total pay is at 98 to 111, after the deductions at 84 to 97, while the
                // INSERT wants it before them; the cuts follow the columns of the table.
                movimento.inteiro(++p, valor(l, 98, 111));
                movimento.inteiro(++p, valor(l, 84, 97));
                movimento.executa();
                ++n;
            } else if (tipo == '1') {
                if (campo(l, 78, 92, 1).empty() || campo(l, 118, 118, 2).empty() || campo(l, 119, 120, 3).empty()) falha("campo em branco");
                const Corte nome = semBrancos(corta(l, 18, 77));
                if (nome.i == nome.f) falha("nome em branco");
                paraUtf8SemApostrofo(nome, t[4]);
                campo(l, 93, 107, 5);
                if (!dataIso(corta(l, 108, 117), datas[0])) falha("data inválida");
                // Works for both statements because their seven parameters come in the same order,
                // with the CPF last: the key of the UPDATE's WHERE and the final column of the
                // INSERT.
                const auto pessoa = [&](Instrucao& st) {
                    int p = 0;
                    st.texto(++p, t[4]);
                    st.texto(++p, t[1]);
                    st.texto(++p, t[5]);
                    st.texto(++p, datas[0]);
                    st.texto(++p, t[2]);
                    st.texto(++p, t[3]);
                    st.texto(++p, cpf);
                    return st.executa();
                };
                if (pessoa(atualizaPessoa) == 0) pessoa(novaPessoa);
            }
            // A line of another type is only checked for its CPF.
        }
        sqlite3_finalize(repetido);
    }
    gemeo.confirma();
    return n;
}

namespace {

// How a works field reaches its column (the importer's own forms).
enum class FormaObra { Texto, Id, Centesimos, CentesimosTexto, Numero, Data };
// One field of a works record: its column in the table, its first and last columns in the line
// (from 1, both included) and its conversion. With `soNova` the value is written when the row is
// created and left alone by an update.
struct CampoObra {
    const char* coluna;
    int de, ate;
    FormaObra forma;
    bool soNova = false;
};
// Describes a line type completely. The order of `campos` settles the column list of the SQL, the
// order in which parameters are bound and the buffer of each field, so a new field needs an entry
// here and nothing else.
struct RegistroObra {
    char tipo;
    const char* tabela;
    CampoObra chave;
    std::vector<CampoObra> campos;
};

// Money as its text (pt-BR comma, no trailing zeros): 1234,5 for 123450 hundredths.
void moedaEmTexto(qint64 centavos, std::string& saida)
{
    // The sign is written apart because the whole part may be 0: -5 hundredths has 5 / 100 = 0 and
    // 5 % 100 = 5, and gives "-0,05". Whole amounts have no comma: 1200 gives "12".
    saida = centavos < 0 ? "-" : "";
    const qint64 v = centavos < 0 ? -centavos : centavos;
    saida += std::to_string(v / 100);
    int resto = int(v % 100);
    if (resto == 0) return;
    saida += ',';
    saida += char('0' + resto / 10);
    if (resto % 10) saida += char('0' + resto % 10);
}

}  // namespace

// Loads works, contracted services, follow-ups and amendments through a single loop driven by a
// table of layouts. A line updates the row of its id in the bimester or, when there is none,
// inserts it. Nothing checks that the work or service it names exists. Returns the number of type
// '1' lines, updated or inserted; a type outside the table fails.
int ImportaObrasDireto(const QString& banco, const QString& arquivo, const QString& bimestre)
{
    using F = FormaObra;
    static const std::vector<RegistroObra> registros{
        {'1', "tabAnexo23Obras", {"idObra", 2, 7, F::Id},
         {{"Obra", 8, 157, F::Texto}, {"Objetivo", 158, 207, F::Texto}, {"Localizacao", 208, 257, F::Texto},
          {"Latitude", 684, 688, F::CentesimosTexto}, {"Longitude", 689, 738, F::CentesimosTexto}, {"idCidade", 258, 263, F::Texto},
          {"Fonte_1", 264, 266, F::Texto}, {"Valor_1", 267, 280, F::Centesimos}, {"Fonte_2", 281, 283, F::Texto},
          {"Valor_2", 284, 297, F::Centesimos}, {"Fonte_3", 298, 300, F::Texto}, {"Valor_3", 301, 314, F::Centesimos},
          {"OrcamentoBase", 315, 328, F::Numero}, {"ProjetosExistentes", 329, 583, F::Texto}, {"Obs", 584, 683, F::Texto}}},
        {'2', "tabAnexo23Contratadas", {"idServico", 2, 5, F::Id},
         {{"idObra", 6, 11, F::Id}, {"Servico", 12, 266, F::Texto, true}, {"ProcessoLicitacao", 267, 276, F::Texto},
          {"Empresa", 277, 326, F::Texto}, {"CNPJ", 327, 340, F::Texto}, {"NContrato", 341, 390, F::Texto},
          {"ValorContrato", 391, 404, F::Centesimos}, {"ExecutadoExercicio", 405, 418, F::Centesimos},
          {"AExecutar", 419, 432, F::Centesimos}, {"InicioContrato", 433, 442, F::Data}, {"FimContrato", 443, 452, F::Data},
          {"ART", 453, 502, F::Texto}, {"ISS", 503, 516, F::Numero}, {"CMA", 517, 526, F::Texto}, {"INSS", 527, 540, F::Numero},
          {"FiscalContrato", 541, 795, F::Texto}}},
        {'3', "tabAnexo23Acompanhamentos", {"idAcompanhamento", 2, 5, F::Id},
         {{"idServico", 6, 9, F::Id}, {"DataEvento", 10, 19, F::Data}, {"ResponsaveisEvento", 20, 274, F::Texto},
          {"SituacaoObra", 275, 275, F::Texto}, {"Justificativa", 276, 530, F::Texto}}},
        {'4', "tabAnexo23Aditivos", {"idAditivo", 2, 5, F::Id},
         {{"idServico", 6, 9, F::Id}, {"NumeroAditivo", 10, 19, F::Texto}, {"DataAditivo", 20, 29, F::Data},
          {"Prazo", 30, 129, F::Texto}, {"PrazoAditado", 130, 229, F::Texto}, {"Valor", 230, 243, F::Numero},
          {"ValorAditado", 244, 257, F::Centesimos}, {"ART", 258, 307, F::Texto}, {"Motivo", 308, 562, F::Texto}}},
    };
    GemeoDeImportacao gemeo(banco, arquivo);
    sqlite3* const db = gemeo.db();
    const std::string bim = bimestre.toStdString();
    int n = 0;
    {
        // Each record's update of the row of its key in the bimester, and its insert.
        std::vector<std::unique_ptr<Instrucao>> atualiza, insere;
        // Builds one UPDATE and one INSERT per layout, at the same index as in `registros`. The
        // UPDATE takes the fields, then id and bimester for its WHERE; the INSERT takes id and
        // bimester first, then the fields. The loop below binds in exactly these orders.
        for (const RegistroObra& r : registros) {
            std::string sets, nomes, marcas;
            for (const CampoObra& c : r.campos) {
                nomes += std::string(", ") + c.coluna;
                marcas += ", ?";
                // Fields for new rows only stay out of the SET list, and so have no parameter in
                // the UPDATE.
                if (!c.soNova) sets += std::string(sets.empty() ? "" : ", ") + c.coluna + " = ?";
            }
            // The SQL text is a temporary that ends with this statement, which is enough because
            // SQLite keeps its own copy when it prepares.
            atualiza.push_back(std::make_unique<Instrucao>(
                db, (std::string("UPDATE ") + r.tabela + " SET " + sets + " WHERE " + r.chave.coluna + " = ? AND BimReferencia = ?").c_str()));
            insere.push_back(std::make_unique<Instrucao>(db, (std::string("INSERT INTO ") + r.tabela + " (" + r.chave.coluna +
                                                              ", BimReferencia" + nomes + ") VALUES (?, ?" + marcas + ")")
                                                                 .c_str()));
        }
        // Field k converts into slot k and the id is given the last slot, so a layout must have
        // fewer than 20 fields; the longest here has 16.
        std::array<std::string, 20> t;
        const auto falha = [&](const char* porque) { gemeo.falha(porque); };
        // Binds the field at the statement's p-th "?".
        const auto vincula = [&](Instrucao& st, int p, QByteArrayView l, const CampoObra& c, size_t k) {
            const Corte x = semBrancos(corta(l, c.de, c.ate));
            switch (c.forma) {
            case F::Texto:
                paraUtf8SemApostrofo(x, t[k]);
                st.texto(p, t[k]);
                return;
            case F::Id: {
                // An id is mandatory and made of digits alone, for the key as well as for the
                // reference to another record.
                if (x.i == x.f) falha("código em branco");
                qint64 v = 0;
                for (const char* q = x.i; q < x.f; ++q) {
                    if (*q < '0' || *q > '9') falha("código");
                    v = v * 10 + (*q - '0');
                }
                st.inteiro(p, v);
                return;
            }
            case F::Centesimos:
            case F::CentesimosTexto: {
                qint64 v = 0;
                // A blank amount is 0 in both forms: the number 0 or the text "0".
                if (x.i != x.f && !leCentavos(x.i, x.f, v)) falha("valor inválido");
                if (c.forma == F::Centesimos) {
                    st.inteiro(p, v * 100);
                } else {
                    moedaEmTexto(v, t[k]);
                    st.texto(p, t[k]);
                }
                return;
            }
            case F::Numero: {
                // Digits alone: the whole number, as money.
                if (x.i == x.f) {
                    st.nulo(p);
                    return;
                }
                qint64 v = 0;
                for (const char* q = x.i; q < x.f; ++q) {
                    if (*q < '0' || *q > '9') falha("número");
                    v = v * 10 + (*q - '0');
                }
                // Digits here are whole units of money, not hundredths: "25" is stored as 250000,
                // while the same field read as Centesimos would give 2500.
                st.inteiro(p, v * 10000);
                return;
            }
            case F::Data:
                if (x.i == x.f)
                    st.nulo(p);
                else if (!dataIso(x, t[k]))
                    falha("data inválida");
                else
                    st.texto(p, t[k]);
                return;
            }
        };

        QByteArrayView l;
        while (gemeo.proxima(l)) {
            const char tipo = l.isEmpty() ? 0 : l.at(0);
            const auto r = std::find_if(registros.begin(), registros.end(), [&](const RegistroObra& x) { return x.tipo == tipo; });
            if (r == registros.end()) falha("registro desconhecido");
            // The position in the table is also that of the pair of statements made from the
            // layout.
            const size_t i = size_t(r - registros.begin());
            Instrucao& up = *atualiza[i];
            int p = 0;
            // Two counters on purpose: `p` advances only for the fields that the UPDATE has, while
            // `k` goes on naming the field and its buffer.
            for (size_t k = 0; k < r->campos.size(); ++k)
                if (!r->campos[k].soNova) vincula(up, ++p, l, r->campos[k], k);
            vincula(up, ++p, l, r->chave, t.size() - 1);
            up.texto(++p, bim);
            // No row with this id in the bimester. The INSERT's parameters are converted and bound
            // from the line again, this time with the fields that the update leaves out.
            if (up.executa() == 0) {
                Instrucao& st = *insere[i];
                p = 0;
                vincula(st, ++p, l, r->chave, t.size() - 1);
                st.texto(++p, bim);
                for (size_t k = 0; k < r->campos.size(); ++k) vincula(st, ++p, l, r->campos[k], k);
                st.executa();
            }
            if (tipo == '1') ++n;
        }
    }
    gemeo.confirma();
    return n;
}

}  // namespace bancada
