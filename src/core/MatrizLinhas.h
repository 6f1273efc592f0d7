#pragma once
// The rows behind an unbound grid: field f of row r is grid column f + 1 of grid row r, rows
// counted from 1 as the grid counts them. Each field has one kind, chosen when the array is
// made, and keeps its values in one typed vector (money as Moeda, codes and descriptions as
// shared text), so a list of tens of thousands of rows costs a few machine words a cell.
//
// Besides the values the array remembers, per row, whether the row is stored and the values of
// its key fields as stored, so a row whose code cells were edited is still found by the key it
// has in the database. GradeTabela keeps the array in step with the grid; a form only reads and
// writes cells.
//
//     MatrizLinhas m({Campo::Texto, Campo::Texto, Campo::Moeda});
//     m.setCamposChave({0});
//     m.carrega(banco.consulta("SELECT Codigo, Descricao, Valor FROM t WHERE BimReferencia = ?", {bim}));
//     grade->setItemCount(m.linhas());
//     Moeda v = m.moeda(1, 2);
#include "platform/base/Moeda.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace plataforma::db { class Recordset; }
namespace plataforma::ui { class BufferLinha; }

class MatrizLinhas {
public:
    // Texto: a Null is the empty text. Moeda and Inteiro: a Null is 0. Data: a Null stays
    // empty. Qualquer keeps the value as it came (for the odd field of another kind).
    enum class Campo { Texto, Moeda, Inteiro, Data, Qualquer };

    MatrizLinhas() = default;
    explicit MatrizLinhas(std::initializer_list<Campo> campos);
    explicit MatrizLinhas(const QList<Campo>& campos);

    int campos() const { return int(campos_.size()); }
    int linhas() const { return linhas_; }
    Campo tipo(int campo) const { return campos_.at(size_t(campo)).tipo; }
    void limpa();

    // Replaces every row by the query's rows: query field f fills array field f (fields beyond
    // the array's are ignored). Each row counts as stored, unless `guardadas` is false.
    void carrega(plataforma::db::Recordset rs, bool guardadas = true);
    // Appends one row of values given field by field (the grid's or any source's).
    int acrescentaValores(const QList<QVariant>& valores, bool guardada);

    // Cells, rows from 1 and fields from 0.
    QVariant valor(int linha, int campo) const;   // as a grid cell holds it
    QString texto(int linha, int campo) const;
    Moeda moeda(int linha, int campo) const;
    qint64 inteiro(int linha, int campo) const;
    void setValor(int linha, int campo, const QVariant& valor);
    void setMoeda(int linha, int campo, Moeda valor);

    // The grid's row events: RowRead, RowAdd (appends, returns the new row), RowUpdate, RowDelete.
    void leLinha(int linha, plataforma::ui::BufferLinha& b) const;
    int acrescenta(const plataforma::ui::BufferLinha& b);
    void atualiza(int linha, const plataforma::ui::BufferLinha& b);
    void remove(int linha);

    // The key fields, whose stored values the array remembers.
    void setCamposChave(const QList<int>& campos);
    bool guardada(int linha) const;
    // The row is now stored as it stands: its key fields' current values become the stored ones.
    void marcaGuardada(int linha);
    // A key field's value as the row is stored ("" for a row not stored).
    QString chaveGuardada(int linha, int campo) const;

private:
    struct Dados {
        Campo tipo = Campo::Qualquer;
        std::vector<QString> textos;      // Texto
        std::vector<qint64> numeros;      // Moeda (ten-thousandths), Inteiro, Data (Julian day)
        std::vector<QVariant> outros;     // Qualquer
        std::vector<QString> guardados;   // key fields: the text the row is stored with
        bool chave = false;
    };
    void cresce(int n);
    void guarda(int indice, int campo, const QVariant& valor);
    size_t indice(int linha) const;

    std::vector<Dados> campos_;
    std::vector<bool> guardada_;
    int linhas_ = 0;
};
