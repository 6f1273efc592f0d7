// The windows of the core, found by name like those of every other subsystem.
#include "Janelas.h"
#include "frmAnexosdoBim.h"
#include "frmGrupos.h"
#include "frmUsuarios.h"
#include "InformacoesJanelas.h"
#include "frmAviso.h"
#include "frmTutorial.h"

#include <QHash>

namespace {
template <class T>
FabricaJanela fabrica()
{
    return [](QWidget* pai) -> QWidget* { return new T(pai); };
}
}  // namespace

QHash<QString, FabricaJanela> JanelasDoNucleo()
{
    return {
        {QStringLiteral("frmUsuarios"), fabrica<frmUsuarios>()},
        {QStringLiteral("frmGrupos"), fabrica<frmGrupos>()},
        {QStringLiteral("frmAnexosdoBim"), fabrica<frmAnexosdoBim>()},
        {QStringLiteral("frmTutorialTopicos"), fabrica<frmTutorialTopicos>()},
        {QStringLiteral("frmTutorial"), fabrica<frmTutorial>()},
        {QStringLiteral("About"), fabrica<About>()},
        {QStringLiteral("frmFaleVesk"), fabrica<frmFaleVesk>()},
        {QStringLiteral("frmInformacoesSuporte"), fabrica<frmInformacoesSuporte>()},
        {QStringLiteral("frmAviso"), fabrica<frmAviso>()},
    };
}
