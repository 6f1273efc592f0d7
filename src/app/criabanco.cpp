// Build tool: writes a template database from a schema folder and a reference folder.
//   criabanco <database file> <schema folder> <reference folder> [<table list>]
// With a table list (a text file, one table name per line) only those tables of the schema
// are made: a database that holds a selection of another one's tables shares its schema.
// The file is made fresh under a temporary name and then renamed over the old one, so an
// interrupted build never leaves a half-written template in place.
#include "platform/db/AtualizaEsquema.h"
#include "platform/db/Banco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr, "uso: criabanco <banco> <pasta-esquema> <pasta-referencia> [<lista-de-tabelas>]\n");
        return 2;
    }
    const QString destino = QFileInfo(args.at(1)).absoluteFilePath();
    const QString temporario = destino + QStringLiteral(".novo");
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile::remove(temporario);  // left by an interrupted run of this tool
    try {
        plataforma::db::Banco banco = plataforma::db::Banco::cria(temporario);
        QStringList tabelas;
        if (args.size() == 5) {
            QFile lista(args.at(4));
            if (!lista.open(QIODevice::ReadOnly | QIODevice::Text))
                throw std::runtime_error(QFile::encodeName(args.at(4)).toStdString() + ": " +
                                         lista.errorString().toStdString());
            for (const QString& linha : QString::fromUtf8(lista.readAll()).split(u'\n'))
                if (!linha.trimmed().isEmpty()) tabelas << linha.trimmed();
        }
        plataforma::db::AtualizaEsquema(args.at(2), args.at(3), tabelas).aplica(banco);
        banco.fecha();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "criabanco: %s\n", e.what());
        QFile::remove(temporario);
        return 1;
    }
    std::error_code erro;
    std::filesystem::rename(QFile::encodeName(temporario).toStdString(), QFile::encodeName(destino).toStdString(), erro);
    if (erro) {
        std::fprintf(stderr, "criabanco: %s: %s\n", QFile::encodeName(destino).constData(), erro.message().c_str());
        QFile::remove(temporario);
        return 1;
    }
    return 0;
}
