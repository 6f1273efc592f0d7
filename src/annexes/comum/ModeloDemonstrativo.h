#pragma once
// The figures of a fixed-line statement apart from any window: one named cell per line and value
// column its layout shows (line, column -> value), the layout's computation run on them (the
// formulas in the layout's order and the form's rules by name) and the triggers of the steps that
// follow a change of a value. The statement window (Demonstrativo) renders every cell the model
// writes and reads what the user types back into it; a form's rule, given the model, runs the
// same with no window at all.
//
// - A cell shown in a box or a label holds the text it shows ("0,00" until something is
//   written). A computation reads it as money as the layout says (strictly: a text that is no
//   amount stops the step that needed it; or as figures shown are read) and writes amounts as
//   their display text, so a total is made of what is shown. A cell of a line shown in a grid
//   holds an amount.
// - Each formula is a step of its own; one that cannot be made leaves its target as it was, and
//   so does every later formula that reads that target. A rule that answers false stops the
//   computation there.
// - A step that names values it follows (`aoMudar`) runs, quietly, as soon as the text of one of
//   them changes: written by a step, loaded, or typed and read back.
//
//     comum::ModeloDemonstrativo m(comum::LeiauteDemonstrativo::le(QStringLiteral("anexo18")));
//     m.regra = [&m](const QString&) { fiscal::PercentuaisAnexo18(m); return true; };
//     m.escreve(27, 0, *Moeda::deTexto(QStringLiteral("1000")));
//     m.calcula();            // every formula and rule, in the layout's order
//     m.texto(30, 0);         // "160,00": 16 % of line 27
#include "LeiauteDemonstrativo.h"
#include "platform/base/Moeda.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

namespace comum {

class ModeloDemonstrativo {
public:
    // What a computation step meets when a value it reads holds no amount.
    struct SemQuantia {
        QString texto;
    };

    explicit ModeloDemonstrativo(LeiauteDemonstrativo leiaute);

    const LeiauteDemonstrativo& leiaute() const { return leiaute_; }

    // The layout shows a value of line `campo` in value column `coluna` (0 = the first).
    bool tem(int campo, int coluna) const;
    // The line is shown as a row of a grid: its cells hold amounts.
    bool emGrade(int campo) const;

    // What the cell shows (a grid cell: its amount with two decimals).
    QString texto(int campo, int coluna) const;
    // The value of a cell for a computation. A text that holds no amount throws SemQuantia
    // under the strict reading (the step that needed it stops, see calcula); under the reading
    // of figures shown it counts as ConverteValor reads it. A cell the layout does not show
    // throws std::logic_error.
    Moeda valor(int campo, int coluna) const;
    // The amount the cell's text holds under the strict reading; nullopt when it holds none.
    std::optional<Moeda> quantia(int campo, int coluna) const;

    // A computation or a rule writes a cell: an amount as its display text ("1.234,50"; in a
    // grid the amount itself), or a text as it is. The window shows it at once; a change of the
    // text runs the steps that follow it.
    void escreve(int campo, int coluna, Moeda v);
    void escreve(int campo, int coluna, const QString& texto);
    // Adds an amount onto what the cell shows, read as figures shown are read (a fill that sums
    // rows of another annex into a line).
    void soma(int campo, int coluna, Moeda v);

    // What the window reads back: the text the user typed or pasted in a box, or the amount of
    // a grid cell committed. Not shown again; a change of a text runs the steps that follow it.
    void recebe(int campo, int coluna, const QString& texto);
    void recebe(int campo, int coluna, Moeda v);

    // A grid cell that holds a number as it is, unrounded (a percentage a rule computed): written
    // by the rule (shown at once) or read back from the grid. Its amount, for the formulas, is
    // the number rounded to the money's places; a box shows it as money with two decimals.
    void escreveExato(int campo, int coluna, double v);
    void recebeExato(int campo, int coluna, double v);
    // The number of the cell: as written when it was written as one, otherwise its amount.
    double exato(int campo, int coluna) const;

    // The line has no cells at all (a line of a grid its catalogue lacks): reading or writing
    // it throws std::logic_error, so the computation step that needs it fails.
    void retira(int campo);

    // The form's rule the layout's step {"regra": nome} names; false stops the computation.
    std::function<bool(const QString& nome)> regra;
    // A cell was written (the window renders it).
    std::function<void(int campo, int coluna)> aoEscrever;
    // The outermost computation ended; `ilegivel` is the first text of it that held no amount
    // (told once, by whoever shows the computation).
    std::function<void(const std::optional<QString>& ilegivel)> aoTerminar;
    // A failure stopped the computation of a layout that has its own box for it (`erroCalculo`).
    std::function<void(const std::exception& e)> aoFalhar;

    // Runs one computation step; false when a value it read held no amount (the step stopped
    // there) or a result left the money range (unless the layout stops the computation with
    // its own box, which then gets the failure).
    bool calcula(const std::function<void()>& passo);
    // Every step of the layout, in order. False when a rule stopped it or it failed.
    bool calcula();
    // What leaving the box of `endereco` runs: the steps that name no trigger, and those that
    // name this box among theirs.
    bool calculaAoDeixar(int endereco);

private:
    struct Celula {
        QString texto = QStringLiteral("0,00");
        Moeda quantia;
        std::optional<double> exato;
        bool existe = false;
    };
    const Celula* celula(int campo, int coluna) const;
    Celula& celulaParaEscrever(int campo, int coluna);
    void guarda(int campo, int coluna, const QString& texto, bool mostra);
    void mudou(int endereco);
    bool calculaPassos(const std::function<bool(int passo)>& escolhe);

    LeiauteDemonstrativo leiaute_;
    QHash<int, int> indice_;          // Campo -> position in the layout's lines
    QList<QList<Celula>> celulas_;    // [line position][value column]
    QList<bool> emGrade_;             // [line position]
    QHash<int, QList<int>> aoSair_, aoMudar_;   // Endereco -> the steps it triggers
    QSet<int> emCurso_;               // steps running now: a change they make does not run them again
    std::optional<QString> ilegivel_; // the first text of this computation that held no amount
    int profundidade_ = 0;            // computations running, one inside another
    int silencio_ = 0;                // > 0: a value that holds no amount is not told
};

}  // namespace comum
