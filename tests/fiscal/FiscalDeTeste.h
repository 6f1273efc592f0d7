#pragma once
// A body with an open bimester for the fiscal statement windows, typing into their boxes as a
// user does and reading back what they stored.
#include "platform/base/Moeda.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

class FiscalDeTeste : public OrgaoDeTeste {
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

    static void mostra(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Enters the box as Tab would (its text selected), types the text and leaves the box for
    // the window's "&Fechar" button, as a user moving on would.
    static void digita(QLineEdit* caixa, const QString& texto, QWidget* depois)
    {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    // A text that only pasting can bring into a filtered box.
    static void cola(QLineEdit* caixa, const QString& texto, QWidget* depois)
    {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->setText(texto);
        depois->setFocus(Qt::TabFocusReason);
    }

    QStringList gravadas(const QString& tabela, const QString& colunas, const QString& bim)
    {
        return linhas(QStringLiteral("SELECT Campo, %1 FROM %2 WHERE BimReferencia = ? ORDER BY Campo").arg(colunas, tabela),
                      {bim});
    }
    static Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }
};
