#pragma once
// The report preview: one page at a time on a grey desk, page navigation with the box
// "n de N", zoom (fit width, whole page, percentages), printing through the print dialog and
// export to PDF through the save dialog of the Dialogos service.
#include "platform/servicos/Impressao.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace plataforma::relatorio {

class FolhaVisualizacao;

class JanelaVisualizacao : public QDialog {
    Q_OBJECT
public:
    explicit JanelaVisualizacao(const DocumentoImpresso& documento, QWidget* pai = nullptr);

    QPushButton* cmdPrimeira = nullptr;
    QPushButton* cmdAnterior = nullptr;
    QLineEdit* txtPagina = nullptr;
    QPushButton* cmdProxima = nullptr;
    QPushButton* cmdUltima = nullptr;
    QComboBox* cboZoom = nullptr;
    QPushButton *cmdImprimir = nullptr, *cmdExportar = nullptr, *cmdFechar = nullptr;

    int paginaAtual() const { return pagina_; }  // from 0
    void mostraPagina(int pagina);
    // The scale the page is drawn at (1 = its size on paper at the screen's resolution).
    double zoom() const;

    void imprime();
    void exporta();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void aplicaZoom();
    void paginaDigitada();

    const DocumentoImpresso& documento_;
    FolhaVisualizacao* folha_ = nullptr;
    QScrollArea* area_ = nullptr;
    int pagina_ = 0;
};

}  // namespace plataforma::relatorio
