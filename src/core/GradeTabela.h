#pragma once
// A grid of a form bound to a table: the rows behind the grid (MatrizLinhas), the table they are
// stored in (VinculoTabela), and the grid's row events, installed once with the house rules:
//
// - RowRead serves the array; RowAdd, RowUpdate and RowDelete write one statement each under the
//   hourglass and keep the array in step; a failure cancels (the row stays pending, or stays)
//   and shows MensagemErro with the form's text. A row shown but not stored yet (a line the
//   form shows from another bimester) is inserted by its first update.
// - Every money column takes the money keys (TeclaValor: "." types ","); `teclas` filters the
//   other columns.
// - Before a row is stored every money cell must read as money: one that does not shows the
//   money refusal box once (MensagemValorIlegivel), gets the cursor, and the row stays pending
//   with what was typed.
//   Then the form's `regraLinha`; then, with `avisoChaveRepetida`, a key that the bimester
//   already holds in another row is refused with that box before any statement runs.
//
// The form sets its cell events (CellEdited, BeforeCellEdit, CellButtonClick, BeforeRowDelete…)
// on the grid itself, and never RowRead, KeyPress, BeforeRowCommit, RowAdd, RowUpdate, RowDelete.
//
//     fontes_ = std::make_unique<GradeTabela>(GridAnexo,
//         VinculoTabela(contexto(), "tabFonte", {{1, "Fonte"}, {2, "Descricao"}}),
//         QList{MatrizLinhas::Campo::Texto, MatrizLinhas::Campo::Texto},
//         TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."});
//     fontes_->regraLinha = [this](bool& cancelar) { cancelar = FaltaPreencherCelulas(GridAnexo, 1, 2); };
//     fontes_->carrega("SELECT Fonte, Descricao FROM tabFonte WHERE BimReferencia = ?", {bim});
#include "MatrizLinhas.h"
#include "VinculoTabela.h"

#include <QList>
#include <QString>
#include <functional>

namespace plataforma::db { class Recordset; }
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

// BeforeRowDelete of most grids: "Confirma a Exclusão da Linha ?" (Yes/No, title "Atenção");
// No keeps the row.
void ConfirmaExclusaoDaLinha(bool& cancelar);

// The check every grid runs before it stores a row: each money cell of the current row must
// read as an amount (a pasted "abc" never becomes 0). The first that does not shows the money
// box, takes the cursor and the focus; true when the row is refused.
bool RecusaMoedaIlegivel(plataforma::ui::GradeNaoVinculada* grade, const QList<int>& colunas);

struct TextosGrade {
    QString inclusao;      // RowAdd failed
    QString atualizacao;   // RowUpdate failed
    QString exclusao;      // RowDelete failed
    QString exibicao = QStringLiteral("Erro na Exibição dos Dados");   // the load failed
};

class GradeTabela {
public:
    // A grid whose rows are stored through `vinculo`.
    GradeTabela(plataforma::ui::GradeNaoVinculada* grade, VinculoTabela vinculo, const QList<MatrizLinhas::Campo>& campos,
                TextosGrade textos);
    // A grid that only shows rows read from the context's database (nothing typed is stored).
    GradeTabela(plataforma::ui::GradeNaoVinculada* grade, ContextoOrgao contexto, const QList<MatrizLinhas::Campo>& campos,
                const QString& textoExibicao = QStringLiteral("Erro na Exibição dos Dados"));
    GradeTabela(const GradeTabela&) = delete;
    GradeTabela& operator=(const GradeTabela&) = delete;

    MatrizLinhas linhas;
    VinculoTabela vinculo;

    std::function<void(bool& cancelar)> regraLinha;
    std::function<void(int& tecla)> teclas;
    QString avisoChaveRepetida;
    // RowAdd, before the insert: writes into the new row what no one typed (its new key). A
    // throw fails the add with the form's box: nothing is stored and the row stays pending.
    std::function<void(plataforma::ui::BufferLinha&)> antesDeIncluir;
    // false: a money cell that does not read as money is not refused before the commit; the
    // add or update itself then fails with its own box, and nothing is stored.
    bool recusaMoedaAntes = true;
    // false: the money columns take `teclas` like the others, instead of TeclaValor.
    bool teclaValorNaMoeda = true;

    plataforma::ui::GradeNaoVinculada* grade() const { return grade_; }
    const QList<int>& colunasMoeda() const { return moeda_; }

    // Fills the array from the query (on the window's database), row by row as the database
    // steps to them, and sets the grid's row count (0 and then the number of rows: the grid
    // reads every row again). `origens` as MatrizLinhas::carrega takes them (descriptions from
    // registries read once). Under the hourglass; a failure shows MensagemErro with the load's
    // text, leaves the grid empty and returns false.
    bool carrega(const QString& sql, const QList<plataforma::db::Valor>& valores = {}, bool guardadas = true,
                 const QList<MatrizLinhas::Origem>& origens = {});
    // The same with the form's own query, which may say that the rows it gives are not stored
    // yet (lines shown from another bimester: their first update inserts them).
    bool carrega(const std::function<plataforma::db::Recordset(bool& guardadas)>& consulta);

private:
    bool preenche(const std::function<void()>& leitura);
    void liga();
    void antesDeGravar(bool& cancelar);
    bool chaveMudou() const;
    VinculoTabela::Celulas guardadas(int linha) const;

    plataforma::ui::GradeNaoVinculada* grade_;
    ContextoOrgao contexto_;
    TextosGrade textos_;
    QList<int> moeda_;
};
