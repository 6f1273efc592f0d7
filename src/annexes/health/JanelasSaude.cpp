/*
 * Enters both Anexo 12 window classes in the window registry.
 */
#include "JanelasSaude.h"

#include "core/Janelas.h"
#include "frmAnexo12.h"
#include "frmAnexo12mun.h"

void RegistraJanelasSaude()
{
    RegistraJanela<frmAnexo12>();
    RegistraJanela<frmAnexo12mun>();
}
