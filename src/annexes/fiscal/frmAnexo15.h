#pragma once
// Anexo 15, personnel expenditure: the expenditure of the last twelve months, liquidated (a)
// and inscribed in unprocessed unpaid commitments (b), the net current revenue (RCL), the share
// of the total expenditure in it and the limits of the body's kind; 17 lines of the window's
// bimester in tabAnexo15Movimento, always rewritten together.
//
// The boxes filter no key; leaving one reformats its own text and recomputes its line's
// total. The totals then follow one another through the change of the boxes and labels they
// are written into, as the statement's rules chain them: line 1 or 5 changes line 12, whose
// change (once the percentage has a value) moves the total and the percentage.
#include "core/JanelaEntrada.h"
#include "platform/base/Moeda.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QTabWidget;
namespace comum {
class CaixasMoeda;
class RotuloValor;
}  // namespace comum

class frmAnexo15 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo15(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdGravar = nullptr;
    // Lines 1 to 11, columns (a) and (b); index 0 unused.
    QLineEdit* txta[12] = {};
    QLineEdit* txtb[12] = {};
    QLineEdit* txt13a = nullptr;         // line 14, the RCL
    comum::RotuloValor* labTotal_A = nullptr;    // line 12 (a)
    comum::RotuloValor* labTotal_RP = nullptr;   // line 12 (b)
    comum::RotuloValor* lbltotalDTP = nullptr;   // line 13
    comum::RotuloValor* labTotal_B = nullptr;    // line 15, the percentage
    comum::RotuloValor* labTotal_C = nullptr;    // line 16, the maximum limit
    comum::RotuloValor* labTotal_D = nullptr;    // line 17, the prudential limit
    QLabel* lblAll18 = nullptr;   // caption of line 11
    QLabel* lblAll15 = nullptr;   // caption of line 16
    QLabel* lblAll16 = nullptr;   // caption of line 17

    void CarregaMovimento();
    // The RCL computation: the total, the percentage and the limits, when the RCL is not zero.
    void CalculaRcl();
    void Gravar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaJanela();
    void aoSair(QLineEdit* caixa);
    // The sums and differences of the change rules; a text that holds no amount leaves the
    // target as it is (the box it is in turns into "0,00" when left).
    // Line `alvo` of the column = lines `primeira` to `ultima` (line 1: 2 to 4; line 5: 6 to 11).
    void soma(int coluna, int alvo, int primeira, int ultima);
    void linha12(int coluna);
    void aoMudarLinha12();
    QString tipoMenu() const;

    comum::CaixasMoeda* caixas_ = nullptr;
    // What the window took at its opening, with the body and the bimester.
    bool anexo03Devido_ = false;
    QString nomeOrgao_;
};
