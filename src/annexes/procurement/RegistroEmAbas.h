#pragma once
// Registers with drill-down tabs: one unbound grid per level of a parent-child chain (tenders →
// participants → contracts → amendments; commitments → payments, annulments…), each on a tab of
// its own, in one entry window. Built on the form kit: the rows of each grid live in a
// MatrizLinhas, the window is a JanelaEntrada (context captured at opening, guarded load, close
// that first stores the pending rows).
//
// NivelRegistro — one level: its grid, its row store and the row events every level shares.
//   - RowRead serves the row store (then `aoLer` may retouch the buffer: a masked number…).
//   - RowPaint paints "BimAnterior" on a saved row whose bimester (array field `campoBimestre`)
//     is not the window's, when `pintaOutroBimestre`.
//   - BeforeRowCommit: a saved row of another bimester is refused with `avisoOutroBimestre`
//     (Mensagem, grid focus); with `avisoInterrompe` false the grid's own `regras` still run
//     after it (and show their messages), as some grids do. Then `regras`, the grid's checks in
//     its own order; when they pass, each of `colunasMoeda` must read as money (ruling 15).
//   - RowAdd / RowUpdate / RowDelete run the grid's `insere` / `atualiza` / `exclui` (one bound
//     statement each, under the hourglass) and keep the row store in step only after the
//     statement succeeded. `insere` writes the new key and bimester into the buffer. A failure
//     cancels (the row stays pending, or stays) and shows MensagemErro with the level's text; a
//     failure already reported (NovaChave) cancels without a second box.
//   - carrega(sql, valores) fills the store from a query and shows it; esvazia() empties the
//     list without touching the store (the tab switch's "row count 0").
//   The grid's other events (BeforeCellEdit, KeyPress, CellEdited, CellButtonClick,
//   BeforeRowDelete) are the grid file's own: set them on grade().
//
// RegistroEmAbas — the window: the tab control SSTab1, one page per level (an optional label
// above its grid), "&Gravar" / "E&xcluir" acting on the grid of the visible tab, "&Fechar",
// "&Ajuda", the check box of earlier bimesters (filtroBimestre: "= ?" unticked, "<= ?" ticked,
// bound to the window's bimester), a double-click that opens another tab, and the tab switch
// (aoMudarAba, the window's own). Closing stores the pending rows from the deepest level up,
// each shown on its tab while it is stored, without running the tab switch (which would empty
// the child lists first).
//
//     class frmAnexoXX : public RegistroEmAbas {
//         frmAnexoXX(QWidget* pai) : RegistroEmAbas(pai) {
//             auto& pais = acrescentaNivel("Pais", "GridPai", {Campo::Inteiro, Campo::Texto, Campo::Texto}, textosPai);
//             auto& filhos = acrescentaNivel("Filhos", "GridFilho", {...}, textosFilho, criaRotulo("lblFilho", "Pai:"));
//             pais.campoBimestre = 2; pais.avisoOutroBimestre = "…";
//             pais.insere = [this](BufferLinha& b) { const int k = NovaChave("tabPai", "idPai"); … b.setValor(1, k); };
//             abreAbaAoDuploClique(0, 1);
//             criaBotoes(100XX);
//             chkBim = caixaBimestres("chkBim", "Selecionar … de Bimestres Anteriores", [this] { PreencheGrid(); });
//             carrega([this] { … });
//         }
//         void aoMudarAba(int aba) override { … nivel(1).carrega("SELECT … WHERE idPai = ? AND " + filtroBimestre(), {chave, bimestre()}); }
//     };
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QCheckBox;
class QLabel;
class QTabWidget;
class QVBoxLayout;
namespace plataforma::ui { class GradeNaoVinculada; class BufferLinha; }

// The error texts of one level (MensagemErro), as its grid's Part gives them.
struct TextosNivel {
    QString exibicao;      // the load failed
    QString leitura;       // RowRead failed
    QString inclusao;      // RowAdd
    QString atualizacao;   // RowUpdate
    QString exclusao;      // RowDelete
};

// A failure whose box was already shown: the row event cancels without a second box.
struct FalhaJaInformada : std::runtime_error {
    FalhaJaInformada() : std::runtime_error("falha já informada") {}
};

