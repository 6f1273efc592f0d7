#include "SistemaQt.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

namespace plataforma {

QString RegistroQt::versaoInstalada() const
{
    const QSettings s(QSettings::SystemScope, QStringLiteral("Vesk"), QStringLiteral("Tuvo Ruvovi 2012"));
    return s.value(QStringLiteral("Version")).toString();
}

QDateTime RelogioQt::agora() const { return QDateTime::currentDateTime(); }

InstanciaQt::InstanciaQt(QString arquivoTrava) : arquivo_(std::move(arquivoTrava)) {}

InstanciaQt::~InstanciaQt() = default;

bool InstanciaQt::outraEmExecucao()
{
    if (trava_) return outra_;
    if (arquivo_.isEmpty()) {
        // The temporary folder may be shared by every user of the machine.
        QString usuario = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
        usuario.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
        arquivo_ = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                       .filePath(QStringLiteral("tuvo-%1.lock").arg(usuario));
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
