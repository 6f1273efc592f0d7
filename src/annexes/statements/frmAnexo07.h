#pragma once
// Anexo 07, unpaid commitments by power and body: one tab and one grid per power (Executivo,
// Legislativo, Judiciário, Min. Público, R.P.Intra-Orçamentárias), the same thirteen columns in
// each. Every committed, changed or deleted row is written at once, one bound statement naming
// (bimester, power, Seq); the two "A Pagar" amounts are computed as the amounts are typed. The
// whole bimester can be replaced by a copy of the latest earlier bimester that has rows. Each
// grid is a declared list (ListaDeclarada) of its power: the first power's is the list window's
// level, the others lie beside it. Closing stores the pending rows in tab order.
#include "annexes/comum/JanelaLista.h"
#include "core/MatrizLinhas.h"
#include "core/NivelGrade.h"

#include <memory>
#include <vector>

class QPushButton;
class QTabWidget;
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo07 : public JanelaLista {
    Q_OBJECT
public:
    explicit frmAnexo07(QWidget* pai = nullptr);
    ~frmAnexo07() override;

    // Powers 1 to 5 (tabAnexo07Poderes.Codigo), in tab order.
    static constexpr int Poderes = 5;

    QTabWidget* SSTab1 = nullptr;
    // The grids of powers 1 to 5 (grade(poder)).
    plataforma::ui::GradeNaoVinculada *GridAnexo7 = nullptr, *GridAnexo7Legislativo = nullptr,
                                      *GridAnexo7Judiciario = nullptr, *GridAnexo7MinPublico = nullptr,
                                      *GridAnexo7RPIntraOrcamentaria = nullptr;
    QPushButton* cmdImportar = nullptr;   // cmdgravar, cmdExcluir, cmdAjuda, cmdFechar: the base's

    // The grid of a power (1 to 5) and the rows behind it: field f is grid column f + 1.
    plataforma::ui::GradeNaoVinculada* grade(int poder) const;
    const MatrizLinhas& Dados(int poder) const;

    // The thirteen columns of a power's grid; its row count becomes 0.
    void FormataGrid(int poder);
    // The open bimester's rows of the power into its grid. False after its box when it failed.
    bool PreencheGrid(int poder);
    // Hides "Judiciário" and "Min. Público" for a municipal body (esfera "M").
    void FormataTabs();
    // "&Gravar": the current tab's current row must name a body; then every grid commits.
    void Gravar();
    // "E&xcluir": the grid of the tab in view deletes its selected rows.
    void Excluir();
    // "&Importar do Bimestre Anterior" (the base's copy from the earlier bimester).
    void Importar();

private:
    void montaJanela();
    void ligaGrade(int poder, plataforma::ui::GradeNaoVinculada* g);
    ListaDeclarada& listaDo(int poder) const;
    // The columns of a power's grid, declared once.
    DeclaracaoNivel declaracao(int poder) const;
    void celulaEditada(plataforma::ui::GradeNaoVinculada* g, int coluna);

    std::vector<std::unique_ptr<ListaDeclarada>> outros_;   // powers 2 to 5: index poder - 2
};
