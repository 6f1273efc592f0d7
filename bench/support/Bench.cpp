/*
 * Collects benchmarks in a function-local list, so registrations work in whatever order static
 * objects initialize.
 */
#include "Bench.h"

namespace bancada {

QList<Benchmark>& benchmarks()
{
    static QList<Benchmark> todos;
    return todos;
}

Registro::Registro(const char* nome, const char* descricao, Funcao f)
{
    benchmarks().append({QString::fromUtf8(nome), QString::fromUtf8(descricao), f});
}

}  // namespace bancada
