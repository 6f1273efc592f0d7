#include "JanelasRelatorios.h"

#include "core/Janelas.h"
#include "frmRelAnexo1R.h"
#include "frmRelatorios.h"

void RegistraJanelasRelatorios()
{
    RegistraJanela(QStringLiteral("frmRelatorios"), [](QWidget* pai) -> QWidget* { return new frmRelatorios(pai); });
    RegistraJanela(QStringLiteral("frmRelAnexo1R"), [](QWidget* pai) -> QWidget* { return new frmRelAnexo1R(pai); });
}
