#pragma once
// Anexo 06, primary result: the fiscal revenue lines (1 to 24) and expenditure lines (25 to 40)
// of the open bimester in two fixed-line grids, and the result block (line 41, computed; 42,
// the balance of earlier exercises; 43, the target). Committing a grid row recomputes the total
// lines and the result (somavalor) in the tables behind the grids only; "&Gravar" stores the 43
// lines as one whole-bimester save. The bimester's missing lines are written as zeros at opening.
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"

class QLineEdit;
class QTabWidget;
namespace comum { class CaixasMoeda; }
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo06 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo06(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada *Grid = nullptr, *Griddesp = nullptr;   // revenue, expenditure
    // Line 41 (computed): Atualizada, NoBimestre, ateBimAnoAtual, ateBimAnoAnterior.
    QLineEdit *txta = nullptr, *txtb = nullptr, *txtc = nullptr, *txtd = nullptr;
    QLineEdit* txt42 = nullptr;   // balance of earlier exercises
    QLineEdit* txt43 = nullptr;   // the target
    // cmdgravar, cmdAjuda and cmdFechar are the base's.

    // Entry k is row k of Grid and line k: 0 campo, 1 descricao, 2 Atualizada, 3 NoBimestre,
    // 4 ateBimAnoAtual, 5 ateBimAnoAnterior, 6 grupo.
    MatrizLinhas LinhasReceita;
    // Entry k is row k of Griddesp and line 24 + k: 0 campo, 1 descricao, 2 Atualizada,
    // 3 NoBimestre, 4 ateBimAnoAtual, 5 ateBimAnoAtualRPNP, 6 ateBimAnoAnterior, 7 grupo,
    // 8 ateBimAnoAnteriorRPNP (kept in a hidden column: it has none of its own).
    MatrizLinhas LinhasDespesa;

    void FormataGrid();
    void PreencheGrid();
    void somavalor();

private:
    void montaJanela();
    void ligaGrades();
    void completaLinhas();
    bool metaAberta();
    // "&Gravar"; true when the save completed.
    bool gravar();
    void gravaLinhas();
    // A line's value in the table of its grid (`campo`: the table's field).
    Moeda valorDaLinha(int linha, int campo) const;
    void setValorDaLinha(int linha, int campo, Moeda valor);

    comum::CaixasMoeda* caixas_ = nullptr;
    // The window works on the body, database and bimester it opened with (contexto()).
    const plataforma::db::Banco& banco_;
    const QString& bim_;
};
