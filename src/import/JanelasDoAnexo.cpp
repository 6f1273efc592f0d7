/*
 * Enters the import windows in the window registry, one call for each class.
 */
#include "JanelasDoAnexo.h"

#include "core/Janelas.h"
#include "frmCadNivelFuncional.h"
#include "frmImpAnexo02.h"
#include "frmImpAnexo13.h"
#include "frmImpAnexo14.h"
#include "frmImpAnexo18.h"
#include "frmImpAnexo1D.h"
#include "frmImpAnexo1R.h"
#include "frmImpAnexo23.h"
#include "frmImpAnexo25.h"
#include "frmImpAnexo27Pessoal.h"
#include "frmImpAnexoGenerico.h"
#include "frmImpDados2003.h"
#include "frmLayoutArquivos.h"

// The class is passed as a template argument, so its full definition must be included above. A new
// import window needs both its header there and its line here; order among the lines carries no
// data from one to the next.
void RegistraJanelasImportacao()
{
    RegistraJanela<frmImpAnexoGenerico>();
    RegistraJanela<frmImpDados2003>();
    RegistraJanela<frmLayoutArquivos>();
    RegistraJanela<frmCadNivelFuncional>();
    RegistraJanela<frmImpAnexo1D>();
    RegistraJanela<frmImpAnexo1R>();
    RegistraJanela<frmImpAnexo02>();
    RegistraJanela<frmImpAnexo13>();
    RegistraJanela<frmImpAnexo14>();
    RegistraJanela<frmImpAnexo18>();
    RegistraJanela<frmImpAnexo23>();
    RegistraJanela<frmImpAnexo25>();
    RegistraJanela<frmImpAnexo27Pessoal>();
}
