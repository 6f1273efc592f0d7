#pragma once
// Whether a file is a body database the program can work on: it holds every table of the
// template body database of the program folder, and it can be read and written. Start-up
// refuses a body database that is not, before anything is written to it; the restore refuses
// a backup that is not. Also the recovery of a database a restore kept aside.
#include "platform/db/Banco.h"

#include <QString>
#include <QStringList>

// The template body database: program folder + "\data\Tuvo.mdb".
QString CaminhoModeloOrgao();

// The tables of the template that `banco` lacks (names compared without regard to case), in
// the template's order. Throws when the template cannot be read.
QStringList TabelasQueFaltam(const plataforma::db::Banco& banco);

// "a, b, c e mais N" for a message: the first few names of a list.
QString ListaResumida(const QStringList& nomes, int quantos = 5);

// Checks that the open body database at `caminho` holds every table of a body database and
// can be written (a change made and undone). Throws ErroBanco whose description names the
// file and says what is wrong with it; nothing is written.
void VerificaBancoOrgao(const plataforma::db::Banco& banco, const QString& caminho);

// The file in the body folder that holds the body database while a restore replaces it.
QString NomeBancoGuardado();

// The work file a restore expands the backup into, beside the body database.
QString NomeBancoRestaurado();

// Start-up (and a restore that finds them): what an interrupted restore left in the body
// folder is settled, so the user never has to remove a file. The expanded backup goes. When
// the copy kept aside is there, the restore is completed (the database, old or restored, is
// whole: the copy goes) or undone (the database is missing or cannot be used: the copy takes
// its place); either way the user is told. True when a kept copy was found.
bool RecuperaBancoGuardado();
