// The tuvo executable.
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "app/janelas/TodasAsJanelas.h"
#include "core/Inicio.h"
#include "platform/report/ImpressaoQt.h"
#include "platform/servicos/ServicosQt.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Traducao.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plataforma::ui::carregaTraducaoQt();
    plataforma::ui::aplicaFonteDaCasa();
    plataforma::ui::preparaJanelas();
    plataforma::ServicosQt servicos;
    plataforma::relatorio::ImpressaoQt impressao;
    plataforma::servicos().instalaImpressao(&impressao);
    // Every end of the program named by start-up leaves through the services; when Main
    // returns, the main window is open and the program runs on its events.
    RegistraTodasAsJanelas();
    comum::InstalaLinhasNosRelatorios();
    Main();
    return app.exec();
}
