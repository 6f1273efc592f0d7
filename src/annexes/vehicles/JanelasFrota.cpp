/*
 * Hands each window class of the vehicle fleet to RegistraJanela, one call per class, so a new
 * picker needs its own line.
 */
#include "JanelasFrota.h"

#include "SeletoresVeiculo.h"
#include "core/Janelas.h"
#include "frmAnexo28.h"

void RegistraJanelasFrota()
{
    RegistraJanela<frmAnexo28>();
    RegistraJanela<frmAnexo28Especie>();
    RegistraJanela<frmAnexo28TipoVeiculo>();
    RegistraJanela<frmAnexo28MarcaModelo>();
    RegistraJanela<frmAnexo28Combustivel>();
    RegistraJanela<frmAnexo28Categoria>();
}
