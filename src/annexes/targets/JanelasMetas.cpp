#include "JanelasMetas.h"

#include "DemonstrativosMetas.h"
#include "MetasEmGrade.h"
#include "MetasEmLinhas.h"
#include "frmAnexo34.h"
#include "frmAnexo38.h"
#include "core/Janelas.h"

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
