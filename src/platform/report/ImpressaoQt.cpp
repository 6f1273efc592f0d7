#include "ImpressaoQt.h"

#include "JanelaVisualizacao.h"
#include "SaidaRelatorio.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <stdexcept>

namespace plataforma::relatorio {

void ImpressaoQt::visualiza(const DocumentoImpresso& documento, bool maximizada)
{
    // Modal: the report dialogs that open it are modal themselves, and a window that is not
    // would take no input under them.
    JanelaVisualizacao janela(documento, QApplication::activeWindow());
    janela.setWindowModality(Qt::ApplicationModal);
    if (maximizada) {
        // The whole work area of the screen even where no window manager maximizes.
        if (const QScreen* tela = janela.screen()) janela.setGeometry(tela->availableGeometry());
        janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    }
    // The dialog that asked for the report shows the hourglass while it works; the preview is
    // for reading, so the arrow comes back until it closes.
    int ampulhetas = 0;
    for (; QApplication::overrideCursor(); ++ampulhetas) QApplication::restoreOverrideCursor();
    janela.exec();
    for (int i = 0; i < ampulhetas; ++i) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ImpressaoQt::imprime(const DocumentoImpresso& documento, int copias)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) throw std::runtime_error("Nenhuma impressora padrão está configurada neste computador.");
    QPrinter impressora(padrao, QPrinter::HighResolution);
    impressora.setCopyCount(copias);
    ImprimeEm(documento, impressora);
}

}  // namespace plataforma::relatorio
