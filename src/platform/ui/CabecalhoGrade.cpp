/*
 * Reports a fixed thickness straight from the size limits, equal minimum and maximum being the
 * sign of one; any other header falls back to Qt's measuring.
 */
#include "platform/ui/CabecalhoGrade.h"

namespace plataforma::ui {

CabecalhoGrade::CabecalhoGrade(Qt::Orientation orientacao, QWidget* pai) : QHeaderView(orientacao, pai) {}

QSize CabecalhoGrade::sizeHint() const
{
    if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
        return {maximumWidth(), defaultSectionSize()};
    if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
        return {defaultSectionSize(), maximumHeight()};
    return QHeaderView::sizeHint();
}

}  // namespace plataforma::ui
