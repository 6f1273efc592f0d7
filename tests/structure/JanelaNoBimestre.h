#pragma once
// A body open on bimester 04/2012 (or the one a fixture gives) and one window of type J on it,
// shown as a user has it.
#include "core/EstadoTrabalho.h"
#include "support/JanelaDeTeste.h"

#include <memory>

template <class J>
class JanelaNoBimestre : public JanelaDeTeste {
protected:
    std::unique_ptr<J> j;

    virtual QString bimestreAberto() const { return QStringLiteral("201204"); }
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), bimestreAberto());
    }
    void TearDown() override
    {
        j.reset();
        JanelaDeTeste::TearDown();
    }
    void abreJanela()
    {
        j = std::make_unique<J>();
        mostra(*j);
    }
};
