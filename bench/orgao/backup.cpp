// The backup window's whole run (compaction, compression, copy to the chosen place) beside
// VACUUM INTO and libdeflate at the program's level over the same body on the same cores (the
// compacted file cut into parts of the program's size, each deflated on its own by a pool of
// one thread per core), in CPU and in wall time; and beside VACUUM INTO and pigz -6, for the
// figure a zlib tool gives.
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
#include <algorithm>
#include <atomic>
#include <functional>
#include <libdeflate.h>
#include <thread>
#include <vector>

namespace {

void pigz(const QString& origem, const QString& destino)
{
    QProcess p;
    p.setStandardOutputFile(destino);
    p.start(QStringLiteral("pigz"), {QStringLiteral("-6"), QStringLiteral("-z"), QStringLiteral("-c"), origem});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        bancada::falha(QStringLiteral("pigz falhou: %1").arg(QString::fromLocal8Bit(p.readAllStandardError())));
}

// The plainest parallel deflate: the whole file read at once, its parts deflated by libdeflate
// at `nivel` on every core, written one after the other.
void libdeflate(const QString& origem, const QString& destino, int nivel)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) bancada::falha(QStringLiteral("não foi possível ler %1").arg(origem));
    const QByteArray dados = entrada.readAll();
    const qsizetype parte = plataforma::OpcoesCompressao().tamanhoParte;
    const qsizetype partes = std::max<qsizetype>(1, (dados.size() + parte - 1) / parte);
    std::vector<std::vector<char>> saidas(static_cast<size_t>(partes));
    std::atomic<qsizetype> proxima{0};
    std::vector<std::thread> tarefas;
    for (int t = 0; t < std::max(1, QThread::idealThreadCount()); ++t)
        tarefas.emplace_back([&] {
            libdeflate_compressor* c = libdeflate_alloc_compressor(nivel);
            for (qsizetype i; (i = proxima++) < partes;) {
                const qsizetype inicio = i * parte, n = std::min(parte, dados.size() - inicio);
                auto& s = saidas[size_t(i)];
                s.resize(libdeflate_deflate_compress_bound(c, size_t(n)));
                s.resize(libdeflate_deflate_compress(c, dados.constData() + inicio, size_t(n), s.data(), s.size()));
            }
            libdeflate_free_compressor(c);
        });
    for (auto& t : tarefas) t.join();
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) bancada::falha(QStringLiteral("não foi possível gravar %1").arg(destino));
    for (const auto& s : saidas) saida.write(s.data(), qint64(s.size()));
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
    double tamanhoPrograma = 0, tamanhoGemeo = 0, tamanhoPigz = 0;
    const auto programa = [&] {
        frmBackup janela;
        janela.show();
        dialogos.escolhe(destino);
        janela.cmdLocal_Click();
        const QStringList textos = dialogos.textos();
        if (textos.size() != 2 || textos.last() != QStringLiteral("Backup Realizado com Sucesso!"))
            bancada::falha(QStringLiteral("o backup não terminou bem: %1").arg(textos.join(QStringLiteral(" | "))));
        tamanhoPrograma = megabytes(destino);
    };
    const auto limpa = [&] {
        dialogos.limpa();
        for (const QString& f : {destino, compactadoGemeo, comprimidoGemeo}) QFile::remove(f);
    };
    const int nivel = plataforma::OpcoesCompressao::NivelPadrao;
    const auto par = bancada::comparaTempos(
        ctx.repeticoes, programa,
        [&] {
            // The body database is replaced by each backup: the twin opens it anew every time.
            bancada::SqliteDireto direto(inst.banco());
            direto.executa(QStringLiteral("VACUUM INTO '%1'").arg(compactadoGemeo));
            libdeflate(compactadoGemeo, comprimidoGemeo, nivel);
            tamanhoGemeo = megabytes(comprimidoGemeo);
        },
        limpa);
    const auto parPigz = bancada::comparaTempos(
        std::max(2, ctx.repeticoes / 2), programa,
        [&] {
            bancada::SqliteDireto direto(inst.banco());
            direto.executa(QStringLiteral("VACUUM INTO '%1'").arg(compactadoGemeo));
            pigz(compactadoGemeo, comprimidoGemeo);
            tamanhoPigz = megabytes(comprimidoGemeo);
        },
        limpa);
    ctx.relatorio->informa(QStringLiteral("banco %1 MB; backup do programa %2 MB; VACUUM INTO + libdeflate %3 MB; "
                                          "VACUUM INTO + pigz -6 %4 MB; %5 núcleos")
                               .arg(megabytes(inst.banco()), 0, 'f', 1)
                               .arg(tamanhoPrograma, 0, 'f', 1)
                               .arg(tamanhoGemeo, 0, 'f', 1)
                               .arg(tamanhoPigz, 0, 'f', 1)
                               .arg(QThread::idealThreadCount()));
    const QString gemeo = QStringLiteral("VACUUM INTO + libdeflate nível %1").arg(nivel);
    ctx.relatorio->compara(QStringLiteral("backup"), ctx.escala, QStringLiteral("frmBackup (Local do Backup)"), gemeo, par, 1.3);
    // The same runs on the wall clock: the compression's threads make the two differ.
    bancada::Par parede = par;
    parede.programa.cpu.clear();
    parede.gemeo.cpu.clear();
    ctx.relatorio->compara(QStringLiteral("backup (parede)"), ctx.escala, QStringLiteral("frmBackup (Local do Backup)"), gemeo,
                           parede, 1.3);
    ctx.relatorio->compara(QStringLiteral("backup ao lado do pigz"), ctx.escala, QStringLiteral("frmBackup (Local do Backup)"),
                           QStringLiteral("VACUUM INTO + pigz -6"), parPigz, 0);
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
