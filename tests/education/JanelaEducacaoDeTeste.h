#pragma once
// The Anexo 11 windows driven as a user does: typing in their grids and boxes, leaving them,
// pressing "&Gravar" and closing.
#include "EducacaoDeTeste.h"
#include "annexes/education/frmAnexo11.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <memory>

class JanelaEducacaoDeTeste : public EducacaoDeTeste {
protected:
    template <class T>
    std::unique_ptr<T> janela()
    {
        auto j = std::make_unique<T>();
        j->show();
        j->activateWindow();
        QApplication::setActiveWindow(j.get());
        return j;
    }
    // The grid's tab in front, a click on the cell, the text typed and Enter.
    static void digitaNaGrade(JanelaEducacao& j, plataforma::ui::GradeNaoVinculada* g, int linha, int coluna,
                              const QString& texto)
    {
        j.SSTab1->setCurrentWidget(g->parentWidget());
        teste::DirigeGrade d(g);
        d.clicar(linha, coluna);
        d.digitar(texto);
        d.enter();
    }
    // The box's text replaced by what is typed, then Tab to the next control.
    static void digitaNaCaixa(JanelaEducacao& j, QLineEdit* caixa, const QString& texto)
    {
        for (QWidget* w = caixa; w; w = w->parentWidget())
            if (j.SSTab1->indexOf(w) >= 0) j.SSTab1->setCurrentWidget(w);
        caixa->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        caixa->selectAll();
        for (const QChar c : texto) QTest::keyClick(caixa, c.toLatin1());
        QTest::keyClick(caixa, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Whether typing into the cell opens its editor (Esc leaves it as it was).
    static bool aceitaDigitacao(JanelaEducacao& j, plataforma::ui::GradeNaoVinculada* g, int linha, int coluna)
    {
        j.SSTab1->setCurrentWidget(g->parentWidget());
        teste::DirigeGrade d(g);
        d.clicar(linha, coluna);
        d.digitar(QStringLiteral("1"));
        const bool aberto = g->editorAtual() != nullptr;
        d.esc();
        d.esc();
        return aberto;
    }
    static QString celula(plataforma::ui::GradeNaoVinculada* g, int linha, int coluna)
    {
        return teste::DirigeGrade(g).textoExibido(linha, coluna);
    }
    // Stored rows of a bimester: "campo|Inicial|Atualizada|NoBimestre|ateoBimestre|RPNP|Percentual".
    static QStringList gravadas(const char* bim)
    {
        return linhas(QStringLiteral("SELECT Campo, Inicial, Atualizada, NoBimestre, ateoBimestre, RPNP, Percentual "
                                       "FROM tabAnexo11Movimento WHERE BimReferencia = ? ORDER BY Campo"),
                        {QString::fromLatin1(bim)});
    }
};
