#pragma once
// The windows that menus and start-up open by name. Each subsystem registers its windows
// (RegistraJanela) once at start-up; a name nobody registered belongs to a later version and
// is answered with an information box instead of a window.
//
// A window opened modally must be a QDialog. Values a caller hands to a window before it is
// shown travel as Qt properties: "Tag" (an importer's annex), "fechar" (the backup window),
// and the window reads them in showEvent; the reminder at exit answers in property "fMark".
#include <QString>
#include <functional>

class QWidget;

// The program's title, used by boxes that carry no title of their own.
QString TituloPrograma();

using FabricaJanela = std::function<QWidget*(QWidget* pai)>;
void RegistraJanela(const QString& nome, FabricaJanela fabrica);
bool JanelaDisponivel(const QString& nome);
// A new window of that name, or nullptr when none is registered.
QWidget* CriaJanela(const QString& nome, QWidget* pai);
// The box shown for a window that this version does not have.
void MensagemJanelaIndisponivel(const QString& descricao);

// Creates the window, lets `prepara` set it up, shows it modally and then lets `depois` read
// it before it is destroyed. False (after the box) when the window is not available.
bool AbreModal(const QString& nome, QWidget* pai, const QString& descricao,
               const std::function<void(QWidget*)>& prepara = {},
               const std::function<void(QWidget*)>& depois = {});
// Creates the window and shows it without waiting: inside the main window's work area when
// there is one, else on its own. It is destroyed when closed. Returns it, or nullptr.
QWidget* AbreNaoModal(const QString& nome, QWidget* pai, const QString& descricao,
                      const std::function<void(QWidget*)>& prepara = {});
