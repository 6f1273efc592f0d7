/*
 * Prepares the folder by running mount or by changing permissions, and remembers in montada_ and
 * protegida_ what the destructor has to undo.
 */
#include "support/DiscoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

namespace {
// A program that cannot start, crashes, returns non-zero or runs past 10 seconds counts as
// failure.
bool roda(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
}  // namespace

DiscoDeTeste::~DiscoDeTeste()
{
    if (!protegida_.isEmpty())
        QFile::setPermissions(protegida_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The lazy unmount detaches the folder even while files on it are still open.
    if (!montada_.isEmpty()) roda(QStringLiteral("umount"), {QStringLiteral("-l"), montada_});
}

bool DiscoDeTeste::monta(const QString& pasta, qint64 bytes)
{
    if (geteuid() != 0 || !QDir().mkpath(pasta)) return false;
    if (!roda(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                        QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), pasta}))
        return false;
    // Set only after mount succeeds, so the destructor never unmounts something this object did
    // not mount.
    montada_ = pasta;
    return true;
}

bool DiscoDeTeste::somenteLeitura(const QString& pasta)
{
    // Compared as QDir, so two spellings of the same folder can match.
    if (!montada_.isEmpty() && QDir(montada_) == QDir(pasta))
        return roda(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("remount,ro"), QStringLiteral("tmpfs"), montada_});
    if (geteuid() == 0) return false;  // permissions do not stop root
    if (!QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner)) return false;
    protegida_ = pasta;
    return true;
}

const char* DiscoDeTeste::motivo()
{
    return "esta máquina não deixa os testes montarem um disco pequeno (tmpfs) nem proteger uma pasta contra "
           "gravação";
}
