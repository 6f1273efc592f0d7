#pragma once
// The one design of every search dialog: filter boxes, "&Consultar", "&Nova Consulta", a
// read-only result grid and "&Ok"/double-click. What differs from one search to another
// (scope, filters, order, columns, hand-back) is a DefinicaoBusca; each search window is a
// thin class that gives its own (BuscasLocaliza.h).
#include "AlvoLinha.h"
#include "core/MatrizLinhas.h"

#include "core/DialogoAoAbrir.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QLineEdit;
class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

class DialogoBusca;

struct FiltroBusca {
    QString rotulo;   // the label's caption, "Cidade:"
    QString nome;     // the box's name, "txtCidade"
    QString campo;    // the field compared
    bool contem;      // true: the field holds the text anywhere; false: the field is the text
};

struct ColunaBusca {
    QString titulo;
    int larguraTwips;
    bool visivel = true;
};

struct DefinicaoBusca {
    QString nome;         // window name
    QString titulo;       // caption
    QString nomeGrade;    // "Grid", "GridCidades", ...
    // Initial list; empty means "a search with the boxes empty".
    QString consultaInicial;
    // Search: "SELECT ... FROM ..." and the scope's condition ("" for none); the scope's
    // values are asked for when the search runs (the open bimester at that moment).
    QString consultaBusca;
    QString escopo;
    std::function<QList<QVariant>()> valoresEscopo;
    QList<FiltroBusca> filtros;
    QString ordem;        // ORDER BY of the search, "" for none
    QList<ColunaBusca> colunas;
    bool novaConsulta = true;        // has the "&Nova Consulta" button
    bool aparaFiltros = true;        // false: the text is compared as typed
    bool aparenciaPadrao = true;     // false: the grid keeps its own look
    bool bancoCadastro = false;      // reads the machine catalogue instead of the body database
    bool mantemListaEmFalha = false; // a query that cannot run leaves the previous list shown
    QString erroEntrega;             // box of a failing hand-back ("" = the generic one)
    // Writes the chosen row (fields from 0) where the opener wants it.
    std::function<void(DialogoBusca&, const QList<QVariant>&)> entrega;
};

class DialogoBusca : public DialogoAoAbrir {
    Q_OBJECT
public:
    DialogoBusca(DefinicaoBusca definicao, QWidget* pai);

    // Set by the opener before showing: the annex whose grid receives the choice (searches
    // that serve several annexes) and the row that receives it.
    int anexo = 0;
    AlvoLinha* alvo = nullptr;
    // Which Anexo 01 window opened a search that serves both (it decides the cells written).
    enum class Chamador { Nenhum, Receita, Despesa };
    void setChamador(Chamador c) { chamador_ = c; }
    Chamador chamador() const { return chamador_; }
    // Set by an opener that was typed into: the text goes into the first box, the list shown is
    // the search for it, and the box keeps the focus with the caret after it, so what is typed
    // next goes on from there. Empty: the usual first list, the boxes empty.
    QString buscaInicial;

    QPushButton* cmdConsultar = nullptr;
    QPushButton* cmdNovo = nullptr;   // null where the search has no "&Nova Consulta"
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdFechar = nullptr;
    plataforma::ui::GradeNaoVinculada* grade = nullptr;
    QList<QLineEdit*> caixas;         // the filter boxes, in the definition's order
    MatrizLinhas MatrizResultado;   // the listed rows, a field per column

    void FormataGrid();
    void PreencheGrid(const QString& sql, const QList<QVariant>& valores = {});
    void Consultar();
    void NovaConsulta();
    // "&Ok" and the double-click: nothing when the list has no current row.
    void Escolhe();

protected:
    void aoAbrir() override;

private:
    DefinicaoBusca def_;
    Chamador chamador_ = Chamador::Nenhum;
};

// A key typed on a grid cell of `colunas`, cells that take no typed text because a search fills
// them, is not dropped: it opens the cell's search with what was typed as the search text,
// through `abre(coluna, texto)`. Keys that type nothing, and those with Ctrl or Alt, keep their
// meaning in the grid.
void BuscaAoDigitar(plataforma::ui::GradeNaoVinculada* grade, QList<int> colunas,
                    std::function<void(int coluna, const QString& texto)> abre);
