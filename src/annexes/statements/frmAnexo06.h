#pragma once
// Anexo 06, primary result (layout data/statements/anexo06.json): the fiscal revenue lines (1 to
// 24) and expenditure lines (25 to 40) of the open bimester in two fixed-line grids, and the
// result block (line 41, computed; 42, the balance of earlier exercises; 43, the target).
// Committing a grid row, or editing a cell, recomputes the total lines and the result; "&Gravar"
// stores the 43 lines as one whole-bimester save. The form's own rules: the RPNP column shown only
// in the bimester that asked for it, and the target taken from the exercise's first or third
// bimester and open to typing only in some bimesters.
#include "annexes/comum/Demonstrativo.h"

class QLineEdit;

class frmAnexo06 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo06(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada *Grid = nullptr, *Griddesp = nullptr;   // revenue, expenditure
    // Line 41 (computed): Atualizada, NoBimestre, ateBimAnoAtual, ateBimAnoAnterior.
    QLineEdit *txta = nullptr, *txtb = nullptr, *txtc = nullptr, *txtd = nullptr;
    QLineEdit* txt42 = nullptr;   // balance of earlier exercises
    QLineEdit* txt43 = nullptr;   // the target
    // cmdgravar, cmdAjuda and cmdFechar are the base's.

    // Entry k is row k of Grid and line k: 0 campo, 1 descricao, 2 Atualizada, 3 NoBimestre,
    // 4 ateBimAnoAtual, 5 ateBimAnoAnterior, 6 grupo.
    MatrizLinhas& LinhasReceita;
    // Entry k is row k of Griddesp and line 24 + k: 0 campo, 1 descricao, 2 Atualizada,
    // 3 NoBimestre, 4 ateBimAnoAtual, 5 ateBimAnoAtualRPNP, 6 ateBimAnoAnterior, 7 grupo (the
    // previous exercise's RPNP has no column: the window keeps, computes and saves it).
    MatrizLinhas& LinhasDespesa;

protected:
    void aposCarregar() override;
    void aposEditar(plataforma::ui::GradeNaoVinculada* grade, int coluna) override;

private:
    void mostraMeta();
    bool metaAberta();
};
