#include "support/ProgramaTemporario.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace {

void falha(const QString& motivo) { throw std::runtime_error(("ProgramaTemporario: " + motivo).toStdString()); }

std::filesystem::path caminhoDe(const QString& c) { return std::filesystem::path(c.toStdString()); }

void copia(const QString& origem, const QString& destino)
{
    // A test's files need no trip to the disk: a copy that is not flushed is many times faster.
    std::error_code erro;
    std::filesystem::copy_file(caminhoDe(origem), caminhoDe(destino), std::filesystem::copy_options::overwrite_existing, erro);
    if (erro) falha(QStringLiteral("não foi possível copiar %1 para %2: %3").arg(origem, destino, QString::fromStdString(erro.message())));
    // Copies keep the template's permissions; the test must be able to change them.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner | QFile::ReadOwner);
}

// The folders whose files no test changes in place: their files are linked, not copied, into
// each test's folder (a test that adds or removes a file there still changes its own folder only).
bool soLeitura(const QString& relativo)
{
    return relativo.startsWith(QLatin1String("Manual/")) || relativo.startsWith(QLatin1String("Manuais/"));
}

// The template copied once per test binary, into a folder that lives as long as the process:
// each test's folder is made from it, without going back to the template. The template is
// checked every time, and another template (a test may point the variable elsewhere) is copied
// afresh.
const QString& mestre()
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QString caminho;
    static QString copiado;
    const QString origem = ProgramaTemporario::modelo();
    if (dir && origem == copiado) return caminho;
    dir = std::make_unique<QTemporaryDir>();
    copiado.clear();
    if (!dir->isValid()) falha(QStringLiteral("não foi possível criar a pasta temporária: %1").arg(dir->errorString()));
    caminho = dir->path();
    const QDir raiz(origem);
    QDirIterator it(origem, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString destino = QDir(caminho).filePath(raiz.relativeFilePath(info.filePath()));
        if (info.isDir()) {
            if (!QDir().mkpath(destino)) falha(QStringLiteral("não foi possível criar %1").arg(destino));
        } else if (!info.isExecutable()) {
            QDir().mkpath(QFileInfo(destino).absolutePath());
            copia(info.filePath(), destino);
        }
    }
    copiado = origem;
    return caminho;
}

}  // namespace

QString ProgramaTemporario::modelo()
{
    const QString m = qEnvironmentVariable("TUVO_PROGRAMA_MODELO");
    if (m.isEmpty())
        falha(QStringLiteral("a variável TUVO_PROGRAMA_MODELO não está definida (rode os testes pelo ctest "
                             "ou defina-a com a pasta build/<x>/program)"));
    if (!QFileInfo::exists(QDir(m).filePath(QStringLiteral("data.mdb"))))
        falha(QStringLiteral("o modelo %1 não tem data.mdb: a pasta do programa não foi preparada "
                             "(compile o alvo programa_preparado)").arg(m));
    return m;
}

ProgramaTemporario::ProgramaTemporario()
{
    const QString origem = mestre();
    if (!dir_.isValid()) falha(QStringLiteral("não foi possível criar a pasta temporária: %1").arg(dir_.errorString()));
    caminho_ = dir_.path();
    const QDir raiz(origem);
    QDirIterator it(origem, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relativo = raiz.relativeFilePath(info.filePath());
        const QString destino = QDir(caminho_).filePath(relativo);
        if (info.isDir()) {
            if (!QDir().mkpath(destino)) falha(QStringLiteral("não foi possível criar %1").arg(destino));
            continue;
        }
        std::error_code erro;
        if (soLeitura(relativo)) std::filesystem::create_hard_link(caminhoDe(info.filePath()), caminhoDe(destino), erro);
        if (!soLeitura(relativo) || erro) copia(info.filePath(), destino);
    }
}

QString ProgramaTemporario::arquivo(const QString& relativo) const { return QDir(caminho_).filePath(relativo); }

void ProgramaTemporario::copiaRelatorios(const QString& pastaOrgao) const
{
    const QDir modelo(arquivo(QStringLiteral("data")));
    for (const QString& nome : modelo.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        copia(modelo.filePath(nome), QDir(pastaOrgao).filePath(nome));
}
