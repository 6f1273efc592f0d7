#pragma once
// Anexo 10, revenue from the sale of assets and the application of it (layout
// data/statements/anexo10.json): twelve fixed lines of the open bimester in money boxes on three
// tabs (revenue, its application, the balance still to apply). The form's own rules: every
// opening adds the bimester's Anexo 01 asset-sale revenue and investment expenditure onto the
// boxes before the saved rows are shown over them, and no liquidated value of Part II may exceed
// its appropriation. Closing with values not saved asks first.
#include "annexes/comum/Demonstrativo.h"

class QLabel;

class frmAnexo10 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo10(QWidget* pai = nullptr);

    // The TOTAL rows of the first two tabs (not stored).
    QLabel *labTotal_A = nullptr, *labTotal_B = nullptr, *labTotal_Saldo1 = nullptr;
    QLabel *labTotal_C = nullptr, *labTotal_D = nullptr, *lbltotalf = nullptr, *labTotal_Saldo2 = nullptr;

    using Demonstrativo::caixa;
    // A box by its name ("txt1ace2", "txtefg6", "txtsaldo12"); null when the form has none.
    QLineEdit* caixa(const QString& nome) const;

protected:
    bool regra(const QString& nome) override;

private:
    void importaanexo1();
};
