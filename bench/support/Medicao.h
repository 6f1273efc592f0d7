#pragma once
// Timing for the benchmarks: a routine run several times, each run after its own set-up
// (which is not timed), and the minimum and median printed beside its twin's. Each run is
// timed on the wall clock and in CPU time (user + system, of every thread of this process
// and of the child processes it waited for): the wall clock alone swings with what the
// other processes of a shared machine do.
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace bancada {

inline double mediana(QList<double> v)
{
    if (v.isEmpty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Tempos {
    QList<double> ms;   // wall clock
    QList<double> cpu;  // CPU time, when measured
    double minimo() const { return *std::min_element(ms.begin(), ms.end()); }
    double mediana() const { return bancada::mediana(ms); }
    double medianaCpu() const { return bancada::mediana(cpu); }
};

// CPU milliseconds used so far by this process and by the children it has waited for.
inline double cpuMs()
{
    const auto ms = [](const rusage& r) {
        return (double(r.ru_utime.tv_sec) + double(r.ru_stime.tv_sec)) * 1e3 +
               (double(r.ru_utime.tv_usec) + double(r.ru_stime.tv_usec)) / 1e3;
    };
    rusage proprio{}, filhos{};
    getrusage(RUSAGE_SELF, &proprio);
    getrusage(RUSAGE_CHILDREN, &filhos);
    return ms(proprio) + ms(filhos);
}

// Times one run of `rotina` into `t`, wall and CPU.
inline void cronometra(Tempos& t, const std::function<void()>& rotina)
{
    QElapsedTimer relogio;
    const double c0 = cpuMs();
    relogio.start();
    rotina();
    t.ms << double(relogio.nsecsElapsed()) / 1e6;
    t.cpu << cpuMs() - c0;
}

inline Tempos mede(int vezes, const std::function<void()>& prepara, const std::function<void()>& rotina)
{
    Tempos t;
    for (int i = 0; i < vezes; ++i) {
        if (prepara) prepara();
        cronometra(t, rotina);
    }
    return t;
}

// Program and twin alternately, run by run, each after its own untimed set-up: a machine
// that slows down for a while slows both alike.
struct Par {
    Tempos programa, gemeo;
};
inline Par alterna(int vezes, const std::function<void()>& preparaPrograma, const std::function<void()>& programa,
                            const std::function<void()>& preparaGemeo, const std::function<void()>& gemeo)
{
    Par p;
    for (int i = 0; i < vezes; ++i) {
        if (preparaGemeo) preparaGemeo();
        cronometra(p.gemeo, gemeo);
        if (preparaPrograma) preparaPrograma();
        cronometra(p.programa, programa);
    }
    return p;
}

// One line per pair: wall min/median and CPU median of each side, and the ratio of the CPU
// medians (the figure the targets are set on) beside that of the wall medians.
inline void imprime(const QString& nome, const Tempos& programa, const Tempos& gemeo)
{
    std::printf("%-32s programa %8.1f / %8.1f ms (CPU %8.1f)   gêmeo %8.1f / %8.1f ms (CPU %8.1f)   razão CPU %.2f  "
                "parede %.2f\n",
                nome.toUtf8().constData(), programa.minimo(), programa.mediana(), programa.medianaCpu(), gemeo.minimo(),
                gemeo.mediana(), gemeo.medianaCpu(), programa.medianaCpu() / gemeo.medianaCpu(),
                programa.mediana() / gemeo.mediana());
    std::fflush(stdout);
}

}  // namespace bancada
