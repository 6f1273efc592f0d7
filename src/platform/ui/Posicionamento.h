#pragma once
// Where windows open: every window inside the visible part of its screen (or of the work area
// that holds it), never larger than that, and a window that asks to be centred centred on the
// window it belongs to.
#include <QMargins>
#include <QRect>

class QObject;
class QWidget;

namespace plataforma::ui {

// `r` no larger than `area` and moved (as little as possible) to lie inside it.
QRect retanguloDentro(QRect r, const QRect& area);

// The part of the widget's screen that windows may use (without task bars).
QRect areaUtilDaTela(const QWidget* janela);

// The frame the window system puts around a top-level window: the real one once known, else
// a typical title bar and border, so that a window placed before it is shown still fits.
QMargins molduraDaJanela(const QWidget* janela);

// Resizes and moves a top-level window so that it lies, frame included, inside its screen's
// usable area. A window already inside is left alone.
void ajustaNaTela(QWidget* janela);

// Centres a top-level window, frame included, on `referencia` (screen coordinates), within
// the screen's usable area and no larger than it.
void centralizaEm(QWidget* janela, const QRect& referencia);

// Every top-level window the program shows from now on is fitted to its screen as it opens
// (ajustaNaTela), until the object returned is deleted. Installing it twice does nothing more.
QObject* instalaAjusteDeJanelas();

}  // namespace plataforma::ui
