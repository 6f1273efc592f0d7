#pragma once
// Registers the windows of every subsystem (Janelas.h). Each subsystem adds its own
// RegistraJanelasX() call here; a test checks the result against the menu table.
void RegistraTodasAsJanelas();
