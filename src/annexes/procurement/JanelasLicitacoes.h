#pragma once
// Registers the procurement windows in the window registry, once at start-up.
void RegistraJanelasLicitacoes();
