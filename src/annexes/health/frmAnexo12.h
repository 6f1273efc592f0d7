#pragma once
// Anexo 12, tax revenue and health expenditure: the catalogue's lines in four fixed-line grids
// and three boxes, with the participation of own health expenditure in net tax revenue. Bodies
// whose code begins with a capital "P" use the municipal catalogue (15 revenue lines), the
// others the general one (14). Editing changes only the tables behind the grids; "&Gravar" and
// every close store the whole bimester in one transaction.
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"

#include <QList>

class QLabel;
class QLineEdit;
class QTabWidget;
namespace comum { class CaixasMoeda; }
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo12 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo12(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    // Revenue, expenditure by nature, own expenditure, expenditure by subfunction.
    plataforma::ui::GradeNaoVinculada *GridRecSaude = nullptr, *Griddesp = nullptr, *GriddespPropia = nullptr,
                                      *GridDespFuncao = nullptr;
    // Restos a pagar of own health expenditure: inscribed in earlier exercises, cancelled in
    // the year (f), with their captions; and the participation percentage, written only by the
    // program.
    QLineEdit *txtrpa = nullptr, *txtrpb = nullptr;
    QLabel *lblrpa = nullptr, *lblrpb = nullptr;
    QLineEdit* txtpocentagem = nullptr;

    // One table per grid: entry k is grid row k, holding grupo, descricao, Inicial, previsao,
    // ateoBimestre, RPNP, porcentagem and campo.
    MatrizLinhas MatrizRecSaude, Matrizdesp, MatrizdespPropia, MatrizDespFuncao;

    // Whether the body uses the municipal catalogue: its code begins with a capital "P".
    bool municipal() const { return municipal_; }

    void FormataGrid();
    bool PreencheGrid();
    // Recomputes the total lines, every line's percentage and the participation percentage.
    // A failure stops it where it is, with its box; what was computed before stays.
    void somavalor();
    // "&Gravar": commits the grids' pending rows, then stores the whole bimester. True when stored.
    bool gravar();

protected:
    bool podeFechar() override;

private:
    struct Grade {
        plataforma::ui::GradeNaoVinculada* grade;
        MatrizLinhas* tabela;
        int tipo;            // tipocampo of its lines
        int linhas;          // the lines the save numbers by position
        int reformataAte;    // the last column a typed value is formatted in
    };
    QList<Grade> grades_;    // in the order of the save: revenue, by nature, own, by subfunction

    void montaJanela();
    void ligaEventos(const Grade& g);
    void Load();
    void CriaLinhasDoBimestre();
    void gravaLinhas();
    int ultimaEditavel(const Grade& g) const;
    int linhasReceita() const;
    void saiDeRestos(QLineEdit* caixa);

    comum::CaixasMoeda* caixas_ = nullptr;
    bool municipal_ = false;
};
