// Alt letters: within each window, as each of its tabs is shown, and within each menu, no two
// controls or items answer the same letter, so Alt+letter always reaches the one the user reads.
#include "app/janelas/TodasAsJanelas.h"
#include "core/Janelas.h"
#include "core/SessaoDeTeste.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {
// The letter of a caption's "&", lower case; empty when it has none.
QString letra(const QString& texto)
{
    const QKeySequence k = QKeySequence::mnemonic(texto);
    return k.isEmpty() ? QString() : k.toString().section(u'+', -1).toLower();
}

// The letters the window answers as it is shown now, each with the captions that claim it.
QMap<QString, QStringList> letrasVisiveis(QWidget* janela)
{
    QMap<QString, QStringList> r;
    const auto anota = [&](const QString& texto) {
        const QString l = letra(texto);
        if (!l.isEmpty()) r[l] << texto;
    };
    for (auto* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(janela)) anota(b->text());
    for (auto* l : janela->findChildren<QLabel*>())
        if (l->buddy() && l->isVisibleTo(janela)) anota(l->text());
    for (auto* g : janela->findChildren<QGroupBox*>())
        if (g->isVisibleTo(janela)) anota(g->title());
    for (auto* t : janela->findChildren<QTabBar*>())
        if (t->isVisibleTo(janela))
            for (int i = 0; i < t->count(); ++i) anota(t->tabText(i));
    return r;
}

QStringList repetidas(const QMap<QString, QStringList>& letras)
{
    QStringList r;
    for (auto it = letras.begin(); it != letras.end(); ++it)
        if (it.value().size() > 1) r << QStringLiteral("Alt+%1: %2").arg(it.key(), it.value().join(QStringLiteral(" / ")));
    return r;
}

// Every page of every tab control in turn, the others as they are.
QStringList repetidasNaJanela(QWidget* janela)
{
    QStringList r = repetidas(letrasVisiveis(janela));
    for (auto* abas : janela->findChildren<QTabWidget*>()) {
        const int antes = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabEnabled(i) || !abas->isTabVisible(i)) continue;
            abas->setCurrentIndex(i);
            for (const QString& d : repetidas(letrasVisiveis(janela)))
                if (!r.contains(d)) r << d;
        }
        abas->setCurrentIndex(antes);
    }
    return r;
}

class Atalhos : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        RegistraTodasAsJanelas();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        estado().BimReferencia = QStringLiteral("201203");
        estado().BimestreAtual = QStringLiteral("03");
    }
};
}  // namespace

TEST_F(Atalhos, CadaJanelaTemUmaLetraPorControle)
{
    const QStringList nomes = JanelasRegistradas();
    ASSERT_GE(nomes.size(), 40);
    for (const QString& nome : nomes) {
        SCOPED_TRACE(qPrintable(nome));
        if (nome == u"frmImportaConfiguracao") dialogos.cancela();
        std::unique_ptr<QWidget> w(CriaJanela(nome, nullptr));
        ASSERT_TRUE(w);
        w->show();
        EXPECT_EQ(repetidasNaJanela(w.get()), QStringList()) << qPrintable(nome);
        w->hide();
        dialogos.limpa();
    }
}

TEST_F(Atalhos, CadaMenuTemUmaLetraPorItem)
{
    entra();
    const std::function<void(QMenu*)> confere = [&](QMenu* menu) {
        QMap<QString, QStringList> letras;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            const QString l = letra(a->text());
            if (!l.isEmpty()) letras[l] << a->text();
            if (a->menu()) confere(a->menu());
        }
        EXPECT_EQ(repetidas(letras), QStringList()) << qPrintable(menu->title());
    };
    QMap<QString, QStringList> barra;
    for (QAction* a : janela->menuBar()->actions()) {
        const QString l = letra(a->text());
        if (!l.isEmpty()) barra[l] << a->text();
        if (a->menu()) confere(a->menu());
    }
    EXPECT_EQ(repetidas(barra), QStringList());
}
