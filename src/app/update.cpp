// The update executable: refreshes the bodies set up on the machine and starts tuvo again.
// It links against the platform layer alone.
#include "platform/servicos/ServicosQt.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Traducao.h"
#include "updater/frmAtualiza.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plataforma::ui::carregaTraducaoQt();
    plataforma::ui::aplicaFonteDaCasa();
    plataforma::ServicosQt servicos;
    // The run ends the program itself, after starting tuvo or after its error box.
    frmAtualiza janela;
    janela.show();
    return app.exec();
}
