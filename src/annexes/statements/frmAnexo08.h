#pragma once
// Anexo 08, credit operations and capital expenditure (layout data/statements/anexo08.json): six
// fixed lines of the open bimester in money boxes. The form's own rules: a bimester is first
// filled from its Anexo 01 revenue and expenditure, lines 1 to 5 are loaded by their rank among
// the stored rows, and every key and every box left checks that no realised or liquidated value
// is above its forecast or appropriation before the computed boxes are recomputed.
#include "annexes/comum/Demonstrativo.h"

class QLabel;
class QLineEdit;

class frmAnexo08 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo08(QWidget* pai = nullptr);

    // Period labels over (b) and (e).
    QLabel *lblateobim1 = nullptr, *lblateobim2 = nullptr;
    // Line 6, the result: under (a), under (b) and (e)+(f), and under the balance.
    QLabel *lbltotal_a = nullptr, *lbltotal_c = nullptr, *lbltotal_d = nullptr;
    // cmdgravar, cmdAjuda and cmdFechar are the base's.

    // The box txt<line><letter> of lines 1 to 5, the letter naming the stored column: a
    // atualizada, b nobimestre, c ateBimAtual, d Saldo. Null for line 1's b.
    QLineEdit* caixa(int linha, char letra) const;

protected:
    void carregaLinhas() override;
    bool regra(const QString& nome) override;
    // A click on the form's own surface makes the focused control the current one.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void importaanexo1();
    int coluna(char letra) const;

    bool recusou_ = false;   // the last computation's check refused a value
};
