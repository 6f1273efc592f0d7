/*
 * Recomputes the group lines of one column by code prefix and names the special periods and lines.
 */
#include "ReceitaCorrenteLiquida.h"

namespace rcl {

// Groups sum only non-group lines, so "111" counts once in "1" and once in "11". Line "1" must
// precede "2", since it assigns the result that "2" reduces.
Moeda RecalculaColuna(QList<LinhaDaColuna>& linhas)
{
    Moeda liquida;
    for (LinhaDaColuna& l : linhas) {
        if (l.grupo) {
            Moeda soma;
            for (const LinhaDaColuna& k : linhas)
                if (!k.grupo && k.campo.startsWith(l.campo)) soma += k.valor;
            l.valor = soma;
        }
        if (l.campo == u"1") liquida = l.valor;
        else if (l.campo == u"2") liquida -= l.valor;
    }
    return liquida;
}

const QStringList& LinhasComTotal()
{
    static const QStringList linhas{QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("2"),
                                    QStringLiteral("22"), QStringLiteral("3")};
    return linhas;
}

QString AnoMesTotal(const QString& bimestre) { return QStringLiteral("TOT") + bimestre; }
QString AnoMesPrevisao(const QString& bimestre) { return QStringLiteral("PA") + bimestre; }

}  // namespace rcl
