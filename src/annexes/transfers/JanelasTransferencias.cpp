/*
 * Adds three window classes to the window registry, one RegistraJanela instantiation per class.
 */
#include "JanelasTransferencias.h"

#include "core/Janelas.h"
#include "frmAnexo21.h"
#include "frmAnexo25.h"
#include "frmAnexo26.h"

void RegistraJanelasTransferencias()
{
    RegistraJanela<frmAnexo21>();
    RegistraJanela<frmAnexo25>();
    RegistraJanela<frmAnexo26>();
}
