#pragma once
// The fixed-line statement window, built from its layout (data/statements, LeiauteDemonstrativo):
// a fixed set of numbered lines, each with one value per value column, computed into totals and
// saved for the window's bimester as one row per line, all rows together.
//
// - It builds the window the layout describes: the row above the pages, the pages (the tabs of
//   SSTab1), each with its heading rows and its lines as money boxes or labels (through the
//   window's money box set: key filter, the current control, what leaving a box formats) or as
//   one grid (on LigaLinhasFixas), and the buttons ("&Gravar" under the layout's name, "&Ajuda",
//   "&Fechar").
// - Loading places each stored row of the bimester on the line its Campo names (a line without a
//   row keeps "0,00"); computing runs the layout's steps in order (formulas and the form's own
//   rules); saving rewrites the bimester's rows in one transaction, every value read strictly as
//   money.
// - Leaving a box recomputes: every step, or, for steps that name their triggers, only those
//   whose boxes were left; a step triggered by a change of a value runs, quietly, as soon as the
//   text that value shows changes (typing, the load, another step writing it), so a statement can
//   follow its boxes as they change.
// - Computations read the boxes as the money reader does (an empty box is 0) and write the
//   display form back; a box that holds no amount (only pasting can bring one) stops the step
//   that needed it and is told once per recomputation, so no total is made of a value nobody
//   typed.
// - The figures live in the window's model (ModeloDemonstrativo): the formulas and the form's
//   rules act on it, the window renders what it writes and reads what the user types back into
//   it, so a rule runs the same with no window.
//
// A statement is its layout plus a small class with the odd rules of its Part as hooks:
//
//     class frmAnexo18 : public comum::Demonstrativo {
//     public:
//         explicit frmAnexo18(QWidget* pai = nullptr) : Demonstrativo(pai, "anexo18") { abre(); }
//     protected:
//         void aposCarregar() override;                  // the revenue of Anexo 03 into line 27
//         bool regra(const QString& nome) override;      // {"regra": "percentuais"}: the shares of it
//     };
//
//     bool frmAnexo18::regra(const QString& nome)
//     {
//         if (nome != u"percentuais") return Demonstrativo::regra(nome);
//         fiscal::PercentuaisAnexo18(modelo());   // on the model: a test runs it with no window
//         return true;
//     }
#include "CaixasMoeda.h"
#include "LeiauteDemonstrativo.h"
#include "ModeloDemonstrativo.h"
#include "MovimentoPorChave.h"
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"
#include "core/PerfilOrgao.h"
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"
#include "platform/db/Valor.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace plataforma::ui { class GradeNaoVinculada; }

namespace comum {

// The numbers of a catalogue's lines of the given spheres (its `esfera` column), in the text order
// of the stored numbers: '1', '11', '111', '12', '2'. The catalogue keeps its numbers as text;
// each one reads as the whole number it spells.
QList<int> NumerosDoCatalogo(const plataforma::db::Banco& banco, const QString& catalogo, const QStringList& esferas);

class Demonstrativo : public JanelaEntrada {
    Q_OBJECT
public:
    ~Demonstrativo() override;

    // The tab control of a layout with more than one page (null otherwise).
    QTabWidget* SSTab1 = nullptr;
    // "&Gravar", under the layout's name (also in cmdgravar).
    QPushButton* cmdGravar = nullptr;

    const LeiauteDemonstrativo& leiaute() const { return leiaute_; }
    // The statement's figures, which the window shows (what is written there is shown at once).
    const ModeloDemonstrativo& modelo() const { return modelo_; }
    ModeloDemonstrativo& modelo() { return modelo_; }
    // The control in which a key was last typed on the window.
    QWidget* ControleAtual() const;
    // What shows line `campo` in value column `coluna` (0 = the first): a box or a label; null
    // where the line has none there, or shows it in a grid.
    QWidget* controle(int campo, int coluna) const;
    QLineEdit* caixa(int campo, int coluna) const;
    QLabel* legenda(int campo) const;
    plataforma::ui::GradeNaoVinculada* grade(int campo) const;
    // The empty frames of the layout's pages, in their order.
    const QList<QFrame*>& molduras() const { return molduras_; }

