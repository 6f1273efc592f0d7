/*
 * Watches key presses through a filter on the application and turns a plain Enter on a focused,
 * enabled and visible button into a click.
 */
#include "platform/ui/EnterNoBotao.h"

#include "platform/ui/FiltroDaAplicacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace plataforma::ui {
namespace {

class EnterNoBotao : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // Enter on the numeric pad carries the keypad modifier, so that one is allowed; Ctrl,
        // Shift or Alt leave the key to others.
        if (k->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
        auto* botao = qobject_cast<QPushButton*>(alvo);
        if (!botao || !botao->hasFocus() || !botao->isEnabled() || !botao->isVisible()) return false;
        // A held key clicks once; its repeats are swallowed so that they neither click again nor
        // travel on.
        if (!k->isAutoRepeat()) botao->click();
        return true;
    }
};

}  // namespace

void instalaEnterNoBotao()
{
    instalaFiltroDaAplicacao<EnterNoBotao>();
}

}  // namespace plataforma::ui
