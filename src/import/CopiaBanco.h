#pragma once
// The copy from another body database that the dedicated importers offer instead of a text file
// (a file whose name ends in "mdb"): the other database is attached for reading only, checked
// (one of this program's body databases, of the same body, not the older collection format), and
// its rows appended to the open body's tables in one transaction, each table with the list of
// columns both have. Rows the body already holds (the same key) are left out and counted.
#include "platform/db/Banco.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace importacao {

struct TabelaDaCopia {
    QString nome;
    bool soBimestre = true;  // only the rows of the open bimester (otherwise every row)
};

struct ParametrosCopia {
    QList<TabelaDaCopia> tabelas = {};
    // The refusal of an older collection database (tabColetaChave without tabChave), shown with
    // the exclamation icon and the title "Tuvo Ruvovi 2012".
    QString recusaAntiga = QStringLiteral("A opção para importação dos dados do Tuvo 2001 não está habilitada.");
    // A copy of the importer's own instead of the plain append (the attached database is
    // `alias`); gives how many rows it left out.
    std::function<int(const plataforma::db::Banco& banco, const QString& alias)> copiaPropria = {};
    // The copy of an older collection database, where the importer takes one (the older
    // database is then not refused; its body is the first row of tabColetaChave).
    std::function<int(const plataforma::db::Banco& banco, const QString& alias)> copiaAntiga = {};
    QString sucesso = QStringLiteral("Importação efetuada com sucesso.");
};

// The alias under which the other database is attached while it is copied.
inline constexpr const char* AliasOutroBanco = "outro";

// The columns of the body's `tabela` that the attached database's table has too, as the body
// names them: a copy names only these, so no name read from the other database reaches a
// statement, and a column only one side has is passed over.
QStringList ColunasComuns(const plataforma::db::Banco& banco, const QString& alias, const QString& tabela);

// Appends every row of `tabela` of the attached database (those of `bimestre` when given, and
// of them those for which `condicao` holds, written over the other database's row as "o") with
// the columns both tables have; gives how many rows of the bimester were left out: those the
// body already had, and those the condition refused.
int AcrescentaLinhas(const plataforma::db::Banco& banco, const QString& alias, const QString& tabela,
                     const QString& bimestre = {}, const QString& condicao = {});

// Runs the copy with its boxes: the refusals, a failure ("<número> - <descrição>", critical,
// "Erro"), or "Importação efetuada com sucesso." (with the count of rows left out, if any).
// True when it copied.
bool CopiaDeOutroBanco(const QString& arquivo, const ParametrosCopia& p);

}  // namespace importacao
