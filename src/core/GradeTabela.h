#pragma once
// The row engine: a grid of a form bound to a table. It holds the rows behind the grid
// (MatrizLinhas), the table they are stored in (VinculoTabela), and installs the grid's row
// events once, with the house rules. Every grid whose rows are rows of a table uses it: a plain
// list (programmes, sources), a statement whose rows are stored at once, and each level of a
// register with drill-down tabs (RegistroEmAbas, in src/annexes/comum).
//
// What the engine does
// - RowRead serves the array (then `aoLer` may retouch the row: a number shown in its mask…).
//   A failure shows MensagemErro with `textos.leitura` when the form gives one.
// - RowAdd, RowUpdate and RowDelete write one bound statement each (VinculoTabela) under the
//   hourglass and keep the array in step only after the statement succeeded. A new row's id,
//   the window's bimester and the parent row's key are written by the binding and shown in the
//   row. A failure cancels (the row stays pending with what the user typed, or stays) and shows
//   MensagemErro with the form's text; a failure already reported (FalhaJaInformada) cancels
//   without a second box. A row shown but not stored yet (a line the form shows from another
//   bimester) is inserted by its first update.
// - Every money column takes the money keys (TeclaValor: "." types ","), unless
//   `teclaValorNaMoeda` is false; `teclas` filters the other columns.
// - BeforeRowCommit runs the checks in this order:
//   1. a saved row of another bimester (outrosBimestres) is refused with its Mensagem; with
//      `interrompe` false the checks below still run and show their boxes, but the row stays
//      refused;
//   2. and 3. in the order `ordem` says (`regraAntes`, then the declared required cells, in
//      the list's order, are the first part of the form's rule: a blank one shows its Mensagem,
//      takes the focus) (MoedaAntesDaRegra by default; registers with tabs use
//      RegraAntesDaMoeda): every money cell must read as money — one that does not shows the
//      money refusal box once (MensagemValorIlegivel), gets the cursor, and the row stays
//      pending with what was typed — and the form's `regraLinha`;
//   4. with `avisoChaveRepetida`, a key that the bimester already holds in another row is
//      refused with that box before any statement runs.
//
// The events the engine installs are its own (EventoGrade): RowRead, KeyPress,
// BeforeRowCommit, RowAdd, RowUpdate, RowDelete; RowPaint once outrosBimestres() paints;
// BeforeRowDelete once exclusaoSemFilhos() sets it. A form that
// assigns one of them stops a debug build: it sets the hook instead. The other events
// (BeforeCellEdit, CellEdited, BeforeCellCommit, CellButtonClick, BeforeRowDelete, DblClick,
// AfterGridChange…) are the form's, set on grade().
//
//     fontes_ = std::make_unique<GradeTabela>(GridAnexo,
//         VinculoTabela(contexto(), "tabFonte", {{1, "Fonte"}, {2, "Descricao"}}),
//         QList{MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Texto},
//         TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."});
//     fontes_->regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, 1, 2); };
//     fontes_->carrega("SELECT Fonte, Descricao FROM tabFonte WHERE BimReferencia = ?", {bim});
//
// A register with drill-down tabs puts one declared level (NivelGrade.h) on each tab: see
// RegistroEmAbas for the window, and for a child level that refuses a row before its parent is
// chosen (regraAntes) and a parent row that keeps its children (exclusaoSemFilhos).
#include "LinhasSobDemanda.h"
#include "MatrizLinhas.h"
#include "NivelGrade.h"
#include "VinculoTabela.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace plataforma::db { class Recordset; }
class GradeTabela;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

// What a child level's new row stores from its parent level's current row, written by the
// insert only: the parent's key (chaveAtual), or the text of the parent's column `coluna` with
// apostrophes turned as the table holds them.
CampoTabela ChaveDoPai(const QString& nome, const GradeTabela& pai);
CampoTabela TextoDoPai(const QString& nome, const GradeTabela& pai, const QString& coluna);

// BeforeRowDelete of most grids: "Confirma a Exclusão da Linha ?" (Yes/No, title "Atenção");
// No keeps the row.
void ConfirmaExclusaoDaLinha(bool& cancelar);

// The check every grid runs before it stores a row: each money cell of the current row must
// read as an amount (a pasted "abc" never becomes 0). The first that does not shows the money
// box, takes the cursor and the focus; true when the row is refused.
bool RecusaMoedaIlegivel(plataforma::ui::GradeNaoVinculada* grade, const QList<int>& colunas);

struct TextosGrade {
    QString inclusao = {};     // RowAdd failed
    QString atualizacao = {};  // RowUpdate failed
    QString exclusao = {};     // RowDelete failed
    QString exibicao = QStringLiteral("Erro na Exibição dos Dados");   // the load failed
    QString leitura = {};  // RowRead failed; empty: the grid logs it
};

