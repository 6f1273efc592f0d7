#pragma once
// Anexo 16, consolidated net debt (layout data/statements/anexo16.json): 39 lines of balances
// of the window's bimester. Bodies of kind "A" and "F" report by quadrimester (frmAnexo16: the
// previous exercise and three quadrimesters), the others by semester (frmAnexo16mn: two
// semesters, and 0 in the third balance). The ratios to the net current revenue are the form's.
#include "annexes/comum/Demonstrativo.h"

namespace fiscal {

class JanelaAnexo16 : public comum::Demonstrativo {
    Q_OBJECT
public:
    // The boxes of a line, by column: txta (previous exercise), txtb, txtc and, by
    // quadrimester, txtd.
    QLineEdit* txta(int linha) const { return caixa(linha, 0); }
    QLineEdit* txtb(int linha) const { return caixa(linha, 1); }
    QLineEdit* txtc(int linha) const { return caixa(linha, 2); }
    QLineEdit* txtd(int linha) const { return caixa(linha, 3); }

protected:
    explicit JanelaAnexo16(QWidget* pai, const QString& variante);
    bool regra(const QString& nome) override;
};

}  // namespace fiscal

class frmAnexo16 : public fiscal::JanelaAnexo16 {
    Q_OBJECT
public:
    explicit frmAnexo16(QWidget* pai = nullptr);
};

class frmAnexo16mn : public fiscal::JanelaAnexo16 {
    Q_OBJECT
public:
    explicit frmAnexo16mn(QWidget* pai = nullptr);
};
