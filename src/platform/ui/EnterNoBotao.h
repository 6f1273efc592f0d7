#pragma once
// Enter (either key) on a push button that has the focus presses it, as Space does, as on the
// desktop the users know. The program's buttons are not default buttons (Enter typed in a box
// of a dialog presses none of them), and a button that is not a default one takes no Enter of
// its own in the toolkit. Installed once for the whole program.
namespace plataforma::ui {

void instalaEnterNoBotao();

}  // namespace plataforma::ui
