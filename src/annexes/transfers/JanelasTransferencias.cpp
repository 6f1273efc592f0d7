#include "JanelasTransferencias.h"

#include "core/Janelas.h"
#include "frmAnexo26.h"

void RegistraJanelasTransferencias()
{
    RegistraJanela<frmAnexo26>();
}
