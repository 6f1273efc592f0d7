/*
 * Stores and looks up amounts by line and key, with the table and its column names supplied at run
 * time. Both sides fold the key to upper case, in the SQL and in the map, so a lookup matches
 * whatever case was stored.
 */
#include "MovimentoPorChave.h"

#include "platform/db/Recordset.h"
#include "platform/db/Valor.h"

#include <QList>

using plataforma::db::Identificador;
using plataforma::db::Valor;

namespace comum {

namespace {
// Builds the map key: campo "3" and chave "tot04" give "3|TOT04". Only the key is folded; campo
// must match exactly.
QString endereco(const QString& campo, const QString& chave) { return campo + u'|' + chave.toUpper(); }
}  // namespace

void GravaValorDaChave(const plataforma::db::Banco& banco, const MovimentoPorChave& movimento, const QString& campo,
                       const QString& chave, Moeda valor)
{
    const QString tabela = Identificador(movimento.tabela);
    const QString colunaChave = Identificador(movimento.chave);
    // The key compared as the reading compares it, whatever the column's collation.
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE Campo = ? AND UPPER(%2) = ?").arg(tabela, colunaChave),
                  {campo, chave.toUpper()});
    // The key is stored in the case the caller gave. Without the delete above, a second save would
    // leave two rows for one key.
    banco.executa(QStringLiteral("INSERT INTO %1 (Campo, %2, %3) VALUES (?, ?, ?)")
                      .arg(tabela, colunaChave, Identificador(movimento.valor)),
                  {campo, chave, valor});
}

ValoresPorChave::ValoresPorChave(const plataforma::db::Banco& banco, const MovimentoPorChave& movimento,
                                 const QStringList& chaves)
{
    // No keys means no query: the IN list would be empty, and valor() then answers from an empty
    // map.
    if (chaves.isEmpty()) return;
    QList<Valor> maiusculas;
    QStringList marcas;
    for (const QString& c : chaves) {
        maiusculas.append(c.toUpper());
        marcas.append(QStringLiteral("?"));
    }
    const QString colunaChave = Identificador(movimento.chave);
    auto rs = banco.consulta(QStringLiteral("SELECT Campo, %1, %2 FROM %3 WHERE UPPER(%1) IN (%4)")
                                 .arg(colunaChave, Identificador(movimento.valor), Identificador(movimento.tabela),
                                      marcas.join(u',')),
                             maiusculas);
    // Should two rows share a line and key, the last one read wins.
    for (; !rs.eof(); rs.proximo())
        valores_.insert(endereco(rs.campo(0).paraTexto(), rs.campo(1).paraTexto()), rs.campo(2).paraMoeda());
}

Moeda ValoresPorChave::valor(const QString& campo, const QString& chave) const
{
    return valores_.value(endereco(campo, chave));
}

}  // namespace comum
