// The load of the Anexo 22A sheet on the open bimester of the state-size body (every figure
// computed from the other annexes' tables) beside its twin: the statements the load issues,
// recorded once with their values and replayed straight through SQLite, every row stepped and
// every column read.
#include "annexes/summary/CargaAnexo22a.h"
#include "core/EstadoTrabalho.h"
#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"
#include "support/Bench.h"
#include "support/Gravacao.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

TUVO_BENCH(anexo22a_calculo, "Cálculo da folha do Anexo 22A no bimestre aberto")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    {
        // The generated annexes leave lines untyped (Null amounts), where the sheet's load stops
        // as it does on a body that has not filled them: here every stored amount and rate of
        // the annexes' rows reads 0 instead, so the whole load runs.
        bancada::SqliteDireto preparo(inst.banco());
        sqlite3_stmt* t = preparo.prepara(QStringLiteral(
            "SELECT m.name, c.name FROM sqlite_master m JOIN pragma_table_info(m.name) c WHERE m.type = 'table' AND "
            "m.name LIKE 'tabAnexo%Movimento' AND upper(c.type) IN ('CURRENCY', 'DOUBLE', 'REAL', 'FLOAT', 'SINGLE')"));
        QStringList atualizacoes;
        while (sqlite3_step(t) == SQLITE_ROW) {
            const QString tabela = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(t, 0)));
            const QString coluna = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(t, 1)));
            atualizacoes << QStringLiteral("UPDATE \"%1\" SET \"%2\" = 0 WHERE \"%2\" IS NULL;").arg(tabela, coluna);
        }
        sqlite3_finalize(t);
        preparo.executa(atualizacoes.join(u' '));
    }
    // The body database opened again, as start-up opens it, to know its connection.
    sqlite3* conexao = bancada::conexaoAberta([&] { estado().BancoOrgao = plataforma::db::Banco::abre(inst.banco()); });
    // The sheet's own row of the bimester, its balances of earlier years typed as zero.
    estado().BancoOrgao.executa(QStringLiteral("INSERT OR IGNORE INTO tabAnexo22aMovimento (BimReferencia) VALUES (?)"), {bim});
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabAnexo22aMovimento SET SaldoExercicioAnteNoBim = COALESCE(SaldoExercicioAnteNoBim, ?), "
                                               "SaldoExercicioAnteAteBim = COALESCE(SaldoExercicioAnteAteBim, ?) WHERE BimReferencia = ?"),
                                {Moeda(), Moeda(), bim});
    bancada::SqliteDireto direto(inst.banco());
    const ContextoOrgao contexto = ContextoOrgao::atual();
    QStringList preenchidos;
    const auto calcula = [&] {
        resumo::FolhaAnexo22a folha;
        resumo::carregadados(folha, contexto);
        preenchidos = folha.controles();
    };
    bancada::Reproducao gemeo(direto.get(), bancada::grava(conexao, calcula));
    qint64 celulas = 0;
    const auto par = bancada::comparaTempos(ctx.repeticoes, calcula, [&] { celulas = gemeo.executa(); });
    if (preenchidos.isEmpty() || celulas == 0) bancada::falha(QStringLiteral("a folha do Anexo 22A ficou vazia"));
    ctx.relatorio->informa(QStringLiteral("%1 células; o gêmeo repete %2 instruções e lê %3 valores")
                               .arg(preenchidos.size())
                               .arg(gemeo.instrucoes())
                               .arg(celulas));
    ctx.relatorio->compara(QStringLiteral("anexo22a cálculo"), ctx.escala, QStringLiteral("carregadados"),
                           QStringLiteral("as mesmas instruções direto no SQLite"), par, 1.2);
}
