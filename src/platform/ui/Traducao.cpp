/*
 * Loads Qt's own texts in Brazilian Portuguese once; the translator is a named child of the
 * application, by which later calls find it.
 */
#include "platform/ui/Traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plataforma::ui {

bool carregaTraducaoQt()
{
    if (!QCoreApplication::instance()) return false;
    const QString nome = QStringLiteral("traducaoQt");
    if (QCoreApplication::instance()->findChild<QTranslator*>(nome)) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    t->setObjectName(nome);
    if (!t->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the next call would find it and report success.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

}  // namespace plataforma::ui
