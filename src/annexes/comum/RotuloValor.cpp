/*
 * Passes text on to the label and signals only real changes; text given at construction raises no
 * signal.
 */
#include "RotuloValor.h"

namespace comum {

RotuloValor::RotuloValor(QWidget* pai) : QLabel(pai) {}

RotuloValor::RotuloValor(const QString& texto, QWidget* pai) : QLabel(texto, pai) {}

void RotuloValor::setText(const QString& texto)
{
    if (texto == text()) return;
    QLabel::setText(texto);
    emit textoAlterado(texto);
}

}  // namespace comum
