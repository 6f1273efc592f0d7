#pragma once
// A body open on bimester 201204, for the education-fund payroll and its registers.
#include "support/JanelaDeTeste.h"

// The question before a carry-over replaces the rows a window shows.
inline const char* const PerguntaSubstitui =
    "Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\rDeseja Continuar ?";

class FolhaDeTeste : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREF"));
    }
};
