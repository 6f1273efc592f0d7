#pragma once
// The two layouts of the education statement (Anexo 11) as data: the state government's (body
// "G001", 108 lines) and every other body's (112 lines). Both show their lines in the same
// seven grids on the same six tabs, plus text boxes; they differ in which line sits where, in
// their formulas, limit lines, captions and in a few rules told here as flags. One engine and
// one window serve both.
#include "annexes/comum/Formulas.h"

#include <QList>
#include <QString>
#include <QStringList>

class PerfilOrgao;

namespace educacao {

// The fields of a line in the arrays behind the grids; grid column c shows field c - 1.
enum CampoLinha : int {
    CampoGrupo = 0,       // false: a heading or computed line (grey, and locked where the grid locks)
    CampoDescricao,
    CampoInicial,
    CampoAtualizada,
    CampoNoBimestre,
    CampoAteoBimestre,
    CampoRpnp,
    CampoPercentual,
    CampoNumero,          // the line's campo
};
constexpr int CamposDaLinha = 9;

// Which bodies a grid's before-edit rule acts for. The common rule: on a locked line columns 3
// to 7 take no typing, on an open line they do.
enum class Bloqueio {
    Sempre,            // every body
    SoP,               // bodies whose code begins with "P"
    SoPComDescricao,   // "P" bodies; an open line also opens column 2 (which then stays open)
    SoPSoFecha,        // "P" bodies; a locked line closes columns 3 to 7, an open one changes nothing
    SoPAteSeis,        // "P" bodies; an open line opens columns 3 to 6 only (column 7 keeps its kind)
    ForaDeG,           // bodies whose code does not begin with "G"
};

// What a grid does after a cell was edited, besides rebuilding the amount to date (column 6).
enum class AposEdicao {
    ReceitaPulaFechadas,   // after column 5: down to the next open line
    Receita,               // after column 5: one line down
    Despesa,               // after column 5 (column 7 in the layout's fixed sixth bimester): one line down
    DespesaConfere,        // as Despesa; an edit of column 6 above the updated amount is refused
    Percentual,            // commits the line, then column 8 from columns 4, 6 and 7
};

// When column 7 (unprocessed unpaid commitments) is shown.
enum class ColunaRpnp {
    Nunca,
    SextoFixo,      // in the layout's fixed sixth bimester only
    SextoDoAno,     // in the sixth bimester of any year
};

struct GradeEducacao {
    QString nome;                 // "GridRecEduca"
    QString matriz;               // "MatrizRecEduca"
    int tipoMovimento = 0;        // the catalogue's TIPOMOVIMENTO (1 or less for the first grid)
    int primeiroCampo = 0;        // row r holds campo primeiroCampo + r - 1
    int linhas = 0;
    QStringList titulos;          // captions of columns 2 to 8
    Bloqueio bloqueio = Bloqueio::SoP;
    AposEdicao aposEdicao = AposEdicao::Receita;
    ColunaRpnp rpnp = ColunaRpnp::Nunca;
    bool pinta = true;            // draws locked lines grey
    bool digitavel = true;        // columns 3, 4, 5 and 7 take typing when the grid is set up
    bool percentual = true;       // the percentage pass sets column 8 of every line
    QString erroAtualizacao = QStringLiteral("Erro na Atualização");
    // An emptied value cell becomes "0,00" before the amount to date is rebuilt (false: after
    // it, so an emptied column 5 is an unreadable amount).
    bool zeraVaziaAntes = true;

    int ultimoCampo() const { return primeiroCampo + linhas - 1; }
    bool contem(int campo) const { return campo >= primeiroCampo && campo <= ultimoCampo(); }
};

// A text-box line: a box shows one value of one campo.
enum class TipoCaixa {
    Digitada,
    Calculada,          // disabled: takes neither the focus nor typing
    CalculadaDigitavel, // takes the focus and typing, but every recomputation replaces it
};

struct CaixaEducacao {
    QString nome;               // "txt69", "txt103a"
    int campo = 0;
    int valor = CampoAteoBimestre;   // CampoNoBimestre for the boxes ending in "a" of the two-value lines
    TipoCaixa tipo = TipoCaixa::Digitada;
    bool selecionaAoEntrar = true;
    bool carregada = true;      // the load fills it (false: computed right after)
    QString copiaPara;          // leaving it writes the same amount there

