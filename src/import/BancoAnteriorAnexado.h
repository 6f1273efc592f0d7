#pragma once
// The previous installation's database attached, read-only, to the body database's connection
// for as long as this object lives, so one statement reads "anterior.Tabela" and writes the
// body's table. Attach before any transaction: SQLite refuses to attach inside one.
#include "platform/db/Banco.h"

#include <QString>

class BancoAnteriorAnexado {
public:
    static inline const QString Alias = QStringLiteral("anterior");
    // Throws ErroBanco when the file is missing or is not a database.
    BancoAnteriorAnexado(const plataforma::db::Banco& banco, const QString& caminho);
    ~BancoAnteriorAnexado();
    BancoAnteriorAnexado(const BancoAnteriorAnexado&) = delete;
    BancoAnteriorAnexado& operator=(const BancoAnteriorAnexado&) = delete;

private:
    plataforma::db::Banco banco_;
};
