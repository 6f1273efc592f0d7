#pragma once
// The entry windows of an annex that an import closes before it writes.
#include <QStringList>

// Closes every open window of those names (found by name or class), each through its own
// close handling. False when one of them refused to close and is still open.
bool FechaJanelasDoAnexo(const QStringList& nomes);
