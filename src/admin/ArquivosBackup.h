#pragma once
// Names shared by the backup and the restore: the backup file and the files of the open body.
#include <QString>

// The backup file's name, in the body folder and wherever the user keeps copies.
inline const QString NomeBackup = QStringLiteral("BackupTuvo.lrf");

// A file of the open body's folder, found whatever the letter case of its name.
QString ArquivoDoOrgao(const QString& nome);
