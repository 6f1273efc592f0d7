#include "JanelasDemonstrativos.h"

#include "core/Janelas.h"
#include "frmAnexo03.h"
#include "frmAnexo04.h"

namespace {
template <class T>
void registraDemonstrativo(const char* nome)
{
    RegistraJanela(QString::fromLatin1(nome), [](QWidget* pai) -> QWidget* { return new T(pai); });
}
}  // namespace

void RegistraJanelasDemonstrativos()
{
    registraDemonstrativo<frmAnexo03>("frmAnexo03");
    registraDemonstrativo<frmAnexo04>("frmAnexo04");
}
