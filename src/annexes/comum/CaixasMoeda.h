#pragma once
// The money text boxes of a statement form. Each box shows one money value of one line and
// starts with "0,00", aligned right; getting the focus selects its whole text. The form sees
// every key typed in any of its controls before the control does: the control becomes the form's
// current control (`ControleAtual`) and, when it is a text box, the key goes through the form's
// filter; where the form's rules say so (`atualAoEntrar`) a box also becomes the current control
// when it gets the focus. Leaving a box formats a text (that of `ControleAtual`, or the box's own)
// as money with two decimals and then runs the form's recompute; a text that is not money (strict
// reading: at most two decimals) is left as it is, and every save refuses it.
#include "platform/base/Moeda.h"

#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QEvent;
class QLabel;
class QWidget;

namespace comum {

class CaixasMoeda : public QObject {
    Q_OBJECT
public:
    enum class Filtro {
        Nenhum,       // any character can be typed
        TeclaValor,   // money keys only; "." types ","
        DuasCasas,    // FiltraTeclaValor with two decimals; a "." is kept in the set's boxes
                      // and refused when the box is left if it stands where pt-BR writes none
    };
    enum class AoSair {
        FormataControleAtual,   // the box last typed in, which need not be the box being left
        FormataPropria,         // the box being left
        FormataPropriaOuZero,   // the box being left; an empty text or one that is no money shows "0,00"
        // The box being left; an empty one shows "0,00", a text that is no money stays as typed,
        // for the recompute and the save to refuse with its box (a form with no key filter).
        FormataPropriaOuMantem,
        // The box being left; an empty one shows "0,00", a text that is no money is refused at
        // once with the value's box and the user is taken back to it (a form whose save is the
        // only other reader of the box).
        FormataPropriaOuRecusa,
        Nada,
    };

    // Watches the keys typed anywhere in `janela` for as long as both exist.
    CaixasMoeda(QWidget* janela, Filtro filtro, AoSair aoSair);
    ~CaixasMoeda() override;

    // A box that gets the focus becomes the current control, as a typed key makes it (so a value
    // pasted with the mouse is formatted when the box is left). Off: only keys do.
    bool atualAoEntrar = false;
    // Run after a box was left and formatted (the form's recompute); may be empty. While it
    // runs, CaixaDeixada() is the box being left.
    std::function<void()> recalcula;
    // Run at every key typed in a text box of the form, after the filter and before the box
    // takes the key (so it sees the texts as they were before it); may be empty. True drops
    // the key (the handler reset the box the key was meant for, say).
    std::function<bool()> aCadaTecla;

    // A new entered box named `nome` (its objectName), child of `pai`. Getting the focus selects
    // its whole text unless `selecionaAoEntrar` is false.
    QLineEdit* cria(const QString& nome, QWidget* pai, bool selecionaAoEntrar = true);
    // A box of a computed line: disabled, so that it takes neither the focus nor typing, on
    // the grey of the system menus.
    QLineEdit* criaCalculada(const QString& nome, QWidget* pai);
    // Locks a box as the computed ones are: disabled, its text on the grey of the system menus
    // and still in the normal text colour, so the value stays easy to read.
    static void trava(QLineEdit* caixa);
    // A box the form made itself becomes a money box of this set.
    void adiciona(QLineEdit* caixa, bool selecionaAoEntrar = true);
    bool contem(const QObject* controle) const;
    // Leaving this box does `aoSair` in place of what the set's boxes do.
    void defineAoSair(QLineEdit* caixa, AoSair aoSair);
    // Whether getting the focus selects the box's whole text, in place of what it was made with.
    void defineSelecaoAoEntrar(QLineEdit* caixa, bool seleciona);

    // The control in which a key was last typed on the form (a grid counts as one control), or,
    // with `atualAoEntrar`, the box that got the focus after it; null before either.
    QWidget* ControleAtual() const { return atual_; }
    // Makes `controle` the current control without a key (a click on the form's own surface).
    void setControleAtual(QWidget* controle) { atual_ = controle; }
    // The box being left, while `recalcula` runs; null otherwise.
    QLineEdit* CaixaDeixada() const { return deixada_; }
    // Shows the text of ControleAtual as money with two decimals ("1234,5" -> "1.234,50").
    // When there is no current control, it is not a text box, or its text is not money
    // (an empty text and "1,234" included), nothing changes and nothing is shown.
    void FormataControleAtual();
    // The same for one box.
    static void FormataCaixa(QLineEdit* caixa);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool teclaDigitada(QWidget* alvo, QEvent* evento);
    QWidget* controleDe(QWidget* alvo) const;

    QPointer<QWidget> janela_;
    Filtro filtro_;
    AoSair aoSair_;
    QList<QPointer<QLineEdit>> caixas_;
    QList<QPointer<QLineEdit>> semSelecao_;   // boxes whose text the focus does not select
    QHash<const QObject*, AoSair> aoSairProprio_;
    QPointer<QWidget> atual_;
    QPointer<QLineEdit> deixada_;
    QPointer<QLineEdit> voltando_;   // a refused box the focus is being taken back to
    // The key event last handled and its receiver: a key no control took travels up to the
    // parents, and must not be taken for a key typed in each of them.
    const QEvent* ultimaTecla_ = nullptr;
    QPointer<QWidget> receptorUltima_;
};

// Takes the user back to `caixa`, whose text was just refused, with its text selected, once the
// focus has reached where it was going: what is typed next corrects it instead of landing in
// the next box. `voltando` (a member of `dono`) holds the box meanwhile, so that the boxes the
// focus passes through on its way back are not taken for left.
void VoltaParaRecusada(QObject* dono, QPointer<QLineEdit>& voltando, QLineEdit* caixa);

// A label that shows a computed money value of a line (not stored by itself, or stored as it
// is shown): "0,00", aligned right, in a sunken frame like a box. It is a RotuloValor: written
// as one, it tells its changes.
QLabel* RotuloMoeda(const QString& nome, QWidget* pai);

// What a money box or label shows, and the money value of it as the totals shown read it
// (ConverteValor: the digits, commas and points of the text; an unreadable text shows the
// refusal box and counts 0). A save reads the boxes strictly (MoedaDaCaixa).
QString TextoDe(const QWidget* controle);
Moeda ValorDe(const QWidget* controle);
// Shows a value with two decimals ("1.234,50") in a box or a label.
void MostraValor(QWidget* controle, Moeda valor);
// Adds a value onto what a box shows (a fill that sums rows of another annex into it).
void SomaNoControle(QWidget* controle, Moeda valor);

// What the boxes hold, for telling whether a window's values changed since they were saved:
// one entry per box, its name and its value. A text that reads as money counts as its amount,
// so a box only formatted on leaving ("1000" -> "1.000,00") and an empty box beside "0,00" are
// no change.
QStringList RetratoDasCaixas(const QList<QLineEdit*>& caixas);

}  // namespace comum
