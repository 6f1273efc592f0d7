#include "ReconstrucaoAnexo02.h"

#include <QStringList>

namespace comum {

namespace {

// The rebuild as one statement: the grouped sums of the bimester's expenditure lines with their
// budget type, written straight into the table. A sum that is not a whole number of
// ten-thousandths (a value stored as a real by another tool) is rounded as money is.
QString insercaoAgrupada()
{
    const QStringList valores = {QStringLiteral("ValorDotInicial"),  QStringLiteral("ValorDotAtualizada"),
                                 QStringLiteral("ValorEmpBimestre"), QStringLiteral("ValorEmpExercicio"),
                                 QStringLiteral("ValorLiqBimestre"), QStringLiteral("ValorLiqExercicio"),
                                 QStringLiteral("ValorRPNP")};
    QStringList somas, acumula;
    for (const QString& c : valores) {
        somas << QStringLiteral("CASE WHEN typeof(SUM(%1)) = 'real' THEN CAST(round(SUM(%1)) AS INTEGER) "
                                "ELSE SUM(%1) END")
                     .arg(c);
        // Groups that land on one key (codes that differ only in case) are added together
        // instead of failing on it.
        acumula << QStringLiteral("%1 = COALESCE(%1, 0) + COALESCE(excluded.%1, 0)").arg(c);
    }
    return QStringLiteral(
               "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
               "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
               "Codigo_TipoOrcamento, %1) "
               "SELECT ?1, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
               "Codigo_Funcao, Codigo_SubFuncao, "
               "CASE WHEN Codigo_tabDespesaModalidadeAplicacao = '91' THEN '2' ELSE '1' END AS tipo, %2 "
               "FROM tabDespesaMovimento WHERE BimReferencia = ?1 AND Codigo_tabDespesaModalidadeAplicacao IS NOT NULL "
               "GROUP BY Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, "
               "Codigo_Funcao, Codigo_SubFuncao, tipo "
               "ON CONFLICT (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
               "Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa, Codigo_Atividade) "
               "DO UPDATE SET %3")
        .arg(valores.join(QStringLiteral(", ")), somas.join(QStringLiteral(", ")), acumula.join(QStringLiteral(", ")));
}

}  // namespace

void ReescreveAnexo02(const plataforma::db::Banco& banco, const QString& bim)
{
    static const QString insercao = insercaoAgrupada();
    banco.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento WHERE BimReferencia = ?"), {bim});
    banco.executa(insercao, {bim});
}

}  // namespace comum
