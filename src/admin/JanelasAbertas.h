#pragma once
// Before the body, the bimester or the whole database changes, the entry windows open in the
// main window are closed, so each one's own close handling still runs on the data it loaded.
// False when a window stayed open (its pending row was refused with its box).
bool FechaJanelasAbertas();
