#pragma once
// Before the body, the bimester or the whole database changes, the entry windows open in the
// main window are closed, so each one's own close handling still runs on the data it loaded.
void FechaJanelasAbertas();
