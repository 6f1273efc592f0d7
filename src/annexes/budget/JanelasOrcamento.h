#pragma once
// Registers the budget execution windows (Anexo 01 and Anexo 02) in the window registry,
// once at start-up.
void RegistraJanelasOrcamento();
