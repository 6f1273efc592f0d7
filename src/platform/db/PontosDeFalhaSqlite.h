#pragma once
// The database side of the fault injection of platform/base/PontosDeFalha.h: in builds made
// with TUVO_INJECAO_FALHAS, SQLite's default file layer can be wrapped so that every write,
// flush, truncation and file removal it makes (the journal's removal is a commit) passes a
// point. Databases opened after the call go through it.
namespace plataforma::db {

// Installs the wrapper as SQLite's default file layer. False (nothing done) in builds without
// fault injection.
bool instalaPontosDeFalhaNoSqlite();

}  // namespace plataforma::db
