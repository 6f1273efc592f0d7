/*
 * Measures the caption's text in two bold fonts and returns the larger advance; an empty caption
 * gives 0.
 */
#include "LarguraTitulo.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

namespace plataforma {

int LarguraDoTitulo(const QWidget& janela, const QString& titulo)
{
    // A copy, so the window keeps its own font.
    QFont propria = janela.font();
    propria.setBold(true);
    QFont daBarra = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    daBarra.setBold(true);
    return qMax(QFontMetrics(propria).horizontalAdvance(titulo), QFontMetrics(daBarra).horizontalAdvance(titulo));
}

}  // namespace plataforma
