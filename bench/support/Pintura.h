#pragma once
// Waiting for a window's grid to be painted: the first paint is what a user waits for, so the
// window benchmarks time up to it.
#include "Bench.h"
#include "Comparacao.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace bancada {

// Says when the widget it filters has been painted; `aoPintar` lets a benchmark sample there.
class SentinelaPintura : public QObject {
public:
    bool pintou = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            pintou = true;
            aoPintar();
        }
        return false;
    }

protected:
    virtual void aoPintar() {}
};

// Runs the event loop until `sentinela` saw a paint; a grid never painted within `limiteMs`
// stops the benchmark.
inline void esperaPintura(const SentinelaPintura& sentinela, double limiteMs)
{
    const double limite = agoraMs() + limiteMs;
    while (!sentinela.pintou) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (agoraMs() > limite) falha(QStringLiteral("a grade não foi pintada"));
    }
}

}  // namespace bancada
