#include "ProgressoQt.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

namespace plataforma {

ProgressoQt::ProgressoQt(const QString& titulo) : janela_(new QProgressDialog(QApplication::activeWindow()))
{
    janela_->setWindowTitle(titulo);
    janela_->setCancelButtonText(QStringLiteral("Cancelar"));
    janela_->setWindowModality(Qt::ApplicationModal);
    janela_->setMinimumDuration(500);
    janela_->setAutoClose(false);
    janela_->setAutoReset(false);
    janela_->setMinimumWidth(360);
    desde_.start();
}

ProgressoQt::~ProgressoQt() { delete janela_.data(); }

bool ProgressoQt::avanca(const QString& texto, int feito, int total)
{
    if (!janela_ || janela_->wasCanceled()) return false;
    if (janela_->labelText() != texto) janela_->setLabelText(texto);
    if (janela_->maximum() != total) janela_->setRange(0, total);
    // The first call starts the clock of the delayed showing; later ones show the box when due.
    janela_->setValue(total > 0 ? std::min(feito, total) : feito);
    if (janela_->isVisible()) QCoreApplication::processEvents();
    return !janela_->wasCanceled();
}

bool ProgressoQt::responde()
{
    if (!janela_ || janela_->wasCanceled()) return false;
    // The box's own delayed showing needs the event loop, which a single long step never
    // returns to: it is shown here once its half second has passed. Events are handled only
    // once it is up, so the windows behind it never take input meanwhile.
    if (!janela_->isVisible() && desde_.elapsed() >= janela_->minimumDuration()) janela_->show();
    if (janela_->isVisible()) QCoreApplication::processEvents();
    return !janela_->wasCanceled();
}

}  // namespace plataforma
