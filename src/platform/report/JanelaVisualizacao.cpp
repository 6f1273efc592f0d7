/*
 * Shows a report document one page at a time and lets the user print it or export it to PDF.
 * Navigation goes through mostraPagina, which keeps the page number in range, updates the controls
 * and calls aplicaZoom; that hands the page and the scale from zoom() to FolhaVisualizacao, which
 * sizes itself and repaints. A resize of the scroll area's viewport runs aplicaZoom again, so the
 * fitting zooms follow the window. The window and the sheet keep only a reference to the document,
 * which must outlive both.
 */
#include "JanelaVisualizacao.h"

#include "SaidaRelatorio.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <exception>

namespace plataforma::relatorio {

// The sheet of paper the current page is painted on.
class FolhaVisualizacao : public QWidget {
public:
    FolhaVisualizacao(const DocumentoImpresso& d, QWidget* pai) : QWidget(pai), d_(d) {}
    void define(int pagina, double escala)
    {
        pagina_ = pagina;
        escala_ = escala;
        const double dpi = logicalDpiX() / DocumentoImpresso::UnidadesPorPolegada;
        // The border is added after scaling, so it stays 12 pixels at any zoom: a page of 800 by
        // 1100 pixels at scale 1 takes 424 by 574 at scale 0.5.
        setFixedSize(int(d_.largura() * dpi * escala_) + 2 * Borda, int(d_.altura() * dpi * escala_) + 2 * Borda);
        update();
    }
    static constexpr int Borda = 12;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Takes off the border that define() added, which leaves the paper itself. The shadow is
        // painted first so that the white sheet covers all but its edge.
        const QRect folha = rect().adjusted(Borda, Borda, -Borda, -Borda);
        p.fillRect(folha.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(folha, Qt::white);
        p.translate(folha.topLeft());
        // Must be the same factor define() sized the widget with, or the page would not fill the
        // sheet. The origin is moved before scaling, so the move is in pixels.
        const double s = logicalDpiX() / DocumentoImpresso::UnidadesPorPolegada * escala_;
        p.scale(s, s);
        try {
            // Errors are caught here because an exception must not leave a Qt event handler.
            d_.pintaPagina(p, pagina_);
        } catch (const std::exception& e) {
            // A page that cannot be read back says so on the sheet instead of ending the program.
            p.resetTransform();
            // The message is placed in widget pixels, hence the transform reset before it;
            // otherwise it would be moved and scaled like the page.
            p.setPen(Qt::red);
            p.drawText(folha.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(e.what()));
        }
    }

private:
    const DocumentoImpresso& d_;
    int pagina_ = 0;
    double escala_ = 1;
};

namespace {
// zoom() recognises the two fitting modes by comparing the combo's text with these constants, so
// the list must be filled from them.
const QString LarguraPagina = QStringLiteral("Largura da página");
const QString PaginaInteira = QStringLiteral("Página inteira");
}  // namespace

JanelaVisualizacao::JanelaVisualizacao(const DocumentoImpresso& documento, QWidget* pai)
    : QDialog(pai), documento_(documento)
{
    setObjectName(QStringLiteral("frmVisualizacao"));
    setWindowTitle(documento.titulo());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    using ui::criaBotao;
    cmdPrimeira = criaBotao(this, "cmdPrimeira", "|<");
    cmdAnterior = criaBotao(this, "cmdAnterior", "<");
    cmdProxima = criaBotao(this, "cmdProxima", ">");
    cmdUltima = criaBotao(this, "cmdUltima", ">|");
    cmdPrimeira->setToolTip(QStringLiteral("Primeira página"));
    cmdAnterior->setToolTip(QStringLiteral("Página anterior (PgUp)"));
    cmdProxima->setToolTip(QStringLiteral("Próxima página (PgDn)"));
    cmdUltima->setToolTip(QStringLiteral("Última página"));
    for (QPushButton* b : {cmdPrimeira, cmdAnterior, cmdProxima, cmdUltima})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 28);
    txtPagina = plataforma::ui::criaNomeado<QLineEdit>("txtPagina", this);
    txtPagina->setAlignment(Qt::AlignCenter);
    txtPagina->setToolTip(QStringLiteral("Digite o número da página e tecle Enter"));
    // Both "%1" take the page count, giving the widest text the box has to show: "120 de 120" for
    // 120 pages, plus room for three digits.
    const QString maior = QStringLiteral("%1 de %1").arg(documento.numeroPaginas());
    txtPagina->setFixedWidth(txtPagina->fontMetrics().horizontalAdvance(maior + QStringLiteral("000")));
    cboZoom = plataforma::ui::criaNomeado<QComboBox>("cboZoom", this);
    // Filling the empty combo selects its first item, so the preview opens at page width. The
    // signal is connected further down because aplicaZoom needs folha_ and area_, which do not
    // exist yet.
    cboZoom->addItems({LarguraPagina, PaginaInteira, QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                       QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("200%")});
    cmdImprimir = criaBotao(this, "cmdImprimir", "&Imprimir...");
    cmdExportar = criaBotao(this, "cmdExportar", "&Exportar PDF...");
    cmdFechar = criaBotao(this, "cmdFechar", "&Fechar");

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrimeira, cmdAnterior, txtPagina, cmdProxima, cmdUltima})
        barra->addWidget(w);
    barra->addSpacing(16);
    barra->addWidget(ui::criaRotulo(this, "&Zoom:", cboZoom));
    barra->addWidget(cboZoom);
    barra->addStretch(1);
    barra->addWidget(cmdImprimir);
    barra->addWidget(cmdExportar);
    barra->addWidget(cmdFechar);

    folha_ = new FolhaVisualizacao(documento, this);
    area_ = plataforma::ui::criaNomeado<QScrollArea>("areaPagina", this);
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    // The scroll area becomes the sheet's parent and owner here, in place of the window.
    area_->setWidget(folha_);
    // The fitting zooms follow the space the page really has, once the layout gave it.
    area_->viewport()->installEventFilter(this);
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(barra);
    geral->addWidget(area_, 1);

    connect(cmdPrimeira, &QPushButton::clicked, this, [this] { mostraPagina(0); });
    // The step buttons and page keys pass the neighbouring index unchecked; mostraPagina brings it
    // back into range.
    connect(cmdAnterior, &QPushButton::clicked, this, [this] { mostraPagina(pagina_ - 1); });
    connect(cmdProxima, &QPushButton::clicked, this, [this] { mostraPagina(pagina_ + 1); });
    connect(cmdUltima, &QPushButton::clicked, this, [this] { mostraPagina(documento_.numeroPaginas() - 1); });
    connect(txtPagina, &QLineEdit::returnPressed, this, [this] { paginaDigitada(); });
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this] { aplicaZoom(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { imprime(); });
    connect(cmdExportar, &QPushButton::clicked, this, [this] { exporta(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { accept(); });
    auto* atalho = new QShortcut(QKeySequence::Print, this);
    connect(atalho, &QShortcut::activated, this, [this] { imprime(); });

    resize(980, 720);
    // Comes last because it touches the page box, the buttons, the sheet and the scroll area. The
    // scale computed now is corrected by the resize events that follow the layout.
    mostraPagina(0);
}

double JanelaVisualizacao::zoom() const
{
    const QString z = cboZoom->currentText();
    const double dpi = logicalDpiX() / DocumentoImpresso::UnidadesPorPolegada;
    // The 4 extra pixels keep the fitted sheet a little smaller than the viewport. In a viewport
    // 828 wide, 800 remain; a page 1000 wide at scale 1 gets 0.8, and the sheet with its borders
    // measures 824.
    const QSize livre = area_->viewport()->size() - QSize(2 * FolhaVisualizacao::Borda + 4, 2 * FolhaVisualizacao::Borda + 4);
    const double porLargura = livre.width() / (documento_.largura() * dpi);
    // The floor of 0.1 keeps the scale positive while the viewport is still smaller than the
    // borders.
    if (z == LarguraPagina) return std::max(0.1, porLargura);
    if (z == PaginaInteira) return std::max(0.1, std::min(porLargura, livre.height() / (documento_.altura() * dpi)));
    // The other items are percentages: "75%" gives 0.75.
    return QString(z).remove(u'%').toDouble() / 100.0;
}

void JanelaVisualizacao::aplicaZoom() { folha_->define(pagina_, zoom()); }

void JanelaVisualizacao::mostraPagina(int pagina)
{
    const int n = documento_.numeroPaginas();
    // The inner max keeps the upper bound from falling to -1 for a document without pages, since
    // clamp requires bounds in order.
    pagina_ = std::clamp(pagina, 0, std::max(0, n - 1));
    txtPagina->setText(QStringLiteral("%1 de %2").arg(pagina_ + 1).arg(n));
    cmdPrimeira->setEnabled(pagina_ > 0);
    cmdAnterior->setEnabled(pagina_ > 0);
    cmdProxima->setEnabled(pagina_ < n - 1);
    cmdUltima->setEnabled(pagina_ < n - 1);
    aplicaZoom();
    // A new page starts at its top, even if the previous one was scrolled down.
    area_->verticalScrollBar()->setValue(0);
}

void JanelaVisualizacao::paginaDigitada()
{
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d+)"));
    const auto m = numero.match(txtPagina->text());
    // Only the leading number counts, so the box's own text can be edited in place: "12 de 30"
    // goes to index 11. Without a number the current page is shown again, which also restores the
    // text.
    mostraPagina(m.hasMatch() ? m.captured(1).toInt() - 1 : pagina_);
    txtPagina->selectAll();
}

bool JanelaVisualizacao::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only looks at the event and passes it on, so the viewport still handles its own resize. At a
    // fixed percentage the scale comes out unchanged.
    if (objeto == area_->viewport() && evento->type() == QEvent::Resize) aplicaZoom();
    return QDialog::eventFilter(objeto, evento);
}

