// The windows of the core, found by name like those of every other subsystem.
#include "Janelas.h"
#include "frmAnexosdoBim.h"
#include "frmGrupos.h"
#include "frmUsuarios.h"
#include "InformacoesJanelas.h"
#include "frmAviso.h"
#include "frmTutorial.h"

#include <QList>
#include <QPair>

namespace {
template <class T>
QPair<QString, FabricaJanela> janela()
{
    return {NomeDaJanela<T>(), [](QWidget* pai) -> QWidget* { return new T(pai); }};
}
}  // namespace

QList<QPair<QString, FabricaJanela>> JanelasDoNucleo()
{
    return {
        janela<frmUsuarios>(), janela<frmGrupos>(),  janela<frmAnexosdoBim>(),        janela<frmTutorialTopicos>(),
        janela<frmTutorial>(), janela<About>(),      janela<frmFaleVesk>(),           janela<frmInformacoesSuporte>(),
        janela<frmAviso>(),
    };
}
