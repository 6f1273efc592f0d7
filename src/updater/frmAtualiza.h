#pragma once
// The updater's one window. Shown at start, it waits for the first tick of its timer and then
// runs once: the machine catalogue's list of bodies is refilled from the template folder, every
// body set up on the machine gets the two template files and its database refreshed, and the
// main program is started again. Any error stops the run with its box and the program ends
// without starting the main program.
//
// The updater links against the platform layer alone: it shares nothing with the main program
// but the files of the program folder.
#include "platform/base/ArquivosDuraveis.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QTimer;

class frmAtualiza : public QDialog {
    Q_OBJECT
public:
    // `pastaPrograma`: the folder that holds the updater (the running program's, unless a test
    // gives another).
    explicit frmAtualiza(const QString& pastaPrograma = {}, QWidget* pai = nullptr);

    QLabel* Label1 = nullptr;  // the fixed notice
    QLabel* Label2 = nullptr;  // the status line
    QLabel* Image3 = nullptr;  // the emblem
    QLabel* Image1 = nullptr;  // the banner with the court's name
    QTimer* Timer1 = nullptr;  // one second after the window shows, starts the run

    // The run. It happens once per start: a second call does nothing.
    void Timer1_Timer();
    // Copies one template file into a body folder, showing what it copies in the status line.
    // The copy is made beside its place and put there only by confirma(), once the body's
    // database is refreshed: a body whose refresh fails keeps its old file. A copy that fails
    // is told in a box titled "Erro" (the result is then null) and the run goes on.
    std::unique_ptr<plataforma::ArquivoNovo> CopiaArquivoAtualizacao(const QString& origem, const QString& destino);

    const QString& pastaPrograma() const { return pastaPrograma_; }

private:
    void mostraStatus(const QString& texto);
    void iniciaPrograma();
    // The box that says what the run did: the bodies refreshed, the one refused or the one it
    // stopped at, and whether it finished.
    void resumo(const QString& paradoEm) const;

    QString pastaPrograma_;
    QString pastaOrgao_;  // the body folder being refreshed
    QStringList atualizados_;  // the bodies refreshed so far, by code
    QStringList recusados_;    // the bodies whose folder name was refused
    bool executou_ = false;
};
