#pragma once
// A program folder (a copy of the staged template) with one body set up in it, whose
// database is a copy of a generated body, and the working state pointing at it as start-up
// and login would leave it: the benchmarks run the program's own windows and routines on it.
// The platform services are the test doubles, so no box waits for a user.
#include "support/ProgramaTemporario.h"
#include "support/TesteComServicos.h"

#include <QString>

namespace bancada {

class Instalacao {
public:
    // `bimestre`: the open bimester the working state starts with.
    Instalacao(const QString& corpo, const QString& bimestre);
    ~Instalacao();
    Instalacao(const Instalacao&) = delete;
    Instalacao& operator=(const Instalacao&) = delete;

    QString pastaOrgao() const;
    QString banco() const;  // the body database file

    ServicosFalsos servicos;

private:
    ProgramaTemporario programa_;
};

}  // namespace bancada
