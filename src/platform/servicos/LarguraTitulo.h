#pragma once
// How wide the window manager draws a top-level window's caption: in the desktop's title font
// or in the window's own font, bold, whichever is wider. A window narrower than that (and the
// frame's icon and buttons) has its caption cut in the middle ("Anexo 22 - Relatório Re…").
#include <QString>

class QWidget;

namespace plataforma {

// The caption's own width in pixels, without the frame's icon and buttons.
int LarguraDoTitulo(const QWidget& janela, const QString& titulo);

}  // namespace plataforma
