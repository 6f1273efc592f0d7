#pragma once
// Writing and reading whole files in tests; a file that cannot be opened fails the test.
// Bytes at random, the same for the same seed, for contents that do not compress. A zlib
// file expanded by a reader that is not ours.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

inline void gravaArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    ASSERT_EQ(f.write(dados), dados.size());
}

inline QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    return f.readAll();
}

inline QByteArray bytesAleatorios(qsizetype tamanho, quint32 semente)
{
    QRandomGenerator g(semente);
    QByteArray d(tamanho, '\0');
    for (char& c : d) c = char(g.bounded(256));
    return d;
}

// Expands a zlib file with Python's zlib module, a reader that is not ours; nullopt when it
// refuses the stream (its message goes to the test log). A missing python3 fails the test.
inline std::optional<QByteArray> expandeComPython(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1], 'rb').read()))"),
             arquivo});
    if (!p.waitForStarted()) {
        ADD_FAILURE() << "python3 não encontrado (scripts/deps o instala)";
        return std::nullopt;
    }
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::cerr << "python3: " << p.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}