// The key of a new row: ProximoCodigo (largest of the whole table + 1). Its failure was shown
// by ProximoCodigo itself and comes back as FalhaJaInformada, so nothing is inserted with key 0.
int NovaChave(const QString& tabela, const QString& coluna);

// Values of a grid cell for a bound statement.
// A text cell: TextoCampo with apostrophes turned into "´" (TrocaApostrofo).
QString TextoSql(const QVariant& celula);
// A date cell: the date when the cell holds a valid date (a QDate or dd/mm/yyyy text), Null
// otherwise.
plataforma::db::Valor DataOuNulo(const QVariant& celula);
std::optional<QDate> DataDaCelula(const QVariant& celula);
// A money cell: the amount (empty is 0); a text that is no amount throws ValorIlegivel.
Moeda MoedaDaCelula(const QVariant& celula);
// True when the cell, as text, is blank after trimming.
bool CelulaVazia(const QVariant& celula);
// Characters 7 to 10 of a date cell's text: the year of a date typed as dd/mm/yyyy. The date
// checks of the registers read it alone, so "01/02/12" has the year "12".
QString AnoDaCelula(const QVariant& celula);

// KeyPress of a date cell typed as dd/mm/yyyy: Backspace passes; any other key drops the
// apostrophe and all but digits, minus, Enter and Delete (TeclaNumero), and when the cell's text
// has 2 or 5 characters "/" is appended first (IncluiBarraData), even if the key is then dropped.
void TeclaDataNaGrade(plataforma::ui::GradeNaoVinculada* grade, int& tecla);

// KeyPress of a register grid: Backspace passes; the apostrophe is dropped everywhere; the date
// columns take the date aid (TeclaDataNaGrade) and the money column the money keys (TeclaValor).
void FiltraTeclaRegistro(plataforma::ui::GradeNaoVinculada* grade, int& tecla, std::initializer_list<int> datas,
                         int colunaMoeda = 0);
// BeforeCellEdit of an identifying column: it can be typed on the new-row line only.
void EditavelSoNaLinhaNova(plataforma::ui::GradeNaoVinculada* grade, int coluna);

class NivelRegistro {
public:
    NivelRegistro(plataforma::ui::GradeNaoVinculada* grade, ContextoOrgao contexto,
                  const QList<MatrizLinhas::Campo>& campos, TextosNivel textos);
    NivelRegistro(const NivelRegistro&) = delete;
    NivelRegistro& operator=(const NivelRegistro&) = delete;

    plataforma::ui::GradeNaoVinculada* grade() const { return grade_; }
    const TextosNivel& textos() const { return textos_; }

    MatrizLinhas linhas;   // field f = grid column f + 1, rows as the grid numbers them

    int campoBimestre = -1;            // array field of the row's bimester; -1: none
    bool pintaOutroBimestre = true;
    QString avisoOutroBimestre;        // empty: rows of another bimester are not refused
    bool avisoInterrompe = true;       // false: the grid's checks still run after the refusal
    bool focoAoRecusarOutroBimestre = true;   // false: that refusal leaves the focus where it is
    QList<int> colunasMoeda;           // grid columns that must read as money at commit

    std::function<void(bool& cancelar)> regras;
    std::function<void(plataforma::ui::BufferLinha&)> insere;
    std::function<void(int linha, plataforma::ui::BufferLinha&)> atualiza;
    std::function<void(int linha)> exclui;
    std::function<void(int linha, plataforma::ui::BufferLinha&)> aoLer;
    // Runs after a load filled the store and before the grid shows it; a failure counts as the
    // load's (MensagemErro with `exibicao`, empty list).
    std::function<void()> aoCarregar;

    // The store becomes the query's rows (on the window's database) and the grid shows them.
    // A failure shows MensagemErro with `exibicao`, leaves the list empty and returns false.
    bool carrega(const QString& sql, const QList<plataforma::db::Valor>& valores = {});
    // The list shows no row; the store is left as it is.
    void esvazia();

    // Whether the saved row's bimester is another than the window's.
    bool outroBimestre(int linha) const;
    // Column c of the grid's current row as an integer key: 0 when there is no current row, on
    // a new-row line whose key cell is empty, or for anything that is not a number.
    qint64 chaveAtual(int coluna = 1) const;
    // Column c of the current row as the cell holds it, as text ("" when none).
    QString textoAtual(int coluna) const;
    bool naLinhaNova() const;

