#pragma once
// The import windows in the window registry.

// Registers the import windows, once at start-up.
void RegistraJanelasImportacao();
