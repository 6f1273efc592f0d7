#pragma once
// Anexo 18, credit operations (layout data/statements/anexo18.json): 33 lines of the window's
// bimester in two columns. Lines 1 to 26 are the operations in the quadrimester and up to it;
// lines 27 to 33 check the limits. The form's own rules: the net current revenue from Anexo 03,
// the shares of it, and the save's plain failure box.
#include "annexes/comum/Demonstrativo.h"

class frmAnexo18 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo18(QWidget* pai = nullptr);

    // First column (in the quadrimester; on lines 27 to 33 the value) and second column (up to
    // the quadrimester; on lines 27 to 33 the share of the revenue).
    QLineEdit* txta(int linha) const { return caixa(linha, 0); }
    QLineEdit* txtb(int linha) const { return caixa(linha, 1); }

    bool Gravar() override;

protected:
    void aposCarregar() override;
    bool regra(const QString& nome) override;
};
