/*
 * Copies the rows of one table from another attached database into main, leaving out rows that
 * hang from a parent that was itself left out. CopiaTabela records the keys it skips in a
 * temporary table, and condicaoVinculo reads the parents' lists when a child table is copied.
 * Parents therefore have to be copied first, on the same connection and with a key set.
 */
#include "CopiaTabelas.h"

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
QString tabelaPulados(const QString& tabela) { return QStringLiteral("temp.pulados_") + tabela; }

QString condicaoVinculo(const VinculoCopia& v)
{
    const QString em = v.coluna + QStringLiteral(" IN (SELECT chave FROM ") + tabelaPulados(v.pai) + u')';
    // A Null link makes IN give Null, and NOT Null would drop the row; COALESCE turns it into 0 so
    // that the row is copied.
    return QStringLiteral("COALESCE(") + (v.condicao.isEmpty() ? em : u'(' + v.condicao + QStringLiteral(") AND ") + em) +
           QStringLiteral(", 0)");
}
}  // namespace

int CopiaTabela(const Banco& b, const QString& alias, const CopiaDeTabela& c)
{
    // The columns come from the destination's schema and must each be one of the source's: a
    // double-quoted name that matches no column would be read as a text.
    const QString tabelaOrigem = c.origem.isEmpty() ? c.tabela : c.origem;
    const QStringList colunas = plataforma::db::NomesEsperados(c.colunas.isEmpty() ? b.colunas(c.tabela) : c.colunas,
                                                               b.colunas(tabelaOrigem, alias), tabelaOrigem, true);
    const QString lista = plataforma::db::Identificadores(colunas);
    const QString origem = alias + u'.' + plataforma::db::Identificador(tabelaOrigem);
    QStringList dosPais;
    for (const auto& v : c.pais) dosPais << condicaoVinculo(v);
    // The list must be built before the insert: afterwards the copied keys would already be in
    // main and count as skipped. With key 7 already there, 7 is listed, and child rows pointing to
    // 7 stay behind.
    if (!c.chave.isEmpty()) {
        const QString pulados = tabelaPulados(c.tabela);
        b.executa(QStringLiteral("DROP TABLE IF EXISTS ") + pulados);
        QStringList motivos{c.chave + QStringLiteral(" IN (SELECT ") + c.chave + QStringLiteral(" FROM main.") + c.tabela +
                            u')'};
        motivos << dosPais;
        b.executa(QStringLiteral("CREATE TABLE ") + pulados + QStringLiteral(" AS SELECT ") + c.chave +
                      QStringLiteral(" AS chave FROM ") + origem + QStringLiteral(" WHERE (") + c.filtro +
                      QStringLiteral(") AND ") + c.chave + QStringLiteral(" IS NOT NULL AND (") +
                      motivos.join(QStringLiteral(" OR ")) + u')',
                  c.valores);
    }
    // The filter comes first in both statements, so the same values bind in the same order.
    QString onde = u'(' + c.filtro + u')';
    if (!dosPais.isEmpty()) onde += QStringLiteral(" AND NOT (") + dosPais.join(QStringLiteral(" OR ")) + u')';
    return b.insereOuIgnora(QStringLiteral("INSERT INTO main.") + c.tabela + QStringLiteral(" (") + lista +
                                QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM ") + origem +
                                QStringLiteral(" WHERE ") + onde,
                            c.valores);
}
