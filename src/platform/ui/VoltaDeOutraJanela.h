#pragma once

class QWidget;

namespace plataforma::ui {

// For a window that starts afresh each time the user comes back to it from another of the
// program's windows. Called on each ActivationChange of `janela`, with a flag the window keeps:
// true when the window has just become active again coming back from another window. A box or
// dialog the window opened itself takes the activation only for a while: coming back from it
// is no new activation, so the user stays on the tab and field it was about.
bool VoltouDeOutraJanela(const QWidget* janela, bool& saiuParaOutra);

}  // namespace plataforma::ui
