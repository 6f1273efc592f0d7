#include "support/ProgramaTemporario.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

void falha(const QString& motivo) { throw std::runtime_error(("ProgramaTemporario: " + motivo).toStdString()); }

} // namespace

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
    const QString origem = modelo();
    if (!dir_.isValid()) falha(QStringLiteral("não foi possível criar a pasta temporária: %1").arg(dir_.errorString()));
    caminho_ = dir_.path();
    const QDir raiz(origem);
    QDirIterator it(origem, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString destino = QDir(caminho_).filePath(raiz.relativeFilePath(info.filePath()));
        if (info.isDir()) {
            if (!QDir().mkpath(destino)) falha(QStringLiteral("não foi possível criar %1").arg(destino));
        } else if (!info.isExecutable()) {
            QDir().mkpath(QFileInfo(destino).absolutePath());
            if (!QFile::copy(info.filePath(), destino))
                falha(QStringLiteral("não foi possível copiar %1 para %2").arg(info.filePath(), destino));
            // Copies keep the template's permissions; the test must be able to change them.
            QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner | QFile::ReadOwner);
        }
    }
}

QString ProgramaTemporario::arquivo(const QString& relativo) const { return QDir(caminho_).filePath(relativo); }

void ProgramaTemporario::copiaRelatorios(const QString& pastaOrgao) const
{
    const QDir modelo(arquivo(QStringLiteral("data")));
    for (const QString& nome : modelo.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        const QString destino = QDir(pastaOrgao).filePath(nome);
        QFile::remove(destino);
        if (!QFile::copy(modelo.filePath(nome), destino))
            falha(QStringLiteral("não foi possível copiar %1 para %2").arg(nome, pastaOrgao));
    }
}
