#pragma once
// Anexo 16, consolidated net debt: 39 lines of balances of the window's bimester, typed and
// computed column by column, saved as 39 rows of tabAnexo16Movimento. Bodies of kind "A" and
// "F" report by quadrimester (frmAnexo16: the previous exercise and three quadrimesters), the
// others by semester (frmAnexo16mn: two semesters, and 0 in the third balance).
#include "DemonstrativoCaixas.h"

namespace fiscal {

class JanelaAnexo16 : public DemonstrativoCaixas {
    Q_OBJECT
public:
    // The boxes of a line, by column: txta (previous exercise), txtb, txtc and, by
    // quadrimester, txtd.
    QLineEdit* txta(int linha) const { return caixa(linha, 0); }
    QLineEdit* txtb(int linha) const { return caixa(linha, 1); }
    QLineEdit* txtc(int linha) const { return caixa(linha, 2); }
    QLineEdit* txtd(int linha) const { return caixa(linha, 3); }

    void CarregaMovimento();
    void CalculaTotais();
    void FormataControleAtual();
    void Gravar();

protected:
    JanelaAnexo16(QWidget* pai, bool semestral);

private:
    void montaJanela();

    const bool semestral_;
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
