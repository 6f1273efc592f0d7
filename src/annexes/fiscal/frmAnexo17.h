#pragma once
// Anexo 17, guarantees and counter-guarantees (layout data/statements/anexo17.json): 17 lines of
// balances of the window's bimester, guarantees granted on lines 1 to 10 and counter-guarantees
// received on 11 to 17. Bodies of kind "A" and "F" report by quadrimester (frmAnexo17), the
// others by semester (frmAnexo17mn, which never writes the third balance). The form's own
// rules: in the bimester that closes a period that period's net current revenue comes from
// Anexo 03 and is locked, and the share of the guarantees in it.
#include "annexes/comum/Demonstrativo.h"

namespace fiscal {

class JanelaAnexo17 : public comum::Demonstrativo {
    Q_OBJECT
public:
    // The box named "txt" + section + column letter + line ("txt1b8": line 8, column b).
    QLineEdit* txt(int linha, QChar coluna) const { return caixa(linha, coluna.unicode() - u'a'); }

protected:
    JanelaAnexo17(QWidget* pai, const QString& variante);
    void aposCarregar() override;
    bool regra(const QString& nome) override;
};

}  // namespace fiscal

class frmAnexo17 : public fiscal::JanelaAnexo17 {
    Q_OBJECT
public:
    explicit frmAnexo17(QWidget* pai = nullptr);
};

class frmAnexo17mn : public fiscal::JanelaAnexo17 {
    Q_OBJECT
public:
    explicit frmAnexo17mn(QWidget* pai = nullptr);
};
