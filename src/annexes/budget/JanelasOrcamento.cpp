#include "JanelasOrcamento.h"

#include "Anexo02.h"
#include "CodigosDespesa.h"
#include "core/Janelas.h"
#include "frmAnexo1D.h"
#include "frmAnexo1R.h"
#include "frmAnexo1R_Plano.h"

namespace {
template <class T>
void registra(const char* nome)
{
    RegistraJanela(QString::fromLatin1(nome), [](QWidget* pai) -> QWidget* { return new T(pai); });
}
}  // namespace

void RegistraJanelasOrcamento()
{
    registra<frmAnexo1D>("frmAnexo1D");
    registra<frmAnexo1R>("frmAnexo1R");
    registra<frmAnexo02>("frmAnexo02");
    registra<frmAnexo1D_Codigo>("frmAnexo1D_Codigo");
    registra<frmAnexo02_Codigo>("frmAnexo02_Codigo");
    registra<frmAnexo1R_Plano>("frmAnexo1R_Plano");
}
