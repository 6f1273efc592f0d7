#pragma once
// The fiscal target statements shown in grids over their catalogues (layouts
// data/statements/anexo29.json, anexo30.json and anexo31.json): annual targets, the evaluation
// of the previous exercise's targets and the comparison with the three previous exercises.
// Edits stay in the grids' rows until "&Gravar" rewrites the bimester; the total lines are
// recomputed when a row is committed.
#include "annexes/comum/Demonstrativo.h"

namespace plataforma::ui { class GradeNaoVinculada; }

// Annual targets: eleven lines, current and constant values and GDP shares of three years.
class frmAnexo29 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo29(QWidget* pai = nullptr);
    plataforma::ui::GradeNaoVinculada* GridMeta() const { return grade(1); }
};

// Evaluation of the previous exercise's targets: eight lines; the variation and the share
// difference of a line follow its typed cells at once.
class frmAnexo30 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo30(QWidget* pai = nullptr);
    plataforma::ui::GradeNaoVinculada* GridMeta() const { return grade(1); }

protected:
    void aposEditar(plataforma::ui::GradeNaoVinculada* grade, int coluna) override;
};

// Comparison with the three previous exercises: lines 1 to 8 at current prices, 9 to 16 at
// constant prices, in two grids.
class frmAnexo31 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo31(QWidget* pai = nullptr);
    plataforma::ui::GradeNaoVinculada* GridMeta1() const { return grade(1); }
    plataforma::ui::GradeNaoVinculada* GridMeta2() const { return grade(9); }
};
