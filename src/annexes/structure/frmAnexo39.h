#pragma once
// Anexo 39: the public-private partnerships. The first two tabs are the seventeen balance lines
// (layout data/statements/anexo39.json); the third, "Despesas PPP", the contracted expenses of
// continued character year by year, with their total, the net current revenue (RCL) the user
// types and the total as a share of it.
#include "annexes/comum/Demonstrativo.h"
#include "core/GradeTabela.h"

#include <memory>

class QPushButton;

class frmAnexo39 : public comum::Demonstrativo {
    Q_OBJECT
public:
    explicit frmAnexo39(QWidget* pai = nullptr);
    ~frmAnexo39() override;

    enum Aba { AbaAtivos = 0, AbaContingentes = 1, AbaDespesas = 2 };

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    QPushButton* cmdExcluir = nullptr;

    void FormataGrid();
    void PreencheGrid();
    // "&Gravar": the balance lines, then the grid's pending row; true when both are stored.
    bool Gravar() override;

    // The description of the net current revenue row.
    static QString DescricaoRcl();

private:
    enum class Tipo { Despesa, Rcl, Total };
    // The expense rows come first; the total, the net current revenue and the percentage follow.
    int nDespesas() const;
    Tipo tipoDaLinha(int linha) const;
    void acrescentaLinhasCalculadas();

    std::unique_ptr<GradeTabela> despesas_;
    int nDespesas_ = 0;         // expense rows as loaded
    int linhasCarregadas_ = 0;  // every row as loaded, the three computed lines included
    bool recarregando_ = false;
};
