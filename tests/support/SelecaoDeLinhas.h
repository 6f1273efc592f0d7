#pragma once
// Several rows of a grid chosen as a user does: the first row's selector clicked, the others
// with Ctrl held.
#include "support/DirigeGrade.h"

#include <initializer_list>

namespace teste {

inline void selecionaLinhas(DirigeGrade& g, std::initializer_list<int> linhas)
{
    bool primeira = true;
    for (int l : linhas) {
        g.clicarSeletor(l, primeira ? Qt::NoModifier : Qt::ControlModifier);
        primeira = false;
    }
}

}  // namespace teste
