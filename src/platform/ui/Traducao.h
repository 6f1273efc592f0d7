#pragma once
// Qt's own dialogs (file chooser, print dialog, standard buttons) speak Portuguese: Qt's pt-BR
// catalogue, from the Debian package qt6-translations-l10n.
namespace plataforma::ui {
// Installs Qt's pt-BR translation in the application. False when the catalogue is not on the
// machine: the program still runs, those dialogs then show Qt's English texts.
bool carregaTraducaoQt();
}  // namespace plataforma::ui
