/*
 * Clears one folder in two passes, first the temporaries through LimpaTemporarios and then the
 * work databases by name, gathering what went into one list.
 */
#include "Sobras.h"

#include "platform/base/ArquivosDuraveis.h"

#include <QDir>
#include <QFile>

QStringList LimpaSobras(const QString& pasta)
{
    QStringList removidos = plataforma::LimpaTemporarios(pasta);
    const QDir dir(pasta);
    if (!dir.exists()) return removidos;
    for (const QString& banco : BancosDeTrabalho()) {
        // A name is listed only if its removal succeeds; a file that resists is passed over.
        const QStringList deste{banco, banco + QStringLiteral("-journal"), banco + QStringLiteral("-wal"),
                                banco + QStringLiteral("-shm")};
        // Names compare without regard to letter case, as the program's files are found.
        for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden))
            if (deste.contains(nome, Qt::CaseInsensitive) && QFile::remove(dir.filePath(nome))) removidos << nome;
    }
    return removidos;
}
