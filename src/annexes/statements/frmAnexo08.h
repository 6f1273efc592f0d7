#pragma once
// Anexo 08, credit operations and capital expenditure: six fixed lines of the open bimester in
// money boxes. A bimester without saved rows is filled from its Anexo 01 revenue and
// expenditure; every key and every box left checks that no realised or liquidated value is above
// its forecast or appropriation and recomputes the computed boxes (TotalizaColunas); "&Gravar"
// stores the six lines as one whole-bimester save.
#include "core/JanelaEntrada.h"

class QLabel;
class QLineEdit;
namespace comum { class CaixasMoeda; }

class frmAnexo08 : public JanelaEntrada {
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
    QWidget* ControleAtual() const;

    void importaanexo1();
    void CarregaRegistros();
    // False when the check refused a value (its box was reset and took the focus).
    bool TotalizaColunas();
    void FormataControleAtual();

protected:
    // A click on the form's own surface makes the focused control the current one.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void montaJanela();
    // "&Gravar"; true when the save completed.
    bool gravar();

    comum::CaixasMoeda* caixas_ = nullptr;
    QLineEdit* caixas08_[6][4] = {};
    // The window works on the body, database and bimester it opened with (contexto()).
    const plataforma::db::Banco& banco_;
    const QString& bim_;
};
