#pragma once
// Waiting for a window's grid to be painted: the first paint is what a user waits for, so the
// window benchmarks time up to it.
#include "Bench.h"
#include "Comparacao.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <algorithm>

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

// The heap's highest point since `zera`, sampled where the work stands still: after the window
// is made (`amostra`) and at each paint of the grid it filters.
class PicoNaPintura : public SentinelaPintura {
public:
    qint64 base = 0, maximo = 0;
    void zera()
    {
        base = memoriaEmUso();
        maximo = base;
        pintou = false;
    }
    void amostra() { maximo = std::max(maximo, memoriaEmUso()); }
    double mib() const { return double(maximo - base) / (1 << 20); }

protected:
    void aoPintar() override { amostra(); }
};

// Runs the event loop until `sentinela` saw a paint; a grid never painted within `limiteMs`
// stops the benchmark. One pass of the loop at a time: what the paint itself queues (a window
// that counts the rest of its list once it is on screen) runs after the wait, not inside it.
// Left to run until a time slice is spent, that work was timed and sampled with the paint on
// some runs and not on others.
inline void esperaPintura(const SentinelaPintura& sentinela, double limiteMs)
{
    const double limite = agoraMs() + limiteMs;
    while (!sentinela.pintou) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (agoraMs() > limite) falha(QStringLiteral("a grade não foi pintada"));
    }
}

}  // namespace bancada
