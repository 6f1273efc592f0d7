/*
 * Checks that comprimeArquivo writes one standard zlib stream and that expandeArquivo restores it
 * byte for byte. The two are not trusted to vouch for each other: pigz, zlib's uncompress and
 * Python also read what is written, and pigz supplies a stream to expand. Bad input and impossible
 * destinations must end in ErroCompressao, leaving no partial output and an old destination as it
 * was. Every test works in temporary folders of its own, so a folder listing is enough to show a
 * stray file.
 */
#include "platform/base/Compressao.h"
#include "support/ImpressaoQt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <iostream>
#include <optional>
#include <zlib.h>

using plataforma::comprimeArquivo;
using plataforma::ErroCompressao;
using plataforma::expandeArquivo;

#include "support/ArquivosDeTeste.h"

namespace {

// Something like a database file: repeated text with random bytes sprinkled in, so it
// compresses but not to nothing.
QByteArray conteudo(qsizetype tamanho, quint32 semente)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator g(semente);
    QByteArray d;
    d.reserve(tamanho);
    // Each round adds 53 bytes, 37 of text and 16 random, and the last one may overshoot; truncate
    // cuts to the exact size. A size of 0 skips the loop and gives an empty array.
    while (d.size() < tamanho) {
        d += "tabAnexo13Movimento|REFOR\xC7O|1.234,56|";
        for (int i = 0; i < 16; ++i) d += char(g.bounded(256));
    }
    d.truncate(tamanho);
    return d;
}

