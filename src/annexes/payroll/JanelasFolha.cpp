/*
 * Makes the payroll window and the windows of its registers known to the window registry, one
 * registration per class.
 */
#include "JanelasFolha.h"

#include "CadastrosFolha.h"
#include "core/Janelas.h"
#include "frmAnexo27.h"
#include "frmAnexo27Pessoal.h"

void RegistraJanelasFolha()
{
    RegistraJanela<frmAnexo27Pessoal>();
    RegistraJanela<frmAnexo27>();
    RegistraJanela<frmAnexo27Cargo>();
    RegistraJanela<frmAnexo27Lotacao>();
    RegistraJanela<frmAnexo27NivelFuncional>();
}
