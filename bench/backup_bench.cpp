// The backup window's whole run (compaction, compression, copy to the chosen place) beside
// VACUUM INTO and pigz -6 over the same body on the same cores.
#include "admin/frmBackup.h"
#include "core/EstadoTrabalho.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Runs pigz to completion over `origem`. With -c the compressed stream goes to standard output,
// which QProcess redirects into `destino`, so the source file stays where it was.
void pigz(const QString& origem, const QString& destino)
{
    QProcess p;
    p.setStandardOutputFile(destino);
    p.start(QStringLiteral("pigz"), {QStringLiteral("-6"), QStringLiteral("-z"), QStringLiteral("-c"), origem});
    // The -1 lifts the time limit, as a large body can take longer than the default wait. A false
    // return also covers a pigz that could not be started; the exit status then tells a crash from
    // an ordinary end with an error code.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        bench::falha(QStringLiteral("pigz falhou: %1").arg(QString::fromLocal8Bit(p.readAllStandardError())));
}

// Decimal megabytes: 2,500,000 bytes give 2.5. A file that does not exist counts as 0.
double megabytes(const QString& arquivo) { return double(QFileInfo(arquivo).size()) / 1e6; }

}  // namespace

TUVO_BENCH(backup, "Backup do banco do órgão (compactação, compressão e cópia)")
{
    bench::Instalacao inst(ctx.corpo, bench::bimestres(ctx.volumes).last());
    QTemporaryDir fora;
    const QString destino = QDir(fora.path()).filePath(QStringLiteral("BackupTuvo.lrf"));
    const QString compactadoGemeo = QDir(fora.path()).filePath(QStringLiteral("gemeo.mdb"));
    const QString comprimidoGemeo = QDir(fora.path()).filePath(QStringLiteral("gemeo.lrf"));
    auto& dialogos = inst.servicos.dialogos;
    // Kept outside the timed runs because the clean-up removes the files they measure. The report
    // shows the sizes of the last run.
    double tamanhoPrograma = 0, tamanhoGemeo = 0;

    const auto par = bench::comparaTempos(
        ctx.repeticoes,
        [&] {
            frmBackup janela;
            janela.show();
            dialogos.escolhe(destino);
            janela.cmdLocal_Click();
            const QStringList textos = dialogos.textos();
            // Exactly two texts, the last one the success message: a list left over from an
            // earlier run would fail this test.
            if (textos.size() != 2 || textos.last() != QStringLiteral("Backup Realizado com Sucesso!"))
                bench::falha(QStringLiteral("o backup não terminou bem: %1").arg(textos.join(QStringLiteral(" | "))));
            tamanhoPrograma = megabytes(destino);
        },
        [&] {
            // The body database is replaced by each backup: the twin opens it anew every time.
            bench::SqliteDireto direto(inst.banco());
            direto.executa(QStringLiteral("VACUUM INTO '%1'").arg(compactadoGemeo));
            pigz(compactadoGemeo, comprimidoGemeo);
            tamanhoGemeo = megabytes(comprimidoGemeo);
        },
        [&] {
            // Both removals matter to the next run: the dialog texts would add up past two, and
            // VACUUM INTO refuses a target that already has content.
            dialogos.limpa();
            for (const QString& f : {destino, compactadoGemeo, comprimidoGemeo}) QFile::remove(f);
        });
    ctx.relatorio->informa(QStringLiteral("banco %1 MB; backup do programa %2 MB; VACUUM INTO + pigz -6 %3 MB; %4 núcleos")
                               .arg(megabytes(inst.banco()), 0, 'f', 1)
                               .arg(tamanhoPrograma, 0, 'f', 1)
                               .arg(tamanhoGemeo, 0, 'f', 1)
                               .arg(QThread::idealThreadCount()));
    ctx.relatorio->compara(QStringLiteral("backup"), ctx.escala, QStringLiteral("frmBackup (Local do Backup)"),
                           QStringLiteral("VACUUM INTO + pigz -6"), par, 1.3);
}
