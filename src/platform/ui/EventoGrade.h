#pragma once
// One event of the unbound grid: the handler a form assigns (`grade->CellEdited = [..] {..}`),
// held as a std::function, which a row engine may own.
//
// A row engine (GradeTabela, the fixed-line statements) installs the handlers it needs with
// instala() and offers the form named hooks instead (a row check, a key filter…). From then on
// the event is the engine's: a form that assigns it would silently take the rows' storage away
// from the engine, so in a debug build the assignment stops the program with the event's name
// and its owner. An engine that goes away before its grid gives its events back (libera()).
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace plataforma::ui {

template <class Assinatura>
class EventoGrade : public std::function<Assinatura> {
    using Base = std::function<Assinatura>;

public:
    EventoGrade() = default;
    // A copy is the handler alone (a form keeping it to call from its own): it owns nothing.
    // (As the base: std::function's own constructor from a callable would take the event whole.)
    EventoGrade(const EventoGrade& outro) : Base(static_cast<const Base&>(outro)) {}

    EventoGrade& operator=(const EventoGrade& outro)
    {
        confere();
        Base::operator=(static_cast<const Base&>(outro));
        return *this;
    }
    EventoGrade& operator=(std::nullptr_t)
    {
        confere();
        Base::operator=(nullptr);
        return *this;
    }
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, EventoGrade> && std::is_constructible_v<Base, F>)
    EventoGrade& operator=(F&& f)
    {
        confere();
        Base::operator=(std::forward<F>(f));
        return *this;
    }

    // The engine's handler; the event is `dono`'s from now on (`nome` is the event's, for the
    // message of a form that assigns it anyway).
    void instala(Base f, const char* dono, const char* nome)
    {
        Base::operator=(std::move(f));
        dono_ = dono;
        nome_ = nome;
    }
    // The engine gives the event back, empty.
    void libera()
    {
        Base::operator=(nullptr);
        dono_ = nullptr;
        nome_ = nullptr;
    }
    // Who owns the event: null when it is the form's.
    const char* dono() const { return dono_; }

private:
    void confere() const
    {
#ifndef QT_NO_DEBUG
        if (dono_) qFatal("Grade: o evento %s pertence a %s; a janela usa o gancho que ele oferece", nome_, dono_);
#endif
    }

    const char* dono_ = nullptr;
    const char* nome_ = nullptr;
};

}  // namespace plataforma::ui
