#pragma once
// Column definition of the unbound grid and the rules that turn a stored cell value into
// the text the cell shows. The display never changes the stored value: a typed "1234,5" in a
// "standard" column stays the text "1234,5" and is shown as "1.234,50".
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

namespace plataforma::ui {

// Numbers as the forms know them: 0 none, 1 text box, 3 drop-down value list, 4 check box.
enum class TipoEdicao { Nenhuma = 0, Texto = 1, Lista = 3, Marcacao = 4 };
enum class Alinhamento { Esquerda, Direita, Centro };

struct ItemLista {
    QVariant codigo;   // what the cell stores
    QString texto;     // what the cell shows
};

// The back colour of display-only cells, the grey of the forms' "Cinza" lines.
inline const QColor CorSomenteExibicao{0xE0, 0xE0, 0xE0};

struct Coluna {
    QString titulo;
    int larguraTwips = 1500;        // 1440 twips = 1 inch; under 30 twips the keyboard skips it
    bool visivel = true;            // hidden columns still hold values the events read and write
    TipoEdicao edicao = TipoEdicao::Texto;
    int tamanhoMaximo = 0;          // characters; 0 = no limit; cuts typing and paste alike
    QString formato;                // "", "standard", "fixed", "general number", "dd/mm/yyyy"
    Alinhamento alinhamento = Alinhamento::Esquerda;
    QVariant padrao;                // value of the cell on a clean new-row line
    QString estilo;                 // named style for every cell of the column ("" = none)
    bool botao = false;             // button in the current cell, raises CellButtonClick
    // Filled by code only (descriptions, totals, locked cells): the keyboard's Tab/Enter walk
    // skips it, nothing typed can land there, and it is painted grey (CorSomenteExibicao) unless
    // a style gives it a colour. A column a form may unlock in BeforeCellEdit is not one.
    bool somenteExibicao = false;
    QList<ItemLista> lista;         // items of TipoEdicao::Lista; text-only lists use the text as code
};

// Index of the item whose code matches `valor` (codes are compared as text, so 1 matches "1"
// but "05" does not match "5"), or -1.
int indiceNaLista(const Coluna& coluna, const QVariant& valor);

// The text a cell of this column shows for a stored value.
QString textoExibido(const Coluna& coluna, const QVariant& valor);

// The text an editor opened on a stored value starts with: typed text as it was typed,
// anything else as it is shown.
QString textoParaEdicao(const Coluna& coluna, const QVariant& valor);

// Order of two stored values of a column, for sorting (<0, 0, >0): empty cells first, then
// numbers by value, dates by date, anything else by the text shown.
int compararCelulas(const Coluna& coluna, const QVariant& a, const QVariant& b);

Qt::Alignment alinhamentoQt(Alinhamento a);

}  // namespace plataforma::ui
