#include "JanelasLicitacoes.h"

#include "core/Janelas.h"
#include "frmAnexo13.h"

void RegistraJanelasLicitacoes()
{
    RegistraJanela<frmAnexo13>();
}
