/*
 * Shows the grid's leading columns as a passive pane: presses, double clicks, wheel turns and
 * scroll requests are handed to the grid, and an editor opens only through abrir.
 */
#include "platform/ui/VistaFixaGrade.h"

#include "platform/ui/CabecalhoGrade.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace plataforma::ui {

VistaFixaGrade::VistaFixaGrade(GradeNaoVinculada* grade) : QTableView(grade), grade_(grade)
{
    setObjectName(QStringLiteral("vistaFixa"));
    setHorizontalHeader(new CabecalhoGrade(Qt::Horizontal, this));
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // Both views must scroll in the same unit for their vertical positions to match.
    setVerticalScrollMode(grade->verticalScrollMode());
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets the grid see the events of this header too.
    horizontalHeader()->viewport()->installEventFilter(grade);
}

bool VistaFixaGrade::abrir(const QModelIndex& indice)
{
    abrindo_ = true;
    // AllEditTriggers forces the editor open in spite of NoEditTriggers, though the model's
    // editable flag still counts. The qualified call skips the override below.
    const bool ok = QAbstractItemView::edit(indice, AllEditTriggers, nullptr);
    abrindo_ = false;
    return ok;
}

bool VistaFixaGrade::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento)
{
    // Refuses whatever Qt tries to open by itself outside abrir.
    return abrindo_ && QAbstractItemView::edit(indice, gatilho, evento);
}

void VistaFixaGrade::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    // Only the grid scrolls; this view follows its vertical position.
    if (indice.isValid()) grade_->scrollTo(grade_->model()->index(indice.row(), indice.column()), dica);
}

void VistaFixaGrade::mousePressEvent(QMouseEvent* e) { grade_->tratarPressao(this, e); }

void VistaFixaGrade::mouseDoubleClickEvent(QMouseEvent* e) { grade_->tratarDuploClique(this, e); }

void VistaFixaGrade::wheelEvent(QWheelEvent* e) { QApplication::sendEvent(grade_->viewport(), e); }

void VistaFixaGrade::paintEvent(QPaintEvent* e)
{
    // Must come before the painting, as the model draws rows that are not cached as empty.
    grade_->garantirLinhasVisiveis();
    QTableView::paintEvent(e);
}

}  // namespace plataforma::ui
