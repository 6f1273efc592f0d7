// The tuvo executable.
#include "admin/JanelasAdmin.h"
#include "annexes/budget/JanelasOrcamento.h"
#include "core/Inicio.h"
#include "import/JanelasDoAnexo.h"
#include "platform/report/ImpressaoQt.h"
#include "platform/servicos/ServicosQt.h"
#include "registries/Registro.h"
#include "reports/JanelasRelatorios.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plataforma::ServicosQt servicos;
    plataforma::relatorio::ImpressaoQt impressao;
    plataforma::servicos().instalaImpressao(&impressao);
    // Every end of the program named by start-up leaves through the services; when Main
    // returns, the main window is open and the program runs on its events.
    RegistraJanelasCadastros();
    RegistraJanelasAdmin();
    RegistraJanelasOrcamento();
    RegistraJanelasRelatorios();
    RegistraJanelasImportacao();
    Main();
    return app.exec();
}