void JanelaVisualizacao::keyPressEvent(QKeyEvent* e)
{
    // Gets the keys the focused control left unhandled. Home and End count only with Ctrl; what is
    // not used here goes to QDialog, which closes the window on Esc.
    switch (e->key()) {
    case Qt::Key_PageDown: mostraPagina(pagina_ + 1); return;
    case Qt::Key_PageUp: mostraPagina(pagina_ - 1); return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) return mostraPagina(0);
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) return mostraPagina(documento_.numeroPaginas() - 1);
        break;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

void JanelaVisualizacao::imprime()
{
    QPrinter impressora(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts with the orientation of the report.
    impressora.setPageOrientation(documento_.paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    dialogo.setMinMax(1, documento_.numeroPaginas());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    try {
        const bool faixa = impressora.printRange() == QPrinter::PageRange;
        // Page numbers from the dialog count from 1, unlike pagina_; without a chosen range both
        // go as 0.
        ImprimeEm(documento_, impressora, faixa ? impressora.fromPage() : 0, faixa ? impressora.toPage() : 0);
    } catch (const TarefaCancelada&) {
        servicos().dialogos().informacao(TextoRelatorioCancelado(), QStringLiteral("Imprimir"));
    } catch (const std::exception& e) {
        servicos().dialogos().mensagem(QString::fromUtf8(e.what()), QStringLiteral("Imprimir"), Icone::Critico);
    }
}

void JanelaVisualizacao::exporta()
{
    QString nome = documento_.titulo();
    // A title may hold characters that file names do not allow; each run of them becomes one "-",
    // so "Saldo 01/02" suggests "Saldo 01-02.pdf".
    nome.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]+")), QStringLiteral("-"));
    QString caminho = servicos().dialogos().salvaArquivo(QStringLiteral("Exportar PDF"), QStringLiteral("Arquivos PDF (*.pdf)"),
                                                         QDir::home().filePath(nome.trimmed() + QStringLiteral(".pdf")));
    if (caminho.isEmpty()) return;
    // Adds the extension only to a name without one: "saldo" becomes "saldo.pdf".
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += QStringLiteral(".pdf");
    try {
        GravaPdf(documento_, caminho);
    } catch (const TarefaCancelada&) {
        servicos().dialogos().informacao(TextoExportacaoCancelada(), QStringLiteral("Exportar PDF"));
    } catch (const std::exception& e) {
        servicos().dialogos().mensagem(QString::fromUtf8(e.what()), QStringLiteral("Exportar PDF"), Icone::Critico);
    }
}

}  // namespace plataforma::relatorio
