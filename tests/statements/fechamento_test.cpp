// Closing a statement whose values reach the database only through "&Gravar": with a value
// changed and not saved, "&Fechar" asks first; "Cancelar" keeps the window and what it holds,
// "Não" drops the change, "Sim" saves it. A window with nothing changed closes without a word
// (the shared walk of support/FechamentoComPergunta.h).
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/CaixaPorDestinacao.h"
#include "annexes/statements/frmAnexo04.h"
#include "annexes/statements/frmAnexo05.h"
#include "annexes/statements/frmAnexo06.h"
#include "annexes/statements/frmAnexo08.h"
#include "annexes/statements/frmAnexo10.h"
#include "support/FechamentoComPergunta.h"

#include <QLineEdit>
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
        const QString tabela = QString::fromLatin1(c.tabela);
        teste::ConfereFechamento(dialogos, {c.nome, c.cria, [](JanelaEntrada& j) { mudaUmValor(j); },
                                            [tabela] { return doBimestre(tabela.toLatin1().constData()); },
                                            QString::fromUtf8(c.sucesso)});
    }
}
}  // namespace
