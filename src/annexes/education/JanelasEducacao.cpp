/*
 * Adds both Anexo 11 window classes to the window registry.
 */
#include "JanelasEducacao.h"

#include "core/Janelas.h"
#include "frmAnexo11.h"

void RegistraJanelasEducacao()
{
    RegistraJanela<frmAnexo11>();
    RegistraJanela<frmAnexo11_mun>();
}