    // Loads the window's bimester (then computes, when the layout says so).
    void CarregaMovimento();
    // Recomputes every computed value: the layout's steps in order, formulas and the form's own
    // rules. False when a rule stopped it (a check that refused a value) or it failed.
    bool CalculaTotais();
    // Shows the text of the current control as money with two decimals.
    void FormataControleAtual();
    // Saves the statement as its boxes and grids show it (nothing is recomputed first) and tells
    // how it went (the layout's texts; after a reload when the layout says so). True when the
    // save completed; what the window shows then counts as saved (valoresGravados).
    virtual bool Gravar();

protected:
    Demonstrativo(QWidget* pai, const QString& leiaute, const QString& variante = {});
    // The layout in the variant its body's kind takes, asked of the profile of the body the
    // window opened with (a statement whose catalogue and numbering follow the body's kind).
    using VariantePorOrgao = std::function<QString(const PerfilOrgao& perfil)>;
    Demonstrativo(QWidget* pai, const QString& leiaute, const VariantePorOrgao& varianteDoOrgao);
    // A layout read elsewhere (a test's own).
    Demonstrativo(QWidget* pai, LeiauteDemonstrativo leiaute);
    // A statement whose lines the catalogue makes at run time (which lines stand, and in what
    // order, follows the body): `linhasDoOrgao` gives the lines' numbers in the order shown, read
    // with the database and profile of the body the window opened with. The layout's first line
    // is the pattern of every line (its kinds and control names in each column; its caption is
    // the catalogue's) and the layout's ranges of lines take them all.
    using LinhasPorOrgao = std::function<QList<int>(const plataforma::db::Banco& banco, const PerfilOrgao& perfil)>;
    Demonstrativo(QWidget* pai, LeiauteDemonstrativo leiaute, const LinhasPorOrgao& linhasDoOrgao);

    // Loads the bimester as the window opens: the last step of the form's constructor, once
    // its own controls are in place. From then on, closing the window with typed values not
    // saved asks whether to save them ("Sim" runs Gravar).
    void abre();

    // Hooks for the odd rules of a Part.
    // The stored rows into the controls, inside the load's trap. By default each row goes to
    // the line its Campo names (a line without a row keeps its text).
    virtual void carregaLinhas();
    // Inside the load's trap, after the stored rows are in place (a value taken from another
    // annex, a box locked in some bimesters).
    virtual void aposCarregar() {}
    // The rule the layout's step {"regra": nome} names (shares, limits, a check). False stops
    // the computation there. A layout that names a rule its form does not have is a mistake.
    virtual bool regra(const QString& nome);
    // A cell of one of the layout's grids was edited (its row not committed yet): figures of the
    // line that follow what is typed.
    virtual void aposEditar(plataforma::ui::GradeNaoVinculada* grade, int coluna) { (void)grade, (void)coluna; }
    // The table of lines behind the layout's grid `grade` (row r: grid row r; field f: grid
    // column f + 1), which the window keeps in step with the model.
    MatrizLinhas& tabelaDaGrade(const QString& grade);

    // Two pieces a form may add to the window the layout built, in its constructor before abre():
    // - a tab after the layout's pages showing one free grid, named `nome`, whose rows are the
    //   form's own (bound to their table, GradeTabela), not lines of the statement. `rodape`, when
    //   given, makes what stands under the grid on that page, given the page and the grid: its
    //   captions (`abaixo`) and its own buttons (`botoes`, pushed to the right). Returns the grid.
    // - a button of the form in the window's row of buttons, right after "&Gravar".
    struct RodapeDaGrade {
        QList<QWidget*> abaixo;
        QList<QWidget*> botoes;
    };
    plataforma::ui::GradeNaoVinculada* acrescentaPaginaComGrade(
        const QString& aba, const char* nome,
        const std::function<RodapeDaGrade(QWidget* pagina, plataforma::ui::GradeNaoVinculada* grade)>& rodape = {});
    void acrescentaBotao(QPushButton* botao);

    // A layout that saves at every close (gravaAoFechar): the close waits for the save.
    bool podeFechar() override;

    comum::CaixasMoeda* caixas() const { return caixas_; }

    // A statement stored as one row per line and key (MovimentoPorChave) in place of the
    // bimester's rows, set in the form's constructor before abre(): value column k is stored
    // under the key `chave(k)` (empty: the column is not stored). The load reads every key at
    // once (a value not stored shows 0); the save writes every line's stored columns, each value
    // deleted and inserted again, in one transaction.
    struct GuardaPorChave {
        MovimentoPorChave movimento;
        std::function<QString(int coluna)> chave;
    };
    void guardaPorChave(GuardaPorChave guarda) { porChave_ = std::move(guarda); }
    // Writes the value columns `colunas` of the lines `campos` (empty: every line that is saved)
    // as the model holds them, inside the caller's transaction. Throws what stopped it.
    void gravaPorChave(const QList<int>& colunas, const QList<int>& campos = {});

