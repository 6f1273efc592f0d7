#pragma once
// The Impressao service on Qt: the preview window, modal over the active window, and the
// system's default printer.
#include "platform/servicos/Impressao.h"

namespace plataforma::relatorio {

class ImpressaoQt : public Impressao {
public:
    void visualiza(const DocumentoImpresso& documento, bool maximizada) override;
    void imprime(const DocumentoImpresso& documento, int copias) override;
};

}  // namespace plataforma::relatorio
