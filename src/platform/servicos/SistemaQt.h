#pragma once
// The small services on Qt and the C library: installed version, clock, single instance,
// immediate end.
#include "platform/servicos/Encerramento.h"
#include "platform/servicos/Instancia.h"
#include "platform/servicos/Registro.h"
#include "platform/servicos/Relogio.h"

#include <QString>
#include <memory>

class QLockFile;

namespace plataforma {

// The "Version" value that the installer writes for the whole machine (QSettings' system
// scope; on Windows that is the registry of the local machine).
class RegistroQt : public Registro {
public:
    QString versaoInstalada() const override;
};

class RelogioQt : public Relogio {
public:
    QDateTime agora() const override;
};

// A lock file in the account's runtime folder, held from the first question to the end of the
// process. A lock left by a process that died is taken over.
class InstanciaQt : public Instancia {
public:
    // `arquivoTrava` empty: "tuvo-<user id>.lock" in the account's runtime folder.
    explicit InstanciaQt(QString arquivoTrava = {});
    ~InstanciaQt() override;
    bool outraEmExecucao() override;

private:
    QString arquivo_;
    std::unique_ptr<QLockFile> trava_;
    bool outra_ = false;
};

class EncerramentoQt : public Encerramento {
public:
    // Flushes the C streams and leaves with std::_Exit: no destructor, no window close
    // handling, no event loop.
    [[noreturn]] void encerra(int codigo) override;
};

} // namespace plataforma
