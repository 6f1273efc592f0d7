#pragma once
// A grid level's columns, declared once. Each column says, in one place, what the grid shows
// (title, width, length, cell kind and look), what the row array keeps, where the column is
// stored (a table column, none, or a display expression with its join), the engine's flags, and
// whether it must be filled (and the message that says so). GradeTabela derives from the list
// the array's kinds, the table binding, the grid's columns, the required-cell check and the
// SELECT list; the level adds its WHERE and ORDER BY. Columns are addressed by name.
//
//     DeclaracaoNivel d{.nome = "GridLicitacao", .tabela = "tabAnexo13Movimento",
//         .origem = "tabAnexo13Movimento m INNER JOIN tabAnexo13Modalidade mo ON m.Modalidade = mo.Codigo",
//         .alias = "m"};
//     d.colunas = {
//         ColunaNivel::id("idLicitacao"),
//         ColunaNivel::texto("NumeroProcesso", "Número Processo", 2000, 30).soNaInclusao()
//             .obrigatoria("Numero de Processo não pode ser em Branco."),
//         ColunaNivel::texto("Modalidade", "Modalidade", 2500, 100).comBotao()
//             .exibe("m.Modalidade || ' - ' || mo.Descricao").com(transforma::esquerda(2)),
//         ColunaNivel::moeda("ValorLicitacao", "Valor da Licitação", 2000),
//         ColunaNivel::bimestre(fixo),
//     };
//     nivel.carregaOnde("WHERE m.BimReferencia = ? ORDER BY m.NumeroProcesso", {bim});
//     g->valor(nivel.coluna("NumeroProcesso"));
//
// A query whose fields do not match the declaration (their number, or a name in its place) is
// a mistake of the level: the load refuses it, naming the level and the field, in every build.
#include "ColunasGrade.h"
#include "MatrizLinhas.h"
#include "VinculoTabela.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace plataforma::ui { class GradeNaoVinculada; }

struct ColunaNivel {
    // The query's field, and the name the level gives the column.
    QString nome;
    Colunas::Def grade;
    MatrizLinhas::Campo tipo = MatrizLinhas::Campo::Texto;
    // The SELECT text of the field when it is not the stored column itself (a description
    // through a join, a constant).
    QString expressao;
    // Where the column is stored: none (shown only), one table column, or, rarely, two (one
    // written by the insert and another by the update). Their grid column is set by the list.
    QList<CampoTabela> guardada;
    // Not empty: the row is not stored while the cell is blank; this Mensagem says why.
    QString obrigatoriaDiz;
    // A description read once per load from a registry, instead of a field of the query.
    struct DoRegistro {
        QString consulta;   // each key's columns, then the description
        std::function<QList<plataforma::db::Valor>()> valores;
        QStringList chaves; // the SELECT texts of the row's key, in the order of the registry's
        QString ausente;    // what a key the registry lacks shows
    };
    std::optional<DoRegistro> registro;
    // Typed as a number: digits, minus, Enter and Delete (TeclaNumero), in the registers' keys.
    bool numerica = false;

    // ---- the kinds ----
    // The row's integer id, numbered by the insert, hidden.
    static ColunaNivel id(const QString& nome, NumeracaoChave numeracao = {});
    static ColunaNivel texto(const QString& nome, const QString& titulo, int largura, int tamanho = 0);
    // Money: no default, so a new row's cell starts empty (zeroNaLinhaNova: "0,00").
    static ColunaNivel moeda(const QString& nome, const QString& titulo, int largura = 1500);
    static ColunaNivel data(const QString& nome, const QString& titulo, int largura = 1200);
    static ColunaNivel lista(const QString& nome, const QString& titulo, int largura,
                             const QList<plataforma::ui::ItemLista>& itens);
    // The row's bimester, hidden: written by the insert with `fixo`'s value.
    static ColunaNivel bimestre(const QString& titulo, int largura, std::function<plataforma::db::Valor()> fixo);
    // Hidden, never typed in: the row's bimester, its parent's key.
    static ColunaNivel interna(const QString& nome, const QString& titulo = {}, int largura = 0);

    // ---- what the array keeps ----
    ColunaNivel& como(MatrizLinhas::Campo t) { tipo = t; return *this; }

