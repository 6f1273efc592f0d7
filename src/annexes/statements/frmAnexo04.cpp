/*
 * Ties the named grids, boxes and tables of this window to those the base Demonstrativo holds for
 * the "anexo04" layout, then opens it. Loading, totals and saving are left to the base.
 */
#include "frmAnexo04.h"

#include "platform/ui/GradeNaoVinculada.h"

#include <QLineEdit>

frmAnexo04::frmAnexo04(QWidget* pai)
    : Demonstrativo(pai, QStringLiteral("anexo04")), MatrizRecPrev(tabelaDaGrade(QStringLiteral("GridRecPrev"))),
      MatrizReceitaIntra(tabelaDaGrade(QStringLiteral("GridReceitaIntra"))),
      MatrizDespPrev(tabelaDaGrade(QStringLiteral("GridDespPrev"))),
      MatrizDespPrevIntra(tabelaDaGrade(QStringLiteral("GridDespPrevIntra"))),
      MatrizAporte(tabelaDaGrade(QStringLiteral("GridAporte")))
{
    GridRecPrev = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridRecPrev"));
    GridDespPrev = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridDespPrev"));
    GridAporte = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridAporte"));
    GridReceitaIntra = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridReceitaIntra"));
    GridDespPrevIntra = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridDespPrevIntra"));
    // Each entry is the address of a member pointer, so the loop can fill all twelve: l = 1, c = 2
    // sets txt57c to caixa(57, 4).
    QLineEdit** saldos[4][3] = {{&txt56a, &txt56b, &txt56c},
                                {&txt57a, &txt57b, &txt57c},
                                {&txt58a, &txt58b, &txt58c},
                                {&txt59a, &txt59b, &txt59c}};
    // The balances are the last three value columns of their lines.
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 3; ++c) *saldos[l][c] = caixa(56 + l, c + 2);
    txt86 = caixa(86, 4);
    // Comes last, so the members are already set when the base opens the window.
    abre();
}
