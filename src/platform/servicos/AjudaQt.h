#pragma once
// Ajuda as a small non-modal viewer of the HTML pages in the program's Manual folder.
// Manual/contextos.tsv maps context ids to pages, one "<id>\t<página.html>" a line (blank
// lines and lines starting with "#" are ignored); the default topic is Manual/index.html.
#include "platform/servicos/Ajuda.h"

#include <QPointer>
#include <QString>

class QTextBrowser;
class QUrl;

namespace plataforma {

class AjudaQt : public Ajuda {
public:
    // `pastaManual` empty: the "Manual" folder of the program folder.
    explicit AjudaQt(QString pastaManual = {});
    ~AjudaQt() override;

    void mostraContexto(int contexto) override;
    void mostraIndice() override;

private:
    QString pasta() const;
    QTextBrowser* visualizador();
    void mostraPagina(const QString& pagina, const QString& faltando);
    void colocaAcimaDoModal(QTextBrowser* v);

    QString pastaManual_;
    QPointer<QTextBrowser> navegador_;
};

} // namespace plataforma
