/*
 * Makes one RegistraJanela call for each report window class.
 */
#include "JanelasRelatorios.h"

#include "core/Janelas.h"
#include "frmRelAnexo1R.h"
#include "frmRelatorios.h"

void RegistraJanelasRelatorios()
{
    RegistraJanela<frmRelatorios>();
    RegistraJanela<frmRelAnexo1R>();
}
