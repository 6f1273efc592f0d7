#pragma once
// Anexo 04, revenues and expenditures of the civil servants' own pension regime: 86 lines of
// the open bimester, 81 in five fixed-line grids (one per kind of line) and 5 in 13 money
// boxes. Committing a grid row recomputes the total lines (somavalor) in the tables behind the
// grids only; "&Gravar" stores all 86 lines as one whole-bimester save.
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
namespace comum { class CaixasMoeda; }
namespace plataforma::ui { class GradeNaoVinculada; }

class frmAnexo04 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo04(QWidget* pai = nullptr);

    QTabWidget* SSTab1 = nullptr;
    // One grid per kind of line: revenues, intra-budget revenues, expenditures, intra-budget
    // expenditures, contributions.
    plataforma::ui::GradeNaoVinculada *GridRecPrev = nullptr, *GridReceitaIntra = nullptr, *GridDespPrev = nullptr,
                                      *GridDespPrevIntra = nullptr, *GridAporte = nullptr;
    // Lines 56 to 59: a = NoBimestre ("<MÊS ANT.>"), b = ateoBimestre (2012),
    // c = ateoBimestreAnterior (2011). Line 86: ateoBimestreAnterior.
    QLineEdit *txt56a = nullptr, *txt56b = nullptr, *txt56c = nullptr;
    QLineEdit *txt57a = nullptr, *txt57b = nullptr, *txt57c = nullptr;
    QLineEdit *txt58a = nullptr, *txt58b = nullptr, *txt58c = nullptr;
    QLineEdit *txt59a = nullptr, *txt59b = nullptr, *txt59c = nullptr;
    QLineEdit* txt86 = nullptr;
    // cmdgravar, cmdAjuda and cmdFechar are the base's.

    // One table per grid: entry k is grid row k, holding Grupo, Descricao, Inicial,
    // Atualizada, NoBimestre, ateoBimestre, ateoBimestreAnterior.
    MatrizLinhas MatrizRecPrev, MatrizReceitaIntra, MatrizDespPrev, MatrizDespPrevIntra, MatrizAporte;

    // The control in which a key was last typed on the form.
    QWidget* ControleAtual() const;

    void EqualizaRegistros();
    void FormataGrid();
    void PreencheGrid();
    void somavalor();

private:
    struct Grade {
        plataforma::ui::GradeNaoVinculada* grade;
        MatrizLinhas* tabela;
        int tipo;             // tipocampo of its lines
        int primeiraLinha;    // row k holds line primeiraLinha + k - 1
        int ultimaLinha;
    };
    QList<Grade> grades_;     // in the order the lines are loaded: kinds 1, 5, 2, 6, 3

    void montaJanela();
    void PreencheSaldos();
    void FormataControleAtual();
    // "&Gravar"; true when the save completed.
    bool gravar();
    void gravaLinhas();
    QLineEdit* caixaSaldo(int linha, int coluna) const;   // coluna 0 = a, 1 = b, 2 = c
    const Grade& gradeDaLinha(int linha) const;
    // A line's value (i = 2..6, the table's value columns) in the table of its grid.
    Moeda valorDaLinha(int linha, int i) const;
    void setValorDaLinha(int linha, int i, Moeda valor);
    bool gravaPendentes();

    comum::CaixasMoeda* caixas_ = nullptr;
    // The window works on the body, database and bimester it opened with (contexto()).
    const plataforma::db::Banco& banco_;
    const QString& bim_;
};
