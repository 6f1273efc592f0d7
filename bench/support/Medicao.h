#pragma once
// Timing for the benchmarks: a routine run several times, each run after its own set-up
// (which is not timed), and the minimum and median printed beside its twin's.
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bancada {

struct Tempos {
    QList<double> ms;
    double minimo() const { return *std::min_element(ms.begin(), ms.end()); }
    double mediana() const
    {
        QList<double> o = ms;
        std::sort(o.begin(), o.end());
        return o[o.size() / 2];
    }
};

inline Tempos mede(int vezes, const std::function<void()>& prepara, const std::function<void()>& rotina)
{
    Tempos t;
    for (int i = 0; i < vezes; ++i) {
        if (prepara) prepara();
        QElapsedTimer relogio;
        relogio.start();
        rotina();
        t.ms << double(relogio.nsecsElapsed()) / 1e6;
    }
    return t;
}

// One line per pair: "<name>: program min/median  |  twin min/median  |  ratio (medians)".
inline void imprime(const QString& nome, const Tempos& programa, const Tempos& gemeo)
{
    std::printf("%-40s programa %9.1f / %9.1f ms   gêmeo %9.1f / %9.1f ms   razão %.2f\n", nome.toUtf8().constData(),
                programa.minimo(), programa.mediana(), gemeo.minimo(), gemeo.mediana(), programa.mediana() / gemeo.mediana());
    std::fflush(stdout);
}

}  // namespace bancada
