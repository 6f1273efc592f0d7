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

namespace {
template <class T>
FabricaJanela fabrica()
{
    return [](QWidget* pai) -> QWidget* { return new T(pai); };
}
}  // namespace

void RegistraJanelasAdmin()
{
    RegistraJanela(QStringLiteral("frmOrgaos"), fabrica<frmOrgaos>());
    RegistraJanela(QStringLiteral("frmAssistentePag01"), fabrica<frmAssistentePag01>());
    RegistraJanela(QStringLiteral("frmImportaConfiguracao"), fabrica<frmImportaConfiguracao>());
    RegistraJanela(QStringLiteral("frmAssistentePag3"), fabrica<frmAssistentePag3>());
    RegistraJanela(QStringLiteral("frmConfSistema"), fabrica<frmConfSistema>());
    RegistraJanela(QStringLiteral("frmControleMov"), fabrica<frmControleMov>());
    RegistraJanela(QStringLiteral("frmBackup"), fabrica<frmBackup>());
    RegistraJanela(QStringLiteral("frmDlgBackup"), fabrica<frmDlgBackup>());
    RegistraJanela(QStringLiteral("frmRestauracao"), fabrica<frmRestauracao>());
    RegistraJanela(QStringLiteral("frmrreorgf"), fabrica<frmrreorgf>());
}