    // ---- storage (they apply to the last stored column) ----
    ColunaNivel& guardadaEm(const QString& coluna);
    ColunaNivel& naoGuardada() { guardada.clear(); return *this; }
    ColunaNivel& soNaInclusao() { ultima().soNaInclusao(); return *this; }
    ColunaNivel& soNaAtualizacao() { ultima().soNaAtualizacao(); return *this; }
    ColunaNivel& numerada(NumeracaoChave n = {}) { ultima().numerada(n); return *this; }
    ColunaNivel& com(Transformacao t) { ultima().com(std::move(t)); return *this; }
    ColunaNivel& parte(std::function<QString(const QString&)> p) { ultima().parte = std::move(p); return *this; }
    ColunaNivel& fixo(std::function<plataforma::db::Valor()> f) { ultima().fixo = std::move(f); return *this; }
    ColunaNivel& nuloMantemOGuardado() { ultima().nuloMantemOGuardado(); return *this; }
    // One more table column written from this cell.
    ColunaNivel& tambemEm(const QString& coluna);
    // The SELECT reads `expr` for the field, named as the column.
    ColunaNivel& exibe(const QString& expr) { expressao = expr; return *this; }
    // Shown only: the description `consulta` (with `valores`) gives for the row's key, read once
    // per load and found in memory by the key (letters without case). `chaves` are SELECT texts
    // of the level's query: a declared field's own (e.g. "d.Codigo_Programa") is that field, any
    // other is read after the declared fields.
    ColunaNivel& doRegistro(const QString& consulta, std::function<QList<plataforma::db::Valor>()> valores,
                            const QStringList& chaves, const QString& ausente = {});

    // ---- the grid ----
    ColunaNivel& comBotao() { grade.comBotao(); return *this; }
    ColunaNivel& oculta() { grade.oculta(); return *this; }
    ColunaNivel& naoEditavel() { grade.naoEditavel(); return *this; }
    ColunaNivel& soExibicao() { grade.soExibicao(); return *this; }
    ColunaNivel& cinza() { grade.cinza(); return *this; }
    ColunaNivel& comEstilo(const QString& e) { grade.comEstilo(e); return *this; }
    ColunaNivel& comPadrao(const QVariant& v) { grade.comPadrao(v); return *this; }
    // A money cell of the new-row line shows "0,00", and a value never typed is stored as 0.
    ColunaNivel& zeroNaLinhaNova();
    ColunaNivel& comTamanho(int n) { grade.comTamanho(n); return *this; }
    ColunaNivel& comFormato(const QString& f) { grade.formato = f; return *this; }

    ColunaNivel& obrigatoria(const QString& mensagem) { obrigatoriaDiz = mensagem; return *this; }
    ColunaNivel& soNumeros() { numerica = true; return *this; }

private:
    CampoTabela& ultima();
};

struct DeclaracaoNivel {
    // The level, as the refusals name it (its grid's name).
    QString nome;
    // The table its rows are stored in; none: a level that only shows rows.
    QString tabela;
    // The FROM of its SELECT (the table, its alias and joins); empty: `tabela`.
    QString origem = {};
    // The alias of the stored table in `origem`, put before each stored column in the SELECT.
    QString alias = {};
    QList<ColunaNivel> colunas = {};
    // Stored values no column shows (the parent's key).
    QList<CampoTabela> fixos = {};
    // The columns rows are found by, when not the table's primary key.
    QStringList chave = {};
    // Text cells stored as typed, apostrophes included (VinculoTabela::mantemApostrofos).
    bool mantemApostrofos = false;
    // The leading columns that stay in place when the grid scrolls sideways (0: none is frozen
    // by the declaration).
    int colunasFixas = 0;

    int numeroDeColunas() const { return int(colunas.size()); }
    // The grid column (from 1) of the column named `n`; an unknown name is a mistake of the
    // level (std::logic_error).
    int coluna(const QString& n) const;
    // The grid columns of every column of kind `t` (money, dates…), in order.
    QList<int> colunasDo(MatrizLinhas::Campo t) const;
    // The grid columns typed as numbers (soNumeros), in order.
    QList<int> colunasNumericas() const;

    QList<MatrizLinhas::Campo> campos() const;
    QList<Colunas::Def> definicoes() const;
    QList<CampoTabela> camposTabela() const;
    // The table columns the list stores, in its order (a copy of a bimester's rows).
    QStringList colunasGuardadas() const;
    VinculoTabela vinculo(const ContextoOrgao& contexto) const;
    // "SELECT f1, f2 AS n2, … FROM origem": the level appends WHERE and ORDER BY.
    QString select() const;
    // The select list alone ("f1, f2 AS n2, …"): for a list read a page at a time.
    QString listaSelect() const;
    // The query's fields must be the declaration's, in order (names compared without case):
    // otherwise std::logic_error naming the level and the first field out of place.
    void confere(const QStringList& campos) const;
    // Where each array field comes from (MatrizLinhas::carrega): empty while no column is read
    // from a registry (the query's fields are the array's).
    QList<MatrizLinhas::Origem> origens() const;
    // The required cells of the grid's current row, in the list's order: the message of the
    // first blank one ("" when every one is filled) and its column.
    std::pair<QString, int> faltaObrigatoria(const plataforma::ui::GradeNaoVinculada* grade) const;

private:
    // The query's fields: each column not read from a registry, then the registries' keys that
    // are none of those; the SELECT text and the name of each.
    struct CampoConsulta {
        QString texto;
        QString nome;
        bool proprio = false;   // a stored column under its own name: no AS
    };
    QList<CampoConsulta> camposDaConsulta() const;
};
