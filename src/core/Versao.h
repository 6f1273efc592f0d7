#pragma once
// The program's version, the check for a newer installer on the court's site, and the
// revision check that hands over to the updater.
//
// The routines that may end the program return true when they did: the caller must then
// return at once and do nothing else.
#include <QString>

// "major.minor.revision" of this build, each number without leading zeros.
QString VersaoPrograma();
// The program's revision: "minor.revision".
QString RevisaoPrograma();

// Compares the installed version with the court's published one; may end the program.
[[nodiscard]] bool VerificaNovaVersao();
[[nodiscard]] bool BaixaNovaVersao(const QString& versaoInstalada);
// The same against the given product folder (what PastaDownload() gives), so the check can be
// driven against any site.
[[nodiscard]] bool BaixaNovaVersao(const QString& versaoInstalada, const QString& pasta);
// The address of the court's product folder ("<site>/2009/download/Tuvo2012"); empty when
// the build names no site.
QString PastaDownload();
// Compares the program's revision with the body record's; may stamp the bodies and hand over.
[[nodiscard]] bool VerificaRevisao();
// Starts the updater and ends the program; returns false (nothing shown) when the updater's
// file is not there.
[[nodiscard]] bool ExecutaAtualizacao();
