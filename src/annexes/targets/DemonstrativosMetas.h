#pragma once
// The fiscal target statements held in boxes (layouts data/statements/anexo32.json, anexo33.json
// and anexo36.json): net equity, the origin and use of asset-sale funds and the margin for the
// expansion of continuing mandatory expenditure. Their computed lines are the layouts' formulas;
// none has a rule of its own.
#include "annexes/comum/Demonstrativo.h"

#include <QLineEdit>

// Net equity: six lines, each value with a percentage beside it, in three years; the two
// section totals are shown, not stored.
class frmAnexo32 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo32(QWidget* pai = nullptr);
    // The boxes of line `linha` (1 to 6), left to right.
    QLineEdit* txt2005(int linha) const { return caixa(linha, 0); }
    QLineEdit* txtporc_a(int linha) const { return caixa(linha, 1); }
    QLineEdit* txt2004(int linha) const { return caixa(linha, 2); }
    QLineEdit* txtporc_b(int linha) const { return caixa(linha, 3); }
    QLineEdit* txt2003(int linha) const { return caixa(linha, 4); }
    QLineEdit* txtporc_c(int linha) const { return caixa(linha, 5); }
};

// Asset sales: fourteen lines in three years; each year's financial balance carries the
// balance of the year before.
class frmAnexo33 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo33(QWidget* pai = nullptr);
    QLineEdit* txt2005(int linha) const { return caixa(linha, 0); }
    QLineEdit* txt2004(int linha) const { return caixa(linha, 1); }
    QLineEdit* txt2003(int linha) const { return caixa(linha, 2); }
};

// Expansion margin: ten lines of one planned value.
class frmAnexo36 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo36(QWidget* pai = nullptr);
    QLineEdit* txtvalor(int linha) const { return caixa(linha, 0); }
};
