#pragma once
// Registers the report windows (the annex report dialog and the Anexo 01 revenue report) in the
// window registry, once at start-up.
void RegistraJanelasRelatorios();
