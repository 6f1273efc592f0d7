#pragma once
// Registers the registries and lookup windows in the window registry, once at start-up.
void RegistraJanelasCadastros();
