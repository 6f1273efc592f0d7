/*
 * Installs the member services and the Qt progress factory; the impressao slot is set to null, so
 * its accessor throws.
 */
#include "ServicosQt.h"

#include "ProgressoQt.h"

namespace plataforma {

ServicosQt::ServicosQt()
    : instalados_({&dialogos_, &shell_, &http_, &registro_, &relogio_, &ajuda_, &instancia_, &encerramento_, nullptr, &validador_})
{
    InstalaFabricaProgresso([](const QString& titulo) { return std::make_unique<ProgressoQt>(titulo); });
}

} // namespace plataforma
