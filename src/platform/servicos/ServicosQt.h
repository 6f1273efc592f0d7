#pragma once
// The Qt implementations of every service, installed for as long as this object lives.
// Start-up makes one in main(), after the QApplication.
#include "platform/servicos/AjudaQt.h"
#include "platform/servicos/DialogosQt.h"
#include "platform/servicos/HttpQt.h"
#include "platform/servicos/Servicos.h"
#include "platform/servicos/ShellQt.h"
#include "platform/servicos/SistemaQt.h"

namespace plataforma {

class ServicosQt {
public:
    ServicosQt();

private:
    DialogosQt dialogos_;
    ShellQt shell_;
    HttpQt http_;
    RegistroQt registro_;
    RelogioQt relogio_;
    AjudaQt ajuda_;
    InstanciaQt instancia_;
    EncerramentoQt encerramento_;
    ValidadorChaveAcesso validador_;
    ServicosInstalados instalados_; // last: uninstalls before the services above are destroyed
};

} // namespace plataforma
