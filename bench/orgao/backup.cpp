// The backup window's whole run (compaction, compression, copy to the chosen place) beside
// VACUUM INTO and pigz -6 over the same body on the same cores.
#include "admin/frmBackup.h"
#include "core/EstadoTrabalho.h"
#include "platform/base/Compressao.h"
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

void pigz(const QString& origem, const QString& destino)
{
    QProcess p;
    p.setStandardOutputFile(destino);
    p.start(QStringLiteral("pigz"), {QStringLiteral("-6"), QStringLiteral("-z"), QStringLiteral("-c"), origem});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        bancada::falha(QStringLiteral("pigz falhou: %1").arg(QString::fromLocal8Bit(p.readAllStandardError())));
}

double megabytes(const QString& arquivo) { return double(QFileInfo(arquivo).size()) / 1e6; }

}  // namespace

TUVO_BENCH(backup, "Backup do banco do órgão (compactação, compressão e cópia)")
{
    bancada::Instalacao inst(ctx.corpo, bancada::bimestres(ctx.volumes).last());
    QTemporaryDir fora;
    const QString destino = QDir(fora.path()).filePath(QStringLiteral("BackupTuvo.lrf"));
    const QString compactadoGemeo = QDir(fora.path()).filePath(QStringLiteral("gemeo.mdb"));
    const QString comprimidoGemeo = QDir(fora.path()).filePath(QStringLiteral("gemeo.lrf"));
    auto& dialogos = inst.servicos.dialogos;
    double tamanhoPrograma = 0, tamanhoGemeo = 0;

    const auto par = bancada::comparaTempos(
        ctx.repeticoes,
        [&] {
            frmBackup janela;
            janela.show();
            dialogos.escolhe(destino);
            janela.cmdLocal_Click();
            const QStringList textos = dialogos.textos();
            if (textos.size() != 2 || textos.last() != QStringLiteral("Backup Realizado com Sucesso!"))
                bancada::falha(QStringLiteral("o backup não terminou bem: %1").arg(textos.join(QStringLiteral(" | "))));
            tamanhoPrograma = megabytes(destino);
        },
        [&] {
            // The body database is replaced by each backup: the twin opens it anew every time.
            bancada::SqliteDireto direto(inst.banco());
            direto.executa(QStringLiteral("VACUUM INTO '%1'").arg(compactadoGemeo));
            pigz(compactadoGemeo, comprimidoGemeo);
            tamanhoGemeo = megabytes(comprimidoGemeo);
        },
        [&] {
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

// The compression alone, at each level, beside pigz on the same compacted body: the figures
// the default level was chosen from.
TUVO_BENCH(compressao_niveis, "Compressão do banco compactado em cada nível, ao lado do pigz")
{
    QTemporaryDir pasta;
    const QString compactado = QDir(pasta.path()).filePath(QStringLiteral("Tuvo.mdb"));
    const QString saida = QDir(pasta.path()).filePath(QStringLiteral("saida.lrf"));
    bancada::SqliteDireto(ctx.corpo).executa(QStringLiteral("VACUUM INTO '%1'").arg(compactado));
    const double entrada = megabytes(compactado);
    const auto mede = [&](const QString& nome, const std::function<void()>& f) {
        bancada::Tempos a;
        for (int i = 0; i < std::max(2, ctx.repeticoes); ++i) {
            QFile::remove(saida);
            const double t0 = bancada::agoraMs();
            f();
            a.ms << bancada::agoraMs() - t0;
        }
        ctx.relatorio->informa(QStringLiteral("%1 mín %2 ms  mediana %3 ms  %4 MB (%5 % do banco)")
                                   .arg(nome.leftJustified(28))
                                   .arg(a.minimo(), 8, 'f', 1)
                                   .arg(a.mediana(), 8, 'f', 1)
                                   .arg(megabytes(saida), 7, 'f', 2)
                                   .arg(100 * megabytes(saida) / entrada, 0, 'f', 1));
    };
    ctx.relatorio->informa(QStringLiteral("banco compactado: %1 MB").arg(entrada, 0, 'f', 1));
    for (const char* n : {"-1", "-6"}) mede(QStringLiteral("pigz %1").arg(QLatin1String(n)), [&] {
            QProcess p;
            p.setStandardOutputFile(saida);
            p.start(QStringLiteral("pigz"), {QLatin1String(n), QStringLiteral("-z"), QStringLiteral("-c"), compactado});
            p.waitForFinished(-1);
        });
    for (const int nivel : {1, 2, 3, 4, 5, 6, 7, 9, 12}) {
        // The slowest levels only on the smaller body: they are there to show the sizes.
        if (nivel > 7 && ctx.escala > 1) continue;
        plataforma::OpcoesCompressao o;
        o.nivel = nivel;
        mede(QStringLiteral("comprimeArquivo nível %1%2").arg(nivel).arg(nivel == o.NivelPadrao ? QStringLiteral(" (padrão)") : QString()),
             [&] { plataforma::comprimeArquivo(compactado, saida, o); });
    }
}
