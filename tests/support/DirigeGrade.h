#pragma once
// Drives a GradeNaoVinculada as a user does: clicks cells, types, presses keys, picks in a
// value list and reads what the cells show. Rows are numbered as the grid numbers them:
// 1..ItemCount, and -1 for the new-row line (a grid sorted by a header click is not handled).
#include "platform/ui/GradeNaoVinculada.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace teste {

class DirigeGrade {
public:
    explicit DirigeGrade(plataforma::ui::GradeNaoVinculada* grade) : grade_(grade) {}

    void clicar(int linha, int coluna, Qt::KeyboardModifiers mods = {});
    void duploClique(int linha, int coluna);
    void clicarSeletor(int linha, Qt::KeyboardModifiers mods = {});   // the row selector at the left
    void clicarCabecalho(int coluna);
    void clicarBotao();                       // the button drawn in the current cell

    void digitar(const QString& texto);       // one key press per character
    // Letters an input method composes, as a dead key and a letter give "Á" on a Brazilian
    // keyboard: they reach the focused cell (or its open editor) as one commit, not as keys.
    void compor(const QString& texto);
    void tecla(int tecla, Qt::KeyboardModifiers mods = {});
    void enter() { tecla(Qt::Key_Return); }
    void tab() { tecla(Qt::Key_Tab); }
    void esc() { tecla(Qt::Key_Escape); }
    void del() { tecla(Qt::Key_Delete); }
    void f2() { tecla(Qt::Key_F2); }
    void f4() { tecla(Qt::Key_F4); }
    void colar(const QString& texto);         // Ctrl+V of `texto` into the open editor
    void escolherNaLista(const QString& item);   // in the value list opened by F4

    QString textoExibido(int linha, int coluna) const;   // reads the row first if needed
    QColor fundo(int linha, int coluna) const;           // the colour the cell is painted on
    // Every row of the grid (1..ItemCount), the shown texts of `colunas` joined by "|".
    QStringList linhasExibidas(const QList<int>& colunas) const;
    QRect retangulo(int linha, int coluna) const;        // in the viewport of the view showing it
    QAbstractItemView* vistaDe(int coluna) const;        // the frozen view for frozen columns
    void pintar();                                       // lets the grid draw what is in view
    // The texts of `coluna` that its rows are too low to show whole: a text wider than the
    // column needs as many lines of the grid's font as its width makes (shown laid out).
    QStringList textosCortados(int coluna) const;
    bool emMoldura(int linha, int coluna);               // drawn as the current cell (its frame)

private:
    QWidget* alvoDasTeclas() const;
    QModelIndex indice(int linha, int coluna) const;

    plataforma::ui::GradeNaoVinculada* grade_;
};

}  // namespace teste
