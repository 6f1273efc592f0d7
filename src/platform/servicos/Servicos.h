#pragma once
// The one process-wide place where the platform services are found. At start-up the program
// installs the Qt implementations (ServicosQt); a test installs its doubles for one case and
// puts the previous ones back afterwards. The services are not owned here: whoever installs
// one keeps it alive until it is replaced.
#include "platform/servicos/Ajuda.h"
#include "platform/servicos/Dialogos.h"
#include "platform/servicos/Encerramento.h"
#include "platform/servicos/Http.h"
#include "platform/servicos/Impressao.h"
#include "platform/servicos/Instancia.h"
#include "platform/servicos/Registro.h"
#include "platform/servicos/Relogio.h"
#include "platform/servicos/Shell.h"
#include "platform/servicos/ValidadorNotaFiscal.h"

namespace plataforma {

class Servicos {
public:
    // Each accessor throws std::logic_error when nothing is installed: reaching a service
    // before start-up (or in a test without doubles) is a programming error.
    Dialogos& dialogos() const;
    Shell& shell() const;
    Http& http() const;
    Registro& registro() const;
    Relogio& relogio() const;
    Ajuda& ajuda() const;
    Instancia& instancia() const;
    Encerramento& encerramento() const;
    Impressao& impressao() const;
    ValidadorNotaFiscal& validadorNotaFiscal() const;

    // Each setter installs the given service (nullptr uninstalls) and returns the previous one.
    Dialogos* instalaDialogos(Dialogos* s);
    Shell* instalaShell(Shell* s);
    Http* instalaHttp(Http* s);
    Registro* instalaRegistro(Registro* s);
    Relogio* instalaRelogio(Relogio* s);
    Ajuda* instalaAjuda(Ajuda* s);
    Instancia* instalaInstancia(Instancia* s);
    Encerramento* instalaEncerramento(Encerramento* s);
    Impressao* instalaImpressao(Impressao* s);
    ValidadorNotaFiscal* instalaValidadorNotaFiscal(ValidadorNotaFiscal* s);

private:
    Dialogos* dialogos_ = nullptr;
    Shell* shell_ = nullptr;
    Http* http_ = nullptr;
    Registro* registro_ = nullptr;
    Relogio* relogio_ = nullptr;
    Ajuda* ajuda_ = nullptr;
    Instancia* instancia_ = nullptr;
    Encerramento* encerramento_ = nullptr;
    Impressao* impressao_ = nullptr;
    ValidadorNotaFiscal* validadorNotaFiscal_ = nullptr;
};

Servicos& servicos();

// Installs a whole set of services for as long as it lives, then puts back the set that was
// installed before. Used by start-up (with the Qt implementations) and by the tests.
class ServicosInstalados {
public:
    struct Conjunto {
        Dialogos* dialogos = nullptr;
        Shell* shell = nullptr;
        Http* http = nullptr;
        Registro* registro = nullptr;
        Relogio* relogio = nullptr;
        Ajuda* ajuda = nullptr;
        Instancia* instancia = nullptr;
        Encerramento* encerramento = nullptr;
        Impressao* impressao = nullptr;
        ValidadorNotaFiscal* validadorNotaFiscal = nullptr;
    };
    explicit ServicosInstalados(const Conjunto& novos);
    ~ServicosInstalados();
    ServicosInstalados(const ServicosInstalados&) = delete;
    ServicosInstalados& operator=(const ServicosInstalados&) = delete;

private:
    static Conjunto instala(const Conjunto& c);
    Conjunto anteriores_;
};

} // namespace plataforma
