// The build of the submission on the open bimester of the state-size body, every annex due:
// its time split into emptying, copies, compaction, compression, copy to the destination and
// receipt, beside its twins, run by run alternately: the same copies as plain INSERT … SELECT
// through SQLite in one transaction with nothing of ours in between; its COMMIT, VACUUM INTO a
// new file renamed over the filled one and pigz at the program's level (zlib stream, every core)
// of it over the previous file, as the program replaces export.mdb and the body folder's file;
// and a plain copy of the file to another folder, flushed to the disk.
#include "core/EstadoTrabalho.h"
#include "platform/base/Compressao.h"
#include "submission/GeracaoSubmissao.h"
#include "submission/TabelasExportacao.h"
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
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Times the moments the build tells the window about.
class PainelCronometrado : public PainelGeracao {
public:
    explicit PainelCronometrado(QString destino) : destino_(std::move(destino)) {}
    double copiando = 0, ultimaMarca = 0, compactado = 0, copiandoArquivo = 0, resumo = 0, fim = 0;
    double cpuResumo = 0;  // CPU time used so far when the receipt starts
    QStringList marcas;

    void status(const QString& texto) override
    {
        const double t = bancada::agoraMs();
        if (texto == u"Copiando dados para o banco...") copiando = t;
        else if (texto.startsWith(u"Copiando para ")) copiandoArquivo = t;
        else if (texto == u"Gerando relatório das informações...") {
            resumo = t;
            cpuResumo = bancada::cpuMs();
        }
        fim = t;
    }
    void MarcaAnexoGravado(int numero, qint32 quantidade) override
    {
        ultimaMarca = bancada::agoraMs();
        marcas << QStringLiteral("%1: %2").arg(numero).arg(quantidade);
    }
    void mostraCompressao(bool visivel) override
    {
        if (visivel) compactado = bancada::agoraMs();
    }
    QString destino() const override { return destino_; }
    plataforma::relatorio::ControleRelatorio& relatorio() override { return *rpt_; }

private:
    QString destino_;
    std::unique_ptr<plataforma::relatorio::ControleRelatorio> rpt_ = plataforma::relatorio::CriaControleRelatorio();
};

double megabytes(const QString& arquivo) { return double(QFileInfo(arquivo).size()) / 1e6; }

void copia(const QString& origem, const QString& destino)
{
    QFile::remove(destino);
    if (!QFile::copy(origem, destino)) bancada::falha(QStringLiteral("não foi possível copiar %1").arg(origem));
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner);
}

// The copies done the plainest way: the same rows, one INSERT … SELECT * per table, all in one
// transaction, left open: the program marks its last annex before it commits, so the COMMIT
// is timed with the compaction on both sides.
void copiasDiretas(const bancada::SqliteDireto& direto, const QString& exportacao, const QString& bim)
{
    direto.executa(QStringLiteral("ATTACH '%1' AS e").arg(exportacao));
    direto.executa(QStringLiteral("BEGIN"));
    for (const QString& t : TabelasExportacao()) direto.executa(QStringLiteral("DELETE FROM e.%1").arg(t));
    direto.executa(QStringLiteral("INSERT INTO e.tabChave SELECT * FROM tabChave"));
    for (const CopiaAnexo& a : CopiasPorAnexo())
        for (const TabelaCopiada& t : a.tabelas) {
            QString filtro;
            if (t.linhas == LinhasCopiadas::DoBimestre) filtro = QStringLiteral(" WHERE BimReferencia = '%1'").arg(bim);
            else if (t.linhas == LinhasCopiadas::MesesAnexo03)
                filtro = QStringLiteral(" WHERE AnoMes IN ('%1')").arg(MesesAnexo03(QStringLiteral("F"), bim).join(QStringLiteral("','")));
            direto.executa(QStringLiteral("INSERT INTO e.%1 SELECT * FROM %1%2").arg(t.nome, filtro));
        }
    for (const QString& t : TabelasResponsaveis())
        direto.executa(QStringLiteral("INSERT INTO e.%1 SELECT * FROM %1 WHERE BimReferencia = '%2'").arg(t, bim));
}

