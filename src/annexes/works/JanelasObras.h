#pragma once
// Registers the public works window with the main window's menu.
void RegistraJanelasObras();
