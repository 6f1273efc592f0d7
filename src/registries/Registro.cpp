/*
 * Names each window class of this group as a template argument to RegistraJanela, so the type
 * itself is all that the registration is given. A window added to the group needs its own line
 * here and its header included above.
 */
#include "Registro.h"

#include "BuscasLocaliza.h"
#include "CadastroBimestral.h"
#include "FrmClassProgramatica.h"
#include "core/Janelas.h"
#include "frmConsultaGeral.h"
#include "frmLocalizarFigura.h"

void RegistraJanelasCadastros()
{
    RegistraJanela<frmCadFontes>();
    RegistraJanela<frmCadInstitucional>();
    RegistraJanela<FrmClassProgramatica>();
    RegistraJanela<frmLocalizaCidade>();
    RegistraJanela<frmLocalizaContaCorrente>();
    RegistraJanela<frmLocalizaEmpenho>();
    RegistraJanela<frmLocalizaLicitacao>();
    RegistraJanela<frmLocalizaOrgaos>();
    RegistraJanela<bancos>();
    RegistraJanela<frmAnexo1R_Codigo>();
    RegistraJanela<frmAnexo01_Fonte>();
    RegistraJanela<frmAnexo01_institucional>();
    RegistraJanela<frmAnexo01_Programatica>();
    RegistraJanela<frmConsultaGeral>();
    RegistraJanela<frmLocalizarFigura>();
}
