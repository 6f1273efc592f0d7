#pragma once
// The look-ups and writes of a dedicated importer's lines by the run's kept statements
// (ExecucaoImportacao::instrucao): each text compiled at its first use in the run, then only
// bound and run, line after line. They find and change what the same SQL through the body
// database does.
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <optional>

namespace plataforma::db {
class InstrucaoPreparada;
}

namespace importacao {

class ExecucaoImportacao;

// The run's statement for `sql`, its values bound.
plataforma::db::InstrucaoPreparada& Instrucao(ExecucaoImportacao& e, const QString& sql, const QList<plataforma::db::Valor>& valores);
// The query finds a row (its first column not Null: "SELECT 1 …", an id).
bool Existe(ExecucaoImportacao& e, const QString& sql, const QList<plataforma::db::Valor>& valores);
// The first column of the first row as an integer; none without a row or with a Null there.
std::optional<qint64> PrimeiroInteiro(ExecucaoImportacao& e, const QString& sql, const QList<plataforma::db::Valor>& valores);
// The same as a value: Null for none.
plataforma::db::Valor PrimeiroId(ExecucaoImportacao& e, const QString& sql, const QList<plataforma::db::Valor>& valores);
// Runs a change; gives the number of rows changed.
int Executa(ExecucaoImportacao& e, const QString& sql, const QList<plataforma::db::Valor>& valores);
// One above the largest value of the column over the whole table, 1 for an empty table.
qint64 ProximaChave(ExecucaoImportacao& e, const char* tabela, const char* coluna);

}  // namespace importacao
