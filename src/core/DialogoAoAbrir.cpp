/*
 * Centres and loads a dialog once per opening; aberto_ filters repeated show events until done.
 */
#include "DialogoAoAbrir.h"

#include "Arquivos.h"

#include <QShowEvent>

void DialogoAoAbrir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (aberto_) return;
    aberto_ = true;
    CentralizaForm(this);
    aoAbrir();
}

void DialogoAoAbrir::done(int resultado)
{
    aberto_ = false;
    QDialog::done(resultado);
}
