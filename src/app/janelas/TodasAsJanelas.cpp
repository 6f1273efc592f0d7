/*
 * Calls the registration function of each subsystem, one after another, and keeps no state of its
 * own. The program's start-up runs it once the print service is installed and before `Main` opens
 * the main window.
 */
#include "TodasAsJanelas.h"

#include "admin/JanelasAdmin.h"
#include "annexes/budget/JanelasOrcamento.h"
#include "annexes/education/JanelasEducacao.h"
#include "annexes/fiscal/JanelasFiscais.h"
#include "annexes/health/JanelasSaude.h"
#include "annexes/payroll/JanelasFolha.h"
#include "annexes/procurement/JanelasLicitacoes.h"
#include "annexes/statements/JanelasDemonstrativos.h"
#include "annexes/structure/JanelasEstrutura.h"
#include "annexes/summary/JanelasResumo.h"
#include "annexes/targets/JanelasMetas.h"
#include "annexes/transfers/JanelasTransferencias.h"
#include "annexes/vehicles/JanelasFrota.h"
#include "annexes/works/JanelasObras.h"
#include "import/JanelasDoAnexo.h"
#include "registries/Registro.h"
#include "reports/JanelasRelatorios.h"
#include "submission/JanelasSubmissao.h"

void RegistraTodasAsJanelas()
{
    // A new subsystem needs both its include above and its call here. The direct calls also make
    // the linker bring in the object files that define them, even from a static library.
    RegistraJanelasCadastros();
    RegistraJanelasAdmin();
    RegistraJanelasOrcamento();
    RegistraJanelasLicitacoes();
    RegistraJanelasSaude();
    RegistraJanelasFiscais();
    RegistraJanelasRelatorios();
    RegistraJanelasImportacao();
    RegistraJanelasDemonstrativos();
    RegistraJanelasSubmissao();
    RegistraJanelasEducacao();
    RegistraJanelasFolha();
    RegistraJanelasFrota();
    RegistraJanelasResumo();
    RegistraJanelasTransferencias();
    RegistraJanelasMetas();
    RegistraJanelasObras();
    RegistraJanelasEstrutura();
}
