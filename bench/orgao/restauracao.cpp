// The restore window's whole run (expansion, the database check, the checks of the body and
// the exercise, the current database copied aside, the rename and the reopening) beside its
// twin: pigz expanding the same backup, the same PRAGMA over the expanded file, and cp of the
// current database aside.
#include "admin/frmBackup.h"
#include "admin/frmRestauracao.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/Interacao.h"
#include "support/SqliteDireto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

void processo(const QString& programa, const QStringList& argumentos, const QString& saida = {})
{
    QProcess p;
    if (!saida.isEmpty()) p.setStandardOutputFile(saida);
    p.start(programa, argumentos);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        bancada::falha(QStringLiteral("%1 falhou: %2").arg(programa, QString::fromLocal8Bit(p.readAllStandardError())));
}

QString pragma(const QString& banco, const QString& nome)
{
    bancada::SqliteDireto direto(banco);
    sqlite3_stmt* s = direto.prepara(QStringLiteral("PRAGMA %1").arg(nome));
    QString resultado;
    if (sqlite3_step(s) == SQLITE_ROW) resultado = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return resultado;
}

}  // namespace

TUVO_BENCH(restauracao, "Restauração do banco do órgão a partir de um backup")
{
    bancada::Instalacao inst(ctx.corpo, bancada::bimestres(ctx.volumes).last());
    QTemporaryDir fora;
    const QString backup = QDir(fora.path()).filePath(QStringLiteral("BackupTuvo.lrf"));
    const QString expandidoGemeo = QDir(fora.path()).filePath(QStringLiteral("gemeo.mdb"));
    const QString guardadoGemeo = QDir(fora.path()).filePath(QStringLiteral("guardado.mdb"));
    auto& dialogos = inst.servicos.dialogos;
    {
        frmBackup janela;
        janela.show();
        dialogos.escolhe(backup);
        janela.cmdLocal_Click();
        if (dialogos.textos().value(1) != u"Backup Realizado com Sucesso!")
            bancada::falha(QStringLiteral("o backup não terminou bem: %1").arg(dialogos.textos().join(QStringLiteral(" | "))));
    }

    // What the check alone costs, full and quick, on the expanded backup.
    processo(QStringLiteral("pigz"), {QStringLiteral("-d"), QStringLiteral("-z"), QStringLiteral("-c"), backup}, expandidoGemeo);
    for (const QString& nome : {QStringLiteral("integrity_check"), QStringLiteral("quick_check")}) {
        const double t0 = bancada::agoraMs();
        const QString r = pragma(expandidoGemeo, nome);
        ctx.relatorio->informa(QStringLiteral("PRAGMA %1 no banco expandido: %2 ms (%3)")
                                   .arg(nome.leftJustified(16))
                                   .arg(bancada::agoraMs() - t0, 0, 'f', 1)
                                   .arg(r));
    }

    const auto par = bancada::comparaTempos(
        ctx.repeticoes,
        [&] {
            frmRestauracao janela;
            janela.show();
            // The backup's file, then "Sim" to the question that names its body and bimester;
            // the annexes-due window the restore shows last is closed with its "Ok".
            dialogos.escolhe(backup).sim();
            const auto anexosDoBimestre =
                aoAbrirModal([](QWidget* w) { clica(encontra<QPushButton>(w, QStringLiteral("cmdOk"))); });
            janela.cmdProcurar_Click();
            if (dialogos.textos().value(dialogos.textos().size() - 1) != u"Banco de Dados restaurado com Sucesso !")
                bancada::falha(QStringLiteral("a restauração não terminou bem: %1").arg(dialogos.textos().join(QStringLiteral(" | "))));
        },
        [&] {
            processo(QStringLiteral("pigz"), {QStringLiteral("-d"), QStringLiteral("-z"), QStringLiteral("-c"), backup},
                     expandidoGemeo);
            if (pragma(expandidoGemeo, QStringLiteral("quick_check")) != u"ok") bancada::falha(QStringLiteral("quick_check"));
            processo(QStringLiteral("cp"), {inst.banco(), guardadoGemeo});
        },
        [&] {
            dialogos.limpa();
            for (const QString& f : {expandidoGemeo, guardadoGemeo}) QFile::remove(f);
        });
    ctx.relatorio->informa(QStringLiteral("backup %1 MB; banco restaurado %2 MB")
                               .arg(double(QFileInfo(backup).size()) / 1e6, 0, 'f', 1)
                               .arg(double(QFileInfo(inst.banco()).size()) / 1e6, 0, 'f', 1));
    ctx.relatorio->compara(QStringLiteral("restauração"), ctx.escala, QStringLiteral("frmRestauracao (Procurar Arquivo)"),
                           QStringLiteral("pigz -dz + quick_check + cp"), par, 1.3);
}
