#pragma once
// Ctrl+Tab / Ctrl+PgDn (next tab) and Ctrl+Shift+Tab / Ctrl+PgUp (previous tab) change the tab
// of the tab control the focus sits in, whichever control of the tab has the focus: a combo
// box or a grid would otherwise take the key for itself (PgDn picks the next item) and a
// window of the work area would cycle through the windows. From a control outside every tab
// (a button of the window) they change the window's own tab control. The tab chosen, by these
// keys or by a click, gets the focus on its first control. Installed once for the whole program.
class QTabWidget;

namespace plataforma::ui {

void instalaAtalhosDeAbas();
// Puts the focus on the first control of the current tab that takes it from the keyboard,
// unless the focus already is inside that tab.
void focaPrimeiroControle(QTabWidget* abas);

}  // namespace plataforma::ui