    // BeforeRowDelete of a parent row: refused with the Mensagem `aviso` while `consulta` (one
    // "?", the key in column 1) finds a child row; otherwise "Confirma exclusão da Linha ?"
    // (Yes/No, "Excluir"), No keeping the row. A query that fails refuses too, after
    // MensagemErro with `textoErro`.
    void exclusaoSemFilhos(const QString& consulta, const QString& aviso, const QString& textoErro);

    // A child table whose rows keep a parent row: `consulta` (one "?") is run with the text of
    // column `coluna` of the current row; when it finds a row, the Mensagem `aviso` followed by
    // the text of column `colunaAviso` refuses the delete.
    struct FilhosQueImpedem {
        QString consulta;
        int coluna;
        QString aviso;
        int colunaAviso;
    };
    // BeforeRowDelete that asks first, "Confirma a Exclusão da Linha ?" (Yes/No, "Atenção"), No
    // keeping the row; after Yes each of `filhos`, in order, may refuse it. A check that fails
    // refuses too, after MensagemErro with `textoErro`.
    void exclusaoConfirmadaSemFilhos(const QList<FilhosQueImpedem>& filhos = {}, const QString& textoErro = {});

private:
    void liga();
    void antesDeGravar(bool& cancelar);
    template <class F>
    void grava(const QString& texto, bool& cancelar, F&& passo);

    plataforma::ui::GradeNaoVinculada* grade_;
    ContextoOrgao contexto_;
    TextosNivel textos_;
};

class RegistroEmAbas : public JanelaEntrada {
    Q_OBJECT
public:
    QTabWidget* SSTab1 = nullptr;

    int niveis() const { return int(niveis_.size()); }
    NivelRegistro& nivel(int i) const { return *niveis_.at(size_t(i)); }

    // "&Gravar" and "E&xcluir": the grid of the visible tab commits its pending row / deletes
    // its selected rows.
    void Gravar();
    void Excluir();

    // The condition of the check box of earlier bimesters on a bimester column, "col = ?"
    // unticked, "col <= ?" ticked (six-character texts compare as the bimesters do), and the
    // value it binds: the window's bimester.
    QString filtroBimestre(const QString& coluna = QStringLiteral("BimReferencia")) const;
    plataforma::db::Valor bimestre() const;
    bool bimestresAnteriores() const;

protected:
    explicit RegistroEmAbas(QWidget* pai = nullptr);

    // A new level on a new tab of SSTab1: its grid (named), and above it `rotulo` when given.
    NivelRegistro& acrescentaNivel(const QString& legendaAba, const char* nomeGrade, const QList<MatrizLinhas::Campo>& campos,
                                   TextosNivel textos, QLabel* rotulo = nullptr);
    // The page layout of a level: the window may put widgets above or below the grid.
    QVBoxLayout* paginaDe(int nivel) const;
    // A label named as the Part names it, for a level's page.
    QLabel* criaRotulo(const char* nome, const QString& texto);
    // The check box of earlier bimesters, at the top of the first tab; `aoClicar` runs on each click.
    QCheckBox* caixaBimestres(const char* nome, const QString& legenda, std::function<void()> aoClicar);
    // A double-click on the level's grid selects tab `aba` (the tab switch then runs).
    void abreAbaAoDuploClique(int nivel, int aba);
    // cmdgravar, cmdExcluir, cmdFechar and cmdAjuda (help at `contextoAjuda`) below the tabs.
    void criaBotoes(int contextoAjuda);

    // The tab switch: runs whenever the visible tab changes, by the user or by code.
    virtual void aoMudarAba(int aba) = 0;

    void closeEvent(QCloseEvent* e) override;

private:
    bool gravaPendentesDoFundo();

    std::vector<std::unique_ptr<NivelRegistro>> niveis_;
    QList<QVBoxLayout*> paginas_;
    QCheckBox* caixaBimestres_ = nullptr;
    bool fechando_ = false;
};

// The colour legend of a register's first tab: a swatch (a square label of that colour, named)
// beside each text (a label, named), in one row.
struct ItemLegenda {
    const char* nomeAmostra;
    unsigned cor;          // BGR, as the Parts give colours (&HE0E0E0)
    const char* nomeTexto;
    QString texto;
};
QWidget* LegendaCores(QWidget* pai, std::initializer_list<ItemLegenda> itens);
