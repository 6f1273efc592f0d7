// Build tool: writes a template database from the schema and reference folders.
#include "platform/db/AtualizaEsquema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "uso: criabanco <banco> <pasta-esquema> <pasta-referencia>\n");
        return 2;
    }
    const QString destino = QString::fromLocal8Bit(argv[1]);
    const QString temporario = destino + QStringLiteral(".novo");
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile::remove(temporario);
    try {
        plataforma::db::AtualizaEsquema(temporario, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "criabanco: %s\n", e.what());
        QFile::remove(temporario);
        return 1;
    }
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        std::fprintf(stderr, "criabanco: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
