/*
 * Turns a record-selection formula into an SQL condition and the values to bind to it.
 * CompilaSelecao has simbolos() cut the whole text into symbols ending in Fim, then reads them
 * three at a time as comparisons joined by E or Ou. Tables are looked up in the caller's map, and
 * literals become "?" with their values kept in the same order. Whatever does not fit goes to
 * recusa(), which throws, so a filter comes back complete or not at all.
 */
#include "FormulaSelecao.h"

#include "ControleRelatorio.h"

#include <QRegularExpression>

namespace plataforma::relatorio {

namespace {

struct Simbolo {
    enum Tipo { Campo, Igual, Literal, E, Ou, Fim } tipo = Fim;
    QString texto;      // Campo: "Tabela.Coluna"
    db::Valor valor;    // Literal
};

[[noreturn]] void recusa(const QString& formula, const QString& motivo)
{
    // Both texts go in through one arg() call, so a "%2" quoted from the formula inside the reason
    // is not taken for a placeholder.
    throw ErroRelatorio(QStringLiteral("Fórmula de seleção inválida (%1): %2").arg(motivo, formula));
}

bool ehLetraDeNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

QList<Simbolo> simbolos(const QString& f)
{
    QList<Simbolo> r;
    qsizetype i = 0;
    const qsizetype n = f.size();
    while (i < n) {
        const QChar c = f.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'{') {
            const qsizetype fim = f.indexOf(u'}', i);
            if (fim < 0) recusa(f, QStringLiteral("chave sem fechamento"));
            // The column name is later written into the SQL as it stands, between double quotes,
            // so this pattern must not let a quote through.
            static const QRegularExpression campo(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
            const auto m = campo.match(f.mid(i + 1, fim - i - 1));
            if (!m.hasMatch()) recusa(f, QStringLiteral("campo \"%1\"").arg(f.mid(i, fim - i + 1)));
            r << Simbolo{Simbolo::Campo, m.captured(1) + u'.' + m.captured(2), {}};
            i = fim + 1;
        } else if (c == u'=') {
            r << Simbolo{Simbolo::Igual, {}, {}};
            ++i;
        } else if (c == u'\'' || c == u'"') {
            // The literal ends at the next quote of the same kind, with no escape: "D'Ouro" is one
            // text, while 'a''b' gives two literals in a row, which CompilaSelecao refuses.
            const qsizetype fim = f.indexOf(c, i + 1);
            if (fim < 0) recusa(f, QStringLiteral("aspas sem fechamento"));
            r << Simbolo{Simbolo::Literal, {}, db::Valor(f.mid(i + 1, fim - i - 1))};
            i = fim + 1;
        } else if (c.isDigit() || (c == u'-' && i + 1 < n && f.at(i + 1).isDigit())) {
            qsizetype fim = i + 1;
            while (fim < n && f.at(fim).isDigit()) ++fim;
            // Stops "12a" from being read as the number 12 followed by a word.
            if (fim < n && ehLetraDeNome(f.at(fim))) recusa(f, QStringLiteral("número \"%1\"").arg(f.mid(i, fim - i + 1)));
            bool ok = false;
            // Fails when the number does not fit 64 bits, such as 9223372036854775808.
            const qint64 v = f.mid(i, fim - i).toLongLong(&ok);
            if (!ok) recusa(f, QStringLiteral("número \"%1\"").arg(f.mid(i, fim - i)));
            r << Simbolo{Simbolo::Literal, {}, db::Valor(v)};
            i = fim;
        } else if (c.isLetter()) {
            qsizetype fim = i;
            while (fim < n && ehLetraDeNome(f.at(fim))) ++fim;
            const QString palavra = f.mid(i, fim - i).toLower();
            if (palavra == u"and")
                r << Simbolo{Simbolo::E, {}, {}};
            else if (palavra == u"or")
                r << Simbolo{Simbolo::Ou, {}, {}};
            else
                recusa(f, QStringLiteral("palavra \"%1\"").arg(f.mid(i, fim - i)));
            i = fim;
        } else {
            recusa(f, QStringLiteral("símbolo \"%1\"").arg(c));
        }
    }
    // The closing Fim lets CompilaSelecao look at the symbol after a comparison without checking
    // the size again.
    r << Simbolo{};
    return r;
}

}  // namespace

FiltroSql CompilaSelecao(const QString& formula, const QMap<QString, QString>& tabelas)
{
    FiltroSql r;
    if (formula.trimmed().isEmpty()) {
        r.sql = QStringLiteral("1 = 1");
        return r;
    }
    const QList<Simbolo> s = simbolos(formula);
    const auto coluna = [&](const Simbolo& campo) {
        const qsizetype ponto = campo.texto.indexOf(u'.');
        const QString tabela = campo.texto.left(ponto);
        const auto it = tabelas.constFind(tabela.toLower());
        if (it == tabelas.constEnd()) recusa(formula, QStringLiteral("a tabela %1 não faz parte do relatório").arg(tabela));
        return QStringLiteral("\"%1\".\"%2\"").arg(*it, campo.texto.mid(ponto + 1));
    };
    QStringList partes;
    qsizetype i = 0;
    for (;;) {
        // One comparison: field = literal, or literal = field.
        if (i + 2 >= s.size() || s[i + 1].tipo != Simbolo::Igual) recusa(formula, QStringLiteral("comparação esperada"));
        const Simbolo& a = s[i];
        const Simbolo& b = s[i + 2];
        if (a.tipo == Simbolo::Campo && b.tipo == Simbolo::Literal) {
            partes << coluna(a) + QStringLiteral(" = ?");
            r.valores << b.valor;
        } else if (a.tipo == Simbolo::Literal && b.tipo == Simbolo::Campo) {
            partes << coluna(b) + QStringLiteral(" = ?");
            r.valores << a.valor;
        } else {
            recusa(formula, QStringLiteral("comparação esperada"));
        }
        i += 3;
        if (s[i].tipo == Simbolo::Fim) break;
        if (s[i].tipo == Simbolo::E)
            partes << QStringLiteral("AND");
        else if (s[i].tipo == Simbolo::Ou)
            partes << QStringLiteral("OR");
        else
            recusa(formula, QStringLiteral("\"and\" ou \"or\" esperado"));
        ++i;
    }
    // AND and OR stand in formula order and SQL itself binds AND first; the outer parentheses keep
    // an OR together when the condition is joined to others.
    r.sql = u'(' + partes.join(u' ') + u')';
    return r;
}

}  // namespace plataforma::relatorio
