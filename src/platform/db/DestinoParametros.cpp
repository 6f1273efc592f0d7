/*
 * Works out from the SQL text alone where each "?" of an INSERT, REPLACE or UPDATE goes. The text
 * is cut into tokens, and the first word picks insercao or atualizacao, which walk the tokens with
 * one index that moves forward. Both append to posicoes and colunas together, in the order the "?"
 * stand in the text, so entry n - 1 of either list belongs to SQLite's parameter n. No schema is
 * consulted.
 */
#include "DestinoParametros.h"

#include <QList>

namespace plataforma::db {

namespace {

// Strings are Outro and quoted names are Palavra, so a comma, a parenthesis or a "?" inside quotes
// is not taken for syntax.
struct Token {
    enum Tipo { Palavra, Parametro, Simbolo, Outro } tipo;
    QString texto;  // words unquoted; symbols as written
};

// SQL tokens as SQLite splits them: words (bare or quoted names), "?", one-character symbols,
// and anything else (strings, numbers) as one opaque token. Comments are skipped.
// nullopt for numbered or named parameters, which this check does not follow.
std::optional<QList<Token>> tokens(const QString& sql)
{
    QList<Token> r;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Index just past the quotation that opens at i, or n when it is never closed. A doubled quote
    // is an escaped one and does not end it: 'a''b' is one token. A "]" cannot be escaped that
    // way.
    const auto fimCitacao = [&](QChar fecha) {
        qsizetype j = i + 1;
        while (j < n) {
            if (sql.at(j) == fecha) {
                if (j + 1 < n && sql.at(j + 1) == fecha && fecha != u']') {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            while (i < n && sql.at(i) != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            // An unclosed block comment runs to the end of the text, as it does in SQLite.
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
        } else if (c == u'\'') {
            const qsizetype j = fimCitacao(u'\'');
            r.append({Token::Outro, sql.mid(i, j - i)});
            i = j;
        } else if (c == u'"' || c == u'`' || c == u'[') {
            const qsizetype j = fimCitacao(c == u'[' ? QChar(u']') : c);
            r.append({Token::Palavra, sql.mid(i + 1, j - i - 2)});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            // A "$" may continue a word but not start one: there it opens a named parameter,
            // handled below.
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$')) ++j;
            r.append({Token::Palavra, sql.mid(i, j - i)});
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'.')) ++j;
            r.append({Token::Outro, sql.mid(i, j - i)});
            i = j;
        } else if (c == u'?') {
            // A "?5" chooses its own number, so order in the text would no longer tell which
            // parameter it is.
            if (i + 1 < n && sql.at(i + 1).isDigit()) return std::nullopt;
            r.append({Token::Parametro, QStringLiteral("?")});
            ++i;
        } else if (c == u':' || c == u'@' || c == u'$') {
            return std::nullopt;
        } else {
            // An operator such as "||" becomes two symbols; the walkers look only for parentheses,
            // commas, dots, "=" and ";".
            r.append({Token::Simbolo, QString(c)});
            ++i;
        }
    }
    return r;
}

// An index past the end is simply no match, here and in simbolo, so callers can look ahead without
// checking the size.
bool palavra(const QList<Token>& t, qsizetype i, const char* p)
{
    return i < t.size() && t[i].tipo == Token::Palavra && t[i].texto.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
}
bool simbolo(const QList<Token>& t, qsizetype i, char s)
{
    return i < t.size() && t[i].tipo == Token::Simbolo && t[i].texto == QChar(QLatin1Char(s));
}

// "[schema.]table" at i; moves i past it.
bool nomeTabela(const QList<Token>& t, qsizetype& i, DestinoParametros& d)
{
    if (i >= t.size() || t[i].tipo != Token::Palavra) return false;
    d.tabela = t[i++].texto;
    // "main.pedido" gives esquema "main" and tabela "pedido"; a plain "pedido" leaves esquema
    // empty.
    if (simbolo(t, i, '.') && i + 1 < t.size() && t[i + 1].tipo == Token::Palavra) {
        d.esquema = d.tabela;
        d.tabela = t[i + 1].texto;
        i += 2;
    }
    return true;
}

// Every "?" from i on has no column, in order.
void restoSemColuna(const QList<Token>& t, qsizetype i, DestinoParametros& d)
{
    for (; i < t.size(); ++i)
        if (t[i].tipo == Token::Parametro) {
            d.colunas.append(QString());
            d.posicoes.append(-1);
        }
}

// Starts just after INSERT or REPLACE. For "INSERT INTO t (a, b) VALUES (?, ? + 1)" posicoes
// becomes 0, -1 and colunas becomes "a" and an empty text, since the second "?" is only part of
// its item.
std::optional<DestinoParametros> insercao(const QList<Token>& t, qsizetype i)
{
    DestinoParametros d;
    // Skips OR together with the conflict word after it.
    if (palavra(t, i, "OR")) i += 2;
    if (!palavra(t, i, "INTO")) return std::nullopt;
    ++i;
    if (!nomeTabela(t, i, d)) return std::nullopt;
    if (palavra(t, i, "AS")) i += 2;
    QStringList lista;
    if (simbolo(t, i, '(')) {
        for (++i; i < t.size() && !simbolo(t, i, ')'); ++i)
            if (t[i].tipo == Token::Palavra) lista.append(t[i].texto);
        ++i;
    } else {
        // Without a list only the position is known here, so colunas gets empty texts and posicoes
        // carries the answer.
        d.semListaColunas = true;
    }
    if (!palavra(t, i, "VALUES")) {
        // INSERT ... SELECT: values come from the query, not from the parameters directly.
        restoSemColuna(t, i, d);
        return d;
    }
    ++i;
    while (simbolo(t, i, '(')) {
        // The depth keeps the comma of "max(?, 0)" from ending an item. Item numbers start again
        // at 0 in each row, because every row fills the same columns.
        int item = 0, profundidade = 0;
        qsizetype inicioItem = i + 1;
        for (++i; i < t.size(); ++i) {
            const bool fimItem = profundidade == 0 && (simbolo(t, i, ',') || simbolo(t, i, ')'));
            if (fimItem) {
                // A lone "?" is the item's whole value; any other "?" of it has no column.
                for (qsizetype k = inicioItem; k < i; ++k) {
                    if (t[k].tipo != Token::Parametro) continue;
                    const bool so = i - inicioItem == 1;
                    d.posicoes.append(so ? item : -1);
                    // value() gives an empty text when a row has more items than the list has
                    // columns.
                    d.colunas.append(so && !d.semListaColunas ? lista.value(item) : QString());
                }
                if (simbolo(t, i, ')')) break;
                ++item;
                inicioItem = i + 1;
            } else if (simbolo(t, i, '(')) {
                ++profundidade;
            } else if (simbolo(t, i, ')')) {
                --profundidade;
            }
        }
        ++i;
        if (!simbolo(t, i, ',')) break;
        ++i;
    }
    restoSemColuna(t, i, d);  // ON CONFLICT ..., RETURNING ...
    return d;
}

// Starts just after UPDATE. For "UPDATE t SET a = ?, b = b + ? WHERE id = ?" colunas becomes "a"
// and two empty texts.
std::optional<DestinoParametros> atualizacao(const QList<Token>& t, qsizetype i)
{
    DestinoParametros d;
    if (palavra(t, i, "OR")) i += 2;
    if (!nomeTabela(t, i, d)) return std::nullopt;
    if (!palavra(t, i, "SET")) return std::nullopt;
    ++i;
    while (i < t.size()) {
        QString coluna;
        // A row assignment such as "(a, b) = (?, ?)" does not match, so coluna stays empty and its
        // "?" count as having no column.
        if (t[i].tipo == Token::Palavra && simbolo(t, i + 1, '=')) {
            coluna = t[i].texto;
            i += 2;
        }
        // The assigned expression runs to a "," at depth 0 or to the end of the SET list.
        qsizetype inicio = i;
        int profundidade = 0;
        for (; i < t.size(); ++i) {
            // The ending words count only at depth 0: the FROM or WHERE of a subquery in
            // parentheses belongs to the assigned expression.
            if (profundidade == 0 && (simbolo(t, i, ',') || palavra(t, i, "WHERE") || palavra(t, i, "FROM") ||
                                      palavra(t, i, "RETURNING") || simbolo(t, i, ';')))
                break;
            if (simbolo(t, i, '(')) ++profundidade;
            if (simbolo(t, i, ')')) --profundidade;
        }
        for (qsizetype k = inicio; k < i; ++k) {
            if (t[k].tipo != Token::Parametro) continue;
            d.colunas.append(i - inicio == 1 ? coluna : QString());
            // Columns are named in an UPDATE, so there is no VALUES position to give.
            d.posicoes.append(-1);
        }
        if (!simbolo(t, i, ',')) break;
        ++i;
    }
    restoSemColuna(t, i, d);
    return d;
}

}  // namespace

std::optional<DestinoParametros> destinoDosParametros(const QString& sql)
{
    const auto t = tokens(sql);
    if (!t || t->isEmpty()) return std::nullopt;
    // The walk starts at token 1, past the verb. A statement opening with WITH matches none of
    // these and is not followed.
    if (palavra(*t, 0, "INSERT") || palavra(*t, 0, "REPLACE")) return insercao(*t, 1);
    if (palavra(*t, 0, "UPDATE")) return atualizacao(*t, 1);
    return std::nullopt;
}

}  // namespace plataforma::db
