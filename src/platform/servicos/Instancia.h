#pragma once
// Whether another copy of the program is already running for this user.
namespace plataforma {

class Instancia {
public:
    virtual ~Instancia() = default;
    // The first call claims the program for this process (for as long as it lives); true
    // when another process already holds it.
    virtual bool outraEmExecucao() = 0;
};

} // namespace plataforma
