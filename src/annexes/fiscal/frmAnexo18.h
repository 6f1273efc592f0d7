#pragma once
// Anexo 18, credit operations: 33 lines of the window's bimester in two columns. Lines 1 to 26
// are the operations in the quadrimester and up to it, typed and summed by column; lines 27 to
// 33 check the limits: the net current revenue from Anexo 03, the operations counted against
// the limits with their shares of the revenue, and the limits of 16 % and 7 % of it. Saved as
// 33 rows of tabAnexo18Movimento.
#include "DemonstrativoCaixas.h"

class QLabel;

class frmAnexo18 : public fiscal::DemonstrativoCaixas {
    Q_OBJECT
public:
    explicit frmAnexo18(QWidget* pai = nullptr);

    // First column (in the quadrimester; on lines 27 to 33 the value) and second column (up to
    // the quadrimester; on lines 27 to 33 the share of the revenue).
    QLineEdit* txta(int linha) const { return caixa(linha, 0); }
    QLineEdit* txtb(int linha) const { return caixa(linha, 1); }

    void CarregaMovimento();
    void CalculaTotais();
    void FormataControleAtual();
    void Gravar();

private:
    void montaJanela();
};
