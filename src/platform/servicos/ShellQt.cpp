#include "ShellQt.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace plataforma {

bool ShellQt::abreDocumento(const QString& caminhoOuEndereco)
{
    // Only web addresses are taken as URLs; anything else is a path ("C:/x.doc" would
    // otherwise read as scheme "c").
    const QUrl url(caminhoOuEndereco);
    const QString esquema = url.scheme().toLower();
    if (esquema == u"http" || esquema == u"https") return QDesktopServices::openUrl(url);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminhoOuEndereco));
}

ResultadoExecucao ShellQt::executaPrograma(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    if (processo.startDetached()) return {true, {}};
    return {false, processo.errorString()};
}

bool ShellQt::criaPasta(const QString& caminho) { return QDir().mkpath(caminho); }

bool ShellQt::removePasta(const QString& caminho) { return QDir(caminho).removeRecursively(); }

bool ShellQt::apagaArquivo(const QString& caminho) { return QFile::remove(caminho); }

} // namespace plataforma
