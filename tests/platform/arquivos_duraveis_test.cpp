// Replacing files by a flushed rename: the destination is the old file or the whole new one.
#include "platform/base/ArquivosDuraveis.h"
#include "platform/base/PontosDeFalha.h"
#include "support/ArquivosDeTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace plataforma;

namespace {
QStringList* pontos = nullptr;
void registra(const char* ponto) { pontos->append(QString::fromLatin1(ponto)); }

// Every point passed while `acao` runs.
QStringList pontosDe(const std::function<void()>& acao)
{
    QStringList r;
    pontos = &r;
    falhas::defineGancho(registra);
    acao();
    falhas::defineGancho(nullptr);
    pontos = nullptr;
    return r;
}
// The files of a folder, hidden ones included, in plain character order.
QStringList arquivos(const QString& pasta)
{
    QStringList r = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
    r.sort(Qt::CaseSensitive);
    return r;
}
}  // namespace

TEST(ArquivosDuraveis, CopiaSubstituiInteiraESoDepoisDeGravadaEmDisco)
{
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("novo.mdb"));
    const QString destino = dir.filePath(QStringLiteral("Tuvo.mdb"));
    QByteArray grande(200 * 1024, 'n');
    gravaArquivo(origem, grande);
    gravaArquivo(destino, "antigo");
    const QStringList passou = pontosDe([&] { copiaArquivoDuravel(origem, destino); });
    EXPECT_EQ(leArquivo(destino), grande);
    EXPECT_EQ(arquivos(dir.path()), (QStringList{"Tuvo.mdb", "novo.mdb"}));
    if (!falhas::disponivel()) GTEST_SKIP() << "compilado sem TUVO_INJECAO_FALHAS";
    // The content reaches the disk before the rename, and the folder after it, so a power
    // cut leaves the old file or the whole new one under the name.
    const QStringList esperado = {"arquivo:grava",      "arquivo:grava",    "arquivo:grava",     "arquivo:grava",
                                  "arquivo:sincroniza", "arquivo:sincroniza", "arquivo:renomeia", "arquivo:sincroniza"};
    EXPECT_EQ(passou, esperado);
}

TEST(ArquivosDuraveis, FalhaDeixaODestinoIntactoESemTemporario)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("Tuvo.mdb"));
    gravaArquivo(destino, "antigo");
    // A source that is not there, and a folder in the place of the file.
    EXPECT_THROW(copiaArquivoDuravel(dir.filePath(QStringLiteral("falta.mdb")), destino), ErroArquivo);
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    gravaArquivo(dir.filePath(QStringLiteral("x.mdb")), "x");
    EXPECT_THROW(copiaArquivoDuravel(dir.filePath(QStringLiteral("x.mdb")), dir.filePath(QStringLiteral("pasta"))),
                 ErroArquivo);
    EXPECT_EQ(leArquivo(destino), QByteArray("antigo"));
    EXPECT_EQ(arquivos(dir.path()), (QStringList{"Tuvo.mdb", "x.mdb"}));
    try {
        removeArquivo(dir.filePath(QStringLiteral("pasta")));
        ADD_FAILURE() << "uma pasta foi apagada";
    } catch (const ErroArquivo& e) {
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("há uma pasta com esse nome"))) << e.descricao().toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("pasta"))).isDir());
    try {
        testaGravacaoNaPasta(dir.filePath(QStringLiteral("nao-existe")));
        ADD_FAILURE() << "gravou numa pasta que não existe";
    } catch (const ErroArquivo& e) {
        EXPECT_FALSE(e.semEspaco());
    }
}
