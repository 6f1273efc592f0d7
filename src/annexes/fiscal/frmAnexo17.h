#pragma once
// Anexo 17, guarantees and counter-guarantees: 17 lines of balances of the window's bimester
// (guarantees granted on lines 1 to 10, counter-guarantees received on 11 to 17), typed and
// computed column by column and saved as 17 rows of tabAnexo17Movimento. In the bimester that
// closes a period the period's net current revenue comes from Anexo 03 and is locked. Bodies of
// kind "A" and "F" report by quadrimester (frmAnexo17), the others by semester (frmAnexo17mn,
// which never writes the third balance).
#include "DemonstrativoCaixas.h"

namespace fiscal {

class JanelaAnexo17 : public DemonstrativoCaixas {
    Q_OBJECT
public:
    // The box named "txt" + section + column letter + line ("txt1b8": line 8, column b).
    QLineEdit* txt(int linha, QChar coluna) const;

    void CarregaMovimento();
    void CalculaTotais();
    void Gravar();

protected:
    JanelaAnexo17(QWidget* pai, bool semestral);

private:
    void montaJanela();

    const bool semestral_;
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
