#pragma once
// The layout of a fixed-line statement as data: data/statements/anexoNN.json, built into the
// program as resources (":/demonstrativos/anexoNN.json") and described for authors in
// data/statements/README.md. It holds the lines (number, caption or the catalogue's, typed or
// computed, indentation, section, bold), the value columns (stored column, control names,
// titles, widths), the pages of the window (tabs, heading rows, grid or boxes), the formulas,
// the save and the variants of a body kind (quadrimester and semester layouts). Reading checks
// the whole shape and refuses unknown keys, so a misspelt key fails at once with the file and
// the place.
#include "Formulas.h"
#include "GravacaoBimestre.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace comum {

// What a line shows in one value column.
enum class TipoCelula {
    Digitada,   // a money box the user types in
    Calculada,  // a box written by the computation: disabled, on the grey of the system menus
    Clicavel,   // written by the computation, yet a click (not Tab) gives it the focus
    Rotulo,     // a label that shows the value (a computed line stored as it shows)
    Oculta,     // a hidden box that keeps what was loaded, a "-" in its place
    Nenhuma,    // nothing: the line has no value in this column
};

// What leaving a money box does to its text before the window recomputes: formats the text of
// the box last typed in, or the box's own (with "0,00" for a text that is no money, or keeping
// such a text for the recompute and the save to refuse), or leaves it as typed.
enum class AoSairCaixa { FormataAtual, FormataPropria, FormataOuZero, FormataOuMantem, Nada };

struct ColunaLeiaute {
    QString id;           // "a": the letter formulas and overrides use
    QString campo;        // stored column of the movement table; empty: not stored
    QString nome;         // control names, "txta({campo})": {campo} the line, {secao} its section
    QString titulo;       // title of the "titulos" heading row
    int largura = 1700;   // twips
    bool selecionaAoEntrar = true;
    // The stored column holds a plain number (a REAL share), not money: written and read as one.
    bool real = false;
    // A REAL column whose cells in a grid hold the number a rule wrote as it is, unrounded (a
    // percentage): shown with two decimals and no thousands points, stored as written.
    bool exato = false;
    // The column is shown in grids and takes typing only in these bimesters (empty: in all).
    QStringList bimestres;
};

struct LinhaLeiaute {
    int campo = 0;
    QString legenda;       // empty with doCatalogo: the catalogue's Descricao
    bool doCatalogo = false;
    QList<TipoCelula> tipos;   // one per value column
    QStringList nomes;         // control name per value column (empty: none)
    QString nomeLegenda;       // objectName of the caption, when the form names it
    int extensaoLegenda = 1;   // grid columns the caption spans (its values stand after them)
    bool semCalculo = false;   // leaving its boxes formats them and computes nothing
    QList<int> semCalculoEm;   // the value columns whose boxes compute nothing when left
    QList<int> zeros;          // value columns the line shows nothing in that its row stores as 0
    bool negrito = false;      // caption in bold, on screen and in print
    bool caixasEmNegrito = false;
    bool destaque = false;     // printed in bold (a total line) though not bold on screen
    int recuo = 0;             // indentation steps of the caption
    int secao = 0;             // from 1, into secoes; 0 when the layout has none
    bool grava = true;         // one row of the movement table
    bool carrega = true;       // false: the load leaves it as it shows (the form fills it, or it follows the others)
    std::optional<AoSairCaixa> aoSair;        // leaving its boxes, in place of the layout's
    QString sufixo;            // a text right after its values (a unit: "%")
    bool zeraAoAbrir = true;   // false: the zero rows of the opening leave it out (it exists once saved)
    // Its boxes stand right after its caption, not under the value columns' headings (a lone
    // box on a page whose headings belong to other lines).
    bool caixasJuntoDaLegenda = false;
};

struct SecaoLeiaute {
    QString titulo;
    int desde = 0;   // the section's first line
};

// A cell of a heading row; `coluna` 0 is the captions' column, k the k-th value column.
struct CelulaCabecalho {
    QString texto;   // {exercicio}: the exercise; {secao}: the title of the page's first section
    int coluna = 0;
    int extensao = 1;   // 0: through the last value column
    int altura = 1;
    bool negrito = true;
    QString nome;
    int alinhamento = 0;   // Qt::AlignmentFlag; 0: left for the captions' column, centred otherwise
};

