/*
 * Wraps one SQLite connection for running scripts, preparing statements and fingerprinting query
 * results; an SQLite error while opening, running a script or preparing ends in falha with
 * SQLite's message.
 */
#include "SqliteDireto.h"

#include "Bench.h"

#include <QCryptographicHash>
#include <QFile>

namespace bancada {

SqliteDireto::SqliteDireto(const QString& arquivo)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        falha(QStringLiteral("sqlite3_open_v2(%1): %2").arg(arquivo, QString::fromUtf8(sqlite3_errmsg(db_))));
}

// With the v2 close, a statement not yet finalized keeps the connection alive until it is
// finalized.
SqliteDireto::~SqliteDireto() { sqlite3_close_v2(db_); }

void SqliteDireto::executa(const QString& sql) const
{
    char* erro = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(erro);
        sqlite3_free(erro);
        falha(QStringLiteral("%1: %2").arg(sql.left(80), msg));
    }
}

sqlite3_stmt* SqliteDireto::prepara(const QString& sql) const
{
    sqlite3_stmt* s = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, u.constData(), int(u.size()), &s, nullptr) != SQLITE_OK)
        falha(QStringLiteral("%1: %2").arg(sql.left(80), QString::fromUtf8(sqlite3_errmsg(db_))));
    return s;
}

QString SqliteDireto::impressao(const QString& sql) const
{
    sqlite3_stmt* s = prepara(sql);
    QCryptographicHash h(QCryptographicHash::Sha1);
    qint64 linhas = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++linhas;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            // The type goes in first, because reading the value as text may convert it; it also
            // tells NULL from an empty text.
            h.addData(QByteArray::number(sqlite3_column_type(s, i)));
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            // The length is asked after the text, so it counts the bytes of the converted value.
            h.addData(QByteArrayView(t ? t : "", sqlite3_column_bytes(s, i)));
            h.addData("|");
        }
    }
    sqlite3_finalize(s);
    return QStringLiteral("%1 linhas, %2").arg(linhas).arg(QString::fromLatin1(h.result().toHex().left(12)));
}

}  // namespace bancada