// Runs pigz (a zlib tool that is not ours) with `args`, feeding `entrada` to it.
QByteArray pigz(const QStringList& args, const QByteArray& entrada)
{
    // A pigz that does not start fails the test here and returns an empty array, so the caller's
    // comparison goes on without waiting.
    QProcess p;
    p.start(QStringLiteral("pigz"), args);
    if (!p.waitForStarted()) {
        ADD_FAILURE() << "pigz não encontrado (scripts/deps o instala)";
        return {};
    }
    p.write(entrada);
    // pigz reads its input until end of file; with the channel left open it would go on waiting
    // for more until the timeout.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

QStringList arquivosEm(const QString& pasta)
{
    // Hidden files are listed too, so a leftover temporary file with a dot name shows up.
    // Subfolders are not listed.
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(Compressao, OutraFerramentaZlibLeOQueGravamosEViceVersa)
{
    QTemporaryDir dir;
    const QByteArray original = conteudo(700 * 1024, 7);
    const QString origem = dir.filePath("Tuvo.mdb"), comprimido = dir.filePath("BackupTuvo.lrf");
    gravaArquivo(origem, original);

    comprimeArquivo(origem, comprimido);
    const QByteArray nosso = leArquivo(comprimido);
    ASSERT_GE(nosso.size(), 2);
    // The zlib format wants the two header bytes, read as one big-endian number, to be a multiple
    // of 31: 0x789C is 30876, or 31 x 996.
    EXPECT_EQ(nosso.left(2), QByteArray("\x78\x9C")); // plain zlib stream, no header of ours
    EXPECT_LT(nosso.size(), original.size());
    EXPECT_EQ(pigz({"-dz", "-c"}, nosso), original);

    const QString deles = dir.filePath("deles.lrf"), expandido = dir.filePath("expandido.mdb");
    gravaArquivo(deles, pigz({"-z", "-c"}, original));
    expandeArquivo(deles, expandido);
    EXPECT_EQ(leArquivo(expandido), original);
}

TEST(Compressao, IdaEVoltaDeArquivoVazioEDeAlgunsMegabytes)
{
    // The empty file still has to become a valid stream and come back as an empty file, not as a
    // missing one.
    for (const qsizetype tamanho : {qsizetype(0), qsizetype(1), qsizetype(65536), qsizetype(5 * 1024 * 1024 + 17)}) {
        QTemporaryDir dir;
        const QByteArray original = conteudo(tamanho, quint32(tamanho));
        gravaArquivo(dir.filePath("a"), original);
        comprimeArquivo(dir.filePath("a"), dir.filePath("a.lrf"));
        expandeArquivo(dir.filePath("a.lrf"), dir.filePath("b"));
        EXPECT_EQ(leArquivo(dir.filePath("b")), original) << tamanho;
        EXPECT_EQ(arquivosEm(dir.path()), (QStringList{"a", "a.lrf", "b"})) << tamanho;
    }
}

TEST(Compressao, EntradaRuimEErroClaroSemSaidaParcial)
{
    // One good stream is the base of most bad cases; its folder goes away when the lambda returns,
    // so only the bytes are kept.
    const QByteArray bom = [] {
        QTemporaryDir d;
        gravaArquivo(d.filePath("x"), conteudo(300 * 1024, 3));
        comprimeArquivo(d.filePath("x"), d.filePath("x.lrf"));
        return leArquivo(d.filePath("x.lrf"));
    }();
    ASSERT_FALSE(bom.isEmpty());
    QByteArray corrompido = bom;
    corrompido[corrompido.size() / 2] = char(corrompido[corrompido.size() / 2] ^ 0x55);
    QByteArray somaErrada = bom;
    // The stream ends with the four bytes of its Adler-32 checksum. Changing the last one leaves
    // the compressed data whole, so only the final comparison can notice.
    somaErrada[somaErrada.size() - 1] = char(somaErrada[somaErrada.size() - 1] ^ 1);

    struct Caso {
        const char* nome;
        std::optional<QByteArray> entrada; // nullopt: the file does not exist
        const char* trecho;                // part of the description
    };
    // Input that ends too early is "incompleto", while input that contradicts the format is
    // "corrompido". The plain text starts with 0x54 0x75, or 21621, which is not a multiple of 31,
    // so it fails at the header. A second valid stream after the first is refused, not appended.
    const Caso casos[] = {
        {"truncado pela metade", bom.left(bom.size() / 2), "incompleto"},
        {"sem o último byte", bom.left(bom.size() - 1), "incompleto"},
        {"só o cabeçalho", bom.left(2), "incompleto"},
        {"vazio", QByteArray(), "incompleto"},
        {"byte trocado no meio", corrompido, "corrompido"},
        {"soma de verificação errada", somaErrada, "corrompido"},
        {"não é zlib", QByteArray("Tuvo Ruvovi 2012, texto simples"), "corrompido"},
        {"lixo depois do fim", bom + "xyz", "após o fim"},
        {"outro fluxo depois do fim", bom + bom, "após o fim"},
        {"arquivo inexistente", std::nullopt, "não encontrado"},
    };
    for (const Caso& c : casos) {
        QTemporaryDir dir;
        const QString entrada = dir.filePath("data0112.lrf"), saida = dir.filePath("export.mdb");
        // An empty array writes a file of zero bytes, while nullopt writes none; the two cases
        // expect different messages.
        if (c.entrada) gravaArquivo(entrada, *c.entrada);
        // Caught by hand, not with EXPECT_THROW, because the message must give both the reason and
        // the input's path.
        try {
            expandeArquivo(entrada, saida);
            ADD_FAILURE() << c.nome << ": nenhum erro";
        } catch (const ErroCompressao& e) {
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(c.trecho))) << c.nome << ": " << e.what();
            EXPECT_TRUE(e.descricao().contains(QDir::toNativeSeparators(entrada))) << c.nome << ": " << e.what();
        }
        // Nothing but the input is left in the folder: no output, no temporary file.
        EXPECT_EQ(arquivosEm(dir.path()), c.entrada ? QStringList{"data0112.lrf"} : QStringList{}) << c.nome;
    }
}

