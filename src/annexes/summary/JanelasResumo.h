#pragma once
// Registers the summary statement windows (Anexos 22A, 22B and 24) in the window registry,
// once at start-up.
void RegistraJanelasResumo();
