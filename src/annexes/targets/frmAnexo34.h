#pragma once
// Anexo 34, financial and actuarial situation of the body's own pension regime (layout
// data/statements/anexo34.json): revenues, expenses and contributions to the regime in three
// value grids over the catalogue, totalled by fixed steps when a row is committed and saved
// whole by "&Gravar"; and, on the third tab, the yearly actuarial projection, a free list of
// rows of the bimester written one statement per row added, changed or deleted (a declared
// list, ListaDeclarada).
#include "annexes/comum/Demonstrativo.h"

#include <memory>

class ListaDeclarada;
class QLabel;

class frmAnexo34 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo34(QWidget* pai = nullptr);
    ~frmAnexo34() override;

    plataforma::ui::GradeNaoVinculada* GridMeta1() const { return grade(1); }
    plataforma::ui::GradeNaoVinculada* GridMeta2() const { return grade(31); }
    plataforma::ui::GradeNaoVinculada* GridMeta3() const { return grade(48); }
    // The projection grid (its "E&xcluir" is the base's cmdExcluir).
    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;

    // The value grids, then the row being edited in the projection.
    bool Gravar() override;

protected:
    void aposCarregar() override;

private:
    void montaProjecao();
    void calculaResultado(int coluna);

    std::unique_ptr<ListaDeclarada> projecao_;
};
