/*
 * Builds each of the three statement windows from its layout key, then opens it with abre().
 */
#include "DemonstrativosMetas.h"

frmAnexo32::frmAnexo32(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo32")) { abre(); }

frmAnexo33::frmAnexo33(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo33")) { abre(); }

frmAnexo36::frmAnexo36(QWidget* pai) : Demonstrativo(pai, QStringLiteral("anexo36")) { abre(); }
