#pragma once
// What one step of a test raises, apart from what came before it: the boxes shown so far
// forgotten, the step taken, and the events it posted handled before the boxes are read.
#include "support/DialogosRoteirizado.h"

#include <QApplication>
#include <utility>

namespace teste {

template <class Passo>
void SoAsCaixasDe(DialogosRoteirizado& dialogos, Passo&& passo)
{
    dialogos.limpa();
    std::forward<Passo>(passo)();
    QApplication::processEvents();
}

}  // namespace teste