class GradeTabela {
public:
    // A grid whose rows are stored through `vinculo`.
    GradeTabela(plataforma::ui::GradeNaoVinculada* grade, VinculoTabela vinculo, const QList<MatrizLinhas::Campo>& campos,
                TextosGrade textos);
    // A grid that only shows rows read from the context's database (nothing typed is stored).
    GradeTabela(plataforma::ui::GradeNaoVinculada* grade, ContextoOrgao contexto, const QList<MatrizLinhas::Campo>& campos,
                const QString& textoExibicao = QStringLiteral("Erro na Exibição dos Dados"));
    // A grid level declared once (NivelGrade.h): the array's kinds, the binding, the grid's
    // columns, the required cells and the SELECT list come from `declaracao`.
    GradeTabela(plataforma::ui::GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                TextosGrade textos);
    // A declared level that only shows rows (no table; nothing typed is stored): the array's
    // kinds, the grid's columns and the SELECT list come from `declaracao`.
    GradeTabela(plataforma::ui::GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                const QString& textoExibicao);
    // Gives the grid its events back.
    ~GradeTabela();
    GradeTabela(const GradeTabela&) = delete;
    GradeTabela& operator=(const GradeTabela&) = delete;

    MatrizLinhas linhas;
    VinculoTabela vinculo;

    // ---- hooks ----
    // BeforeRowCommit: the form's row check (set `cancelar` to refuse; show why first).
    std::function<void(bool& cancelar)> regraLinha;
    // BeforeRowCommit: the form's check that comes before the declared required cells (a row
    // of a child level with no parent row chosen is refused first for that).
    std::function<void(bool& cancelar)> regraAntes;
    // KeyPress of the columns that do not take the money keys (0 drops the key).
    std::function<void(int& tecla)> teclas;
    // RowRead, after the array filled the row: what the row shows differs from what is stored.
    std::function<void(int linha, plataforma::ui::BufferLinha&)> aoLer;
    // RowAdd, before the insert: writes into the new row what no one typed, or checks it (a
    // throw fails the add with the form's box: nothing is stored and the row stays pending).
    std::function<void(plataforma::ui::BufferLinha&)> antesDeIncluir;
    // RowAdd and RowUpdate, after the statement succeeded and before the array takes the row:
    // writes into the row the form the array keeps (a number stored without its mask, which
    // `aoLer` shows with it).
    std::function<void(plataforma::ui::BufferLinha&)> aposGravar;
    // After a load filled the array and before the grid shows it; a failure counts as the
    // load's (MensagemErro with `textos.exibicao`, empty list).
    std::function<void()> aoCarregar;
    // RowDelete, before the row's own delete and in one transaction with it: removes what must
    // not outlive the row (its dependent rows), given the row as stored. A throw keeps both.
    std::function<void(const VinculoTabela::Celulas& guardadas)> antesDeExcluir;
    QString avisoChaveRepetida;
    // false: a money cell that does not read as money is not refused before the commit; the
    // add or update itself then fails with its own box, and nothing is stored.
    bool recusaMoedaAntes = true;
    // false: the money columns take `teclas` like the others, instead of TeclaValor.
    bool teclaValorNaMoeda = true;
    // Steps 2 and 3 of BeforeRowCommit (see above).
    enum class Ordem { MoedaAntesDaRegra, RegraAntesDaMoeda };
    Ordem ordem = Ordem::MoedaAntesDaRegra;

    // Rows of other bimesters (a register listing earlier bimesters): array field `campo` holds
    // the row's bimester.
    struct OutroBimestre {
        int campo = -1;
        bool pinta = true;       // such saved rows are drawn "BimAnterior" (RowPaint)
        QString aviso;           // not empty: their commit is refused with this Mensagem
        bool interrompe = true;  // false: the other checks still run after the refusal
        bool foco = true;        // the refusal gives the grid the focus
    };
    void outrosBimestres(OutroBimestre regra);
    // Whether saved row `linha` belongs to another bimester than the window's.
    bool outroBimestre(int linha) const;

    plataforma::ui::GradeNaoVinculada* grade() const;
    const QList<int>& colunasMoeda() const { return moeda_; }

    // ---- a declared level ----
    const DeclaracaoNivel& declaracao() const;
    // The grid column (from 1) of the declared column `nome`.
    int coluna(const QString& nome) const { return declaracao().coluna(nome); }
    // The grid's columns as declared (DefineColunas), row count 0, its declared leading columns
    // frozen.
    void defineColunas();
    // carrega with the declared SELECT followed by `resto` (its WHERE, ORDER BY).
    bool carregaOnde(const QString& resto, const QList<plataforma::db::Valor>& valores = {});
    const TextosGrade& textos() const { return textos_; }

