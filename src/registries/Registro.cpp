#include "Registro.h"

#include "BuscasLocaliza.h"
#include "CadastroBimestral.h"
#include "FrmClassProgramatica.h"
#include "core/Janelas.h"
#include "frmConsultaGeral.h"
#include "frmLocalizarFigura.h"

template <class T>
static void registra(const char* nome)
{
    RegistraJanela(QString::fromLatin1(nome), [](QWidget* pai) -> QWidget* { return new T(pai); });
}

void RegistraJanelasCadastros()
{
    registra<frmCadFontes>("frmCadFontes");
    registra<frmCadInstitucional>("frmCadInstitucional");
    registra<FrmClassProgramatica>("FrmClassProgramatica");
    registra<frmLocalizaCidade>("frmLocalizaCidade");
    registra<frmLocalizaContaCorrente>("frmLocalizaContaCorrente");
    registra<frmLocalizaEmpenho>("frmLocalizaEmpenho");
    registra<frmLocalizaLicitacao>("frmLocalizaLicitacao");
    registra<frmLocalizaOrgaos>("frmLocalizaOrgaos");
    registra<bancos>("bancos");
    registra<frmAnexo1R_Codigo>("frmAnexo1R_Codigo");
    registra<frmAnexo01_Fonte>("frmAnexo01_Fonte");
    registra<frmAnexo01_institucional>("frmAnexo01_institucional");
    registra<frmAnexo01_Programatica>("frmAnexo01_Programatica");
    registra<frmConsultaGeral>("frmConsultaGeral");
    registra<frmLocalizarFigura>("frmLocalizarFigura");
}
