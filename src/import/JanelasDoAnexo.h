#pragma once
// The import windows in the window registry, and the entry windows of an annex that an
// import closes before it writes.
#include <QStringList>

// Registers the import windows, once at start-up.
void RegistraJanelasImportacao();

// Closes every open window of those names (found by name or class), each through its own
// close handling. False when one of them refused to close and is still open.
bool FechaJanelasDoAnexo(const QStringList& nomes);
