/*
 * Registers the statement windows by class, one call each; a new window needs its include and its
 * own line in the function, and Anexos 19 and 20 share one header.
 */
#include "JanelasDemonstrativos.h"

#include "CaixaPorDestinacao.h"
#include "core/Janelas.h"
#include "frmAnexo03.h"
#include "frmAnexo04.h"
#include "frmAnexo05.h"
#include "frmAnexo06.h"
#include "frmAnexo07.h"
#include "frmAnexo08.h"
#include "frmAnexo09.h"
#include "frmAnexo10.h"

void RegistraJanelasDemonstrativos()
{
    RegistraJanela<frmAnexo03>();
    RegistraJanela<frmAnexo04>();
    RegistraJanela<frmAnexo05>();
    RegistraJanela<frmAnexo06>();
    RegistraJanela<frmAnexo07>();
    RegistraJanela<frmAnexo08>();
    RegistraJanela<frmAnexo09>();
    RegistraJanela<frmAnexo10>();
    RegistraJanela<frmAnexo19>();
    RegistraJanela<frmAnexo20>();
}
