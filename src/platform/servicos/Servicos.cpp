/*
 * Keeps one process-wide table of service pointers and hands them out as references, refusing a
 * slot that is still null. Each install call swaps one slot and returns what it held;
 * ServicosInstalados uses this to swap the whole set on construction and swap it back on
 * destruction. Overlapping scopes must therefore end in the reverse order of their creation, or an
 * older set would replace a newer one.
 */
#include "Servicos.h"

#include <stdexcept>
#include <utility>

namespace plataforma {

namespace {
template <class T>
T& exige(T* s, const char* nome)
{
    // The name only serves the message: an empty http_ slot gives "serviço não instalado: Http".
    if (!s) throw std::logic_error(std::string("serviço não instalado: ") + nome);
    return *s;
}
} // namespace

Servicos& servicos()
{
    // Built on the first call with every slot null, so installing works however early it happens.
    static Servicos s;
    return s;
}

Dialogos& Servicos::dialogos() const { return exige(dialogos_, "Dialogos"); }
Shell& Servicos::shell() const { return exige(shell_, "Shell"); }
Http& Servicos::http() const { return exige(http_, "Http"); }
Registro& Servicos::registro() const { return exige(registro_, "Registro"); }
Relogio& Servicos::relogio() const { return exige(relogio_, "Relogio"); }
Ajuda& Servicos::ajuda() const { return exige(ajuda_, "Ajuda"); }
Instancia& Servicos::instancia() const { return exige(instancia_, "Instancia"); }
Encerramento& Servicos::encerramento() const { return exige(encerramento_, "Encerramento"); }
Impressao& Servicos::impressao() const { return exige(impressao_, "Impressao"); }
ValidadorNotaFiscal& Servicos::validadorNotaFiscal() const { return exige(validadorNotaFiscal_, "ValidadorNotaFiscal"); }

Dialogos* Servicos::instalaDialogos(Dialogos* s) { return std::exchange(dialogos_, s); }
Shell* Servicos::instalaShell(Shell* s) { return std::exchange(shell_, s); }
Http* Servicos::instalaHttp(Http* s) { return std::exchange(http_, s); }
Registro* Servicos::instalaRegistro(Registro* s) { return std::exchange(registro_, s); }
Relogio* Servicos::instalaRelogio(Relogio* s) { return std::exchange(relogio_, s); }
Ajuda* Servicos::instalaAjuda(Ajuda* s) { return std::exchange(ajuda_, s); }
Instancia* Servicos::instalaInstancia(Instancia* s) { return std::exchange(instancia_, s); }
Encerramento* Servicos::instalaEncerramento(Encerramento* s) { return std::exchange(encerramento_, s); }
Impressao* Servicos::instalaImpressao(Impressao* s) { return std::exchange(impressao_, s); }
ValidadorNotaFiscal* Servicos::instalaValidadorNotaFiscal(ValidadorNotaFiscal* s)
{
    return std::exchange(validadorNotaFiscal_, s);
}

ServicosInstalados::Conjunto ServicosInstalados::instala(const Conjunto& c)
{
    Servicos& s = servicos();
    // Braced initialisers run left to right and fill Conjunto by position, so this order must
    // match the struct's fields. A null field in c empties its slot instead of keeping the old
    // service.
    return {s.instalaDialogos(c.dialogos), s.instalaShell(c.shell),         s.instalaHttp(c.http),
            s.instalaRegistro(c.registro), s.instalaRelogio(c.relogio),     s.instalaAjuda(c.ajuda),
            s.instalaInstancia(c.instancia), s.instalaEncerramento(c.encerramento),
            s.instalaImpressao(c.impressao), s.instalaValidadorNotaFiscal(c.validadorNotaFiscal)};
}

ServicosInstalados::ServicosInstalados(const Conjunto& novos) : anteriores_(instala(novos)) {}

// The set this returns is dropped without deleting anything, as the pointers are not owned.
ServicosInstalados::~ServicosInstalados() { instala(anteriores_); }

} // namespace plataforma
