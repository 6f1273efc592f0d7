/*
 * Asks the main window to close its entry windows; with no main window it succeeds.
 */
#include "JanelasAbertas.h"

#include "core/frmMenu.h"

bool FechaJanelasAbertas()
{
    auto* menu = frmMenu::atual();
    return !menu || menu->FechaJanelasDaAreaDeTrabalho();
}