// What a grid says of one of its columns in place of the layout's column (empty: as the column).
struct AjusteColunaGrade {
    std::optional<QString> titulo;   // {exercicio}, and {anoBimestre-1}: the open bimester's year less one
    std::optional<int> largura;      // twips
    int tamanho = 0;                 // at most so many characters typed (0: no limit)
    bool cinza = false;              // drawn "Cinza" on every line
    bool oculta = false;             // out of sight (still loaded, computed and saved)
    bool mostra = false;             // "oculta": false, said of a column hidden by default (the line's number)
};

struct ItemPagina {
    enum class Tipo { Cabecalho, Titulos, Linhas, Titulo, Espaco, Moldura };
    Tipo tipo = Tipo::Linhas;
    QList<CelulaCabecalho> celulas;   // Cabecalho: one row
    int primeira = 0, ultima = 0;     // Linhas: from line primeira through ultima, in layout order
    QString grade;                    // Linhas: shown as one grid of this name in place of boxes
    // The grid's columns in order: "campo" (the line's number, hidden), "legenda" (the captions)
    // and value column ids; a value column it leaves out stays in the model, out of sight.
    // Empty: the captions, then every value column.
    QStringList colunasDaGrade;
    QHash<QString, AjusteColunaGrade> ajustesDaGrade;   // by column id ("legenda", "grupo", "a")
    QString erroAtualizacao;          // the grid's box when a committed row cannot be taken; empty: the common one
    QString texto;                    // Titulo: a heading over the whole row
    bool negrito = true;
    int altura = 0;                   // Espaco: pixels
    QString nome;                     // Moldura (an empty frame that fills the page's spare height): its name
    // Linhas in a grid: the columns that stay in place when it scrolls sideways (0: none).
    int colunasFixas = 0;
    // Linhas in a grid: its share of the page's spare height against the page's other grids.
    int peso = 1;
};

struct PaginaLeiaute {
    QString aba;                // the tab's caption; empty for a window without tabs
    QString grade;              // a grid page: the grid's name; empty: boxes
    QStringList colunasDaGrade; // as ItemPagina's
    QHash<QString, AjusteColunaGrade> ajustesDaGrade;   // as ItemPagina's
    QString erroAtualizacao;    // as ItemPagina's
    bool titulosDeSecao = false;
    QList<ItemPagina> itens;
};

// One step of the computation: a formula over Endereco addresses, or a rule of the form (its
// hook `regra` with this name), which may stop the computation.
struct PassoCalculo {
    Formula formula;
    QString regra;
    // What runs the step besides a whole recomputation (Endereco addresses): leaving one of these
    // boxes, or a change of the text one of these values shows (typing, the load, another step
    // writing it), run at once. A step with neither runs whenever any box is left.
    QList<int> aoSair, aoMudar;
    bool temGatilho() const { return !aoSair.isEmpty() || !aoMudar.isEmpty(); }
};

struct GravacaoLeiaute {
    QList<int> ordem;                      // the lines in the order they are written; empty: layout order
    QMap<QString, qint64> constantes;      // stored column -> whole number written on every row
    bool semControleZero = false;          // a line without a control in a column writes 0, not Null
};

