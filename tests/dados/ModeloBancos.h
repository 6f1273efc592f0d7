#pragma once
// Access to the template databases that the build stages (data.mdb, data/Tuvo.mdb,
// data/export.mdb) and to the schema files beside which their table lists are kept.
#include "platform/db/Banco.h"

#include <QString>
#include <QStringList>

namespace dados {

// One column as the database declares it.
struct Coluna {
    QString nome;
    QString tipo;
    int chave = 0;  // position in the primary key, 0 when not part of it
    friend bool operator==(const Coluna&, const Coluna&) = default;
};

// File of the staged program folder (TUVO_PROGRAMA_MODELO), e.g. "data/Tuvo.mdb".
QString arquivoModelo(const QString& relativo);
// File of the source tree (TUVO_FONTE, else found from this file's place), e.g.
// "data/schema/orgao/tabelas.txt".
QString arquivoFonte(const QString& relativo);

// Opens a template database. The templates are shared by every test: only read them.
plataforma::db::Banco abreModelo(const QString& relativo);

// Non-empty lines of a table list, trimmed.
QStringList leLista(const QString& caminho);

QStringList tabelas(plataforma::db::Banco& banco);
QList<Coluna> colunas(plataforma::db::Banco& banco, const QString& tabela);

}  // namespace dados
