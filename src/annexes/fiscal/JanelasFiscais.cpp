/*
 * Enters six fiscal window types in the registry, one call per type; another window needs its own
 * call here.
 */
#include "JanelasFiscais.h"

#include "core/Janelas.h"
#include "frmAnexo15.h"
#include "frmAnexo16.h"
#include "frmAnexo17.h"
#include "frmAnexo18.h"

void RegistraJanelasFiscais()
{
    RegistraJanela<frmAnexo15>();
    RegistraJanela<frmAnexo16>();
    RegistraJanela<frmAnexo16mn>();
    RegistraJanela<frmAnexo17>();
    RegistraJanela<frmAnexo17mn>();
    RegistraJanela<frmAnexo18>();
}
