#include "JanelasSaude.h"

#include "core/Janelas.h"
#include "frmAnexo12.h"

void RegistraJanelasSaude()
{
    RegistraJanela<frmAnexo12>();
}
