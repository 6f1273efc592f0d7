#pragma once
// The windows of voluntary transfers, fund advances and bank accounts in the window registry.

// Registers frmAnexo21 (transfers), frmAnexo25 (fund advances) and frmAnexo26 (bank accounts), once
// at start-up.
void RegistraJanelasTransferencias();
