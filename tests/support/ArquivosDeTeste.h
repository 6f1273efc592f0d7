#pragma once
// Writing and reading whole files in tests; a file that cannot be opened fails the test.
// Bytes at random, the same for the same seed, for contents that do not compress.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <gtest/gtest.h>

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