struct LeiauteDemonstrativo {
    QString nome;        // "anexo16"
    QString variante;    // "" or "semestral"
    int versao = 0;
    QString janela;      // the window's name
    QString titulo;      // its caption
    int ajuda = 0;
    QString botaoGravar = QStringLiteral("cmdGravar");
    struct Rotulo {
        QString texto, nome;
        bool negrito = false;
        bool aDireita = false;
    };
    QList<Rotulo> acima;   // the row above the pages
    QString abaixo;        // the caption beside the buttons
    QStringList abaixoMais; // further captions after it
    QString nomeAbaixo;     // the objectName of the caption beside the buttons, when the form names it
    enum class Teclas { Qualquer, Valor, DuasCasas } teclas = Teclas::DuasCasas;
    using AoSair = AoSairCaixa;
    AoSair aoSair = AoSair::FormataAtual;
    bool recuoNaTela = true;
    bool quebraTexto = true;   // captions and headings wrap within their column
    // A heading over one value column is as wide as its boxes (it wraps within them), so the
    // columns keep the boxes' width.
    bool titulosNaLargura = false;
    int abaInicial = 0;
    int largura = 0, altura = 0;   // the window's first size in pixels; 0: what its contents ask
    QString tabela;      // movement table
    QString catalogo;    // catalogue table; empty: none
    // Grids paint their closed lines grey for every body, or only for bodies whose code begins
    // with "P" (the others draw them plain, still closed to typing).
    enum class Cinza { Sempre, OrgaoP } cinza = Cinza::Sempre;
    int larguraLegendas = 4000;   // twips of a grid's caption column
    // Opening a bimester that holds no row writes its zero rows at once: never, when another
    // bimester holds rows of the statement, or always.
    // Faltantes: every opening writes the zero rows of the lines the bimester lacks (a bimester an
    // import left with only some of them gets the others), all in one transaction.
    enum class ZerosAoAbrir { Nunca, SeHaOutroBimestre, Sempre, Faltantes } zerosAoAbrir = ZerosAoAbrir::Nunca;
    // A stored row shows where the catalogue's TipoCampo is its line's section: Ignora leaves out
    // a row of another section, Falha fails the load; Nao: no check.
    enum class ConfereSecao { Nao, Ignora, Falha } confereSecao = ConfereSecao::Nao;
    enum class AoCarregar { Nada, Calcula, CalculaSeCarregou } aoCarregar = AoCarregar::Nada;
    bool recarregaAposGravar = false;
    // Every close saves the whole bimester (a failed save keeps the window open), in place of
    // asking about the values not saved.
    bool gravaAoFechar = false;
    // false: the load shows no stored row (a statement gathered from other annexes that only
    // saves what it shows)
    bool carregaGravados = true;
    // How a computation reads a value: Estrita, a text that is no amount stops the formula
    // (told once); Exibicao, as the figures shown are read (ConverteValor: its box, and 0).
    enum class Leitura { Estrita, Exibicao } leitura = Leitura::Estrita;
    // The key filter of the grids' value cells, in place of `teclas` (Valor: the money keys).
    std::optional<Teclas> teclasDaGrade;
    // The catalogue's flag of a line's kind (`grupo`): its column, shown in a grid's "grupo"
    // column, and whether a flag set (or a flag zero) marks the lines the grids close to typing
    // and paint grey, in place of the lines' types.
    struct GrupoCatalogo {
        QString campo;
        bool fechaMarcada = true;
    };
    std::optional<GrupoCatalogo> grupo;
    // A line shown in a grid stands there only when the catalogue lists it: one the catalogue
    // lacks has no row, and a computation or a save that needs it fails.
    bool soLinhasDoCatalogo = false;
    // When set, any other failure of a computation stops it with the error box of this text;
    // otherwise it leaves the formula's target as it was.
    QString erroCalculo;
    QString erroCarga = QStringLiteral("Erro ao tentar carregar formulário.");
    // When set, a failure of the opening's zero rows shows its own box of this text and the load
    // goes on; otherwise it stops the load with erroCarga.
    QString erroZeros;
    // When set, a failure while placing the lines of the grids (the catalogue that lists them,
    // their stored rows, grid by grid in the pages' order) or of the boxes shows its own box of
    // this text, and the load goes on with the other step. The grid that failed and those after
    // it stay empty, their lines without a row (a computation or a save that needs them fails);
    // boxes not placed yet keep what they show. Otherwise the failure stops the load with
    // erroCarga.
    QString erroCargaGrades;
    QString erroCargaCaixas;
    QString erroGravacao = QStringLiteral("Erro ao tentar Gravar Dados.");
    QString sucessoGravacao = QStringLiteral("Valores gravados com sucesso!");
    CaixaSucesso caixaSucesso = CaixaSucesso::Aviso;
    QList<ColunaLeiaute> colunas;
    QList<LinhaLeiaute> linhas;
    QList<SecaoLeiaute> secoes;
    QList<PaginaLeiaute> paginas;
    // The computation, in the layout's order: a formula within a column is one step per column.
    QList<PassoCalculo> calculo;
    GravacaoLeiaute gravacao;

    // The layout built into the program, in one of its variants ("" is the layout itself).
    // Throws plataforma::ErroDefinicao naming the file and the fault.
    static LeiauteDemonstrativo le(const QString& nome, const QString& variante = {});
    static LeiauteDemonstrativo deJson(const QByteArray& json, const QString& nome, const QString& variante = {});
    // The layouts built into the program ("anexo16", …) and the variants of one.
    static QStringList nomes();
    static QStringList variantes(const QString& nome);

    const LinhaLeiaute* linha(int campo) const;
    int indiceLinha(int campo) const;       // position in `linhas`, -1 when absent
    int indiceColuna(const QString& id) const;
    // The section title of a line ("" without sections).
    QString tituloSecao(int campo) const;
};

// Gives the report engine the layouts' lines, so that a statement's report takes its indentation,
// bold lines and sections from the layout its window is built on. Run once at start-up.
void InstalaLinhasNosRelatorios();

}  // namespace comum
