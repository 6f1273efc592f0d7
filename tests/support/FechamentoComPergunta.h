#pragma once
// Closing a window whose values reach the database only through its "&Gravar", as a user does:
// untouched, or only looked at tab by tab, it closes without a word; with a value changed and
// not saved "&Fechar" asks first: "Cancelar" keeps the window and what it holds, "Não" closes
// it and stores nothing, "Sim" stores the value (the save's own box follows) and closes it; a
// value saved by "&Gravar" and unchanged since closes without a word.
//
//     const teste::CasoDeFechamento casos[] = {
//         {"Anexo 32", [] { return std::make_unique<frmAnexo32>(); },
//          [](JanelaEntrada& j) { digitaESai(static_cast<frmAnexo32&>(j).txt2005(1), "5", j.cmdFechar); },
//          [] { return linhas("SELECT * FROM tabAnexo32Movimento"); }, "Valores Incluidos Com Sucesso"},
//     };
//     for (const auto& c : casos) teste::ConfereFechamento(dialogos, c);
#include "core/JanelaEntrada.h"
#include "support/DialogosRoteirizado.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace teste {

inline QString PerguntaAoFechar()
{
    return QStringLiteral("Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?");
}

struct CasoDeFechamento {
    const char* nome;
    std::function<std::unique_ptr<JanelaEntrada>()> cria;
    std::function<void(JanelaEntrada&)> muda;   // changes one value, as a user types it
    std::function<QStringList()> gravado;       // what the database holds of the window's values
    QString sucesso;                            // the save's own box; empty: it shows none
};

inline void ConfereFechamento(DialogosRoteirizado& dialogos, const CasoDeFechamento& c)
{
    SCOPED_TRACE(c.nome);
    const auto mostra = [](QWidget& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    };
    const QStringList sim = c.sucesso.isEmpty() ? QStringList{PerguntaAoFechar()}
                                                : QStringList{PerguntaAoFechar(), c.sucesso};
    dialogos.limpa();
    // Untouched, each tab looked at: no question.
    {
        auto j = c.cria();
        mostra(*j);
        for (auto* abas : j->findChildren<QTabWidget*>())
            for (int i = abas->count() - 1; i >= 0; --i) abas->setCurrentIndex(i);
        clica(j->cmdFechar);
        EXPECT_FALSE(j->isVisible());
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    }
    const QStringList antes = c.gravado();
    {
        auto j = c.cria();
        mostra(*j);
        c.muda(*j);
        // "Cancelar": the window stays, with the value typed.
        dialogos.limpa();
        dialogos.cancela();
        clica(j->cmdFechar);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
        const auto& caixa = dialogos.caixas().at(0);
        EXPECT_EQ(caixa.texto, PerguntaAoFechar());
        EXPECT_EQ(caixa.titulo, j->windowTitle());
        EXPECT_EQ(caixa.botoes, (QStringList{"Sim", "Não", "Cancelar"}));
        EXPECT_EQ(caixa.botaoPadrao, QStringLiteral("Sim"));
        EXPECT_TRUE(j->isVisible());
        // "Não": closed, nothing stored.
        dialogos.nao();
        clica(j->cmdFechar);
        EXPECT_FALSE(j->isVisible());
        EXPECT_EQ(c.gravado(), antes);
    }
    {
        // "Sim": stored, then closed.
        dialogos.limpa();
        auto j = c.cria();
        mostra(*j);
        c.muda(*j);
        dialogos.sim();
        clica(j->cmdFechar);
        EXPECT_EQ(dialogos.textos(), sim);
        EXPECT_FALSE(j->isVisible());
        EXPECT_NE(c.gravado(), antes);
    }
    {
        // Saved by "&Gravar" and unchanged since: no question.
        auto j = c.cria();
        mostra(*j);
        c.muda(*j);
        clica(j->cmdgravar);
        dialogos.limpa();
        clica(j->cmdFechar);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        EXPECT_FALSE(j->isVisible());
    }
}

}  // namespace teste
