#pragma once
// The detail of the body's budgeted expenditure for the bimester (QDD): one row per allocation,
// classified by body, budget unit, function and sub-function, programme, project, source and
// nature of expenditure, each row written by one statement as it is committed, changed or
// deleted. No menu opens it; the importer and the submission use its table.
#include "annexes/comum/JanelaLista.h"

class frmAnexo38 : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo38(QWidget* pai = nullptr);

    plataforma::ui::GradeNaoVinculada* GridDespesas = nullptr;
    // cmdgravar, cmdExcluir, cmdAjuda and cmdFechar are the base's.

private:
    void botaoCelula(int coluna);
};