TEST(Compressao, FalhaNaoMexeNoDestinoAntigoESucessoOSubstitui)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath("Tuvo.mdb");
    gravaArquivo(destino, "banco antigo");
    gravaArquivo(dir.filePath("ruim.lrf"), "isto não é zlib");
    // The destination already holds a file, so a failed expansion must not truncate or remove it.
    EXPECT_THROW(expandeArquivo(dir.filePath("ruim.lrf"), destino), ErroCompressao);
    EXPECT_EQ(leArquivo(destino), QByteArray("banco antigo"));

    gravaArquivo(dir.filePath("novo"), "banco novo");
    comprimeArquivo(dir.filePath("novo"), dir.filePath("bom.lrf"));
    expandeArquivo(dir.filePath("bom.lrf"), destino);
    EXPECT_EQ(leArquivo(destino), QByteArray("banco novo"));
}

TEST(Compressao, DestinoImpossivelDeGravarEErro)
{
    QTemporaryDir dir;
    gravaArquivo(dir.filePath("a"), "dados");
    comprimeArquivo(dir.filePath("a"), dir.filePath("a.lrf"));
    // The parent folders do not exist, and the functions are expected to fail rather than create
    // them.
    const QString semPasta = dir.filePath("nao/existe/saida");
    const std::function<void()> operacoes[] = {
        [&] { comprimeArquivo(dir.filePath("a"), semPasta); },
        [&] { expandeArquivo(dir.filePath("a.lrf"), semPasta); },
        [&] { comprimeArquivo(dir.filePath("a"), dir.path()); }, // a folder is in the way
    };
    for (const auto& op : operacoes) {
        try {
            op();
            ADD_FAILURE() << "nenhum erro";
        } catch (const ErroCompressao& e) {
            EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Não foi possível gravar"))) << e.what();
        }
    }
    EXPECT_EQ(arquivosEm(dir.path()), (QStringList{"a", "a.lrf"}));
    // A missing source is an error as well, and must not leave an empty output behind.
    EXPECT_THROW(comprimeArquivo(dir.filePath("falta"), dir.filePath("b.lrf")), ErroCompressao);
    EXPECT_FALSE(QFile::exists(dir.filePath("b.lrf")));
}

namespace {

// zlib's own one-call inflate of a whole stream.
std::optional<QByteArray> expandeComZlib(const QByteArray& fluxo, qsizetype tamanho)
{
    // At least one byte is allocated so that an empty original still gives uncompress a real
    // buffer. On return n holds the length written, and resize trims to it, from 1 to 0 for the
    // empty case. A stream longer than the buffer gives nullopt, not a cut result.
    QByteArray saida(std::max<qsizetype>(tamanho, 1), '\0');
    uLongf n = uLongf(saida.size());
    if (uncompress(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(fluxo.constData()),
                   uLong(fluxo.size())) != Z_OK)
        return std::nullopt;
    saida.resize(qsizetype(n));
    return saida;
}

} // namespace

