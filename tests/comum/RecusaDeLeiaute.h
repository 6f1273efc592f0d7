#pragma once
// A layout that does not read: reading it throws, and the message names the fault.
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "platform/base/LeitorJson.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

inline void ConfereRecusaDoLeiaute(const QByteArray& json, const char* mensagem, const QString& variante = {})
{
    try {
        comum::LeiauteDemonstrativo::deJson(json, QStringLiteral("teste"), variante);
        ADD_FAILURE() << "aceito";
    } catch (const plataforma::ErroDefinicao& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(mensagem))) << e.what();
    }
}
