#pragma once
// The windows that menus and start-up open by name, and the one way every window opens.
//
// Registering. Each subsystem registers its windows once at start-up, by class:
//     RegistraJanela<frmAnexo13>();
// The name is the class's own (its Q_OBJECT metaobject), so the name the menu table uses and
// the class that answers it cannot drift apart; a class without Q_OBJECT does not compile here.
// The menu table (TabelaMenus.cpp) is the only place that names windows, and every subsystem's
// registration is called from RegistraTodasAsJanelas() (src/app/janelas), which a test checks
// against the table. The untyped RegistraJanela(name, factory) stays for test stand-ins and
// for a window being added: turning it into the typed form is one line (give the class
// Q_OBJECT, then RegistraJanela<frmX>()).
//
// Opening. AbreNaoModal shows a window in the main window's work area; one window per name:
// choosing it again brings the open one forward with what it holds. The window's own close
// ("&Fechar") closes its frame too. AbreModal shows a QDialog modally. Every window opens inside
// the visible work area and never larger than the screen.
//
// Handing values. A caller that knows the window's class opens it typed and sets it through its
// own members: AbreModal<frmBackup>(pai, …, [](frmBackup& j) { j.setEncerraAposBackup(true); }).
// A caller below the window's subsystem (the main window opening the importer of a later
// subsystem) names it and reaches it through a small interface declared here, which the
// window implements (ImportadorDeAnexo…): AbreModal<ImportadorDeAnexo>(name, …).
#include "Titulos.h"

#include <QString>
#include <QWidget>
#include <functional>

class QDialog;
class QMdiArea;

using FabricaJanela = std::function<QWidget*(QWidget* pai)>;
void RegistraJanela(const QString& nome, FabricaJanela fabrica);

// The name a window class is registered and found under: the class's own name.
template <class T>
QString NomeDaJanela()
{
    static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value,
                  "a registered window declares Q_OBJECT, so that its class names it");
    return QString::fromLatin1(T::staticMetaObject.className());
}

template <class T>
void RegistraJanela()
{
    RegistraJanela(NomeDaJanela<T>(), [](QWidget* pai) -> QWidget* { return new T(pai); });
}

bool JanelaDisponivel(const QString& nome);
// Every registered name.
QStringList JanelasRegistradas();
// A new window of that name, or nullptr when none is registered.
QWidget* CriaJanela(const QString& nome, QWidget* pai);
// The box shown for a window that this version does not have.
void MensagemJanelaIndisponivel(const QString& descricao);

// The window of that name that AbreNaoModal showed and that is still open, or nullptr.
QWidget* JanelaAberta(const QString& nome);

// Before the body, the bimester or the whole database changes (or another user logs on), the
// entry windows open in the work area are closed, so each one's own close handling still runs on
// the data it loaded. False when a window stayed open (its pending row was refused with its box).
bool FechaJanelasAbertas();
// The same for one work area.
bool FechaJanelasDaArea(QMdiArea* area);
// Closes the window and, when it stands in the work area, its frame with it (the frame asks the
// window first: its closeEvent still runs).
void FechaComMoldura(QWidget* janela);

// Where a window's keyboard goes. The tab control and its row of tabs take nothing typed (the
// control hands its focus to the row).
bool EhAbas(const QWidget* w);
// The first control of `janela` that Tab stops at (in view and enabled), passing over the tabs
// when `passaAbas`; null when there is none.
QWidget* PrimeiraParadaDeTab(QWidget* janela, bool passaAbas);

// Creates the window, lets `prepara` set it up, shows it modally and then lets `depois` read
// it before it is destroyed. False (after the box) when the window is not available.
bool AbreModal(const QString& nome, QWidget* pai, const QString& descricao,
               const std::function<void(QWidget*)>& prepara = {},
               const std::function<void(QWidget*)>& depois = {});
// Shows the window without waiting: inside the main window's work area when `pai` is a main
// window with one, else on its own. When a window of that name is open already it is brought
// forward (and `prepara` runs on it); otherwise a new one is made. It is destroyed when closed.
// Returns it, or nullptr.
QWidget* AbreNaoModal(const QString& nome, QWidget* pai, const QString& descricao,
                      const std::function<void(QWidget*)>& prepara = {});

// The typed forms: T is the window's class (registered under NomeDaJanela<T>()) or, with a
// name, an interface the window implements.
template <class T>
bool AbreModal(const QString& nome, QWidget* pai, const QString& descricao, const std::function<void(T&)>& prepara,
               const std::function<void(T&)>& depois = {})
{
    const auto como = [](const std::function<void(T&)>& f) -> std::function<void(QWidget*)> {
        if (!f) return {};
        return [f](QWidget* w) {
            if (T* t = dynamic_cast<T*>(w)) f(*t);
            else qWarning("A janela %s não atende à interface pedida", qPrintable(w->objectName()));
        };
    };
    return AbreModal(nome, pai, descricao, como(prepara), como(depois));
}
template <class T>
bool AbreModal(QWidget* pai, const QString& descricao, const std::function<void(T&)>& prepara = {},
               const std::function<void(T&)>& depois = {})
{
    return AbreModal<T>(NomeDaJanela<T>(), pai, descricao, prepara, depois);
}
template <class T>
T* AbreNaoModal(QWidget* pai, const QString& descricao, const std::function<void(T&)>& prepara = {})
{
    QWidget* w = AbreNaoModal(NomeDaJanela<T>(), pai, descricao, [prepara](QWidget* j) {
        if (prepara) prepara(*static_cast<T*>(j));
    });
    return static_cast<T*>(w);
}

// ---- what the main window hands to windows of the subsystems above the core ----

// The generic importer works on the annex the menu item names (its "Tag").
class ImportadorDeAnexo {
public:
    virtual void setAnexo(const QString& anexo) = 0;

protected:
    ~ImportadorDeAnexo() = default;
};

// The backup window, opened at exit, ends the program once the backup has run.
class JanelaBackup {
public:
    virtual void setEncerraAposBackup(bool encerra) = 0;

protected:
    ~JanelaBackup() = default;
};

// The reminder at exit: whether the user asked for a backup now.
class LembreteBackup {
public:
    virtual bool querBackup() const = 0;

protected:
    ~LembreteBackup() = default;
};

// The vehicle-fleet window reloads its four grids from the open bimester's rows after a
// carry-over wrote its tables.
class JanelaVeiculos {
public:
    virtual void PreencheGridAquisicao() = 0;
    virtual void PreencheGridLocacao() = 0;
    virtual void PreencheGridCessao() = 0;
    virtual void PreencheGridVeiculo() = 0;

protected:
    ~JanelaVeiculos() = default;
};
