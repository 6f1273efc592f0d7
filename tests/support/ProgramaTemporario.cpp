#include "support/ProgramaTemporario.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

void falha(const QString& motivo) { throw std::runtime_error(("ProgramaTemporario: " + motivo).toStdString()); }

fs::path caminhoDe(const QString& c) { return fs::path(c.toStdString()); }

QString textoDe(const fs::path& p) { return QString::fromStdString(p.string()); }

void copia(const fs::path& origem, const fs::path& destino)
{
    // A test's files need no trip to the disk: a copy that is not flushed is many times faster.
    std::error_code erro;
    fs::copy_file(origem, destino, fs::copy_options::overwrite_existing, erro);
    // Copies keep the template's permissions; the test must be able to change them.
    if (!erro) fs::permissions(destino, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, erro);
    if (erro)
        falha(QStringLiteral("não foi possível copiar %1 para %2: %3")
                  .arg(textoDe(origem), textoDe(destino), QString::fromStdString(erro.message())));
}

// The folders whose files no test changes in place (help pages, import layout documents): their
// files are linked, not copied, into each test's folder (a test that adds or removes a file there
// still changes its own folder only).
bool soLeitura(const QString& relativo)
{
    return relativo.startsWith(QLatin1String("Manual/")) || relativo.startsWith(QLatin1String("Manuais/")) ||
           relativo.startsWith(QLatin1String("Layouts/"));
}

// The per-binary copy of the template and what it holds, listed once: a test's folder is made
// from the list without walking the disk again.
struct Mestre {
    QString caminho;
    std::vector<std::string> pastas;    // relative, parents before children
    std::vector<std::string> copiados;  // relative
    std::vector<std::string> ligados;   // relative
};

// The template copied once per test binary, into a folder that lives as long as the process:
// each test's folder is made from it, without going back to the template. The template is
// checked every time, and another template (a test may point the variable elsewhere) is copied
// afresh.
const Mestre& mestre()
{
    static std::unique_ptr<QTemporaryDir> dir;
    static Mestre m;
    static QString copiado;
    const QString origem = ProgramaTemporario::modelo();
    if (dir && origem == copiado) return m;
    dir = std::make_unique<QTemporaryDir>();
    copiado.clear();
    m = Mestre{};
    if (!dir->isValid()) falha(QStringLiteral("não foi possível criar a pasta temporária: %1").arg(dir->errorString()));
    m.caminho = dir->path();
    const QDir raiz(origem);
    QDirIterator it(origem, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relativo = raiz.relativeFilePath(info.filePath());
        const QString destino = QDir(m.caminho).filePath(relativo);
        if (info.isDir()) {
            if (!QDir().mkpath(destino)) falha(QStringLiteral("não foi possível criar %1").arg(destino));
            m.pastas.push_back(relativo.toStdString());
        } else if (!info.isExecutable()) {
            QDir().mkpath(QFileInfo(destino).absolutePath());
            copia(caminhoDe(info.filePath()), caminhoDe(destino));
            (soLeitura(relativo) ? m.ligados : m.copiados).push_back(relativo.toStdString());
        }
    }
    copiado = origem;
    return m;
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
    const Mestre& m = mestre();
    if (!dir_.isValid()) falha(QStringLiteral("não foi possível criar a pasta temporária: %1").arg(dir_.errorString()));
    caminho_ = dir_.path();
    const std::string origem = m.caminho.toStdString() + '/';
    const std::string destino = caminho_.toStdString() + '/';
    std::error_code erro;
    for (const auto& p : m.pastas) {
        fs::create_directories(destino + p, erro);
        if (erro) falha(QStringLiteral("não foi possível criar %1").arg(QString::fromStdString(destino + p)));
    }
    // The per-binary copy already carries the permissions a test needs: its files are copied
    // as they are.
    for (const auto& p : m.copiados) {
        fs::copy_file(origem + p, destino + p, erro);
        if (erro)
            falha(QStringLiteral("não foi possível copiar %1: %2").arg(QString::fromStdString(p), QString::fromStdString(erro.message())));
    }
    for (const auto& p : m.ligados) {
        fs::create_hard_link(origem + p, destino + p, erro);
        if (erro) copia(origem + p, destino + p);
    }
}

ProgramaTemporario::~ProgramaTemporario()
{
    // Removing through the standard library costs a fraction of Qt's recursive removal; what it
    // leaves (a folder a test made unwritable) the temporary folder's own removal still tries.
    std::error_code erro;
    fs::remove_all(caminhoDe(caminho_), erro);
}

QString ProgramaTemporario::arquivo(const QString& relativo) const { return QDir(caminho_).filePath(relativo); }

void ProgramaTemporario::copiaRelatorios(const QString& pastaOrgao) const
{
    const fs::path destino = caminhoDe(pastaOrgao);
    for (const auto& entrada : fs::directory_iterator(caminhoDe(arquivo(QStringLiteral("data"))))) {
        const QString nome = QString::fromStdString(entrada.path().filename().string());
        if (entrada.is_regular_file() && nome.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
            copia(entrada.path(), destino / entrada.path().filename());
    }
}