    // The model's reading and writing of a line (ModeloDemonstrativo): an empty box is 0; a box
    // that holds no amount throws, so that the computation step that needed it stops.
    Moeda valor(int campo, int coluna) const { return modelo_.valor(campo, coluna); }
    void escreve(int campo, int coluna, Moeda v) { modelo_.escreve(campo, coluna, v); }
    void escreve(int campo, int coluna, const QString& texto) { modelo_.escreve(campo, coluna, texto); }
    // Runs one computation step; false when a value it read held no amount (the step stopped
    // there) or a result left the money range. The first such text of a recomputation is told
    // once, when the recomputation ends.
    bool calcula(const std::function<void()>& passo) { return modelo_.calcula(passo); }
    // The value of a line for the save: read strictly as money.
    virtual Moeda paraGravar(int campo, int coluna) const;
    // Rewrites the bimester's rows from the layout, in one transaction. Throws what stopped it.
    void gravaLinhas();

private:
    struct GradeDaPagina;
    struct Celula;

    void monta();
    void montaJanela();
    // The values the save writes, as the window shows them: what closing compares with the saved.
    QStringList retratoGravado() const;
    QWidget* montaPagina(const PaginaLeiaute& p);
    QWidget* montaGrade(const QString& nome, const QList<ItemPagina>& itens, const QStringList& colunasDaGrade);
    // The value column is open in the window's bimester (its layout may name the bimesters).
    bool colunaAberta(int coluna) const;
    void gravaZerosSeVazio();
    // The bimester's stored rows onto their lines (only those `filtro` takes, when given).
    void colocaGravados(const std::function<bool(int campo)>& filtro);
    // A grid whose stored rows could not be placed: it shows no row, and its lines have none.
    void esvazia(GradeDaPagina& g);
    void gravaZerosQueFaltam();
    QString expandeNaGrade(const QString& texto, int primeiraLinha) const;
    // `exatoDe`, when given, writes the grid cells of the exact columns.
    void gravaLinhas(const std::function<Moeda(int campo, int coluna)>& valorDe,
                     const std::function<double(int campo, int coluna)>& exatoDe = {});
    void montaLinha(QWidget* pagina, QGridLayout* g, int r, int indice);
    QString textoLegenda(const LinhaLeiaute& l) const;
    void naLarguraDaColuna(QLabel* titulo, int coluna) const;
    QString expande(const QString& texto, int primeiraLinha) const;
    void leCatalogo();
    QLabel* legendaDe(QWidget* pai, const QString& texto, bool negrito,
                      Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) const;
    const Celula* celula(int campo, int coluna) const;
    // The model's hooks: a written cell into its control, the end of a computation.
    void ligaModelo();
    void mostra(int campo, int coluna);
    void fimCalculo(const std::optional<QString>& ilegivel);
    // A grid's committed rows back into the model.
    void leGrade(const GradeDaPagina& g);
    void aoDeixar(QWidget* caixa);

    ModeloDemonstrativo modelo_;
    const LeiauteDemonstrativo& leiaute_;   // the model's
    comum::CaixasMoeda* caixas_ = nullptr;
    QHBoxLayout* botoes_ = nullptr;     // the window's row of buttons
    QHash<int, QString> legendasCatalogo_;
    QHash<int, bool> grupoCatalogo_;    // Campo -> the catalogue's flag (the layout's `grupo`)
    QSet<int> foraDoCatalogo_;          // grid lines the catalogue lacks or the load could not place: no row, no cells
    QHash<int, int> indice_;            // Campo -> position in the layout's lines
    QList<QList<Celula>> celulas_;      // [line position][value column]
    QList<QLabel*> legendas_;           // [line position]
    std::vector<std::unique_ptr<GradeDaPagina>> grades_;
    QList<QWidget*> semCalculo_;        // boxes whose leaving computes nothing
    QList<QFrame*> molduras_;
    QHash<const QWidget*, int> enderecos_;   // box -> Endereco
    std::optional<GuardaPorChave> porChave_;
    void colocaPorChave();
};

}  // namespace comum
