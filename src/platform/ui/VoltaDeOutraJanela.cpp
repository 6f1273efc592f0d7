/*
 * Notes, when a window loses the activation, whether a window outside its own children took it,
 * and uses that note up when the activation returns.
 */
#include "platform/ui/VoltaDeOutraJanela.h"

#include <QApplication>
#include <QWidget>

namespace plataforma::ui {

bool VoltouDeOutraJanela(const QWidget* janela, bool& saiuParaOutra)
{
    if (!janela->isActiveWindow()) {
        const QWidget* ativa = QApplication::activeWindow();
        while (ativa && ativa != janela) ativa = ativa->parentWidget();
        saiuParaOutra = QApplication::activeWindow() && !ativa;
        return false;
    }
    if (!saiuParaOutra) return false;
    saiuParaOutra = false;
    return true;
}

}  // namespace plataforma::ui
