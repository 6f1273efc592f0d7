// The updater on a body already brought up to date: it has nothing to write, so its run is the
// checks alone. Beside it the same checks done straight through SQLite: the body opened with
// the reference database attached, the three reference tables compared both ways and counted,
// the Anexo 02 table's columns and key read, and every table, column and index of the
// reference database looked up in the body. Before timing, a run of the program is checked to
// leave the file byte for byte as it was.
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"
#include "updater/AtualizaBancoOrgao.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <set>

namespace {

QByteArray resumoDoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) bancada::falha(QStringLiteral("não foi possível ler %1").arg(arquivo));
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

QStringList textos(const bancada::SqliteDireto& db, const QString& sql)
{
    QStringList r;
    sqlite3_stmt* s = db.prepara(sql);
    while (sqlite3_step(s) == SQLITE_ROW) {
        QString linha;
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            linha += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))) + u'|';
        r << linha;
    }
    sqlite3_finalize(s);
    return r;
}

QString colunasDe(const bancada::SqliteDireto& db, const QString& esquema, const QString& tabela)
{
    return textos(db, QStringLiteral("SELECT group_concat('\"' || name || '\"', ',') FROM pragma_table_info('%1', '%2')")
                          .arg(tabela, esquema))
        .value(0)
        .chopped(1);
}

// The checks that find nothing to do, the plainest way; the number of differences found.
int confereGemeo(const QString& banco, const QString& modelo)
{
    bancada::SqliteDireto db(banco);
    db.executa(QStringLiteral("PRAGMA busy_timeout = 5000"));
    db.executa(QStringLiteral("ATTACH '%1' AS modelo").arg(modelo));
    int diferencas = 0;
    db.executa(QStringLiteral("BEGIN"));
    for (const QString& t : {QStringLiteral("tabOrgaos"), QStringLiteral("tabDespesaModalidadeAplicacao"),
                            QStringLiteral("tabDespesaElementoDespesa")}) {
        const QString c = colunasDe(db, QStringLiteral("modelo"), t);
        diferencas += int(textos(db, QStringLiteral("SELECT %1 FROM main.%2 EXCEPT SELECT %1 FROM modelo.%2").arg(c, t)).size());
        diferencas += int(textos(db, QStringLiteral("SELECT %1 FROM modelo.%2 EXCEPT SELECT %1 FROM main.%2").arg(c, t)).size());
        diferencas += textos(db, QStringLiteral("SELECT (SELECT count(*) FROM main.%1) = (SELECT count(*) FROM modelo.%1)").arg(t))
                          .value(0) == u"1|" ? 0 : 1;
    }
    diferencas += int(textos(db, QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'TESTE2'")).size());
    textos(db, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('tabDespFuncMovimento', 'main') ORDER BY cid"));
    // Every table, column and index of the reference database, looked up in the body.
    const QStringList objetos = textos(
        db, QStringLiteral("SELECT type, name, tbl_name FROM modelo.sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"));
    std::set<QString> tabelas, indices;
    for (const QString& o : textos(db, QStringLiteral("SELECT type, lower(name) FROM main.sqlite_master"))) {
        const QStringList p = o.split(u'|');
        (p[0] == u"table" ? tabelas : indices).insert(p[1]);
    }
    for (const QString& o : objetos) {
        const QStringList p = o.split(u'|');
        if (p[2].compare(u"tabChave", Qt::CaseInsensitive) == 0) continue;
        if (p[0] == u"index") {
            diferencas += indices.count(p[1].toLower()) ? 0 : 1;
            continue;
        }
        if (!tabelas.count(p[1].toLower())) {
            ++diferencas;
            continue;
        }
        const QStringList noCorpo = colunasDe(db, QStringLiteral("main"), p[1]).toLower().split(u',');
        for (const QString& c : colunasDe(db, QStringLiteral("modelo"), p[1]).toLower().split(u','))
            diferencas += noCorpo.contains(c) ? 0 : 1;
    }
    db.executa(QStringLiteral("COMMIT"));
    db.executa(QStringLiteral("DETACH modelo"));
    return diferencas;
}

}  // namespace

TUVO_BENCH(atualizador, "Atualizador num banco do órgão já atualizado (nada a gravar)")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    const QString programa = qEnvironmentVariable("TUVO_PROGRAMA_MODELO");
    const QString modelo = atualizador::CaminhoNoPrograma(programa, QStringLiteral("data/tuvo.mdb"));
    const QString banco = inst.banco();
    const auto atualiza = [&] { atualizador::AtualizaBancoOrgao(programa, inst.pastaOrgao()); };

    // Brought up to date once; then a run writes nothing and the twin finds nothing to do.
    atualiza();
    const QByteArray antes = resumoDoArquivo(banco);
    atualiza();
    if (resumoDoArquivo(banco) != antes) bancada::falha(QStringLiteral("o atualizador gravou num banco já atualizado"));
    if (const int d = confereGemeo(banco, modelo); d != 0)
        bancada::falha(QStringLiteral("o gêmeo acha %1 diferenças num banco já atualizado").arg(d));

    const auto par = bancada::comparaTempos(ctx.repeticoes, atualiza, [&] { confereGemeo(banco, modelo); });
    if (resumoDoArquivo(banco) != antes) bancada::falha(QStringLiteral("o atualizador gravou num banco já atualizado"));
    ctx.relatorio->compara(QStringLiteral("atualizador, banco já atualizado"), ctx.escala, QStringLiteral("AtualizaBancoOrgao"),
                           QStringLiteral("abrir, anexar e comparar o esquema (SQL)"), par, 1.3);
}
