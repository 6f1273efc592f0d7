// The fuzz target as a plain program for the test build: it feeds the seed corpus, and fixed
// mutations of each seed, to the same entry the fuzzer calls. A problem aborts (the sanitizers
// report theirs), which fails the test. With "--gera <folder>" it writes the seed corpus: two
// valid files of every layout of the generic importer there, and of every dedicated importer in
// "<folder>_dedicados", and two copies of each from another body database in "<folder>_copias".
#include "Ambiente.h"

#include "import/Layout.h"

#include <QDir>
#include <QFile>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

namespace {

int executadas = 0;

void executa(const QByteArray& entrada)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(entrada.constData()), size_t(entrada.size()));
    ++executadas;
}

// The same mutations on every run: what a fuzzer tries first, made reproducible.
void mutacoes(const QByteArray& semente)
{
    executa(semente);
    quint32 estado = 2166136261u;
    for (char c : semente) estado = (estado ^ quint8(c)) * 16777619u;
    const auto proximo = [&](quint32 limite) {
        estado = estado * 1664525u + 1013904223u;
        return limite ? (estado >> 8) % limite : 0u;
    };
    const int n = int(semente.size());
    // Other layouts read the same file, the questions answered the other way.
    for (int k = 1; k <= 3; ++k) {
        QByteArray m = semente;
        m[0] = char(quint8(m[0]) + k * 7);
        m[1] = char(~quint8(m[1]));
        executa(m);
    }
    // Truncated at the header, in the middle, just before the end.
    for (int corte : {2, 120, 163, n / 2, n - 3, n - 1})
        if (corte > 1 && corte < n) executa(semente.left(corte));
    // Single bytes changed into what breaks fields: digits, signs, blanks, line ends, high bytes.
    // A dedicated importer's run and a copy check the whole database, so their seeds get fewer.
    const char trocas[] = {'9', '-', ' ', '\n', '\r', 'A', '\0', char(0xD3), '1', '2', '3', '4', '5', ','};
    const quint8 escolha = quint8(semente[0]);
    const int quantas = (escolha & 0xC0) == 0xC0 ? 6 : (escolha & 0x80) ? 16 : 40;
    for (int i = 0; i < quantas && n > 2; ++i) {
        QByteArray m = semente;
        m[2 + int(proximo(quint32(n - 2)))] = trocas[proximo(sizeof trocas)];
        executa(m);
    }
    // A line repeated, a line dropped.
    const qsizetype fimCabecalho = semente.indexOf('\n', 2);
    if (fimCabecalho > 0) {
        const qsizetype fimPrimeira = semente.indexOf('\n', fimCabecalho + 1);
        if (fimPrimeira > 0) {
            const QByteArray primeira = semente.mid(fimCabecalho + 1, fimPrimeira - fimCabecalho);
            executa(semente.left(fimCabecalho + 1) + primeira + semente.mid(fimCabecalho + 1));
            executa(semente.left(fimCabecalho + 1) + semente.mid(fimPrimeira + 1));
        }
    }
}

int geraCorpus(const QString& pasta)
{
    QDir().mkpath(pasta);
    const QList<int> anexos = importacao::AnexosComLayout();
    for (int i = 0; i < anexos.size(); ++i) {
        const struct {
            char respostas;
            char marca;
            const char* nome;
        } variantes[] = {{char(0x00), ' ', "nao"}, {char(0xFF), 'R', "sim"}};
        for (const auto& v : variantes) {
            QFile f(QDir(pasta).filePath(QStringLiteral("anexo%1_%2").arg(anexos[i], 2, 10, QLatin1Char('0')).arg(QLatin1String(v.nome))));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
            f.write(QByteArray(1, char(i)) + QByteArray(1, v.respostas) + fuzzimportacao::ArquivoValido(anexos[i], v.marca));
        }
    }
    // The dedicated importers' seeds go to a folder of their own beside it.
    const QString dedicados = pasta + QStringLiteral("_dedicados"), copias = pasta + QStringLiteral("_copias");
    QDir().mkpath(dedicados);
    QDir().mkpath(copias);
    for (int i = 0; i < fuzzimportacao::NumeroDeDedicados(); ++i) {
        const QString layout = fuzzimportacao::LayoutDoDedicado(i);
        for (const char respostas : {char(0x00), char(0xFF)}) {
            QFile f(QDir(dedicados).filePath(QStringLiteral("%1_%2").arg(layout, respostas ? QStringLiteral("sim") : QStringLiteral("nao"))));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
            f.write(QByteArray(1, char(0x80 | i)) + QByteArray(1, respostas) +
                    fuzzimportacao::ArquivoValidoDedicado(layout, respostas ? 'R' : ' '));
        }
        // Its copy from another body database: as the other database comes, and changed (a row
        // of odd values, a column renamed, a column added to the first table of the copy).
        const QByteArray mudancas[] = {QByteArray(), QByteArray("\x01\x00\x01\x02\x05" "ABCDE" "\x04\x05\x01\x04" "\x02\x04\x03\x03", 17)};
        for (int k = 0; k < 2; ++k) {
            QFile f(QDir(copias).filePath(QStringLiteral("%1_%2").arg(layout).arg(k)));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
            f.write(QByteArray(1, char(0xC0 | i)) + QByteArray(1, char(0xFF)) + mudancas[k]);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--gera") {
        fuzzimportacao::ambiente();
        const int r = geraCorpus(QString::fromLocal8Bit(argv[2]));
        fuzzimportacao::encerraAmbiente();
        return r;
    }
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <pasta do corpus> | --gera <pasta>\n", argv[0]);
        return 2;
    }
    fuzzimportacao::ambiente();
    QDir corpus(QString::fromLocal8Bit(argv[1]));
    const QStringList arquivos = corpus.entryList(QDir::Files, QDir::Name);
    if (arquivos.isEmpty()) {
        std::fprintf(stderr, "Corpus vazio: %s\n", argv[1]);
        return 1;
    }
    for (const QString& a : arquivos) {
        QFile f(corpus.filePath(a));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        mutacoes(f.readAll());
    }
    std::printf("%d entradas de %lld sementes, nenhum problema.\n", executadas, qlonglong(arquivos.size()));
    fuzzimportacao::encerraAmbiente();
    return 0;
}