// The input is deflated in parts on several threads and joined into one stream. Part
// boundaries fall everywhere that matters: a file shorter than a part, exactly one part,
// one byte over, several parts, data that does not compress (stored blocks) next to data
// that compresses to almost nothing.
TEST(Compressao, PartesComprimidasEmParaleloFormamUmFluxoZlibPadrao)
{
    // Small parts put many joins in little data: 37 parts and 123 bytes make 151675 bytes, cut
    // into 38 parts.
    constexpr qsizetype Parte = 4096;
    struct Caso {
        const char* nome;
        QByteArray dados;
    };
    // In the mixed case the random run starts on a boundary, at 12288, and ends at 20483, three
    // bytes into the sixth part, so that part holds both kinds of data.
    const Caso casos[] = {
        {"vazio", QByteArray()},
        {"um byte", QByteArray("x")},
        {"menos que uma parte", conteudo(Parte - 1, 1)},
        {"exatamente uma parte", conteudo(Parte, 2)},
        {"uma parte e um byte", conteudo(Parte + 1, 3)},
        {"várias partes", conteudo(37 * Parte + 123, 4)},
        {"incompressível", bytesAleatorios(5 * Parte + 7, 5)},
        {"zeros", QByteArray(9 * Parte, '\0')},
        {"misturado", conteudo(3 * Parte, 6) + bytesAleatorios(2 * Parte + 3, 7) + QByteArray(3 * Parte, 'a') +
                          conteudo(Parte / 2, 8)},
    };
    for (const Caso& c : casos) {
        // Keeps the single-task stream of the current level. The task list must start with 1, or
        // the other stream would be compared with an empty array or with the previous level's.
        QByteArray primeiro;
        for (const int nivel : {1, 4, 6, 12})
            for (const int tarefas : {1, 4}) {
                SCOPED_TRACE(std::string(c.nome) + " nível " + std::to_string(nivel) + " tarefas " + std::to_string(tarefas));
                QTemporaryDir dir;
                gravaArquivo(dir.filePath("a"), c.dados);
                comprimeArquivo(dir.filePath("a"), dir.filePath("a.lrf"), {nivel, Parte, tarefas});
                const QByteArray fluxo = leArquivo(dir.filePath("a.lrf"));
                // Two header bytes and four of checksum are the least a zlib stream can have
                // around its data.
                ASSERT_GE(fluxo.size(), 6);
                // The header stays the same at every level tried here.
                EXPECT_EQ(fluxo.left(2), QByteArray("\x78\x9C"));
                EXPECT_EQ(expandeComZlib(fluxo, c.dados.size()), std::optional<QByteArray>(c.dados));
                expandeArquivo(dir.filePath("a.lrf"), dir.filePath("b"));
                EXPECT_EQ(leArquivo(dir.filePath("b")), c.dados);
                // The threads change nothing in the file.
                if (tarefas == 1) primeiro = fluxo;
                else EXPECT_EQ(fluxo, primeiro);
            }
    }
}

TEST(Compressao, PythonExpandeOArquivoEmBytesIdenticosERecusaOTruncado)
{
    QTemporaryDir dir;
    // Several parts of the default size, so the joins are the ones a backup has.
    const QByteArray original = conteudo(3 * 1024 * 1024 + 4321, 11) + bytesAleatorios(300 * 1024, 12);
    gravaArquivo(dir.filePath("Tuvo.mdb"), original);
    comprimeArquivo(dir.filePath("Tuvo.mdb"), dir.filePath("BackupTuvo.lrf"));
    EXPECT_EQ(expandeComPython(dir.filePath("BackupTuvo.lrf")), std::optional<QByteArray>(original));

    // Each bad file goes to Python first, which shows that an independent reader refuses it too,
    // and then to expandeArquivo.
    const QByteArray bom = leArquivo(dir.filePath("BackupTuvo.lrf"));
    QByteArray trocado = bom;
    trocado[bom.size() / 3] = char(trocado[bom.size() / 3] ^ 0x10);
    struct Caso {
        const char* nome;
        QByteArray dados;
    };
    // Without its last four bytes the stream still holds all the compressed data but no checksum,
    // and it must be refused all the same.
    const Caso ruins[] = {
        {"truncado num terço", bom.left(bom.size() / 3)},
        {"sem a soma", bom.left(bom.size() - 4)},
        {"bit trocado", trocado},
    };
    for (const Caso& c : ruins) {
        SCOPED_TRACE(c.nome);
        gravaArquivo(dir.filePath("ruim.lrf"), c.dados);
        EXPECT_EQ(expandeComPython(dir.filePath("ruim.lrf")), std::nullopt);
        EXPECT_THROW(expandeArquivo(dir.filePath("ruim.lrf"), dir.filePath("saida.mdb")), ErroCompressao);
        EXPECT_FALSE(QFile::exists(dir.filePath("saida.mdb")));
    }
}
