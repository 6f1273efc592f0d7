/*
 * Hands each submission window class to RegistraJanela as a template argument.
 */
#include "JanelasSubmissao.h"

#include "core/Janelas.h"
#include "frmGerarDisquete.h"
#include "frmProblemas.h"

void RegistraJanelasSubmissao()
{
    RegistraJanela<frmProblemas>();
    RegistraJanela<frmGerarDisquete>();
}
