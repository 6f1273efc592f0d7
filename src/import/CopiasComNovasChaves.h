#pragma once
// The carry-overs of keyed registers from the previous installation's database, row by row,
// each row under a new key of the body database (the largest key plus one): tenders, fund
// advances of an older layout and bank accounts. Like the per-annex members, nothing in the
// program runs them; each is one transaction, asks first when the body holds rows, and adds
// its success line to the progress list through `linha`.
#include "platform/db/Banco.h"

#include <QString>
#include <functional>

using LinhaDeProgresso = std::function<void(const QString&)>;

// Tenders of 2010, read through the previous database's path.
void ImportaLicitacoesComNovasChaves(const QString& caminho, const LinhaDeProgresso& linha);
// Fund advances of every period, from the older layout of the opened previous database.
void ImportaSuprimentosComNovasChaves(const plataforma::db::Banco& anterior, const LinhaDeProgresso& linha);
// The bank accounts of bimester 200506 of the opened previous database replace the body's of 2005.
void ImportaContasComNovasChaves(const plataforma::db::Banco& anterior, const LinhaDeProgresso& linha);
