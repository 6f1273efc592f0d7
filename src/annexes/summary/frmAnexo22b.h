#pragma once
// Anexo 22B, the limits statement of the fiscal management report: thirteen lines gathered
// from Anexos 03, 15 to 18 and 20 for the window's bimester, with the legal limit percentages
// of the body's kind, saved as the bimester's thirteen rows of tabAnexo22bMovimento. Only the
// guarantee limit's percentage (txtb8) can be typed.
#include "core/JanelaEntrada.h"

#include <QList>

class QLabel;
class QLineEdit;

class frmAnexo22b : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo22b(QWidget* pai = nullptr);

    QPushButton* cmdGravar = nullptr;
    // The head of the cash column of line 13.
    QLabel* lblDisponibilidade = nullptr;

    // The value box (txta1…txta13) and the second box (txtb1…txtb13) of line n (1 to 13).
    QLineEdit* txta(int n) const { return caixas_.value(2 * (n - 1)); }
    QLineEdit* txtb(int n) const { return caixas_.value(2 * (n - 1) + 1); }

    void CarregaLimites();
    void Gravar();

private:
    void montaJanela();

    QList<QLineEdit*> caixas_;
};
