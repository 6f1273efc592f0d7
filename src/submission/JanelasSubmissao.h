#pragma once
// Registers the submission windows in the window registry, once at start-up.
void RegistraJanelasSubmissao();
