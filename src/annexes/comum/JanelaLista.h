#pragma once
// The list windows: one grid level without tabs (the per-bimester code registers, the target
// lists, the bank accounts, the payroll's staff, the budget detail…). The window is an entry
// window (JanelaEntrada: context taken at opening, guarded load, a close that first stores the
// pending row); its one level is a GradeTabela declared once (core/NivelGrade.h), its grid named
// as the declaration, with the query that lists its rows (ListaDeclarada, stored the registers'
// way or at once as the statements store theirs).
// - The buttons are the ones the window asks for, each under the name and caption its form gives
//   it. The focus steps through them in the order they are made; the row shows them in the order
//   `dispoe` lists them.
// - The load (abre): what the window does first, the house look (FormataGrids), the declared
//   columns (FormataGrid) and the bimester's rows (PreencheGrid: the declared SELECT with the
//   window's WHERE and ORDER BY).
// - "Importar do Bimestre Anterior" (botaoCopia) runs the window's copy from the earlier bimester:
//   a comum::ImportacaoDoAnterior, reloading the list, or the window's own steps.
//
//     class frmAnexoNN : public JanelaLista {
//     public:
//         explicit frmAnexoNN(QWidget* pai = nullptr) : JanelaLista(pai, "frmAnexoNN", "Anexo NN - …") {
//             GridAnexo = poeNivel(declaracao(), TextosImediatos(), Gravacao::Imediata);
//             cmdImportar = botaoCopia("cmdImportar", "&Importar do Bimestre Anterior");
//             botoesPadrao(GridAnexo, 100NN);
//             dispoe({Label1}, {cmdImportar, cmdgravar, cmdExcluir, cmdAjuda, cmdFechar}, false);
//             listaOnde("WHERE BimReferencia = ? ORDER BY Seq");
//             copiaDoAnterior(comum::ImportacaoDoAnterior{{"tabAnexoNN", {"Seq", "Valor"}}});
//             nivel().regraLinha = …;
//             abre();
//         }
//     };
#include "ImportacaoDoAnterior.h"
#include "ListaDeclarada.h"
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"
#include "core/NivelGrade.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class JanelaLista : public JanelaEntrada {
    Q_OBJECT
public:
    ~JanelaLista() override;

    GradeTabela& nivel() const { return lista_->nivel(); }
    plataforma::ui::GradeNaoVinculada* grade() const;

    // The grid's columns (formataColunas), row count 0, under the trap "Erro ao tentar
    // Formatar o Grid." (ListaDeclarada::formata).
    void FormataGrid();
    // The open bimester's rows (or those the window's values name), as listaOnde says, or as
    // the window lists them (listaLinhas).
    void PreencheGrid();
    // "&Gravar": the pending row is stored. "E&xcluir": the selected rows go, once the window's
    // own check (podeExcluir) lets them.
    void Gravar();
    void Excluir();
    // The copy from the earlier bimester, as copiaDoAnterior gave it; none: nothing.
    void ImportarBimestreAnterior();

protected:
    using Gravacao = ListaDeclarada::Gravacao;

    JanelaLista(QWidget* pai, const char* nome, const QString& titulo);

    // The window's one level: its grid (in `dono`, the window when none), stored as `gravacao`
    // says.
    plataforma::ui::GradeNaoVinculada* poeNivel(DeclaracaoNivel declaracao, TextosGrade textos,
                                                Gravacao gravacao = Gravacao::Registro, QWidget* dono = nullptr);
    // The same on a grid the window made before it declared the level (criaGrade).
    void poeNivel(plataforma::ui::GradeNaoVinculada* grade, DeclaracaoNivel declaracao, TextosGrade textos,
                  Gravacao gravacao = Gravacao::Registro);
    // The window's level with its query: what a window that also holds other declared lists (on
    // tabs of their own) treats as one of them.
    ListaDeclarada& lista() const { return *lista_; }
    // A button that runs Excluir() / ImportarBimestreAnterior().
    QPushButton* botaoExclusao(const char* nome = "cmdExcluir", const char* legenda = "E&xcluir");
    QPushButton* botaoCopia(const char* nome, const char* legenda);
    // `principal` (the grid when none) with `abaixo` under it and the row of buttons, pushed to
    // the right unless `aDireita` is false.
    void dispoe(std::initializer_list<QWidget*> abaixo, std::initializer_list<QWidget*> botoes, bool aDireita = true,
                QWidget* principal = nullptr);

    // The list's WHERE and ORDER BY after the declared SELECT, and the values it binds (the
    // window's bimester when none).
    void listaOnde(const QString& resto, std::function<QList<plataforma::db::Valor>()> valores = {});
    // The copy from the earlier bimester: a carry-over that reloads the list (unless it says
    // how), or the window's own steps.
    void copiaDoAnterior(comum::ImportacaoDoAnterior importacao);
    void copiaDoAnterior(std::function<void()> copia);

    // The load, under its trap: `antes`, FormataGrids, FormataGrid, PreencheGrid.
    void abre(std::function<void()> antes = {});

    // The grid's columns: the declared ones. A window whose grid shows more (frozen columns, a
    // style) sets them here, the declared ones first.
    virtual void formataColunas();
    // The rows into the grid: the declared SELECT with listaOnde's WHERE and ORDER BY. A list
    // read a page at a time lists them here.
    virtual void listaLinhas();
    // Asked by Excluir() before the rows go: false keeps them (the check said why).
    virtual bool podeExcluir() { return true; }

private:
    std::unique_ptr<ListaDeclarada> lista_;
    std::function<void()> copia_;
};
