#pragma once
// The money text boxes of a statement form. Each box shows one money value of one line and
// starts with "0,00", aligned right; getting the focus selects its whole text. The form sees
// every key typed in any of its controls before the control does: the control becomes the
// form's current control (`ControleAtual`) and, when it is a text box, the key goes through
// the form's filter. Leaving a box formats a text (that of `ControleAtual`, or the box's own)
// as money with two decimals and then runs the form's recompute.
#include "platform/base/Moeda.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

namespace comum {

class CaixasMoeda : public QObject {
    Q_OBJECT
public:
    enum class Filtro {
        Nenhum,       // any character can be typed
        TeclaValor,   // money keys only; "." types ","
        DuasCasas,    // FiltraTeclaValor with two decimals
    };
    enum class AoSair {
        FormataControleAtual,   // the box last typed in, which need not be the box being left
        FormataPropria,         // the box being left
        FormataPropriaOuZero,   // the box being left; an empty text or one that is no money shows "0,00"
        Nada,
    };

    // Watches the keys typed anywhere in `janela` for as long as both exist.
    CaixasMoeda(QWidget* janela, Filtro filtro, AoSair aoSair);
    ~CaixasMoeda() override;

    // Run after a box was left and formatted (the form's recompute); may be empty.
    std::function<void()> recalcula;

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

    // The control in which a key was last typed on the form (a grid counts as one control);
    // null before the first key.
    QWidget* ControleAtual() const { return atual_; }
    // Shows the text of ControleAtual as money with two decimals ("1234,5" -> "1.234,50").
    // When there is no current control, it is not a text box, or its text is not a number
    // (an empty text included), nothing changes and nothing is shown.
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
    QPointer<QWidget> atual_;
    // The key event last handled and its receiver: a key no control took travels up to the
    // parents, and must not be taken for a key typed in each of them.
    const QEvent* ultimaTecla_ = nullptr;
    QPointer<QWidget> receptorUltima_;
};

}  // namespace comum
