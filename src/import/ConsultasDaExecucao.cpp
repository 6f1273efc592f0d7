/*
 * Runs an importer's look-ups and changes on the statements the run keeps: Instrucao binds the
 * values, and the queries read through PrimeiroInteiro, where a Null first column counts as no
 * row.
 */
#include "ConsultasDaExecucao.h"

#include "ExecucaoImportacao.h"
#include "platform/db/InstrucaoPreparada.h"

#include <QByteArray>
#include <QHash>

namespace importacao {

using plataforma::db::Valor;

plataforma::db::InstrucaoPreparada& Instrucao(ExecucaoImportacao& e, const QString& sql, const QList<Valor>& valores)
{
    plataforma::db::InstrucaoPreparada& st = e.instrucao(sql);
    int n = 0;
    // Parameters count from 1, in the order of the list.
    for (const Valor& v : valores) st.vincula(++n, v);
    return st;
}

bool Existe(ExecucaoImportacao& e, const QString& sql, const QList<Valor>& valores) { return PrimeiroInteiro(e, sql, valores).has_value(); }

std::optional<qint64> PrimeiroInteiro(ExecucaoImportacao& e, const QString& sql, const QList<Valor>& valores)
{
    return Instrucao(e, sql, valores).primeiroInteiro();
}

Valor PrimeiroId(ExecucaoImportacao& e, const QString& sql, const QList<Valor>& valores)
{
    const auto id = PrimeiroInteiro(e, sql, valores);
    return id ? Valor(*id) : Valor();
}

int Executa(ExecucaoImportacao& e, const QString& sql, const QList<Valor>& valores) { return Instrucao(e, sql, valores).executa(); }

qint64 ProximaChave(ExecucaoImportacao& e, const char* tabela, const char* coluna)
{
    // Each table's query text made once.
    static QHash<QByteArray, QString> textos;
    const QByteArray chave = QByteArray(tabela) + '.' + coluna;
    auto it = textos.constFind(chave);
    if (it == textos.constEnd())
        it = textos.insert(chave, QStringLiteral("SELECT max(%1) FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)));
    // max() over an empty table gives one row holding Null, hence 0 + 1 = 1; a largest value of 41
    // gives 42. Nothing is reserved: until a row is written with it, the next call gives the same
    // number.
    return PrimeiroInteiro(e, *it, {}).value_or(0) + 1;
}

}  // namespace importacao
