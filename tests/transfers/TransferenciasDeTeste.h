#pragma once
// A body open on bimester 04/2012 for the windows of transfers, fund advances and bank
// accounts, driven as a user would (RegistroDeTeste), with readers of what a grid shows.
#include "procurement/RegistroDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"

class TransferenciasDeTeste : public RegistroDeTeste {
protected:
    void SetUp() override
    {
        RegistroDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
    }

    static QString texto(plataforma::ui::GradeNaoVinculada* g, int linha, int coluna)
    {
        return teste::DirigeGrade(g).textoExibido(linha, coluna);
    }
    // Types each (column, text) into the new-row line, each cell left by a click on the next one
    // (a Tab out of the last column would commit the row), and ends on the first: the row is
    // left pending for "&Gravar".
    static void preencheLinhaNova(plataforma::ui::GradeNaoVinculada* g, const QList<std::pair<int, QString>>& celulas)
    {
        teste::DirigeGrade d(g);
        for (const auto& [coluna, texto] : celulas) {
            d.clicar(-1, coluna);
            d.digitar(texto);
        }
        d.clicar(-1, celulas.first().first);
    }
};
