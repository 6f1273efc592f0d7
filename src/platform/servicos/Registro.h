#pragma once
// Read-only settings written by the installer.
#include <QString>

namespace plataforma {

class Registro {
public:
    virtual ~Registro() = default;
    // The installed version text, or an empty text when the setting is absent.
    virtual QString versaoInstalada() const = 0;
};

} // namespace plataforma
