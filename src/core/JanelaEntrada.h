#pragma once
// The base of the entry windows shown in the main window's work area (registers, annexes).
//
// - It takes the body's database, the body and the open bimester when it is made (contexto());
//   everything the window reads and writes, its close handling included, goes there, even if
//   the working state moves to another body or bimester meanwhile.
// - It makes the standard buttons under the names the form's Part gives them, the help button
//   with its context, and runs the form's load under one trap.
// - Closing it, by "&Fechar", by its frame or because the body is about to change, first stores
//   the pending row of each of its grids, as leaving the row would; a row that is refused keeps
//   the window open (the refusal's box says why). Then podeFechar() may still keep it open;
//   otherwise aoFechar() runs, once.
// - When it first shows and the form chose no control to start in, a window whose tabs come
//   first starts in the first grid of the tab in view, so typing never lands on the tab bar.
//   A tab chosen later while the focus is outside its page (on a button under the tabs, in the
//   page just hidden, on the window's frame) hands the focus to the page's first grid in the
//   same way; the tab bar keeps it while the user steps through the tabs on it.
//
//     class frmCadExemplo : public JanelaEntrada {
//     public:
//         explicit frmCadExemplo(QWidget* pai = nullptr) : JanelaEntrada(pai) {
//             setObjectName("frmCadExemplo");
//             GridAnexo = criaGrade("GridAnexo");
//             botoesPadrao(GridAnexo, 10001);     // cmdgravar, cmdExcluir, cmdFechar, cmdAjuda
//             plataforma::ui::dispoeGrade(this, GridAnexo, {}, {cmdgravar, cmdExcluir, cmdFechar, cmdAjuda});
//             ... GradeTabela ...
//             carrega([this] { FormataGrids(this); FormataGrid(); PreencheGrid(); });
//         }
//         plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
//     protected:
//         void aoFechar() override { /* what the Part does on unload */ }
//     };
#include "ColunasGrade.h"
#include "EstadoTrabalho.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

class GradeTabela;
class QPushButton;
class QTabWidget;
namespace plataforma::ui { class GradeNaoVinculada; }

class JanelaEntrada : public QWidget {
    Q_OBJECT
public:
    explicit JanelaEntrada(QWidget* pai = nullptr);

    const ContextoOrgao& contexto() const { return contexto_; }
    // Closes the window, and its frame in the work area; what "&Fechar" does.
    void fecha();

    // The standard buttons under the names most Parts give them; null until the form makes
    // them (botoesPadrao, or botaoGravar() and the others one by one).
    QPushButton *cmdgravar = nullptr, *cmdExcluir = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;

protected:
    // Asked at every attempt to close, once the grids stored their pending rows: false keeps the
    // window open with what it holds (a window that saves as it closes, and whose save failed).
    virtual bool podeFechar() { return true; }
    // What the window does as it closes, after its grids stored their pending rows. Runs once.
    virtual void aoFechar() {}

    // A window whose values reach the database only through its own save (`grava`, its
    // "&Gravar"; true when the save completed): closing it while its boxes or grids show values
    // other than those it loaded or last saved asks first: "Sim" saves (a failed save keeps
    // the window open), "Não" drops them, "Cancelar" keeps the window open. Call it once the
    // window has loaded; the values it shows then, and again when it first comes into view,
    // count as saved. `retrato` gives the values
    // that save writes, when not every box and grid of the window is written by it.
    void gravacaoExplicita(std::function<bool()> grava, std::function<QStringList()> retrato = {});
    // The values shown now count as saved: the window's save calls it when it completed.
    void valoresGravados();

    plataforma::ui::GradeNaoVinculada* criaGrade(const char* nome, QWidget* pai = nullptr);
    QPushButton* botao(const char* nome, const char* legenda, std::function<void()> acao, QWidget* pai = nullptr);
    // "&Gravar": stores the grid's pending row.
    QPushButton* botaoGravar(plataforma::ui::GradeNaoVinculada* grade, const char* nome = "cmdgravar", QWidget* pai = nullptr);
    // "E&xcluir": deletes the grid's selected rows.
    QPushButton* botaoExcluir(plataforma::ui::GradeNaoVinculada* grade, const char* nome = "cmdExcluir",
                              const char* legenda = "E&xcluir", QWidget* pai = nullptr);
    QPushButton* botaoFechar(const char* nome = "cmdFechar", QWidget* pai = nullptr);
    QPushButton* botaoAjuda(int contextoAjuda, const char* nome = "cmdAjuda", QWidget* pai = nullptr);
    // cmdgravar "&Gravar", cmdExcluir "E&xcluir" on the grid, cmdFechar "&Fechar" and cmdAjuda
    // "&Ajuda" with the help context.
    void botoesPadrao(plataforma::ui::GradeNaoVinculada* grade, int contextoAjuda);

    // How a grid on a tab that is not in view is treated while its pending row is stored.
    enum class AbaDaGrade {
        Fica,            // left where it is
        Mostra,          // put in view first: a refusal's box speaks of what is seen
        MostraSemTroca,  // the same without the tab control's signal: the window's tab switch
                         // (which would reload the child lists) does not run
    };
    // Stores the pending row (and accepts the open editor) of each grid in turn, as leaving the
    // row would: `grades` in that order, or every grid of the window in the order they were
    // made. True when none is left pending; a refused row stops there (its box said why).
    bool gravaLinhasPendentes(const QList<plataforma::ui::GradeNaoVinculada*>& grades = {},
                              AbaDaGrade aba = AbaDaGrade::Mostra);

    // The form's load: the steps under one trap; a failure shows MensagemErro with the text.
    bool carrega(const std::function<void()>& passos,
                 const QString& textoErro = QStringLiteral("Erro ao tentar carregar formulário."));

    // The grid's columns, as its declared level gives them, and the rows behind it forgotten,
    // under the load's trap with `textoErro`.
    bool formataGrade(GradeTabela& grade, const QString& textoErro = QStringLiteral("Erro ao tentar Formatar o Grid."));

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // What the boxes and grids of the window show, in a fixed order.
    QStringList retratoDosValores() const;
    // Unsaved values: the question; false keeps the window open.
    bool confirmaDescarte();
    // The tab `abas` shows now was chosen: its first grid takes the focus unless the focus is
    // already in its page, on the tab bar, or in another window.
    void focoNaAba(QTabWidget* abas);

    std::function<bool()> grava_;
    std::function<QStringList()> retrato_;
    QStringList gravado_;

    ContextoOrgao contexto_;
    bool fechada_ = false;
    bool mostrada_ = false;
};
