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

}  // namespace plataforma
