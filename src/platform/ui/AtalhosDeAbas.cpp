#include "platform/ui/AtalhosDeAbas.h"

#include "platform/ui/FiltroDaAplicacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace plataforma::ui {
namespace {

// The window the control belongs to: its top-level window, or its frame in the work area.
QWidget* janelaDe(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p)) return p;
    return w;
}

// The tab control of the window itself (not one nested in a tab page, nor one of another frame
// of the work area): what the keys change when the focus is outside every tab, on a button of
// the window.
QTabWidget* abasDaJanela(QWidget* janela)
{
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisible() || abas->count() < 2) continue;
        bool externa = true;
        for (QWidget* p = abas->parentWidget(); p && p != janela; p = p->parentWidget())
            if (qobject_cast<QTabWidget*>(p) || qobject_cast<QMdiSubWindow*>(p) || p->isWindow()) externa = false;
        if (externa) return abas;
    }
    return nullptr;
}

class AtalhosDeAbas : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish) {
            if (auto* abas = qobject_cast<QTabWidget*>(alvo)) ligaCliques(abas);
            return false;
        }
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (!(k->modifiers() & Qt::ControlModifier)) return false;
        int passo = 0;
        switch (k->key()) {
        case Qt::Key_Tab: passo = (k->modifiers() & Qt::ShiftModifier) ? -1 : 1; break;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp: passo = -1; break;
        case Qt::Key_PageDown: passo = 1; break;
        default: return false;
        }
        auto* w = qobject_cast<QWidget*>(alvo);
        if (!w) return false;
        // The nearest tab control around the control, within its own window; from a control
        // outside every tab (a button of the window), the window's own tab control.
        QTabWidget* abas = nullptr;
        for (QWidget* p = w; p && !abas; p = p->isWindow() ? nullptr : p->parentWidget()) abas = qobject_cast<QTabWidget*>(p);
        if (!abas) abas = abasDaJanela(janelaDe(w));
        if (!abas || abas->count() < 2) return false;
        // Claimed before any shortcut takes it; the tab changes on the key press.
        if (evento->type() == QEvent::ShortcutOverride) {
            evento->accept();
            return false;
        }
        const int n = abas->count();
        for (int i = abas->currentIndex(), vez = 1; vez < n; ++vez) {
            i = (i + passo + n) % n;
            if (abas->isTabEnabled(i) && abas->isTabVisible(i)) {
                abas->setCurrentIndex(i);
                focaPrimeiroControle(abas);
                break;
            }
        }
        return true;
    }

private:
    // A tab chosen with the mouse takes the focus to its first control as the keys do.
    void ligaCliques(QTabWidget* abas)
    {
        if (abas->property("tuvoAbasLigadas").toBool()) return;
        abas->setProperty("tuvoAbasLigadas", true);
        connect(abas->tabBar(), &QTabBar::tabBarClicked, abas, [abas](int indice) {
            if (indice < 0 || !abas->isTabEnabled(indice)) return;
            QTimer::singleShot(0, abas, [abas, indice] {
                if (abas->currentIndex() == indice) focaPrimeiroControle(abas);
            });
        });
    }
};

}  // namespace

void focaPrimeiroControle(QTabWidget* abas)
{
    QWidget* pagina = abas ? abas->currentWidget() : nullptr;
    if (!pagina || !pagina->isVisible()) return;
    // Already inside the tab (the window's own handling of the change put it there): left be.
    if (QWidget* atual = QApplication::focusWidget(); atual && pagina->isAncestorOf(atual)) return;
    for (QWidget* i = pagina->nextInFocusChain(); i && i != pagina; i = i->nextInFocusChain()) {
        if (!pagina->isAncestorOf(i)) continue;
        if ((i->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || i->focusProxy() || !i->isVisible() || !i->isEnabled())
            continue;
        i->setFocus(Qt::TabFocusReason);
        return;
    }
}

void instalaAtalhosDeAbas()
{
    instalaFiltroDaAplicacao<AtalhosDeAbas>();
}

}  // namespace plataforma::ui
