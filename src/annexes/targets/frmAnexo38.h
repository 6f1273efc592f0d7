#pragma once
// The detail of the body's budgeted expenditure for the bimester (QDD): one row per allocation,
// classified by body, budget unit, function and sub-function, programme, project, source and
// nature of expenditure, each row written by one statement as it is committed, changed or
// deleted. No menu opens it; the importer and the submission use its table.
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"

#include <memory>

class frmAnexo38 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo38(QWidget* pai = nullptr);
    ~frmAnexo38() override;

    plataforma::ui::GradeNaoVinculada* GridDespesas = nullptr;
    // cmdgravar, cmdExcluir, cmdAjuda and cmdFechar are the base's.

private:
    void botaoCelula(int coluna);

    std::unique_ptr<GradeTabela> linhas_;
};
