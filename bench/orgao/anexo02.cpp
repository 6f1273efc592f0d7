// Closing the Anexo 01 expenditure window rebuilds the bimester's Anexo 02: the program's
// RecriaAnexo02 beside one INSERT…SELECT…GROUP BY in one transaction.
#include "annexes/budget/Anexo02.h"
#include "core/EstadoTrabalho.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

namespace {

QString recriaGemeo(const QString& bim)
{
    return QStringLiteral("BEGIN; DELETE FROM tabDespFuncMovimento WHERE BimReferencia = '%1'; %2; COMMIT")
        .arg(bim, bancada::insercaoAnexo02(bim));
}

}  // namespace

TUVO_BENCH(anexo02, "Anexo 02 recriado ao fechar a despesa do bimestre")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    const auto banco = estado().BancoOrgao;
    bancada::SqliteDireto direto(inst.banco());
    const QString linhas = QStringLiteral(
        "SELECT * FROM tabDespFuncMovimento WHERE BimReferencia = '%1' ORDER BY Codigo_TipoOrcamento, "
        "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
        "Codigo_Programa, Codigo_Atividade").arg(bim);

    // Both write the same rows; checked once before timing.
    if (!RecriaAnexo02(banco, bim)) bancada::falha(QStringLiteral("RecriaAnexo02 falhou"));
    const QString doPrograma = direto.impressao(linhas);
    direto.executa(recriaGemeo(bim));
    const QString doGemeo = direto.impressao(linhas);
    ctx.relatorio->informa(QStringLiteral("linhas do programa: %1; do gêmeo: %2").arg(doPrograma, doGemeo));
    if (doPrograma != doGemeo) bancada::falha(QStringLiteral("o programa e o gêmeo gravaram linhas diferentes"));

    const auto par = bancada::comparaTempos(
        ctx.repeticoes,
        [&] {
            if (!RecriaAnexo02(banco, bim)) bancada::falha(QStringLiteral("RecriaAnexo02 falhou"));
        },
        [&] { direto.executa(recriaGemeo(bim)); });
    ctx.relatorio->compara(QStringLiteral("anexo02 recriação"), ctx.escala, QStringLiteral("RecriaAnexo02"),
                           QStringLiteral("INSERT…SELECT…GROUP BY"), par, 1.5);
}
