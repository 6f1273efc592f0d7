#pragma once
// How the cells of a grid row are stored in one table of a window's database: which grid column
// goes into which table column. The kinds of the columns and the table's key come from the
// schema itself; the key column named BimReferencia (any case) takes the window's bimester.
// From that the binding makes the bound statements a grid form needs: INSERT, UPDATE of the row
// found by its stored key, DELETE, and the replacement of a whole bimester. Each value is
// converted by its column's kind: text with "'" turned into "´" (TrocaApostrofo), money only as
// Moeda (a cell that does not read as money throws, it never becomes 0), dates as dates.
//
//     VinculoTabela fontes(contexto, "tabFonte", {{1, "Fonte"}, {2, "Descricao"}});
//     fontes.insere(celulas);                         // celulas(c): the value of grid column c
//     fontes.atualiza(celulasNovas, celulasGuardadas); // SET every column WHERE key = stored key
//
// GradeTabela uses it for the grid's row events; carry-overs and rebuilds use it directly.
#include "EstadoTrabalho.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class MatrizLinhas;

// One table column and where its value comes from.
struct CampoTabela {
    int coluna = 0;      // the grid column (from 1) it is read from; 0: from `fixo`
    QString nome;        // the table column
    // The part of the cell's text that is stored (a code cell holding two key parts), or none.
    std::function<QString(const QString&)> parte;
    // A value that is not in the grid (the selected programme, say), read when the statement runs.
    std::function<plataforma::db::Valor()> fixo;

    CampoTabela(int c, QString n) : coluna(c), nome(std::move(n)) {}
    CampoTabela(int c, QString n, std::function<QString(const QString&)> p) : coluna(c), nome(std::move(n)), parte(std::move(p)) {}
    CampoTabela(QString n, std::function<plataforma::db::Valor()> f) : nome(std::move(n)), fixo(std::move(f)) {}
};

class VinculoTabela {
public:
    enum class Tipo { Texto, Moeda, Inteiro, Real, Data, Booleano, Outro };
    // The value of grid column c (from 1) of the row being written or looked for.
    using Celulas = std::function<QVariant(int coluna)>;

    VinculoTabela() = default;
    // Reads the table's columns and key from the schema. A key column that is neither mapped
    // nor the bimester, or a mapped column the table does not have, is a mistake of the form:
    // std::logic_error.
    VinculoTabela(ContextoOrgao contexto, const QString& tabela, QList<CampoTabela> campos);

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

    void insere(const Celulas& celulas) const;
    // Writes every mapped column of the row whose key is `guardadas`' (key edits move the row).
    void atualiza(const Celulas& novas, const Celulas& guardadas) const;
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

    // A cell converted for its column: text through TrocaApostrofo (and `parte`), money only as
    // Moeda, a date as a date. Throws plataforma::db::ErroBanco when the cell is not of the
    // column's kind: ValorIlegivel for money that does not read, ConversaoInvalida otherwise.
    plataforma::db::Valor converte(const CampoTabela& campo, const Celulas& celulas) const;

private:
    QList<plataforma::db::Valor> valores(const QList<int>& quais, const Celulas& celulas) const;
    QString condicaoChave() const;

    ContextoOrgao contexto_;
    QString tabela_;
    QList<CampoTabela> campos_;
    QList<Tipo> tipos_;          // per campo
    QList<int> chave_;           // indexes into campos_ of the key's mapped columns
    QString colunaBimestre_;     // empty when the key has none
    bool trocaApostrofo_ = true;
};
