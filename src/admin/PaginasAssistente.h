#pragma once
// The steps between the pages of the set-up wizard: a page hides, the next one opens modally
// in its place (under the same parent) and, once that one is closed, the page is accepted.
#include "core/Janelas.h"

#include <QDialog>
#include <QString>

template <class Pagina>
void VaiParaPagina(QDialog* atual, const QString& descricao)
{
    atual->hide();
    AbreModal<Pagina>(atual->parentWidget(), descricao);
    atual->accept();
}
