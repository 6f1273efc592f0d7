#include "JanelasSubmissao.h"

#include "core/Janelas.h"
#include "frmProblemas.h"

void RegistraJanelasSubmissao()
{
    RegistraJanela<frmProblemas>();
}
