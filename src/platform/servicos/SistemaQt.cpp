#include "SistemaQt.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace plataforma {

QString RegistroQt::versaoInstalada() const
{
    const QSettings s(QSettings::SystemScope, QStringLiteral("Vesk"), QStringLiteral("Tuvo Ruvovi 2012"));
    return s.value(QStringLiteral("Version")).toString();
}

QDateTime RelogioQt::agora() const { return QDateTime::currentDateTime(); }

namespace {
QString idDoUsuario()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    // Windows gives each account its own temporary folder; the name only tells them apart there.
    QString usuario = qEnvironmentVariable("USERNAME");
    usuario.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return usuario;
#endif
}
}  // namespace

InstanciaQt::InstanciaQt(QString arquivoTrava) : arquivo_(std::move(arquivoTrava)) {}

InstanciaQt::~InstanciaQt() = default;

bool InstanciaQt::outraEmExecucao()
{
    if (trava_) return outra_;
    if (arquivo_.isEmpty()) {
        // One lock per account, named after what the system knows the account by (the user id),
        // never after an environment variable that may be unset or shared; and kept in the
        // account's own runtime folder, where no other account can hold or remove it.
        QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (pasta.isEmpty()) pasta = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        arquivo_ = QDir(pasta).filePath(QStringLiteral("tuvo-%1.lock").arg(idDoUsuario()));
    }
    trava_ = std::make_unique<QLockFile>(arquivo_);
    // The program may run for hours: the lock is never stale by age, only when its process is gone.
    trava_->setStaleLockTime(0);
    // A lock that cannot even be created (no permission) must not keep the user out.
    outra_ = !trava_->tryLock(0) && trava_->error() == QLockFile::LockFailedError;
    return outra_;
}

void EncerramentoQt::encerra(int codigo)
{
    std::fflush(nullptr);
    std::_Exit(codigo);
}

} // namespace plataforma
