#pragma once
// Anexo 15, personnel expenditure (layout data/statements/anexo15.json): the expenditure of the
// last twelve months, liquidated (a) and inscribed in unprocessed unpaid commitments (b), the net
// current revenue (RCL), the share of the total expenditure in it and the limits of the body's
// kind; 17 lines of the window's bimester, always rewritten together. The layout's sums follow
// the boxes as they are left and as they change.
//
// The form's own rules: line 11 for legislatures only, column (b) open in some bimesters only,
// the limits of the body's kind, the RCL from Anexo 03 or as saved, and the RCL computation
// (leaving its box, the page control getting the focus, the end of a load that found rows), after
// which the total and the percentage follow line 12.
#include "annexes/comum/Demonstrativo.h"

#include <QString>

class QLabel;
class QLineEdit;

class frmAnexo15 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo15(QWidget* pai = nullptr);

    // Lines 1 to 11, columns (a) and (b); index 0 unused.
    QLineEdit* txta[12] = {};
    QLineEdit* txtb[12] = {};
    QLineEdit* txt13a = nullptr;        // line 14, the RCL
    QLabel* labTotal_A = nullptr;       // line 12 (a)
    QLabel* labTotal_RP = nullptr;      // line 12 (b)
    QLabel* lbltotalDTP = nullptr;      // line 13
    QLabel* labTotal_B = nullptr;       // line 15, the percentage
    QLabel* labTotal_C = nullptr;       // line 16, the maximum limit
    QLabel* labTotal_D = nullptr;       // line 17, the prudential limit
    QLabel* lblAll18 = nullptr;   // caption of line 11
    QLabel* lblAll15 = nullptr;   // caption of line 16
    QLabel* lblAll16 = nullptr;   // caption of line 17

    // The RCL computation: the total, the percentage and the limits, when the RCL is not zero.
    void CalculaRcl();

protected:
    void carregaLinhas() override;
    bool regra(const QString& nome) override;
    Moeda paraGravar(int campo, int coluna) const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString tipoMenu() const;

    // What the window took at its opening, with the body and the bimester.
    bool anexo03Devido_ = false;
    QString nomeOrgao_;
};
