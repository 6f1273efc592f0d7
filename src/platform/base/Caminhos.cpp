/*
 * Turns paths written with either separator and in any letter case into paths as they are spelled
 * on the local disk. PastaDoOrgao chains the other three functions: the name is checked, joined
 * under the program folder, then matched against the disk. No state is kept between calls, so each
 * one looks at the disk afresh.
 */
#include "Caminhos.h"

#include <QDir>
#include <QFileInfo>

namespace plataforma {

QString juntaCaminho(const QString& pasta, const QString& relativo)
{
    QString r = relativo;
    // Backslashes are converted before the leading slashes are stripped, so "\pasta\x" also
    // becomes "pasta/x" and lands under the folder.
    r.replace(u'\\', u'/');
    while (r.startsWith(u'/')) r.remove(0, 1);
    QString base = pasta;
    base.replace(u'\\', u'/');
    if (!base.endsWith(u'/')) base += u'/';
    return QDir::cleanPath(base + r);
}

QString resolveCaminho(const QString& caminho)
{
    QString limpo = QDir::cleanPath(QString(caminho).replace(u'\\', u'/'));
    if (QFileInfo::exists(limpo)) return limpo;
    const QStringList partes = limpo.split(u'/');
    QString atual = limpo.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& p = partes[i];
        // An absolute path splits into an empty first part, already covered by the "/" in atual.
        if (p.isEmpty()) continue;
        const QString exato = atual.isEmpty() ? p : (atual.endsWith(u'/') ? atual + p : atual + u'/' + p);
        if (QFileInfo::exists(exato)) {
            atual = exato;
            continue;
        }
        QString achado;
        const QDir dir(atual.isEmpty() ? QStringLiteral(".") : atual);
        // The first entry listed wins when several differ only in case.
        for (const QString& nome : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (nome.compare(p, Qt::CaseInsensitive) == 0) {
                achado = nome;
                break;
            }
        }
        if (achado.isEmpty()) {  // the rest does not exist: keep it as written
            QString resto = partes.mid(i).join(u'/');
            return atual.isEmpty() ? resto : (atual.endsWith(u'/') ? atual + resto : atual + u'/' + resto);
        }
        atual = atual.isEmpty() ? achado : (atual.endsWith(u'/') ? atual + achado : atual + u'/' + achado);
    }
    return atual;
}

bool NomeDePastaValido(const QString& nome)
{
    const QString p = nome.trimmed();
    if (p.isEmpty() || p == u"." || p == u"..") return false;
    for (const QChar c : p)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c)) return false;
    return true;
}

QString PastaDoOrgao(const QString& pastaPrograma, const QString& nome)
{
    if (!NomeDePastaValido(nome)) return {};
    // Trimmed again because the check judges the name without its outer blanks.
    return resolveCaminho(juntaCaminho(pastaPrograma, nome.trimmed()));
}

}  // namespace plataforma
