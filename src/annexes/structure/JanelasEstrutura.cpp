/*
 * Hands the three window classes to RegistraJanela, one template call for each.
 */
#include "JanelasEstrutura.h"

#include "core/Janelas.h"
#include "frmAnexo39.h"
#include "frmAnexo40.h"
#include "frmAnexo42.h"

void RegistraJanelasEstrutura()
{
    RegistraJanela<frmAnexo39>();
    RegistraJanela<frmAnexo40>();
    RegistraJanela<frmAnexo42>();
}
