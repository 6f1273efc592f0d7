#pragma once
// The progress of a long task, in a box with a "Cancelar" button. Start-up installs the Qt box
// (ProgressoQt); a test installs a scripted one that records the steps and clicks "Cancelar"
// where it is told; with none installed a task shows nothing and is never stopped.
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace plataforma {

class Progresso {
public:
    virtual ~Progresso() = default;
    // Shows `texto` and `feito` of `total` steps (`total` 0: the end is not known yet) and lets
    // the window answer; false once the user has asked to stop, and from then on.
    virtual bool avanca(const QString& texto, int feito, int total) = 0;
    // Lets the window answer (repaint, take a click on "Cancelar") in the middle of one long step
    // that reports nothing new, such as a query SQLite is still working on; false once the user
    // has asked to stop. A box that only answers at the steps always goes on.
    virtual bool responde() { return true; }
};

// The user stopped a task with "Cancelar": what it was making was dropped.
class TarefaCancelada : public std::runtime_error {
public:
    TarefaCancelada() : std::runtime_error("tarefa cancelada pelo usuário") {}
};

using FabricaProgresso = std::function<std::unique_ptr<Progresso>(const QString& titulo)>;

// A progress box titled `titulo` from the installed factory; it closes when destroyed.
std::unique_ptr<Progresso> CriaProgresso(const QString& titulo);
// Installs a factory (an empty one: no box) and returns the previous one.
FabricaProgresso InstalaFabricaProgresso(FabricaProgresso fabrica);

}  // namespace plataforma
