#pragma once
// Where a lookup dialog hands its choice: the current row of the opener's grid. The dialog
// writes cells without committing the row; the opener's own row events store or check them.
// Openers hand an AlvoGrade over their grid; tests hand any implementation.
#include <QVariant>

namespace plataforma::ui { class GradeNaoVinculada; }

class AlvoLinha {
public:
    virtual ~AlvoLinha() = default;
    // Writes a cell of the current row (columns from 1); the row becomes pending.
    virtual void setValor(int coluna, const QVariant& valor) = 0;
    virtual int numeroColunas() const = 0;
    // Commits the pending row, as the opener's "&Gravar" would; true when it was stored.
    virtual bool gravaLinha() = 0;
};

class AlvoGrade : public AlvoLinha {
public:
    explicit AlvoGrade(plataforma::ui::GradeNaoVinculada* grade) : grade_(grade) {}
    void setValor(int coluna, const QVariant& valor) override;
    int numeroColunas() const override;
    bool gravaLinha() override;

private:
    plataforma::ui::GradeNaoVinculada* grade_;
};
