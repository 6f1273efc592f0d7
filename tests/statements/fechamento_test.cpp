// Closing a statement whose values reach the database only through "&Gravar": with a value
// changed and not saved, "&Fechar" asks first; "Cancelar" keeps the window and what it holds,
// "Não" drops the change, "Sim" saves it. A window with nothing changed closes without a word.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/CaixaPorDestinacao.h"
#include "annexes/statements/frmAnexo04.h"
#include "annexes/statements/frmAnexo05.h"
#include "annexes/statements/frmAnexo06.h"
#include "annexes/statements/frmAnexo08.h"
#include "annexes/statements/frmAnexo10.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {
struct Janela {
    const char* nome;
    std::function<std::unique_ptr<JanelaEntrada>()> cria;
    const char* tabela;
    const char* sucesso;  // the save's own box
};

template <class T>
std::unique_ptr<JanelaEntrada> cria()
{
    return std::make_unique<T>();
}

class Fechamento : public DemonstrativoDeTeste {
protected:
    // Types into the first box a user can type in (its tab brought forward) and leaves it.
    static void mudaUmValor(JanelaEntrada& j)
    {
        QLineEdit* alvo = nullptr;
        for (QLineEdit* c : j.findChildren<QLineEdit*>())
            if (c->isEnabled() && !c->isReadOnly()) {
                alvo = c;
                break;
            }
        ASSERT_NE(alvo, nullptr);
        for (QWidget* w = alvo; w && w != &j; w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                abas && abas->indexOf(w) >= 0)
                abas->setCurrentWidget(w);
        alvo->selectAll();
        digita(alvo, QStringLiteral("123"));
        j.cmdFechar->setFocus(Qt::TabFocusReason);
    }
    // What the table holds for the bimester (opening some windows writes their lines already).
    static QStringList doBimestre(const char* tabela)
    {
        return linhas(QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = '201204' ORDER BY 1, 2, 3")
                          .arg(QLatin1String(tabela)));
    }
};

TEST_F(Fechamento, ValoresNaoGravadosPerguntamAntesDeFechar)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    const QString pergunta = QStringLiteral("Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?");
    const Janela janelas[] = {
        {"Anexo 04", cria<frmAnexo04>, "tabAnexo04Movimento", "Valores gravados com sucesso!"},
        {"Anexo 05", cria<frmAnexo05>, "tabAnexo05Movimento", "Valores gravados com sucesso!"},
        {"Anexo 06", cria<frmAnexo06>, "tabAnexo06Movimento", "Valores gravados com sucesso!"},
        {"Anexo 08", cria<frmAnexo08>, "tabAnexo08Movimento", "Valores Gravados com Sucesso!"},
        {"Anexo 10", cria<frmAnexo10>, "tabAnexo10Movimento", "Valores gravados com sucesso!"},
        {"Anexo 19", cria<frmAnexo19>, "tabAnexo19Movimento", "Valores gravados com sucesso!"},
        {"Anexo 20", cria<frmAnexo20>, "tabAnexo20Movimento", "Valores gravados com sucesso!"},
    };
    for (const Janela& c : janelas) {
        SCOPED_TRACE(c.nome);
        dialogos.limpa();
        // Untouched: no question.
        {
            auto j = c.cria();
            mostra(*j);
            clica(j->cmdFechar);
            EXPECT_FALSE(j->isVisible());
            EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        }
        auto j = c.cria();
        mostra(*j);
        const QStringList antes = doBimestre(c.tabela);
        mudaUmValor(*j);
        // "Cancelar": the window stays with the value typed.
        dialogos.cancela();
        clica(j->cmdFechar);
        ASSERT_EQ(dialogos.caixas().size(), 1);
        const auto& caixa = dialogos.caixas()[0];
        EXPECT_EQ(caixa.texto, pergunta);
        EXPECT_EQ(caixa.titulo, j->windowTitle());
        EXPECT_EQ(caixa.botoes, (QStringList{"Sim", "Não", "Cancelar"}));
        EXPECT_EQ(caixa.botaoPadrao, QStringLiteral("Sim"));
        EXPECT_TRUE(j->isVisible());
        // "Não": closed, nothing stored.
        dialogos.nao();
        clica(j->cmdFechar);
        EXPECT_FALSE(j->isVisible());
        EXPECT_EQ(doBimestre(c.tabela), antes);
        // "Sim": stored, then closed.
        dialogos.limpa();
        auto k = c.cria();
        mostra(*k);
        mudaUmValor(*k);
        dialogos.sim();
        clica(k->cmdFechar);
        EXPECT_EQ(dialogos.textos(), (QStringList{pergunta, QString::fromUtf8(c.sucesso)}));
        EXPECT_FALSE(k->isVisible());
        EXPECT_NE(doBimestre(c.tabela), antes);
        // Saved and unchanged since: no question.
        dialogos.limpa();
        auto l = c.cria();
        mostra(*l);
        mudaUmValor(*l);
        clica(l->cmdgravar);
        clica(l->cmdFechar);
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.sucesso)});
        EXPECT_FALSE(l->isVisible());
    }
}
}  // namespace
