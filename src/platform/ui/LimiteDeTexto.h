#pragma once
// Length limits that count characters as the user sees them: a letter with its accents or an
// emoji is one character, whatever the number of UTF-16 units it takes. Qt's own limit of a
// line edit counts units and may cut a character in two, which then reaches the database as
// "?".
#include <QString>

class QLineEdit;

namespace plataforma::ui {

// The number of characters the user sees in `texto`.
int contaCaracteres(const QString& texto);
// The first `quantos` characters of `texto`, never a character cut in two.
QString cortaEmCaracteres(const QString& texto, int quantos);

// Limits the box to `caracteres` characters as the user sees them. A key typed or a text pasted
// that would pass the limit is refused whole (a beep, the text unchanged): nothing is ever cut
// to fit. With `maiusculas` the box holds its text in upper case (what is typed
// or pasted is turned to upper case first) and the limit counts the upper-case text, so "ß"
// counts as the two characters "SS" it becomes.
void limitaTexto(QLineEdit* caixa, int caracteres, bool maiusculas = false);

}  // namespace plataforma::ui
