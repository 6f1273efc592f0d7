#pragma once

#include <QApplication>

namespace plataforma::ui {

// An application-wide event filter is installed once per run, by whichever window asks first;
// asking again (every window does) changes nothing.
template <typename Filtro>
void instalaFiltroDaAplicacao()
{
    static bool instalado = false;
    if (instalado || !qApp) return;
    instalado = true;
    qApp->installEventFilter(new Filtro(qApp));
}

}  // namespace plataforma::ui
