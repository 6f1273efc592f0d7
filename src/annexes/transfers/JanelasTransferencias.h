#pragma once
// The windows of voluntary transfers, fund advances and bank accounts in the window registry.

// Registers frmAnexo26 (bank accounts), once at start-up.
void RegistraJanelasTransferencias();
