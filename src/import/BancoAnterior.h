#pragma once
// The body database of the previous year's installation, as the two windows that carry data
// from it find, open and check it: the vehicle-fleet carry-over window and the configuration
// window. The previous installation is a folder of this program's own databases (one folder
// per body, each with its Tuvo.mdb): databases of the original Access format cannot be read.
//
// The previous database is only ever read: it is opened read-only, never created, and closed
// when the window that holds it goes away.
#include "platform/db/Banco.h"

#include <QString>

// What differs between the two windows.
struct PerfilBancoAnterior {
    QString pastaPadrao;            // where the previous installation is looked for first
    QString primeiraLinha;          // first line of the box when the database is not there
    QString ultimaLinha;            // its last line
    QString tituloDialogo;          // title of the file chooser
    bool esvaziaCodigoSemCadastro;  // a body missing from the catalogue empties the open body's code
    bool fechaSemCaminho;           // a choice cancelled closes the window
    QString erroLocalizacao;        // the error box of the lookup; empty: errors go up to the caller
};

// The vehicle-fleet carry-over window's.
PerfilBancoAnterior PerfilImportacaoVeiculos();
// The configuration window's.
PerfilBancoAnterior PerfilConfiguracao();

class BancoAnterior {
public:
    explicit BancoAnterior(PerfilBancoAnterior perfil);

    // The path of the previous database: proposed by LocalizaBancoAnterior, chosen in the file
    // chooser or typed by the user.
    QString caminho;
    // The previous database once AbreBanco2005 opened it.
    plataforma::db::Banco dbColeta2005;

    // The folder where the previous installation is looked for: the window's default unless a
    // caller (a test) points it elsewhere.
    QString pastaPadrao() const { return perfil_.pastaPadrao; }
    void definePastaPadrao(const QString& pasta) { perfil_.pastaPadrao = pasta; }
    const PerfilBancoAnterior& perfil() const { return perfil_; }

    // Proposes the open body's database in the default folder, or, when it is not there, says
    // so and lets the user choose the file. True unless the window must close (the choice was
    // cancelled in the carry-over window).
    bool LocalizaBancoAnterior();
    // The file chooser; a cancelled choice changes nothing.
    void SelecionaBancoAnterior();
    // Opens the database at the path, exactly as held. On failure the error's description in a
    // plain box, and False.
    bool AbreBanco2005();
    // The previous database belongs to the open body: its first body record names it. Shows
    // the refusal otherwise. Throws when the record cannot be read.
    bool ConfereOrgao() const;

private:
    // True when the file chooser was shown.
    bool localiza();
    PerfilBancoAnterior perfil_;
};
