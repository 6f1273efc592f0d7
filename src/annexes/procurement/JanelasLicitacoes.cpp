/*
 * Passes frmAnexo13, frmAnexo14 and ValidaSet to RegistraJanela, one call per window type.
 */
#include "JanelasLicitacoes.h"

#include "ValidaSet.h"
#include "core/Janelas.h"
#include "frmAnexo13.h"
#include "frmAnexo14.h"

void RegistraJanelasLicitacoes()
{
    RegistraJanela<frmAnexo13>();
    RegistraJanela<frmAnexo14>();
    RegistraJanela<ValidaSet>();
}
