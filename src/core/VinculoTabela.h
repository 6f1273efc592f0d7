#pragma once
// How the cells of a grid row are stored in one table of a window's database: which grid column
// goes into which table column. The kinds of the columns and the table's key come from the
// schema itself; the key column named BimReferencia (any case) takes the window's bimester.
// From that the binding makes the bound statements a grid form needs: INSERT, UPDATE of the row
// found by its stored key, DELETE, and the replacement of a whole bimester. Each value is
// converted by its column's kind: text with "'" turned into "´" (TrocaApostrofo), money only as
// Moeda (a cell that does not read as money throws, it never becomes 0), dates as dates.
// Before that a column may apply its own rule (CampoTabela::transforma: a date or Null, a
// default for an empty cell, digits without the mask…), and a column may be written by the
// insert only. An integer id key is numbered by the binding itself (numera()).
//
//     VinculoTabela fontes(contexto, "tabFonte", {{1, "Fonte"}, {2, "Descricao"}});
//     fontes.insere(celulas);                         // celulas(c): the value of grid column c
//     fontes.atualiza(celulasNovas, celulasGuardadas); // SET every column WHERE key = stored key
//
//     VinculoTabela contratos(contexto, "tabContratos",
//         {CampoTabela(1, "idContrato").numerada(),                 // MAX(idContrato) + 1
//          CampoTabela("idParticipante", [this] { return Valor(participanteAtual()); }).soNaInclusao(),
//          CampoTabela(2, "NumeroContrato").soNaInclusao(),
//          CampoTabela(3, "DataAssinatura").com(transforma::dataOuNulo)});
//
// GradeTabela uses it for the grid's row events; carry-overs and rebuilds use it directly.
#include "EstadoTrabalho.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

class MatrizLinhas;

// A failure whose box was already shown (ProximoCodigo's): the row event that meets it cancels
// without a second box.
struct FalhaJaInformada : std::runtime_error {
    FalhaJaInformada() : std::runtime_error("falha já informada") {}
};

// The key of a new row: ProximoCodigo (largest of the whole table + 1) on the window's
// database. Its failure was shown by ProximoCodigo itself and comes back as FalhaJaInformada,
// so nothing is inserted with key 0.
int NovaChave(const plataforma::db::Banco& banco, const QString& tabela, const QString& coluna);

// The value of grid column c (from 1) of the row being written or looked for.
using CelulasLinha = std::function<QVariant(int coluna)>;
// A column's own rule for the value it stores: from the cell (and the rest of the row) to the
// value that is then converted by the column's kind.
using Transformacao = std::function<QVariant(const QVariant& celula, const CelulasLinha& linha)>;

// How a new row's id is numbered (VinculoTabela::numera): the largest id of the whole table plus
// one, or of the window's bimester only (`porBimestre`). By default through ProximoCodigo, whose
// failure is shown at once (the insert then fails as FalhaJaInformada, without a second box);
// with `limite16` the id must fit 16 bits, and a failure is the insert's own (ErroBanco 6).
struct NumeracaoChave {
    bool limite16 = false;
    bool porBimestre = false;
};

// One table column and where its value comes from.
struct CampoTabela {
    // Which statements write it: a column fixed once the row exists (a process number, the
    // parent's key, the bimester) is written by the insert only.
    enum class Quando { Sempre, SoNaInclusao, SoNaAtualizacao };

    int coluna = 0;      // the grid column (from 1) it is read from; 0: from `fixo`
    QString nome;        // the table column
    // The part of the cell's text that is stored (a code cell holding two key parts), or none.
    std::function<QString(const QString&)> parte;
    // A value that is not typed (the selected programme, the parent row's key), read when the
    // statement runs. With a grid column too, the value is also written into that cell of the
    // row, so the row shows what was stored.
    std::function<plataforma::db::Valor()> fixo;
    Transformacao transforma;
    Quando quando = Quando::Sempre;
    // An update whose value for it is Null keeps what the row holds (a picture left as it is
    // unless another is chosen): the stored value is neither read nor written again.
    bool nuloMantem = false;
    // The column holds the row's id, numbered by the insert (VinculoTabela::numera).
    std::optional<NumeracaoChave> numeracao;

    CampoTabela(int c, QString n) : coluna(c), nome(std::move(n)) {}
    CampoTabela(int c, QString n, std::function<QString(const QString&)> p) : coluna(c), nome(std::move(n)), parte(std::move(p)) {}
    CampoTabela(QString n, std::function<plataforma::db::Valor()> f) : nome(std::move(n)), fixo(std::move(f)) {}
    CampoTabela(int c, QString n, std::function<plataforma::db::Valor()> f) : coluna(c), nome(std::move(n)), fixo(std::move(f)) {}

    CampoTabela& soNaInclusao() { quando = Quando::SoNaInclusao; return *this; }
    CampoTabela& soNaAtualizacao() { quando = Quando::SoNaAtualizacao; return *this; }
    CampoTabela& com(Transformacao t) { transforma = std::move(t); return *this; }
    CampoTabela& nuloMantemOGuardado() { nuloMantem = true; return *this; }
    CampoTabela& numerada(NumeracaoChave n = {}) { numeracao = n; return *this; }
};

