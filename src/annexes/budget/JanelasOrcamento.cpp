/*
 * Adds the six budget windows, including the code and plan registries that go with the annexes, to
 * the registry of windows.
 */
#include "JanelasOrcamento.h"

#include "Anexo02.h"
#include "registries/CodigosDespesa.h"
#include "core/Janelas.h"
#include "frmAnexo1D.h"
#include "frmAnexo1R.h"
#include "frmAnexo1R_Plano.h"

void RegistraJanelasOrcamento()
{
    RegistraJanela<frmAnexo1D>();
    RegistraJanela<frmAnexo1R>();
    RegistraJanela<frmAnexo02>();
    RegistraJanela<frmAnexo1D_Codigo>();
    RegistraJanela<frmAnexo02_Codigo>();
    RegistraJanela<frmAnexo1R_Plano>();
}
