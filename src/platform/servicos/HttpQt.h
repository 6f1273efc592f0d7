#pragma once
// Http on QNetworkAccessManager, waited on with a local event loop and a timer.
#include "platform/servicos/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace plataforma {

class HttpQt : public Http {
public:
    HttpQt();
    ~HttpQt() override;
    // Blocks the caller until the answer arrives or the time limit ends. Timers and sockets
    // go on meanwhile; user input waits, as it would for a blocking request.
    RespostaHttp envia(const RequisicaoHttp& requisicao) override;

private:
    std::unique_ptr<QNetworkAccessManager> rede_;
};

} // namespace plataforma
