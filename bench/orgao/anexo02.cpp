// Closing the Anexo 01 expenditure window rebuilds the bimester's Anexo 02: the program's
// RecriaAnexo02 beside its own statements (the delete and the grouped insert with its rounding
// and its conflict clause, in its transaction), recorded once and replayed straight through
// SQLite.
#include "annexes/budget/Anexo02.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Banco.h"
#include "support/Bench.h"
#include "support/Gravacao.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

TUVO_BENCH(anexo02, "Anexo 02 recriado ao fechar a despesa do bimestre")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    // The body database opened again, as start-up opens it, to know its connection.
    sqlite3* conexao = bancada::conexaoAberta([&] { estado().BancoOrgao = plataforma::db::Banco::abre(inst.banco()); });
    const auto banco = estado().BancoOrgao;
    bancada::SqliteDireto direto(inst.banco());
    const QString linhas = QStringLiteral(
        "SELECT * FROM tabDespFuncMovimento WHERE BimReferencia = '%1' ORDER BY Codigo_TipoOrcamento, "
        "Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
        "Codigo_Programa, Codigo_Atividade").arg(bim);
    const auto recria = [&] {
        if (!RecriaAnexo02(banco, bim)) bancada::falha(QStringLiteral("RecriaAnexo02 falhou"));
    };

    // Both write the same rows; checked once before timing.
    direto.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento WHERE BimReferencia = '%1'").arg(bim));
    bancada::Reproducao gemeo(direto.get(), bancada::grava(conexao, recria));
    const QString doPrograma = direto.impressao(linhas);
    direto.executa(QStringLiteral("DELETE FROM tabDespFuncMovimento WHERE BimReferencia = '%1'").arg(bim));
    gemeo.executa();
    const QString doGemeo = direto.impressao(linhas);
    ctx.relatorio->informa(QStringLiteral("linhas do programa: %1; do gêmeo: %2 (%3 instruções)")
                               .arg(doPrograma, doGemeo)
                               .arg(gemeo.instrucoes()));
    if (doPrograma != doGemeo || doPrograma.startsWith(u'0'))
        bancada::falha(QStringLiteral("o programa e o gêmeo gravaram linhas diferentes"));

    const auto par = bancada::comparaTempos(ctx.repeticoes, recria, [&] { gemeo.executa(); });
    ctx.relatorio->compara(QStringLiteral("anexo02 recriação"), ctx.escala, QStringLiteral("RecriaAnexo02"),
                           QStringLiteral("as mesmas instruções direto no SQLite"), par, 1.5);
}
