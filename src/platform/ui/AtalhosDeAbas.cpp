#include "platform/ui/AtalhosDeAbas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QWidget>

namespace plataforma::ui {
namespace {

class AtalhosDeAbas : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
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
        // The nearest tab control around the control, within its own window.
        QTabWidget* abas = nullptr;
        for (QWidget* p = w; p && !abas; p = p->isWindow() ? nullptr : p->parentWidget()) abas = qobject_cast<QTabWidget*>(p);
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
                break;
            }
        }
        return true;
    }
};

}  // namespace

void instalaAtalhosDeAbas()
{
    static bool instalado = false;
    if (instalado || !qApp) return;
    instalado = true;
    qApp->installEventFilter(new AtalhosDeAbas(qApp));
}

}  // namespace plataforma::ui