// pigz at the program's level, as a zlib stream, on every core: the compression twin.
void pigz(const QString& origem, const QString& destino)
{
    QProcess p;
    p.setStandardOutputFile(destino);
    p.start(QStringLiteral("pigz"), {QStringLiteral("-%1").arg(plataforma::OpcoesCompressao::NivelPadrao), QStringLiteral("-z"),
                                     QStringLiteral("-c"), origem});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        bancada::falha(QStringLiteral("pigz falhou: %1").arg(QString::fromLocal8Bit(p.readAllStandardError())));
}

// `novo` in the place of `antigo`, which it replaces whole.
void renomeia(const QString& novo, const QString& antigo)
{
    if (std::rename(QFile::encodeName(novo).constData(), QFile::encodeName(antigo).constData()) != 0)
        bancada::falha(QStringLiteral("não foi possível renomear %1").arg(novo));
}

// The file at `destino`, on the disk: cp, then fsync.
void copiaParaDestino(const QString& origem, const QString& destino)
{
    if (!QFile::copy(origem, destino)) bancada::falha(QStringLiteral("não foi possível copiar %1").arg(origem));
    const int fd = ::open(QFile::encodeName(destino).constData(), O_RDONLY | O_CLOEXEC);
    const bool gravado = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!gravado) bancada::falha(QStringLiteral("não foi possível gravar %1").arg(destino));
}

// The heap's highest point over a stretch of work, above where it stood at the start: a thread
// samples it every millisecond (the compression's buffers come and go between the moments the
// build tells the window about). Used on the untimed warm-up run only.
class PicoDoHeap {
public:
    PicoDoHeap() : base_(bancada::memoriaEmUso()), maximo_(base_), amostrador_([this] {
        while (!parar_.load()) {
            maximo_ = std::max(maximo_.load(), bancada::memoriaEmUso());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }) {}
    ~PicoDoHeap() { mib(); }
    double mib()
    {
        if (amostrador_.joinable()) {
            parar_ = true;
            amostrador_.join();
            maximo_ = std::max(maximo_.load(), bancada::memoriaEmUso());
        }
        return double(maximo_.load() - base_) / (1 << 20);
    }

private:
    qint64 base_;
    std::atomic<qint64> maximo_;
    std::atomic<bool> parar_{false};
    std::thread amostrador_;
};

}  // namespace

