/*
 * Hands the administration's window classes to RegistraJanela, which takes them by type, hence the
 * includes. A new administration window has to join this list before it can be opened by name.
 */
#include "JanelasAdmin.h"

#include "core/Janelas.h"
#include "frmAssistentePag01.h"
#include "frmAssistentePag3.h"
#include "frmBackup.h"
#include "frmConfSistema.h"
#include "frmControleMov.h"
#include "frmImportaConfiguracao.h"
#include "frmOrgaos.h"
#include "frmRestauracao.h"
#include "frmrreorgf.h"

void RegistraJanelasAdmin()
{
    RegistraJanela<frmOrgaos>();
    RegistraJanela<frmAssistentePag01>();
    RegistraJanela<frmImportaConfiguracao>();
    RegistraJanela<frmAssistentePag3>();
    RegistraJanela<frmConfSistema>();
    RegistraJanela<frmControleMov>();
    RegistraJanela<frmBackup>();
    RegistraJanela<frmDlgBackup>();
    RegistraJanela<frmRestauracao>();
    RegistraJanela<frmrreorgf>();
}
