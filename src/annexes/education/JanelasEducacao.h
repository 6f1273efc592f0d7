#pragma once
// Registers the education statement windows (both layouts of Anexo 11), once at start-up.
void RegistraJanelasEducacao();
