#pragma once
// Driving windows as a user would: find a control by its objectName, type, click, and act on
// a modal window when it opens (so a test can drive code that calls QDialog::exec()).
#include "support/ImpressaoQt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QObject>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

namespace interacao_detalhe {
[[noreturn]] void faltaControle(const QObject* janela, const QString& nome, const char* tipo);
}

// The child of `janela` with that objectName and type. Throws when there is none, which
// fails the test with the name and type looked for.
template <class T = QWidget>
T* encontra(const QObject* janela, const QString& nome)
{
    if (janela)
        if (T* c = janela->findChild<T*>(nome)) return c;
    interacao_detalhe::faltaControle(janela, nome, T::staticMetaObject.className());
}

// Gives the control the focus and types the text key by key (line edits, combos, spin boxes…).
void digita(QWidget* controle, const QString& texto);

// Picks in a combo the item with exactly this text or, when none has it, the first item whose
// text starts with it. No such item fails the test.
void escolheNaLista(QComboBox* lista, const QString& texto);

// Clicks the button with the mouse. A hidden or disabled button fails the test: a user could
// not click it (show the window first).
void clica(QAbstractButton* botao);

// Clicks the caption of tab `indice` with the mouse, as a user chooses a tab. A hidden tab
// control fails the test.
void clicaAba(QTabWidget* abas, int indice);

// An action waiting for the next modal window. The action runs once, as soon as
// QApplication::activeModalWidget() shows a modal window not handled yet, and it must close
// that window (accept, reject, click a button…). Several pending actions serve the modal
// windows in the order they were armed, nested ones included.
// The test fails when the object is destroyed and no modal window was served, when the
// action throws (the window is then rejected), or when the window stays open after the
// action (it is rejected after the time limit, so a test never hangs on it).
class ModalEsperado {
public:
    struct Pedido;
    explicit ModalEsperado(std::shared_ptr<Pedido> p) : pedido_(std::move(p)) {}
    ModalEsperado(ModalEsperado&&) = default;
    ~ModalEsperado();
    bool atendido() const;

private:
    std::shared_ptr<Pedido> pedido_;
};

[[nodiscard]] ModalEsperado aoAbrirModal(std::function<void(QWidget*)> acao, int limiteMs = 10000);
