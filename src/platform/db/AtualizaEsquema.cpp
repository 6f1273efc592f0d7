#include "AtualizaEsquema.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace plataforma::db {
void AtualizaEsquema(const QString& arquivo, const QString& pastaEsquema, const QString&)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(arquivo.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open");
    }
    const auto arquivos = QDir(pastaEsquema).entryInfoList({"*.sql"}, QDir::Files, QDir::Name);
    for (const auto& fi : arquivos) {
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly)) continue;
        char* erro = nullptr;
        if (sqlite3_exec(db, f.readAll().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
            std::string m = erro ? erro : "";
            sqlite3_free(erro);
            sqlite3_close(db);
            throw std::runtime_error(m);
        }
    }
    sqlite3_close(db);
}
}  // namespace plataforma::db