    // Fills the array from the query (on the window's database), row by row as the database
    // steps to them, and sets the grid's row count to the number of rows (the grid reads every
    // row again, and keeps the cursor's row while the list still has it). `origens` as MatrizLinhas::carrega takes them (descriptions from
    // registries read once). Under the hourglass; a failure shows MensagemErro with the load's
    // text, leaves the grid empty and returns false.
    bool carrega(const QString& sql, const QList<plataforma::db::Valor>& valores = {}, bool guardadas = true,
                 const QList<MatrizLinhas::Origem>& origens = {});
    // The same with the form's own query, which may say that the rows it gives are not stored
    // yet (lines shown from another bimester: their first update inserts them).
    bool carrega(const std::function<plataforma::db::Recordset(bool& guardadas)>& consulta);
    // The list shows no row; the array is left as it is (a child level while no parent is open).
    void esvazia();

    // Long lists: from now on the grid's rows are read a page at a time as it shows them
    // (LinhasSobDemanda) instead of all at once, and `linhas` stays empty. The form loads the
    // list with carregaSobDemanda and reads a row through linha().
    void sobDemanda(int tamanhoPagina = LinhasSobDemanda::PaginaPadrao);
    // Counts the rows of `consulta` and sets the grid's row count; nothing else is read until
    // the grid asks. Under the hourglass; a failure as carrega's. `aoCarregar` runs first. A
    // list longer than `primeiraContagem` shows that many rows first and the others once its
    // grid was painted (or at once when a row is about to be added).
    bool carregaSobDemanda(const LinhasSobDemanda::Consulta& consulta,
                           int primeiraContagem = LinhasSobDemanda::PrimeiraContagem);
    // The array holding row r and the row's number in it ({nullptr, 0} when there is none).
    std::pair<MatrizLinhas*, int> linha(int r);
    std::pair<const MatrizLinhas*, int> linha(int r) const;
    // The rows behind the grid, however they are read.
    int total() const;
    // Forgets every row (the list's set-up).
    void limpa();

    // The grid's current row, as a parent of another level sees it.
    // Column c as an integer key: 0 when there is no current row, on a new-row line whose key
    // cell is empty, or for anything that is not a number.
    qint64 chaveAtual(int coluna = 1) const;
    // Column c as the cell holds it, as text ("" when none).
    QString textoAtual(int coluna) const;
    bool naLinhaNova() const;

    // A child table whose rows keep a parent row: `consulta` (one "?") is run with column
    // `coluna` of the current row (as an integer key, 0 when there is none, or as its text);
    // when it finds a row the delete is refused with `aviso`, followed by the text of column
    // `colunaAviso` when one is given.
    struct FilhosQueImpedem {
        QString consulta;
        int coluna = 1;
        QString aviso;
        int colunaAviso = 0;
        bool chaveComoTexto = false;
        // A child that goes with the row instead of keeping it: when no other child refuses,
        // its Mensagem says so and the delete goes on without the question.
        bool soInforma = false;
    };
    // BeforeRowDelete of a parent row: the question (Yes/No; No keeps the row) and the checks of
    // `filhos`, in the order `ordem` says. The first child found refuses with its Mensagem, or,
    // with `todasAsLinhas`, every child found is one line of a single Mensagem. A check that
    // fails refuses too, after MensagemErro with `textoErro`. A row that passed runs `aoPassar`
    // (what the window lets go with it), before its delete.
    struct RegraExclusao {
        enum class Ordem { PerguntaAntes, ChecaAntes };
        Ordem ordem = Ordem::PerguntaAntes;
        QList<FilhosQueImpedem> filhos = {};
        QString textoErro = {};
        bool todasAsLinhas = false;
        QString pergunta = QStringLiteral("Confirma a Exclusão da Linha ?");
        QString titulo = QStringLiteral("Atenção");
        std::function<void()> aoPassar = {};
        // The question made from the current row (one that names it); empty: `pergunta`.
        std::function<QString()> perguntaDaLinha = {};
    };
    void exclusaoSemFilhos(RegraExclusao regra);

private:
    bool preenche(const std::function<void()>& leitura);
    void liga();
    void ligaLeitura();
    void antesDeGravar(bool& cancelar);
    bool chaveMudou() const;
    VinculoTabela::Celulas guardadas(int linha) const;
    template <class F>
    void grava(const QString& texto, plataforma::ui::BufferLinha* b, bool& cancelar, F&& passo);

    void completaContagem();
    bool faltaObrigatoria();

    std::unique_ptr<LinhasSobDemanda> sobDemanda_;
    QPointer<QObject> aposPintar_;   // waits for the grid's paint to complete the count
    QPointer<plataforma::ui::GradeNaoVinculada> grade_;
    ContextoOrgao contexto_;
    TextosGrade textos_;
    QList<int> moeda_;
    OutroBimestre outroBimestre_;
    std::unique_ptr<const DeclaracaoNivel> declaracao_;
};
