// The carry-over of a body's previous-year data into this year's new body database, as the
// first run does it: ImportaDadosAnoAnterior from the state-size body, its bimesters moved a year
// back, into a fresh copy of the template body database, beside its own statements (the
// attach, each table's deletes, copies and key rewrites, in its transaction) recorded once and
// replayed straight through SQLite on another fresh copy.
#include "admin/PersistenciaBD.h"
#include "core/EstadoTrabalho.h"
#include "support/Bench.h"
#include "support/Gravacao.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void copia(const QString& origem, const QString& destino)
{
    QFile::remove(destino);
    if (!QFile::copy(origem, destino)) bancada::falha(QStringLiteral("não foi possível copiar %1").arg(origem));
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner);
}

// The generated body as last year's: every period of this exercise moved a year back.
void recuaUmAno(const QString& banco)
{
    bancada::SqliteDireto direto(banco);
    QStringList tabelas;
    sqlite3_stmt* s = direto.prepara(QStringLiteral(
        "SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS "
        "(SELECT 1 FROM pragma_table_info(m.name) c WHERE c.name = 'BimReferencia' COLLATE NOCASE)"));
    while (sqlite3_step(s) == SQLITE_ROW) tabelas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    QString sql = QStringLiteral("BEGIN;");
    for (const QString& t : tabelas)
        sql += QStringLiteral("UPDATE \"%1\" SET BimReferencia = '" EXERCICIO_ANTERIOR "' || substr(BimReferencia, 5) "
                              "WHERE BimReferencia LIKE '" EXERCICIO_ATUAL "%';")
                   .arg(t);
    sql += QStringLiteral("UPDATE tabAnexo03Movimento SET AnoMes = substr(AnoMes, 1, 2) || '" EXERCICIO_ANTERIOR "' "
                          "WHERE AnoMes LIKE '%" EXERCICIO_ATUAL "'; COMMIT");
    direto.executa(sql);
}

}  // namespace

TUVO_BENCH(ano_anterior, "Dados do ano anterior trazidos para o banco novo do órgão")
{
    // The services (boxes) of an installation; its own body database is not used.
    bancada::Instalacao inst(ctx.corpo, bancada::bimestres(ctx.volumes).last());
    QTemporaryDir pasta(QDir(QFileInfo(ctx.corpo).absolutePath()).filePath(QStringLiteral("ano-anterior-XXXXXX")));
    const QString anterior = pasta.filePath(QStringLiteral("anterior.mdb"));
    const QString novo = pasta.filePath(QStringLiteral("novo.mdb"));
    const QString modelo = QDir(qEnvironmentVariable("TUVO_PROGRAMA_MODELO")).filePath(QStringLiteral("data/Tuvo.mdb"));
    copia(ctx.corpo, anterior);
    recuaUmAno(anterior);

    const auto importa = [&] {
        if (!ImportaDadosAnoAnterior(anterior, novo))
            bancada::falha(QStringLiteral("a importação do ano anterior falhou: %1")
                               .arg(inst.servicos.dialogos.textos().join(QStringLiteral(" | "))));
    };
    const QString contagem = QStringLiteral(
        "SELECT (SELECT count(*) FROM tabAnexo13Movimento) || ' licitações, ' || (SELECT count(*) FROM tabAnexo23Obras) || "
        "' obras, ' || (SELECT count(*) FROM tabAnexo27Pessoal) || ' pessoas, ' || (SELECT count(*) FROM tabAnexo28Veiculo) || "
        "' veículos'");

    // Recorded on the first run; the twin's replay on a fresh copy must leave the same rows.
    copia(modelo, novo);
    const QList<bancada::InstrucaoGravada> instrucoes = bancada::gravaConexaoNova(importa);
    QString doPrograma, doGemeo;
    {
        bancada::SqliteDireto direto(novo);
        doPrograma = direto.impressao(contagem) + u' ' + direto.impressao(QStringLiteral("SELECT * FROM tabAnexo27Pessoal"));
    }
    copia(modelo, novo);
    {
        bancada::SqliteDireto direto(novo);
        bancada::Reproducao(direto.get(), instrucoes).executa();
        doGemeo = direto.impressao(contagem) + u' ' + direto.impressao(QStringLiteral("SELECT * FROM tabAnexo27Pessoal"));
    }
    {
        bancada::SqliteDireto direto(novo);
        sqlite3_stmt* s = direto.prepara(contagem);
        if (sqlite3_step(s) == SQLITE_ROW)
            ctx.relatorio->informa(QStringLiteral("copiados: %1; %2 instruções")
                                       .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))))
                                       .arg(instrucoes.size()));
        sqlite3_finalize(s);
    }
    if (doPrograma != doGemeo) bancada::falha(QStringLiteral("o programa e o gêmeo copiaram linhas diferentes"));

    // Each run, of either side, starts from a fresh copy of the template.
    std::unique_ptr<bancada::SqliteDireto> direto;
    std::unique_ptr<bancada::Reproducao> gemeo;
    const auto par = bancada::comparaTempos(
        ctx.repeticoes, importa, [&] { gemeo->executa(); },
        [&] {
            gemeo.reset();
            direto.reset();
            copia(modelo, novo);
            direto = std::make_unique<bancada::SqliteDireto>(novo);
            gemeo = std::make_unique<bancada::Reproducao>(direto->get(), instrucoes);
        });
    gemeo.reset();
    direto.reset();
    ctx.relatorio->compara(QStringLiteral("ano anterior"), ctx.escala, QStringLiteral("ImportaDadosAnoAnterior"),
                           QStringLiteral("as mesmas instruções direto no SQLite"), par, 0);
}
