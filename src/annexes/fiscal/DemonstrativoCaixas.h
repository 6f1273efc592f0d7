#pragma once
// The base of the fiscal statement windows: a fixed set of numbered lines, each with one money
// text box per value column, computed into totals and saved for the window's bimester as one
// row per line, all rows together.
//
// - The boxes are made through the window's money box set (key filter, the current control,
//   what leaving a box formats), on pages of the tab control `SSTab1`, one row per line under
//   the column heads.
// - Computations read the boxes as the Parts' money reader does (an empty box is 0) and write
//   the money display form back; a box that holds no amount (only pasting can bring one) shows
//   the reader's box once and the computation that needed it is not made, so no total is made
//   of a value nobody typed.
// - Loading places each row of the bimester on the line its `Campo` names; a line without a row
//   keeps "0,00". Saving reads every box strictly as money, in one transaction.
#include "annexes/comum/CaixasMoeda.h"
#include "annexes/comum/Formulas.h"
#include "annexes/comum/GravacaoBimestre.h"
#include "core/JanelaEntrada.h"
#include "platform/base/Moeda.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace fiscal {

class DemonstrativoCaixas : public JanelaEntrada {
    Q_OBJECT
public:
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdGravar = nullptr;

    // The control in which a key was last typed on the window.
    QWidget* ControleAtual() const;
    // The box of line `linha` (from 1) in value column `coluna` (0 = the first); null where the
    // line has no box in that column.
    QLineEdit* caixa(int linha, int coluna) const;

protected:
    enum class Tipo {
        Digitada,   // typed by the user
        Calculada,  // written by the computation: disabled, on the grey of the system menus
        Clicavel,   // written by the computation, yet a click gives it the focus (not Tab)
    };

    // A page of the tab control: the line captions in grid column 0, the boxes after them.
    struct Pagina {
        QWidget* widget = nullptr;
        QGridLayout* grade = nullptr;
        int proximaLinha = 0;
    };

    DemonstrativoCaixas(QWidget* pai, int linhas, int colunas, comum::CaixasMoeda::Filtro filtro,
                        comum::CaixasMoeda::AoSair aoSair);

    comum::CaixasMoeda* caixas() const { return caixas_; }

    Pagina novaPagina(const QString& aba);
    // A heading over the given grid columns of the page's next row (0 = the captions' column).
    QLabel* titulo(Pagina& p, const QString& texto, int colunaGrade, int extensao = 1, bool negrito = true);
    void pulaLinha(Pagina& p) { ++p.proximaLinha; }
    // A box of a line: its name and kind; an empty name leaves the column without a box.
    struct DefCaixa {
        QString nome;
        Tipo tipo = Tipo::Digitada;
        bool selecionaAoEntrar = true;
    };
    // One row of the page: the caption of `linha` (indented by `recuo` steps), then its boxes,
    // one per value column in order (made in that order, which is the order Tab follows).
    QLabel* poeLinha(Pagina& p, int linha, const QString& legenda, const QList<DefCaixa>& caixas, bool negrito = false,
                     int recuo = 0);
    // The boxes of a line in bold type, as its caption.
    void caixasEmNegrito(int linha);
    // The window's buttons in a row under the tab control, at the right.
    void montaRodape(const QString& baseLegal, int contextoAjuda, const std::function<void()>& grava);

    // The value of a box for a computation: an empty box is 0. A box that holds no amount
    // throws, so that the computation step that needed it stops (see calcula).
    Moeda valor(int linha, int coluna) const;
    void escreve(int linha, int coluna, Moeda v);
    void escreve(int linha, int coluna, const QString& texto);
    // Runs one computation step; false when a box it read held no amount (the step stopped
    // there). The first such box of a recomputation is told once, by fimCalculo().
    bool calcula(const std::function<void()>& passo);
    // The table's formulas on one value column, as one step.
    bool calculaFormulas(const comum::TabelaFormulas& formulas, int coluna);
    void fimCalculo();

    // Fills the boxes from the rows of `sql` (Campo, then one value per column of `colunas`,
    // the i-th value going to box column colunas[i]); a Null shows "0,00". Rows of lines the
    // statement does not have are left out.
    void carregaLinhas(const QString& sql, const QList<plataforma::db::Valor>& valores, const QList<int>& colunas);
    // The value of a box for the save: its text read strictly as money.
    Moeda paraGravar(int linha, int coluna) const;
    // Rewrites the bimester's rows, one per line, in one transaction (`linha` gives the values
    // of a line after BimReferencia). Throws whatever stopped it.
    void gravaLinhas(const comum::MovimentoBimestre& movimento,
                     const std::function<QList<plataforma::db::Valor>(int linha)>& linha);

    const int linhas_;
    const int colunas_;

private:
    comum::CaixasMoeda* caixas_ = nullptr;
    QList<QLineEdit*> caixa_;       // (linha - 1) * colunas_ + coluna
    QString ilegivel_;              // the first text of this recomputation that held no amount
    bool temIlegivel_ = false;
};

}  // namespace fiscal
