/*
 * Prepares values for a carry-over between databases: the table's declared column types say which
 * columns hold text, and the caller uses that to decide whether a null becomes its given text or
 * stays null.
 */
#include "ValoresAnteriores.h"

#include "core/Conversoes.h"
#include "platform/db/Recordset.h"

using plataforma::db::Valor;

QSet<QString> ColunasDeTexto(const plataforma::db::Banco& b, const QString& tabela)
{
    QSet<QString> r;
    auto rs = b.consulta(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?, 'main')"), {tabela});
    for (; !rs.eof(); rs.proximo()) {
        // The query upper-cases the type, so its declared case does not matter; a look-up in the
        // set needs a lower-case name.
        const QString tipo = rs.campo(1).paraTexto();
        if (tipo.contains(QStringLiteral("TEXT")) || tipo.contains(QStringLiteral("CHAR")))
            r.insert(rs.campo(0).paraTexto().toLower());
    }
    return r;
}

Valor ValorCarregado(const Valor& lido, bool colunaDeTexto, const QString& nulo)
{
    if (lido.ehNulo()) return colunaDeTexto ? Valor(nulo) : Valor();
    if (lido.tipo() == Valor::Tipo::Texto) return TrocaApostrofo(lido.paraTexto());
    return lido;
}
