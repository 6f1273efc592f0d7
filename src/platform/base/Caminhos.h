#pragma once
// File names are written in the program's own spelling ("Tuvo.mdb", "\pasta\") but found
// without regard to letter case, as on the file system the program was first made for.
#include <QString>

namespace plataforma {
// Joins a folder and a relative path written with "\" or "/" separators into a local path.
QString juntaCaminho(const QString& pasta, const QString& relativo);
// The existing path that matches `caminho` when letter case is ignored component by
// component; when nothing matches from some component on, that rest is kept as given.
QString resolveCaminho(const QString& caminho);
}  // namespace plataforma