// Ready-made column rules.
namespace transforma {
// A date cell: the date when the cell holds a valid date (a QDate or a dd/mm/yyyy text), Null
// otherwise: a text that is no date is stored as Null, not refused.
QVariant dataOuNulo(const QVariant& celula, const CelulasLinha& linha);
// The cell's text, or `padrao` when it is empty (`aparado`: blank after trimming; the text is
// then stored trimmed).
Transformacao vazioComo(const QString& padrao, bool aparado = false);
// The first `n` characters of the cell's text (the code of a "code - description" cell).
Transformacao esquerda(int n);
// The cell as a whole number, 0 for anything that is not one.
QVariant inteiro(const QVariant& celula, const CelulasLinha& linha);
}  // namespace transforma

class VinculoTabela {
public:
    enum class Tipo { Texto, Moeda, Inteiro, Real, Data, Booleano, Outro };
    using Celulas = CelulasLinha;
    // Told of each value the insert (or update) takes from `fixo` for a grid column, so the row
    // can show it.
    using Escreve = std::function<void(int coluna, const QVariant& valor)>;

    using Numeracao = NumeracaoChave;

    VinculoTabela() = default;
    // Reads the table's columns and key from the schema. A key column that is neither mapped
    // nor the bimester, or a mapped column the table does not have, is a mistake of the form:
    // std::logic_error.
    VinculoTabela(ContextoOrgao contexto, const QString& tabela, QList<CampoTabela> campos);
    // The same where the rows are found by other columns than the table's primary key (a table
    // whose older layout has a key of its own that the form never reads). "BimReferencia" among
    // them is the window's bimester.
    VinculoTabela(ContextoOrgao contexto, const QString& tabela, QList<CampoTabela> campos, const QStringList& chave);

    // Column `nome` (mapped to a grid column) holds the row's id: the insert numbers it and
    // writes the number into the row. It is written by the insert only. A column marked
    // numerada() is numbered so by the constructor.
    void numera(const QString& nome, Numeracao numeracao = {});

    const ContextoOrgao& contexto() const { return contexto_; }
    // Text cells are stored as typed, apostrophes included (values are bound): for the tables
    // whose forms never turn "'" into "´".
    void mantemApostrofos() { trocaApostrofo_ = false; }
    const QString& tabela() const { return tabela_; }
    const QList<CampoTabela>& campos() const { return campos_; }
    Tipo tipo(const CampoTabela& campo) const;
    // Grid columns stored in CURRENCY columns, and grid columns that hold a key part.
    QList<int> colunasMoeda() const;
    QList<int> colunasChave() const;

    void insere(const Celulas& celulas, const Escreve& escreve = {}) const;
    // Writes every mapped column of the row whose key is `guardadas`' (key edits move the row),
    // but those written by the insert only.
    void atualiza(const Celulas& novas, const Celulas& guardadas, const Escreve& escreve = {}) const;
    void exclui(const Celulas& guardadas) const;
    // Whether the bimester holds a row with the key of `celulas`.
    bool existe(const Celulas& celulas) const;
    // For the form's own queries about a row: "c1 = ? AND c2 = ? ..." over the key's mapped
    // columns (the bimester not included), and their values for the row of `celulas`.
    QString filtroChave() const;
    QList<plataforma::db::Valor> valoresChave(const Celulas& celulas) const;

    // The bimester's rows become exactly the array's rows (field f = grid column f + 1), in one
    // transaction: all or nothing.
    void substituiBimestre(const MatrizLinhas& linhas) const;

    // A cell converted for its column: its own rule first, then text through TrocaApostrofo
    // (and `parte`), money only as Moeda, a date as a date. Throws plataforma::db::ErroBanco
    // when the value is not of the column's kind: ValorIlegivel for money that does not read,
    // ConversaoInvalida otherwise.
    plataforma::db::Valor converte(const CampoTabela& campo, const Celulas& celulas) const;

private:
    void liga(const QStringList& chave);
    void numeraMarcadas();
    QList<plataforma::db::Valor> valores(const QList<int>& quais, const Celulas& celulas) const;
    QString condicaoChave() const;
    // The columns a statement writes, their values (fixed values told to `escreve`).
    // `atribuicoes`, when asked for: "col = ?" per column written ("col = COALESCE(?, col)" for
    // those whose Null keeps the stored value).
    void escritos(CampoTabela::Quando exceto, const Celulas& celulas, const Escreve& escreve, QStringList& nomes,
                  QList<plataforma::db::Valor>& v, QStringList* atribuicoes = nullptr) const;

    ContextoOrgao contexto_;
    QString tabela_;
    QList<CampoTabela> campos_;
    QList<Tipo> tipos_;          // per campo
    QList<int> chave_;           // indexes into campos_ of the key's mapped columns
    QString colunaBimestre_;     // empty when the key has none
    bool trocaApostrofo_ = true;
};
