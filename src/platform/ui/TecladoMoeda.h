#pragma once
// The numeric pad's decimal key in money: whatever the keyboard layout makes of it ("." on most
// layouts other than the Brazilian one), in a money box or a money cell of a grid it types the
// decimal comma, so "15" keypad-decimal "25" is 15,25 and never 1.525,00 or a refusal.
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace plataforma::ui {

// Marks a text box as holding an amount (its decimal key types ",").
void marcaCaixaDeMoeda(QWidget* caixa);
// True for a marked box, and for a grid (its cell editor included) whose current cell is a
// text cell of a number column ("standard" or "fixed").
bool ehCampoDeMoeda(const QObject* alvo);
// The key is the numeric pad's decimal key.
bool ehDecimalDoTeclado(const QKeyEvent* tecla);
// When `evento` is a key press of the pad's decimal key on a money field that would type
// something else than ",", sends the comma key to `alvo` in its place and returns true (the
// original key is to be dropped). A key filter that sees keys before the field calls it first.
bool trocaDecimalDoTeclado(QObject* alvo, QEvent* evento);
// Does trocaDecimalDoTeclado for every key of the program. Installing it twice does nothing more.
void instalaTecladoDeMoeda();

}  // namespace plataforma::ui
