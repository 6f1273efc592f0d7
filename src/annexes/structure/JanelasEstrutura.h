#pragma once
// The administrative-structure windows in the window registry.

// Registers frmAnexo39, frmAnexo40 and frmAnexo42, once at start-up.
void RegistraJanelasEstrutura();