TUVO_BENCH(submissao, "Geração do arquivo para o Vesk (banco de exportação, compactação, compressão, recibo)")
{
    const QString bim = bancada::bimestres(ctx.volumes).last();
    bancada::Instalacao inst(ctx.corpo, bim);
    const QString modelo = qEnvironmentVariable("TUVO_PROGRAMA_MODELO");
    const QString exportacao = QDir(inst.pastaOrgao()).filePath(QStringLiteral("export.mdb"));
    copia(QDir(modelo).filePath(QStringLiteral("data/export.mdb")), exportacao);
    copia(QDir(modelo).filePath(QStringLiteral("data/resumo.rpt")), QDir(inst.pastaOrgao()).filePath(QStringLiteral("resumo.rpt")));
    for (int i = 1; i <= 43; ++i) estado().AnexosObrigatorios[size_t(i)] = 1;
    // Anexo 22A's receipt line reads the bimester's one row: a body that has none gets it.
    estado().BancoOrgao.executa(QStringLiteral("INSERT OR IGNORE INTO tabAnexo22aMovimento (BimReferencia) VALUES (?)"), {bim});

    QTemporaryDir fora;
    const QString destino = QDir(fora.path()).filePath(QStringLiteral("data%1%2.lrf").arg(bim.mid(4, 2), bim.mid(2, 2)));
    const QString arquivo = QDir(inst.pastaOrgao()).filePath(QFileInfo(destino).fileName());
    const QString compactandoGemeo = QDir(fora.path()).filePath(QStringLiteral("export2.mdb"));
    const QString destinoGemeo = QDir(fora.path()).filePath(QStringLiteral("destino/gemeo.lrf"));
    QDir(fora.path()).mkpath(QStringLiteral("destino"));
    const QString comprimidoGemeo = QDir(fora.path()).filePath(QStringLiteral("gemeo.lrf"));
    const QString bancoGemeo = QDir(fora.path()).filePath(QStringLiteral("corpo.mdb"));
    const QString exportacaoGemeo = QDir(fora.path()).filePath(QStringLiteral("export.mdb"));
    copia(inst.banco(), bancoGemeo);
    copia(QDir(modelo).filePath(QStringLiteral("data/export.mdb")), exportacaoGemeo);

    // The program's build and its twin, alternately, run by run, with their parts timed. The
    // whole up to the receipt is timed in CPU too; the receipt prints, which the twin does not.
    // Like the program's, the twin's files are replaced, not removed first: the filled database
    // by its compacted copy, the compressed file of the run before by the new one (the copy at
    // the destination is a new file on both sides).
    bancada::SqliteDireto corpoGemeo(bancoGemeo);
    bancada::Tempos limpeza, copias, compactacao, compressao, copiaDestino, resumo, todo;
    bancada::Tempos copiasGemeo, commitGemeo, vacuumGemeo, compressaoGemeo, copiaDestinoGemeo;
    bancada::Par inteira;
    QStringList marcas;
    double heapPrograma = 0, heapGemeo = 0;
    for (int i = 0; i <= ctx.repeticoes; ++i) {
        QFile::remove(destinoGemeo);
        std::optional<PicoDoHeap> picoGemeo;
        if (i == 0) picoGemeo.emplace();
        const double cg0 = bancada::cpuMs();
        double t = bancada::agoraMs();
        const double g0 = t;
        copiasDiretas(corpoGemeo, exportacaoGemeo, bim);
        const double c = bancada::agoraMs() - t;
        t = bancada::agoraMs();
        corpoGemeo.executa(QStringLiteral("COMMIT"));
        corpoGemeo.executa(QStringLiteral("DETACH e"));
        const double k = bancada::agoraMs() - t;
        t = bancada::agoraMs();
        bancada::SqliteDireto(exportacaoGemeo).executa(QStringLiteral("VACUUM INTO '%1'").arg(compactandoGemeo));
        renomeia(compactandoGemeo, exportacaoGemeo);
        const double v = bancada::agoraMs() - t;
        t = bancada::agoraMs();
        pigz(exportacaoGemeo, comprimidoGemeo);
        const double z = bancada::agoraMs() - t;
        t = bancada::agoraMs();
        copiaParaDestino(comprimidoGemeo, destinoGemeo);
        const double d = bancada::agoraMs() - t;
        const double gemeoMs = bancada::agoraMs() - g0, gemeoCpu = bancada::cpuMs() - cg0;
        if (picoGemeo) heapGemeo = picoGemeo->mib();

        QFile::remove(destino);
        inst.servicos.dialogos.limpa();
        PainelCronometrado painel(QDir::toNativeSeparators(fora.path()) + QDir::separator());
        GeracaoSubmissao g(painel);
        double inicioCompressao = 0, fimCompressao = 0;
        g.comprime = [&](const QString& origem, const QString& alvo) {
            inicioCompressao = bancada::agoraMs();
            plataforma::comprimeArquivo(origem, alvo);
            fimCompressao = bancada::agoraMs();
        };
        std::optional<PicoDoHeap> pico;
        if (i == 0) pico.emplace();
        const double cp0 = bancada::cpuMs();
        const double t0 = bancada::agoraMs();
        g.GeraBancoExportacao();
        const double t1 = bancada::agoraMs();
        if (pico) heapPrograma = pico->mib();
        const QStringList caixas = inst.servicos.dialogos.textos();
        if (caixas.size() != 1 || painel.fim == 0 || !QFileInfo::exists(destino))
            bancada::falha(QStringLiteral("a geração não terminou bem: %1").arg(caixas.join(QStringLiteral(" | "))));
        if (i == 0) continue;  // warm-up
        marcas = painel.marcas;
        limpeza.ms << painel.copiando - t0;
        copias.ms << painel.ultimaMarca - painel.copiando;
        compactacao.ms << inicioCompressao - painel.ultimaMarca;
        compressao.ms << fimCompressao - inicioCompressao;
        copiaDestino.ms << painel.resumo - painel.copiandoArquivo;
        resumo.ms << t1 - painel.resumo;
        todo.ms << t1 - t0;
        copiasGemeo.ms << c;
        commitGemeo.ms << k;
        vacuumGemeo.ms << v;
        compressaoGemeo.ms << z;
        copiaDestinoGemeo.ms << d;
        inteira.programa.ms << painel.resumo - t0;
        inteira.programa.cpu << painel.cpuResumo - cp0;
        inteira.gemeo.ms << gemeoMs;
        inteira.gemeo.cpu << gemeoCpu;
    }
    const auto linha = [&](const char* nome, const bancada::Tempos& t) {
        ctx.relatorio->informa(QStringLiteral("%1 mín %2 ms   mediana %3 ms")
                                   .arg(QString::fromUtf8(nome).leftJustified(34))
                                   .arg(t.minimo(), 8, 'f', 1)
                                   .arg(t.mediana(), 8, 'f', 1));
    };
    ctx.relatorio->informa(QStringLiteral("contagens: %1").arg(marcas.join(QStringLiteral(", "))));
    linha("anexação e carimbos do órgão", limpeza);
    linha("esvaziamento e cópias (uma transação)", copias);
    linha("responsáveis, confirmação, compactação", compactacao);
    linha("compressão", compressao);
    linha("cópia para o destino", copiaDestino);
    linha("recibo (tabResumo e impressão)", resumo);
    linha("geração inteira", todo);

    linha("gêmeo: DELETE + INSERT … SELECT direto", copiasGemeo);
    linha("gêmeo: COMMIT", commitGemeo);
    linha("gêmeo: VACUUM INTO + troca do arquivo", vacuumGemeo);
    linha("gêmeo: pigz", compressaoGemeo);
    linha("gêmeo: cp + fsync para o destino", copiaDestinoGemeo);
    ctx.relatorio->informa(QStringLiteral("export.mdb compactado %1 MB; %2 %3 MB (razão %4); gêmeo %5 MB; %6 núcleos")
                               .arg(megabytes(exportacao), 0, 'f', 2)
                               .arg(QFileInfo(arquivo).fileName())
                               .arg(megabytes(arquivo), 0, 'f', 2)
                               .arg(megabytes(arquivo) / megabytes(exportacao), 0, 'f', 3)
                               .arg(megabytes(comprimidoGemeo), 0, 'f', 2)
                               .arg(QThread::idealThreadCount()));

    // The twin empties and copies in one go: the program's emptying and copies together.
    bancada::Tempos bancoPrograma, arquivoPrograma, arquivoGemeo;
    for (qsizetype i = 0; i < copias.ms.size(); ++i) bancoPrograma.ms << limpeza.ms[i] + copias.ms[i];
    ctx.relatorio->compara(QStringLiteral("submissão: esvaziamento + cópias"), ctx.escala,
                           QStringLiteral("carimbos, esvaziamento e cópias"), QStringLiteral("DELETE + INSERT … SELECT direto"),
                           bancada::Par{bancoPrograma, copiasGemeo}, 0);
    for (qsizetype i = 0; i < compactacao.ms.size(); ++i) {
        arquivoPrograma.ms << compactacao.ms[i] + compressao.ms[i];
        arquivoGemeo.ms << commitGemeo.ms[i] + vacuumGemeo.ms[i] + compressaoGemeo.ms[i];
    }
    ctx.relatorio->compara(QStringLiteral("submissão: compactação + compressão"), ctx.escala,
                           QStringLiteral("confirmação, compactação, compressão"),
                           QStringLiteral("COMMIT + VACUUM INTO + troca + pigz"),
                           bancada::Par{arquivoPrograma, arquivoGemeo}, 0);
    ctx.relatorio->compara(QStringLiteral("submissão: cópia para o destino"), ctx.escala, QStringLiteral("CopiaArquivo"),
                           QStringLiteral("cp + fsync"), bancada::Par{copiaDestino, copiaDestinoGemeo}, 0);
    ctx.relatorio->compara(QStringLiteral("submissão até o recibo"), ctx.escala,
                           QStringLiteral("GeraBancoExportacao até o recibo"),
                           QStringLiteral("cópias + VACUUM INTO + pigz + cp"), inteira, 1.1);
    // Memory: the heap's peak of the whole build (receipt included) should not grow with the
    // body; the twin's (SQLite's caches, pigz runs apart) is shown beside it.
    ctx.relatorio->comparaValores(QStringLiteral("submissão pico do heap"), ctx.escala, QStringLiteral("MiB"),
                                  QStringLiteral("GeraBancoExportacao (pico do heap)"), heapPrograma,
                                  QStringLiteral("cópias + VACUUM INTO + pigz + cp (pico do heap)"), heapGemeo, 0);
}
