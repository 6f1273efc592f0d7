#pragma once
// The vehicle-fleet windows in the window registry.

// Registers frmAnexo28 and its five code pickers, once at start-up.
void RegistraJanelasFrota();
