/*
 * Makes the Anexo 23 window known through the RegistraJanela template.
 */
#include "JanelasObras.h"

#include "core/Janelas.h"
#include "frmAnexo23.h"

void RegistraJanelasObras() { RegistraJanela<frmAnexo23>(); }
