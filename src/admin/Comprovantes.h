#pragma once
// The receipt files (RREO and RGF) that the configuration and the receipts window store with
// the person who fills in the statements.
#include <QList>
#include <QString>

class QLineEdit;
namespace plataforma::db { class Banco; }

// Run before a save reads the receipt files named in `caixas`. A path whose file is gone (a
// configuration carried over from another machine, a file moved away) is named to the user, who
// may let the save go on without it (the path is cleared in its box; a file stored before stays
// stored) or stop the save. False when the user stops it.
bool ConfereComprovantes(const QList<QLineEdit*>& caixas);

// Stores the files named in the RREO and RGF boxes (an empty box stores nothing) in the row of
// `bim` of tabResponsavelPreenchimento, inside the caller's transaction. A file that cannot be
// read throws; an empty one is refused with its box and false: the caller keeps nothing of its
// save.
bool GravaComprovantes(const plataforma::db::Banco& banco, const QString& bim, const QLineEdit* rel,
                       const QLineEdit* rgf);
