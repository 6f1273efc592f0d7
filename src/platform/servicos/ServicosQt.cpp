#include "ServicosQt.h"

namespace plataforma {

ServicosQt::ServicosQt()
    : instalados_({&dialogos_, &shell_, &http_, &registro_, &relogio_, &ajuda_, &instancia_, &encerramento_, nullptr, &validador_})
{
}

} // namespace plataforma
