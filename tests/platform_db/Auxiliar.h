#pragma once
// Small helpers shared by the database-layer tests.
#include "platform/db/Banco.h"
#include "platform/db/ErroBanco.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace teste_db {

inline void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(conteudo);
}

inline QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `acao` and gives the ErroBanco it throws; fails the test when it throws nothing.
inline plataforma::db::ErroBanco capturaErro(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const plataforma::db::ErroBanco& e) {
        return e;
    }
    ADD_FAILURE() << "nenhum ErroBanco foi lançado";
    return plataforma::db::ErroBanco(0, QString());
}

inline qint64 conta(plataforma::db::Banco& b, const QString& sql, const QList<plataforma::db::Valor>& v = {})
{
    auto rs = b.consulta(sql, v);
    return rs.campo(0).paraInteiro();
}

// A temporary folder with a fresh database file "teste.db" in it.
class ComBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        banco = plataforma::db::Banco::cria(caminho("teste.db"));
    }
    QString caminho(const QString& nome) const { return dir.filePath(nome); }

    QTemporaryDir dir;
    plataforma::db::Banco banco;
};

}  // namespace teste_db
