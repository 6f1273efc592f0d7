#include "JanelasAbertas.h"

#include "core/frmMenu.h"

#include <QMdiArea>

void FechaJanelasAbertas()
{
    if (auto* menu = frmMenu::atual())
        if (auto* area = menu->areaTrabalho()) area->closeAllSubWindows();
}
