#pragma once
// Anexo 22B, the limits statement of the fiscal management report: thirteen lines gathered
// from Anexos 03, 15 to 18 and 20 for the window's bimester, with the legal limit percentages
// of the body's kind, saved as the bimester's thirteen rows of tabAnexo22bMovimento. Only the
// guarantee limit's percentage (txtb8) can be typed. The lines, boxes and save come from the
// statement layout anexo22b; this class gathers the values.
#include "annexes/comum/Demonstrativo.h"

class QLabel;
class QLineEdit;

class frmAnexo22b : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo22b(QWidget* pai = nullptr);

    // The head of the cash column of line 13.
    QLabel* lblDisponibilidade = nullptr;

    // The value box (txta1…txta13) and the second box (txtb1…txtb13) of line n (1 to 13).
    QLineEdit* txta(int n) const { return caixa(n, 0); }
    QLineEdit* txtb(int n) const { return caixa(n, 1); }

    // Fills the 26 boxes from their sources; a source without a row leaves its box as it is.
    void CarregaLimites();
    bool Gravar() override;

protected:
    void aposCarregar() override { CarregaLimites(); }
};
