#pragma once
// Ctrl+Tab / Ctrl+PgDn (next tab) and Ctrl+Shift+Tab / Ctrl+PgUp (previous tab) change the tab
// of the tab control the focus sits in, whichever control of the tab has the focus: a combo
// box or a grid would otherwise take the key for itself (PgDn picks the next item) and a
// window of the work area would cycle through the windows. Keys pressed outside any tab
// control are left alone. Installed once for the whole program.
namespace plataforma::ui {

void instalaAtalhosDeAbas();

}  // namespace plataforma::ui
