#pragma once
// A body with an open bimester for the fiscal statement windows, typing into their boxes as a
// user does and reading back what they stored.
#include "platform/base/Moeda.h"
#include "support/JanelaDeTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

class FiscalDeTeste : public JanelaDeTeste {
protected:
    // Body `codigo` open on `bimestre`; Anexo 03 is not due unless a case says so.
    void abre(const QString& codigo, const QString& bimestre)
    {
        abreBimestre(codigo, bimestre, QStringLiteral("FIS%1%2").arg(codigo, bimestre));
        estado().NomeOrgao = codigo;
    }
    plataforma::db::Banco& banco() { return estado().BancoOrgao; }

    // The Anexo 03 net current revenue of the bimester digits `bb`, under the month text `anoMes`.
    void rcl(const char* anoMes, const char* valor)
    {
        banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', ?, ?)"),
                        {QString::fromLatin1(anoMes), reais(valor)});
    }

    // The statement tests' name for typing into a box and moving on.
    static void digita(QLineEdit* caixa, const QString& texto, QWidget* depois) { digitaESai(caixa, texto, depois); }

    QStringList gravadas(const QString& tabela, const QString& colunas, const QString& bim)
    {
        return linhas(QStringLiteral("SELECT Campo, %1 FROM %2 WHERE BimReferencia = ? ORDER BY Campo").arg(colunas, tabela),
                      {bim});
    }
};
