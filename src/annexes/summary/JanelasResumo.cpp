/*
 * Adds the three summary windows to the shared registry, one call per class.
 */
#include "JanelasResumo.h"

#include "core/Janelas.h"
#include "frmAnexo22a.h"
#include "frmAnexo22b.h"
#include "frmAnexo24.h"

void RegistraJanelasResumo()
{
    RegistraJanela<frmAnexo22a>();
    RegistraJanela<frmAnexo22b>();
    RegistraJanela<frmAnexo24>();
}
