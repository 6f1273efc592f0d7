#pragma once
// The windows of the health statement in the window registry.

// Registers frmAnexo12 (the entry menu and the importer open it) and frmAnexo12mun (no menu
// opens it), once at start-up.
void RegistraJanelasSaude();
