#pragma once
// Registers with drill-down tabs: one unbound grid per level of a parent-child chain (tenders →
// participants → contracts → amendments; commitments → payments, annulments…), each on a tab of
// its own, in one entry window. Each level is a GradeTabela (the row engine, core/GradeTabela.h:
// its rows, its table, its row events and checks); the window is a JanelaEntrada (context
// captured at opening, guarded load, close that first stores the pending rows).
//
// Each level is declared once (core/NivelGrade.h: a DeclaracaoNivel): its columns, binding,
// required cells and SELECT list come from the one list.
//
// RegistroEmAbas — the window: the tab control SSTab1, one page per level (an optional label
// above its grid), "&Gravar" / "E&xcluir" acting on the grid of the visible tab, "&Fechar",
// "&Ajuda", the check box of earlier bimesters (filtroBimestre: "= ?" unticked, "<= ?" ticked,
// bound to the window's bimester), a double-click that opens another tab, and the tab switch
// (aoMudarAba, the window's own: it lists the children of the parent row). Closing stores the
// pending rows from the deepest level up, each shown on its tab while it is stored, without
// running the tab switch (which would empty the child lists first).
//
// A level's defaults, as the registers' grids share them: its error texts per TextosNivel, the
// form's checks before the money check (GradeTabela::Ordem::RegraAntesDaMoeda), and the keys
// filtered by the level's `teclas` alone (teclaValorNaMoeda false: FiltraTeclaRegistro gives
// the money column its keys).
//
//     class frmAnexoXX : public RegistroEmAbas {
//         frmAnexoXX(QWidget* pai) : RegistroEmAbas(pai) {
//             DeclaracaoNivel p{.nome = "GridPai", .tabela = "tabPai"};
//             p.colunas = {ColunaNivel::id("idPai"), ColunaNivel::texto("Nome", "Nome", 3000, 50).obrigatoria("Digite o Nome."),
//                          ColunaNivel::moeda("Valor", "Valor"), ColunaNivel::bimestre("Bim", 0, [this] { return bimestre(); })};
//             auto& pais = acrescentaNivel("Pais", p, textosPai);
//             pais.outrosBimestres({.campo = pais.coluna("BimReferencia") - 1, .aviso = "…Pertence a Outro Bimestre"});
//             DeclaracaoNivel f{.nome = "GridFilho", .tabela = "tabFilho"};
//             f.colunas = {ColunaNivel::id("idFilho"), ColunaNivel::texto("Item", "Item", 3000, 50)};
//             f.fixos = {ChaveDoPai("idPai", pais)};
//             auto& filhos = acrescentaNivel("Filhos", f, textosFilho, criaRotulo("lblFilho", "Pai:"));
//             filhos.teclas = [&filhos](int& tecla) { FiltraTeclaRegistro(filhos, tecla); };
//             filhos.regraAntes = [&pais](bool& cancelar) {   // before its blank cells are named
//                 if (pais.chaveAtual() == 0) { Mensagem("Selecione um Pai."); cancelar = true; } };
//             pais.exclusaoSemFilhos({.filhos = {{.consulta = "SELECT 1 FROM tabFilho WHERE idPai = ?",
//                                                 .aviso = "Existem filhos…"}}, .textoErro = "Erro…"});
//             abreAbaAoDuploClique(0, 1);
//             criaBotoes(100XX);
//             chkBim = caixaBimestres("chkBim", "Selecionar … de Bimestres Anteriores", [this] { PreencheGrid(); });
//             carrega([this] { … });
//         }
//         void aoMudarAba(int aba) override {
//             if (aba == 1) nivel(1).carregaOnde("WHERE idPai = ? AND " + filtroBimestre(), {nivel(0).chaveAtual(), bimestre()});
//         }
//     };
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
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

// Reading a register's cells in its checks.
// A text cell with apostrophes turned into "´" (TrocaApostrofo), as the table holds it.
QString TextoSql(const QVariant& celula);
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
// columns take the date aid (TeclaDataNaGrade) and the money columns the money keys (TeclaValor).
void FiltraTeclaRegistro(plataforma::ui::GradeNaoVinculada* grade, int& tecla, std::initializer_list<int> datas,
                         std::initializer_list<int> moedas = {});
void FiltraTeclaRegistro(plataforma::ui::GradeNaoVinculada* grade, int& tecla, const QList<int>& datas,
                         const QList<int>& moedas);
// The same for a declared level, its columns by their declaration: the date and money columns by
// their kind, and TeclaNumero in the columns declared numeric (ColunaNivel::soNumeros).
void FiltraTeclaRegistro(const GradeTabela& nivel, int& tecla);
// CellEdited of a declared level: a money cell left not blank gets FormataValor of its text (one
// it refuses keeps its text and gets the cursor back), a date cell FormataData; the other
// columns are left as they are.
void FormataCelulaRegistro(const GradeTabela& nivel, int coluna);
// The money cell `coluna` of a level left not blank: FormataValor of its text. One it refuses
// keeps its text and gets the cursor back, and the row move the same key started stops there
// without a second box.
void FormataMoedaDaCelula(const GradeTabela& nivel, int coluna);
// The refusal of a level's row check (regraLinha): the Mensagem, the focus back on the grid
// (unless `foco` is false), and the row refused.
//
//     nivel.regraLinha = [g](bool& cancelar) {
//         const RecusaLinha recusa{g, cancelar};
//         if (CelulaVazia(g->valor(ColValor))) return recusa("Informe o Valor.");
//     };
class RecusaLinha {
public:
    RecusaLinha(plataforma::ui::GradeNaoVinculada* grade, bool& cancelar) : grade_(grade), cancelar_(cancelar) {}
    void operator()(const char* texto, bool foco = true) const;

private:
    plataforma::ui::GradeNaoVinculada* grade_;
    bool& cancelar_;
};

// BeforeCellEdit of an identifying column: it can be typed on the new-row line only.
void EditavelSoNaLinhaNova(plataforma::ui::GradeNaoVinculada* grade, int coluna);

class RegistroEmAbas : public JanelaEntrada {
    Q_OBJECT
public:
    QTabWidget* SSTab1 = nullptr;

    int niveis() const { return int(niveis_.size()); }
    GradeTabela& nivel(int i) const { return *niveis_.at(size_t(i)); }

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

    // A new level on a new tab of SSTab1, declared once (core/NivelGrade.h): its grid, named as
    // the declaration, and above it `rotulo` when given.
    GradeTabela& acrescentaNivel(const QString& legendaAba, DeclaracaoNivel declaracao, TextosNivel textos,
                                 QLabel* rotulo = nullptr);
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
    plataforma::ui::GradeNaoVinculada* paginaNova(const QString& legendaAba, const char* nomeGrade, QLabel* rotulo);
    static TextosGrade textosGrade(const TextosNivel& textos);
    GradeTabela& poeNivel(std::unique_ptr<GradeTabela> nivel);

    std::vector<std::unique_ptr<GradeTabela>> niveis_;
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
