/*
 * Watches a text box with an event filter and runs a callback when the focus leaves it.
 */
#include "AoSair.h"

#include <QEvent>
#include <QFocusEvent>

namespace plataforma::ui {

namespace {
class SaidaDaCaixa : public QObject {
public:
    // As a child of the box, the filter is deleted with it, so AoSair need not keep the pointer.
    SaidaDaCaixa(QLineEdit* caixa, std::function<void()> acao) : QObject(caixa), acao_(std::move(acao))
    {
        caixa->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto razao = static_cast<QFocusEvent*>(e)->reason();
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) acao_();
        }
        // The event is passed on, so the box still handles its own focus loss.
        return false;
    }

private:
    std::function<void()> acao_;
};
}  // namespace

void AoSair(QLineEdit* caixa, std::function<void()> acao) { new SaidaDaCaixa(caixa, std::move(acao)); }

}  // namespace plataforma::ui
