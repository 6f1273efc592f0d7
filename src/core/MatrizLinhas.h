#pragma once
// The rows behind an unbound grid: field f of row r is grid column f + 1 of grid row r, rows
// counted from 1 as the grid counts them. Each field has one kind, chosen when the array is
// made, and keeps its values in one typed vector: money as Moeda, numbers and dates as
// numbers, and texts (codes, descriptions) as a small index into the field's list of the texts
// it holds, each text kept once. A list of hundreds of thousands of rows costs a few bytes a
// cell. A field whose texts prove unique row after row as a load reads them (commitment and
// process numbers) stops looking for repeats: its texts go, as UTF-8, one after another into a
// single buffer, each row holding where its text starts and how long it is.
//
// Besides the values the array remembers, per row, whether the row is stored and the values of
// its key fields as stored, so a row whose code cells were edited is still found by the key it
// has in the database. GradeTabela keeps the array in step with the grid; a form only reads and
// writes cells.
//
//     MatrizLinhas m({Campo::Texto, Campo::Texto, Campo::Moeda});
//     m.setCamposChave({0});
//     m.carrega(banco, "SELECT Codigo, Descricao, Valor FROM t WHERE BimReferencia = ?", {bim});
//     grade->setItemCount(m.linhas());
//     Moeda v = m.moeda(1, 2);
#include "platform/base/Moeda.h"
#include "platform/db/Valor.h"

#include <QDate>
#include <algorithm>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <QVariant>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma::db { class Banco; class Recordset; }
namespace plataforma::ui { class BufferLinha; }

class MatrizLinhas {
public:
    // Texto: a Null is the empty text. Moeda and Inteiro: a Null is 0. Data: a Null stays
    // empty. Qualquer keeps the value as it came (for the odd field of another kind).
    enum class Campo { Texto, Moeda, Inteiro, Data, Qualquer };

    // Where a field takes its value when the array is loaded from a query: one of the query's
    // columns, or the description a registry gives for the row's code. The registry is read
    // once per load (its key parts first, its description last) and each row finds its
    // description in memory by the query columns `chave`, compared as the registries' keys
    // compare (letters without case); a code the registry lacks gets `ausente`.
    struct Origem {
        int coluna = -1;
        QString registro;
        QList<plataforma::db::Valor> valores;
        QList<int> chave;
        QString ausente;

        // A plain number is a column, so a list of origens reads {0, 1, descricao, 2…}.
        Origem(int c) : coluna(c) {}
        Origem(QString sqlRegistro, QList<plataforma::db::Valor> v, QList<int> k, QString a = {})
            : registro(std::move(sqlRegistro)), valores(std::move(v)), chave(std::move(k)), ausente(std::move(a))
        {
        }
    };

    MatrizLinhas() = default;
    explicit MatrizLinhas(std::initializer_list<Campo> campos);
    explicit MatrizLinhas(const QList<Campo>& campos);

    int campos() const { return int(campos_.size()); }
    int linhas() const { return linhas_; }
    Campo tipo(int campo) const { return campos_.at(size_t(campo)).tipo; }
    void limpa();

    // Replaces every row by the query's rows, read one by one as the database steps to them
    // (nothing of the result is held besides the array): field f takes query column f, or
    // what `origens[f]` says when origens are given (fields beyond them stay empty). Each row
    // counts as stored, unless `guardadas` is false. A failure leaves the array empty and
    // throws.
    void carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores = {},
                 bool guardadas = true, const QList<Origem>& origens = {});
    // The same from a query already read: query field f fills array field f (fields beyond
    // the array's are ignored).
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

    // Told the field names of a load's query before its first row is taken (a query that gives
    // no row is not told): a throw fails the load.
    std::function<void(const QStringList& campos)> aoVerCampos;

    // Whether the field keeps its texts in one buffer (they proved unique when it was loaded).
    bool textosEmBuffer(int campo) const { return campos_.at(size_t(campo)).emBuffer; }
    // The loads fill a page of about `linhas` rows of a longer list, of which the grid shows a
    // few: its vectors are sized once, and every text field keeps its texts in one buffer from
    // the first row (a text becomes a string only when its cell is read; a page is too short for
    // repeats to be worth looking for). 0, the default, loads a whole list.
    void setPagina(int linhas) { pagina_ = std::max(0, linhas); }

private:
    // Where a text of a field kept in one buffer lies in it.
    struct Trecho {
        quint32 inicio = 0;
        quint32 tamanho = 0;
    };
    struct Dados {
        Campo tipo = Campo::Qualquer;
        // The field's texts, each once; 0 is the empty text. A text replaced by an edit stays
        // until the next load. A place is an index into `textos`, or into `trechos` once the
        // field keeps its texts in `buffer`.
        std::vector<QString> textos{QString()};
        bool emBuffer = false;
        std::string buffer;
        std::vector<Trecho> trechos;
        std::vector<quint32> indices;     // Texto: the row's text in `textos`
        std::vector<qint64> numeros;      // Moeda (ten-thousandths), Inteiro, Data (Julian day)
        std::vector<QVariant> outros;     // Qualquer
        std::vector<quint32> guardados;   // key fields: the text the row is stored with, in `textos`
        // Key fields of a number kind: the number the row is stored with (its text is made when
        // asked for, as the cell's own text is).
        std::vector<qint64> numerosGuardados;
        bool chave = false;
        bool numerica() const { return tipo == Campo::Moeda || tipo == Campo::Inteiro || tipo == Campo::Data; }
    };
    struct Carga;
    static QString textoDe(const Dados& c, quint32 lugar);
    // A number kind's value as a grid cell holds it.
    static QVariant valorDoNumero(const Dados& c, qint64 n);
    // The field's texts move into one buffer; places keep their numbers.
    static void passaParaBuffer(Dados& c);
    // Appends a text's UTF-8 bytes to the field's buffer: its new place.
    static quint32 acrescentaAoBuffer(Dados& c, std::string_view bytes);
    void cresce(int n);
    void ajusta();
    void guarda(int indice, int campo, const QVariant& valor);
    // `texto`'s place in the field's texts: the one given when it already holds that text there,
    // otherwise a new place.
    static quint32 lugar(Dados& c, const QString& texto, quint32 atual);
    quint32 lugarDoGuardado(Dados& c, size_t k);
    size_t indice(int linha) const;

    std::vector<Dados> campos_;
    std::vector<bool> guardada_;
    int linhas_ = 0;
    int pagina_ = 0;
};
