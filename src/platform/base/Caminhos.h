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

// Whether a body's folder name (OrgaosCad.Pasta_Dados, or a name a catalogue or another
// database gives for one) is one plain folder name: blanks around aside, no slash or backslash,
// no drive, no "." or "..", no control or wildcard character. A name that could reach elsewhere
// ("..\FORA", "C:\DADOS", "A/B") is never opened nor written.
bool NomeDePastaValido(const QString& nome);
// The folder such a name stands for, directly under `pastaPrograma` and found without regard to
// letter case; an empty text when the name is not a plain folder name (NomeDePastaValido).
QString PastaDoOrgao(const QString& pastaPrograma, const QString& nome);
}  // namespace plataforma
