#pragma once
// The body's kind as the summary statements ask it, answered in one place: the body code (its
// first letter, and the whole code for a few rules) and the menu kind of the body catalogue.
#include "core/EstadoTrabalho.h"

#include <QString>

namespace resumo {

struct EspecieOrgao {
    QString codigo;    // the body code, "P001", "G001"…
    QString tipoMenu;  // the body catalogue's menu kind, one letter ("" when the body has no row)

    QChar letra() const { return codigo.isEmpty() ? QChar() : codigo.at(0); }
    // A municipal executive ("P").
    bool municipal() const { return letra() == u'P'; }
    // A body of the state executive ("G").
    bool estadual() const { return letra() == u'G'; }
    // The state government itself.
    bool governoDoEstado() const { return codigo == u"G001"; }
};

// The kind of the body a window works on. Reads the body catalogue; a failure throws.
EspecieOrgao EspecieDoOrgao(const ContextoOrgao& contexto);

}  // namespace resumo
