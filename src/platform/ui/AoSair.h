#pragma once
// The leaving handling of a text box: what the box does when the user leaves it for another
// control of its window. Another window coming to the front (a message box, a menu) is not
// leaving the box.
#include <QLineEdit>
#include <functional>

namespace plataforma::ui {

// Runs `acao` each time `caixa` loses the focus to another control, for as long as the box lives.
void AoSair(QLineEdit* caixa, std::function<void()> acao);

}  // namespace plataforma::ui
