#pragma once
// Anexo 04, revenues and expenditures of the civil servants' own pension regime (layout
// data/statements/anexo04.json): 86 lines of the open bimester, 81 in five fixed-line grids (one
// per kind of line of the catalogue, whose Grupo closes the headings and totals to typing) and 5
// in 13 money boxes. Committing a grid row recomputes the total lines of every grid; the boxes
// take part in no total. "&Gravar" stores all 86 lines as one whole-bimester save. The window has
// no rule of its own beyond its layout.
#include "annexes/comum/Demonstrativo.h"

class QLineEdit;

class frmAnexo04 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo04(QWidget* pai = nullptr);

    // One grid per kind of line: revenues, intra-budget revenues, expenditures, intra-budget
    // expenditures, contributions.
    plataforma::ui::GradeNaoVinculada *GridRecPrev = nullptr, *GridReceitaIntra = nullptr, *GridDespPrev = nullptr,
                                      *GridDespPrevIntra = nullptr, *GridAporte = nullptr;
    // Lines 56 to 59: a = NoBimestre ("<MÊS ANT.>"), b = ateoBimestre (2012),
    // c = ateoBimestreAnterior (2011). Line 86: ateoBimestreAnterior.
    QLineEdit *txt56a = nullptr, *txt56b = nullptr, *txt56c = nullptr;
    QLineEdit *txt57a = nullptr, *txt57b = nullptr, *txt57c = nullptr;
    QLineEdit *txt58a = nullptr, *txt58b = nullptr, *txt58c = nullptr;
    QLineEdit *txt59a = nullptr, *txt59b = nullptr, *txt59c = nullptr;
    QLineEdit* txt86 = nullptr;
    // cmdgravar, cmdAjuda and cmdFechar, and ControleAtual(), are the base's.

    // The table behind each grid: entry k is grid row k, holding Grupo, Descricao, Inicial,
    // Atualizada, NoBimestre, ateoBimestre, ateoBimestreAnterior.
    MatrizLinhas &MatrizRecPrev, &MatrizReceitaIntra, &MatrizDespPrev, &MatrizDespPrevIntra, &MatrizAporte;
};
