#pragma once
// Registers the fiscal management statement windows (Anexos 15 to 18, both layouts of 16 and
// 17) in the window registry, once at start-up.
void RegistraJanelasFiscais();
