#include "FechaJanelas.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

bool FechaJanelasDoAnexo(const QStringList& nomes)
{
    if (nomes.isEmpty()) return true;
    QList<QPointer<QWidget>> abertas;
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible()) continue;
        if (nomes.contains(w->objectName()) || nomes.contains(QString::fromLatin1(w->metaObject()->className())))
            abertas << w;
    }
    bool todas = true;
    for (const QPointer<QWidget>& w : abertas) {
        if (!w) continue;
        // A window in the work area closes with its frame; the frame asks the window first.
        auto* moldura = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QWidget* alvo = moldura ? static_cast<QWidget*>(moldura) : w.data();
        if (!alvo->close()) todas = false;
    }
    return todas;
}
