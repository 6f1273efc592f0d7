#include "JanelasFiscais.h"

#include "core/Janelas.h"
#include "frmAnexo16.h"

void RegistraJanelasFiscais()
{
    RegistraJanela<frmAnexo16>();
    RegistraJanela<frmAnexo16mn>();
}
