#pragma once
// What the tests of the registers with tabs share, beyond the window fixture: rows clicked.
#include "core/EstadoTrabalho.h"
#include "platform/base/Moeda.h"
#include "support/DirigeGrade.h"
#include "support/JanelaDeTeste.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <utility>

class RegistroDeTeste : public JanelaDeTeste {
protected:
    // Makes row `linha` of the grid current with a click on its column `coluna`.
    static void seleciona(plataforma::ui::GradeNaoVinculada* grade, int linha, int coluna = 2)
    {
        teste::DirigeGrade(grade).clicar(linha, coluna);
    }
};
