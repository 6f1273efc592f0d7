#include "JanelasLicitacoes.h"

#include "core/Janelas.h"
#include "frmAnexo13.h"

void RegistraJanelasLicitacoes()
{
    RegistraJanela(QStringLiteral("frmAnexo13"), [](QWidget* pai) -> QWidget* { return new frmAnexo13(pai); });
}