    bool digitavel() const { return tipo != TipoCaixa::Calculada; }
};

// A block of text-box lines under a heading, with the titles of its value columns.
struct LinhaCaixas {
    QString rotulo;
    QStringList caixas;         // one box, or the "a" and "b" boxes
};
struct BlocoCaixas {
    QString titulo;
    QStringList titulosColunas;
    QList<LinhaCaixas> linhas;
};

// A term of a limit line: the amount a box shows, or the amount to date of a campo's line.
struct TermoTotal {
    QString caixa;
    int campo = 0;
    int sinal = 1;
};
// A limit line: the sum of its terms; with a divisor, that sum ÷ divisor × 100 ("0,00" when
// the divisor is 0).
struct PassoTotal {
    QString alvo;
    QList<TermoTotal> termos;
    int divisor = 0;            // the campo whose amount to date divides, or 0
};

// How a new bimester's rows are made at its first opening.
struct CriacaoBimestre {
    int linhas = 0;                  // campos 1 to linhas
    bool inicialDaAnterior = false;  // Inicial from the previous bimester's row of the campo
    bool todosDaAnterior = false;    // also Atualizada and ateoBimestre
};

struct LayoutEducacao {
    QString janela;                  // "frmAnexo11"
    QString legenda;                 // the window's caption
    QString nomeGravar;              // the name of its "&Gravar" button
    // The grey style exists only for bodies whose code begins with "P" (otherwise for every
    // body); where it does not, locked lines are drawn in the grid's plain look.
    bool cinzaSoParaP = false;
    int totalCampos = 0;             // lines the save writes
    QList<GradeEducacao> grades;     // in the order GridRecEduca, GridOutraReceitas, GridRceitaFundeb,
                                     // GridDespEduca, gridrecacoes, griddespacoes, GridDespCusteada
    QList<CaixaEducacao> caixas;
    // The computed lines of the grids by campo, in dependency order, run one value column at a
    // time; the shares (a quarter of the tax revenue) carry their factor.
    comum::TabelaFormulas formulas;
    // Line 35 / 30: the box that shows the amount to date of the FUNDEB net result.
    QString caixaResultadoFundeb;
    int campoResultadoFundeb = 0;
    QList<PassoTotal> totais;
    QString erroSoma = QStringLiteral("Erro ao tentar somar valores.");
    QString erroTotaliza;

    // Catalogue of the lines: of the first grid for a body whose code begins with "P", and of
    // the first grid for the other bodies; the other grids and the boxes always read `catalogo`.
    QString catalogo;
    QString catalogoPrimeiraForaDeP;
    CriacaoBimestre criacaoP, criacaoOutros;
    // Every load carries Inicial of campos 1 to this from the previous bimester into the open
    // one (0: the grids show the previous bimester's Inicial instead, as the load reads it).
    int transportaIniciaisAte = 0;

    // The first bimester, in which Inicial is typed and the amount to date is the bimester's
    // own: a fixed "AAAA01" or, when empty, bimester 01 of any year.
    QString primeiroFixo;
    // The sixth bimester after whose column 7 the expenditure grids move on, and in which
    // ColunaRpnp::SextoFixo shows column 7.
    QString sextoFixo;

    // Headings of the tabs (six texts, in the window's order) and the five blocks of boxes.
    QStringList titulosGrades;
    QList<BlocoCaixas> blocos;

    const GradeEducacao& grade(const QString& nome) const;
    const GradeEducacao* gradeDoCampo(int campo) const;
    const CaixaEducacao* caixa(const QString& nome) const;
    bool primeiroBimestre(const QString& bimestre) const;
    bool sextoBimestre(const QString& bimestre) const { return bimestre == sextoFixo; }
    bool rpnpVisivel(const GradeEducacao& g, const QString& bimestre) const;
    // The catalogue and the creation of a new bimester for the body (municipal executives have
    // their own).
    QString catalogoDa(const GradeEducacao& g, const PerfilOrgao& perfil) const;
    const CriacaoBimestre& criacao(const PerfilOrgao& perfil) const;
};

const LayoutEducacao& LayoutEstadual();
const LayoutEducacao& LayoutMunicipal();

// The previous bimester as the load takes it: the bimester read as a number, minus one
// ("201203" gives "201202", "201201" gives "201200", which has no rows).
QString BimestreAnterior(const QString& bimestre);

}  // namespace educacao
