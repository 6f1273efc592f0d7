#pragma once
// Today's date and the current time, behind an interface so date rules can be tested.
#include <QDate>
#include <QDateTime>

namespace plataforma {

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual QDateTime agora() const = 0;
    QDate hoje() const { return agora().date(); }
};

} // namespace plataforma
