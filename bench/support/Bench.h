#pragma once
// The benchmarks' registry and what each one is given. A benchmark is a function declared
// with TUVO_BENCH in a file of bench/; scripts/bench runs them all, at every scale asked for.
#include "Gerador.h"
#include "Comparacao.h"

#include <QList>
#include <QString>
#include <stdexcept>

namespace bancada {

struct Contexto {
    int escala = 1;
    int repeticoes = 5;
    Volumes volumes;      // of this scale
    QString corpo;        // the generated body database; benchmarks work on copies of it
    Relatorio* relatorio = nullptr;
};

using Funcao = void (*)(Contexto&);

struct Benchmark {
    QString nome;
    QString descricao;
    Funcao funcao;
};

struct Registro {
    Registro(const char* nome, const char* descricao, Funcao f);
};

QList<Benchmark>& benchmarks();

// A failed check inside a benchmark: the run stops with the reason.
[[noreturn]] inline void falha(const QString& motivo) { throw std::runtime_error(motivo.toStdString()); }

}  // namespace bancada

#define TUVO_BENCH(nome, descricao)                                                       \
    static void nome##_bench(bancada::Contexto&);                                            \
    static const bancada::Registro nome##_registro(#nome, descricao, &nome##_bench);         \
    static void nome##_bench(bancada::Contexto& ctx)
