#pragma once
// What the program's own steps leave behind when the process is killed in the middle of one:
// the temporary files written beside their destinations and the work databases of compaction.
// None of them is ever a file the user made or one the program reads back.
#include <QString>
#include <QStringList>

// The work databases of the steps that compact a body database in its place (the submission's
// and the backup's), each made anew by its step and renamed over the database when it is done.
inline const QStringList& BancosDeTrabalho()
{
    static const QStringList nomes{QStringLiteral("export2.mdb"), QStringLiteral("tuvo2.mdb")};
    return nomes;
}

// Removes from `pasta` (not below it) the program's temporary files and work databases, with
// the journals SQLite keeps beside them. Gives the names removed.
QStringList LimpaSobras(const QString& pasta);
