#pragma once
// Anexo 05, nominal result (layout data/statements/anexo05.json): 22 fixed lines of the open
// bimester with three balances each (31 December 2010, the end of the previous bimester, the end
// of the open one), on two tabs of money boxes and labels. The form's own rules: the titles of
// the period columns, the goal box open only in some bimesters, lines 1 to 8 loaded by their
// rank among the stored rows, and the nominal result shown under the period headings.
#include "annexes/comum/Demonstrativo.h"

class QLabel;
class QLineEdit;

class frmAnexo05 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo05(QWidget* pai = nullptr);

    // Column titles: (a), (b), (c) on the first tab and on the pension tab.
    QLabel *labTitulo_A = nullptr, *labTitulo_B = nullptr, *labTitulo_C = nullptr;
    QLabel *Label10 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QLabel* lblesp = nullptr;   // over "(c - a)"
    // Line 9, line 21 and line 10 (the nominal result in the bimester and since January).
    QLabel *labTotal_A = nullptr, *labTotal_B = nullptr, *labTotal_C = nullptr;
    QLabel *labTotal_D = nullptr, *labTotal_E = nullptr, *labTotal_F = nullptr;
    QLabel *labResultado_Nominal_1 = nullptr, *labResultado_Nominal_2 = nullptr;
    QLineEdit* txt9c = nullptr;   // the goal, line 22
    // cmdgravar, cmdAjuda and cmdFechar are the base's; controle(line, column) gives the box or
    // label of a line (boxes are named txt<line><a|b|c>, on the pension tab with the line number
    // plus one: Txt12a holds line 11).

protected:
    void carregaLinhas() override;

private:
    void defineTitulos();
    bool metaAberta();
};
