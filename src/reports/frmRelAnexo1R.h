#pragma once
// The Anexo 01 revenue report: the court's analytic model (Anexo1R.rpt, the revenue lines of
// the bimester) or the national treasury's synthetic model (Anexo1R_PadraoSTN.rpt, the
// scratch table tabReceitaTemp grouped by the catalogue's STN groups), with the revenue
// sub-totals net of deductions handed over as formulas. Shown without blocking the main window.
#include "ComumRelatorios.h"

#include <QWidget>

class QRadioButton;

class frmRelAnexo1R : public QWidget, public CamposRelatorio {
    Q_OBJECT
public:
    explicit frmRelAnexo1R(QWidget* pai = nullptr);
    ~frmRelAnexo1R() override;

    QRadioButton *OptAnalitico = nullptr, *OptSintetico = nullptr;

    void Ok();
    // Fills tabReceitaTemp for the bimester in the box: group rows with their sums, then the
    // bimester's revenue lines, in one transaction. False (after its box) when it failed.
    bool CarregaReceitaTemp();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;
};
