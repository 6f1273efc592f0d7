#pragma once
// Record-selection formulas, compiled into an SQL filter with bound values. The language is
// deliberately small: {Tabela.Coluna} = 'texto' | "texto" | inteiro, joined by "and" and "or"
// ("and" binds first), the literal also allowed on the left. Letter case of names and of the
// keywords is ignored. Anything else (another operator, a parenthesis, a ";", an unclosed
// quote, a table the definition does not name) is refused, so no text of a formula ever
// reaches SQL except as a bound value.
#include "platform/db/Valor.h"

#include <QList>
#include <QMap>
#include <QString>

namespace plataforma::relatorio {

struct FiltroSql {
    QString sql;  // "1 = 1" for an empty formula
    QList<db::Valor> valores;
};

// `tabelas`: lower-case table name -> its name (or alias) in the report's query.
// Throws ErroRelatorio with the reason.
FiltroSql CompilaSelecao(const QString& formula, const QMap<QString, QString>& tabelas);

}  // namespace plataforma::relatorio
