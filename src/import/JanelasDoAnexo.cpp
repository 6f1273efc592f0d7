#include "JanelasDoAnexo.h"

#include "core/Janelas.h"
#include "frmCadNivelFuncional.h"
#include "frmImpAnexo02.h"
#include "frmImpAnexo13.h"
#include "frmImpAnexo14.h"
#include "frmImpAnexo18.h"
#include "frmImpAnexo1D.h"
#include "frmImpAnexo1R.h"
#include "frmImpAnexo23.h"
#include "frmImpAnexo25.h"
#include "frmImpAnexo27Pessoal.h"
#include "frmImpAnexoGenerico.h"
#include "frmImpDados2003.h"
#include "frmLayoutArquivos.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

void RegistraJanelasImportacao()
{
    RegistraJanela<frmImpAnexoGenerico>();
    RegistraJanela<frmImpDados2003>();
    RegistraJanela<frmLayoutArquivos>();
    RegistraJanela<frmCadNivelFuncional>();
    RegistraJanela<frmImpAnexo1D>();
    RegistraJanela<frmImpAnexo1R>();
    RegistraJanela<frmImpAnexo02>();
    RegistraJanela<frmImpAnexo13>();
    RegistraJanela<frmImpAnexo14>();
    RegistraJanela<frmImpAnexo18>();
    RegistraJanela<frmImpAnexo23>();
    RegistraJanela<frmImpAnexo25>();
    RegistraJanela<frmImpAnexo27Pessoal>();
}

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
