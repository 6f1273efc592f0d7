#pragma once
// Registers the fiscal target statement windows (Anexos 29 to 37) in the window registry, once
// at start-up.
void RegistraJanelasMetas();
