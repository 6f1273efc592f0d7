#pragma once
// The receipt files (RREO and RGF) that the configuration and the receipts window store with
// the person who fills in the statements.
#include <QList>

class QLineEdit;

// Run before a save reads the receipt files named in `caixas`. A path whose file is gone (a
// configuration carried over from another machine, a file moved away) is named to the user, who
// may let the save go on without it (the path is cleared in its box; a file stored before stays
// stored) or stop the save. False when the user stops it.
bool ConfereComprovantes(const QList<QLineEdit*>& caixas);
