#pragma once
// Registers the windows of the administration (bodies, configuration, bimester control,
// backup, restore) so that menus and start-up open them by name.
void RegistraJanelasAdmin();
