// The benchmarks on a state-size body: generated bodies at one or more scales, each benchmark
// printing the program's figures beside its twin's, then a closing table. Usage:
//   bench_orgao [--escalas 1,10] [--repeticoes N] [--semente S] [--pasta DIR] [nome…]
// Bodies are generated once per scale and seed and kept in DIR (by default "corpos" beside
// this program) for later runs.
#include "support/Bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <exception>

namespace {

// Bump when the generator changes what it writes, so kept bodies are made again.
constexpr int VersaoGerador = 3;

QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

QString corpoGerado(const QString& pasta, const bancada::Volumes& v, quint64 semente)
{
    const QString arquivo =
        QDir(pasta).filePath(QStringLiteral("corpo-g%1-s%2-%3.mdb").arg(VersaoGerador).arg(semente).arg(v.assinatura()));
    if (QFileInfo::exists(arquivo)) return arquivo;
    const QString modelo = QDir(qEnvironmentVariable("TUVO_PROGRAMA_MODELO")).filePath(QStringLiteral("data/Tuvo.mdb"));
    saida() << "Gerando " << arquivo << " …" << Qt::endl;
    const double t0 = bancada::agoraMs();
    const QString temporario = arquivo + QStringLiteral(".parcial");
    bancada::geraCorpo(modelo, temporario, v, semente);
    if (!QFile::rename(temporario, arquivo)) bancada::falha(QStringLiteral("não foi possível gravar %1").arg(arquivo));
    saida() << "  gerado em " << QString::number((bancada::agoraMs() - t0) / 1000, 'f', 1) << " s" << Qt::endl;
    return arquivo;
}

// The offscreen platform's notes about window hints say nothing about the program.
QtMessageHandler anterior = nullptr;
void filtraMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (texto.contains(QLatin1String("propagateSizeHints"))) return;
    if (anterior) anterior(tipo, contexto, texto);
}

}  // namespace

int main(int argc, char** argv)
{
    anterior = qInstallMessageHandler(filtraMensagens);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The staged program folder is the one that holds the template body database.
    if (qEnvironmentVariableIsEmpty("TUVO_PROGRAMA_MODELO"))
        qputenv("TUVO_PROGRAMA_MODELO",
                QFile::encodeName(QFileInfo(QStringLiteral(TUVO_BANCO_MODELO)).absoluteDir().absoluteFilePath(QStringLiteral(".."))));
    QApplication app(argc, argv);

    QList<int> escalas{1, 10};
    int repeticoes = 0;  // 0: 5 at scale 1, 3 above
    quint64 semente = 20120601;
    QString pasta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("corpos"));
    QStringList filtro;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString proximo = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == u"--escalas") {
            escalas.clear();
            for (const QString& e : proximo.split(u',')) escalas << e.toInt();
            ++i;
        } else if (a == u"--repeticoes") {
            repeticoes = proximo.toInt();
            ++i;
        } else if (a == u"--semente") {
            semente = proximo.toULongLong();
            ++i;
        } else if (a == u"--pasta") {
            pasta = proximo;
            ++i;
        } else if (a.startsWith(u"--")) {
            saida() << "opção desconhecida: " << a << Qt::endl;
            return 2;
        } else {
            filtro << a;
        }
    }
    QDir().mkpath(pasta);

    bancada::Relatorio relatorio;
    try {
        for (const int escala : escalas) {
            if (escala < 1) bancada::falha(QStringLiteral("escala inválida"));
            bancada::Contexto ctx;
            ctx.escala = escala;
            ctx.repeticoes = repeticoes > 0 ? repeticoes : (escala == 1 ? 5 : 3);
            ctx.volumes = bancada::Volumes().escalado(escala);
            ctx.corpo = corpoGerado(pasta, ctx.volumes, semente);
            ctx.relatorio = &relatorio;
            saida() << Qt::endl
                    << "Escala " << escala << "×: " << ctx.volumes.despesasPorBimestre << " despesas e "
                    << ctx.volumes.receitasPorBimestre << " receitas por bimestre, " << ctx.volumes.bimestres
                    << " bimestres; banco de " << QString::number(QFileInfo(ctx.corpo).size() / 1e6, 'f', 1)
                    << " MB; " << ctx.repeticoes << " repetições" << Qt::endl;
            for (const auto& b : bancada::benchmarks()) {
                if (!filtro.isEmpty() && !filtro.contains(b.nome)) continue;
                saida() << Qt::endl << "[" << b.nome << ", " << escala << "×] " << b.descricao << Qt::endl;
                b.funcao(ctx);
            }
        }
    } catch (const std::exception& ex) {
        saida() << "FALHA: " << QString::fromUtf8(ex.what()) << Qt::endl;
        return 1;
    }
    relatorio.imprimeResumo();
    return 0;
}
