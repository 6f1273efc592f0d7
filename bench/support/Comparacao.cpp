/*
 * Times a program against its twin in alternating runs, prints each comparison to stdout as it
 * comes and keeps its medians for a closing table. comparaTempos fills a Par, which compara
 * reduces to one stored Linha; comparaValores stores a line from two plain figures. imprimeResumo
 * and dentroDasMetas read those stored lines back, so they cover what was compared before they are
 * called. Linha::razao decides which ratio counts in both.
 */
#include "Comparacao.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace bancada {

namespace {
QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}
QString numero(double v, int casas = 1) { return QString::number(v, 'f', casas); }
}  // namespace

double agoraMs()
{
    // The first call starts the clock and later calls read it, so a value means something only as
    // a difference from another one.
    static QElapsedTimer relogio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(relogio.nsecsElapsed()) / 1e6;
}

qint64 memoriaEmUso()
{
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    // hblkhd adds the blocks malloc took directly by mmap, which uordblks leaves out; without it
    // large buffers would be missing from the figure. Off glibc the result is 0.
    return qint64(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

Par comparaTempos(int repeticoes, const std::function<void()>& programa, const std::function<void()>& gemeo,
                  const std::function<void()>& prepara)
{
    // Prepares one side and returns its function without running it. As an argument of cronometra
    // it is evaluated before cronometra is entered, so neither prepara nor the trim falls inside
    // the timed span.
    const auto uma = [&](const std::function<void()>& f) {
        if (prepara) prepara();
#if defined(__GLIBC__)
        // What the set-up freed (the other side's rows, say) is given back now: otherwise the
        // allocator tidies it up inside the first allocation of the run being timed.
        malloc_trim(0);
#endif
        return f;
    };
    uma(gemeo)();
    uma(programa)();
    Par p;
    for (int i = 0; i < repeticoes; ++i) {
        // The sides take turns within each round, so a slow spell of the machine tends to touch
        // both instead of skewing one.
        cronometra(p.gemeo, uma(gemeo));
        cronometra(p.programa, uma(programa));
    }
    return p;
}

void Relatorio::informa(const QString& texto) { saida() << "  " << texto << Qt::endl; }

void Relatorio::compara(const QString& operacao, int escala, const QString& nomePrograma, const QString& nomeGemeo,
                        const Par& par, double meta)
{
    auto& s = saida();
    const auto lado = [&](const char* rotulo, const QString& nome, const Tempos& t) {
        s << rotulo << nome.leftJustified(40) << " mín " << numero(t.minimo()).rightJustified(9) << " ms  mediana "
          << numero(t.mediana()).rightJustified(9) << " ms";
        if (!t.cpu.isEmpty()) s << "  CPU " << numero(t.medianaCpu()).rightJustified(9) << " ms";
        s << Qt::endl;
    };
    lado("  programa ", nomePrograma, par.programa);
    lado("  gêmeo    ", nomeGemeo, par.gemeo);
    const Linha l{operacao,  escala, QStringLiteral("ms"), par.programa.mediana(), par.gemeo.mediana(), par.programa.medianaCpu(),
                  par.gemeo.medianaCpu(), meta};
    // The label makes the same test as Linha::razao, so it names the ratio really printed; the
    // wall-clock ratio follows in either case.
    s << (l.cpuPrograma > 0 && l.cpuGemeo > 0 ? "  razão das medianas de CPU " : "  razão das medianas ") << numero(l.razao(), 2)
      << (meta > 0 ? QStringLiteral(" (meta ≤ %1)").arg(meta) : QString()) << "; de parede "
      << numero(l.gemeo > 0 ? l.programa / l.gemeo : 0, 2) << Qt::endl;
    linhas_ << l;
}

void Relatorio::comparaValores(const QString& operacao, int escala, const QString& unidade, const QString& nomePrograma,
                               double programa, const QString& nomeGemeo, double gemeo, double meta)
{
    auto& s = saida();
    s << "  programa " << nomePrograma.leftJustified(40) << ' ' << numero(programa).rightJustified(9) << ' ' << unidade
      << Qt::endl;
    s << "  gêmeo    " << nomeGemeo.leftJustified(40) << ' ' << numero(gemeo).rightJustified(9) << ' ' << unidade
      << Qt::endl;
    s << "  razão " << numero(gemeo > 0 ? programa / gemeo : 0, 2)
      << (meta > 0 ? QStringLiteral(" (meta ≤ %1)").arg(meta) : QString()) << Qt::endl;
    // The two zeros stand in the CPU fields, which makes razao fall back to programa / gemeo.
    linhas_ << Linha{operacao, escala, unidade, programa, gemeo, 0, 0, meta};
}

double Linha::razao() const
{
    // CPU medians of 30 and 20 give 1.5 even when the wall medians are 50 and 25. Both CPU figures
    // must be positive, or the wall figures decide; a twin at 0 gives 0 instead of a division by
    // zero.
    if (cpuPrograma > 0 && cpuGemeo > 0) return cpuPrograma / cpuGemeo;
    return gemeo > 0 ? programa / gemeo : 0;
}

bool Relatorio::dentroDasMetas() const
{
    // Lines without a target pass. With one, a ratio of 0 means nothing could be compared and
    // counts as a miss, as does a ratio above the target.
    return std::all_of(linhas_.begin(), linhas_.end(),
                       [](const Linha& l) { return l.meta <= 0 || (l.razao() > 0 && l.razao() <= l.meta); });
}

void Relatorio::imprimeResumo() const
{
    auto& s = saida();
    s << Qt::endl << "Resumo (medianas; a razão é a das medianas de CPU onde medidas, senão a de parede)" << Qt::endl;
    s << QStringLiteral("operação").leftJustified(34) << QStringLiteral("escala").rightJustified(7)
      << QStringLiteral("programa").rightJustified(13) << QStringLiteral("gêmeo").rightJustified(13)
      << QStringLiteral("CPU prog.").rightJustified(13) << QStringLiteral("CPU gêmeo").rightJustified(13)
      << QStringLiteral("razão").rightJustified(8) << QStringLiteral("parede").rightJustified(8)
      << QStringLiteral("meta").rightJustified(7) << QStringLiteral("crescimento prog/gêmeo").rightJustified(25) << Qt::endl;
    for (const Linha& l : linhas_) {
        const double razao = l.razao();
        QString crescimento;
        // Growth from the first scale this operation was measured at.
        for (const Linha& base : linhas_)
            if (base.operacao == l.operacao && base.escala < l.escala && base.programa > 0 && base.gemeo > 0) {
                // The base is the earliest stored line of the operation with a smaller scale. From
                // 20 and 10 ms at scale 1 to 220 and 100 ms at scale 10 this gives "10× → 11.0 /
                // 10.0".
                crescimento = QStringLiteral("%1× → %2 / %3")
                                  .arg(l.escala / base.escala)
                                  .arg(numero(l.programa / base.programa, 1), numero(l.gemeo / base.gemeo, 1));
                break;
            }
        const bool falha = l.meta > 0 && razao > l.meta;
        // An unmeasured CPU median becomes blanks of the full column width, so the columns after
        // it stay aligned.
        const auto cpu = [&](double v) { return (v > 0 ? numero(v) + QStringLiteral(" ms") : QString()).rightJustified(13); };
        s << l.operacao.leftJustified(34) << QStringLiteral("%1×").arg(l.escala).rightJustified(7)
          << (numero(l.programa) + u' ' + l.unidade).rightJustified(13) << (numero(l.gemeo) + u' ' + l.unidade).rightJustified(13)
          << cpu(l.cpuPrograma) << cpu(l.cpuGemeo) << numero(razao, 2).rightJustified(8)
          << numero(l.gemeo > 0 ? l.programa / l.gemeo : 0, 2).rightJustified(8)
          << (l.meta > 0 ? QStringLiteral("≤%1").arg(l.meta) : QString()).rightJustified(7) << crescimento.rightJustified(25)
          << (falha ? QStringLiteral("  FORA DA META") : QString()) << Qt::endl;
    }
}

}  // namespace bancada
