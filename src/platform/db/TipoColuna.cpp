/*
 * Classifies a declared column type in two steps: an exact match of its first word for the money,
 * date and boolean types, then a substring search for the rest.
 */
#include "TipoColuna.h"

#include <QString>

namespace plataforma::db {

TipoColuna tipoColuna(QStringView tipoDeclarado)
{
    const QString t = tipoDeclarado.trimmed().toString().toUpper();
    // The first word decides ("CURRENCY", "DATE", "TEXT(50)" ...).
    qsizetype fim = 0;
    while (fim < t.size() && (t.at(fim).isLetterOrNumber() || t.at(fim) == u'_')) ++fim;
    const QString palavra = t.left(fim);
    // Whole words are compared, so DATETIME is not taken for DATE.
    if (palavra == u"CURRENCY" || palavra == u"MONEY") return TipoColuna::Moeda;
    if (palavra == u"DATE") return TipoColuna::Data;
    if (palavra == u"DATETIME" || palavra == u"TIMESTAMP") return TipoColuna::DataHora;
    if (palavra == u"BOOLEAN" || palavra == u"BIT" || palavra == u"YESNO") return TipoColuna::Booleano;
    // The rest follows SQLite's own affinity rules.
    if (t.contains(u"INT")) return TipoColuna::Inteiro;
    // Order matters: a type holding both INT and CHAR has already returned Inteiro, as in SQLite.
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT")) return TipoColuna::Texto;
    if (t.contains(u"BLOB")) return TipoColuna::Bytes;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB")) return TipoColuna::Real;
    // DECIMAL(10,2) ends here, and so does an empty type.
    return TipoColuna::Outro;
}

}  // namespace plataforma::db
