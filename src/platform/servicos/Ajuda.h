#pragma once
// The help viewer: opened at a numeric context id or at its default topic.
namespace plataforma {

class Ajuda {
public:
    virtual ~Ajuda() = default;
    virtual void mostraContexto(int contexto) = 0;
    virtual void mostraIndice() = 0;
};

} // namespace plataforma
