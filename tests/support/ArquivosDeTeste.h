#pragma once
// Writing and reading whole files in tests; a file that cannot be opened fails the test.
#include <QByteArray>
#include <QFile>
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
