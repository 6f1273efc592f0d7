#include "JanelasTransferencias.h"

#include "core/Janelas.h"
#include "frmAnexo25.h"
#include "frmAnexo26.h"

void RegistraJanelasTransferencias()
{
    RegistraJanela<frmAnexo25>();
    RegistraJanela<frmAnexo26>();
}
