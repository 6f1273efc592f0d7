/*
 * Enters the ten fiscal target window classes in the window registry, one template call per class.
 */
#include "JanelasMetas.h"

#include "DemonstrativosMetas.h"
#include "MetasEmGrade.h"
#include "frmAnexo34.h"
#include "frmAnexo35.h"
#include "frmAnexo37.h"
#include "frmAnexo38.h"
#include "core/Janelas.h"

// A new statement window needs its own call here and its header included above.
void RegistraJanelasMetas()
{
    RegistraJanela<frmAnexo29>();
    RegistraJanela<frmAnexo30>();
    RegistraJanela<frmAnexo31>();
    RegistraJanela<frmAnexo32>();
    RegistraJanela<frmAnexo33>();
    RegistraJanela<frmAnexo34>();
    RegistraJanela<frmAnexo35>();
    RegistraJanela<frmAnexo36>();
    RegistraJanela<frmAnexo37>();
    RegistraJanela<frmAnexo38>();
}
