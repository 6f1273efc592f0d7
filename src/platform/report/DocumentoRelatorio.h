#pragma once
// A report laid out into pages of drawing operations, painted on demand (preview, printer,
// PDF) at any scale. Sizes are in units of 1/720 inch; fonts are sized in those units too
// (pixel sizes), so the drawing scales with the painter and the text lands where the layout
// measured it.
//
// Pages are laid out one after the other and each one, once finished, leaves memory: it is
// packed into a page store (a temporary file once the report outgrows a few megabytes) and
// read back one page at a time to be painted. A report of ten thousand pages costs as much
// memory as a report of ten. The footer of a page, which names the page count, is added when
// the page is read back, once the count is known.
#include "platform/servicos/Impressao.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

class QTemporaryFile;

namespace plataforma::relatorio {

class DocumentoRelatorio : public DocumentoImpresso {
public:
    struct Operacao {
        enum Tipo : quint8 { Texto, Linha, Faixa } tipo = Texto;
        quint8 fonte = 0;
        int alinhamento = 0;  // Texto: Qt alignment flags
        QRectF area;          // Linha: from the top left to the bottom right corner
        QString texto;
        QRgb cor = 0xFF000000;
        double espessura = 0;  // Linha: pen width
    };
    // The operations a page gets when it is read back, given its number (from 1) and the count.
    using Rodape = std::function<void(QList<Operacao>& operacoes, int pagina, int paginas)>;

    // Pages are kept in memory up to `emMemoria` bytes, in a temporary file beyond that.
    DocumentoRelatorio(QString titulo, bool paisagem, qint64 emMemoria = 4 << 20);
    ~DocumentoRelatorio() override;

    QString titulo() const override { return titulo_; }
    int numeroPaginas() const override { return int(inicios_.size()) + (abertaPagina_ ? 1 : 0); }
    bool paisagem() const override { return paisagem_; }
    void pintaPagina(QPainter& pintor, int pagina) const override;

    // Layout side.
    // A font of `pontos` points; gives its number for the operations.
    quint8 fonte(double pontos, bool negrito = false, bool italico = false);
    const QFont& fonteNumero(quint8 n) const { return fontes_.at(n); }
    // Finishes the page being laid out (it goes to the page store) and begins another.
    void novaPagina();
    // Finishes the last page. Throws ErroRelatorio when the page store cannot be written.
    void conclui();
    void defineRodape(Rodape rodape) { rodape_ = std::move(rodape); }
    void texto(const QRectF& area, const QString& texto, quint8 fonte, int alinhamento, QRgb cor = 0xFF000000)
    {
        if (!texto.isEmpty()) atual_.append(opTexto(area, texto, fonte, alinhamento, cor));
    }
    void linha(QPointF de, QPointF ate, double espessura, QRgb cor) { atual_.append(opLinha(de, ate, espessura, cor)); }
    void faixa(const QRectF& area, QRgb cor) { atual_.append(opFaixa(area, cor)); }
    static Operacao opTexto(const QRectF& area, const QString& texto, quint8 fonte, int alinhamento, QRgb cor);
    static Operacao opLinha(QPointF de, QPointF ate, double espessura, QRgb cor);
    static Operacao opFaixa(const QRectF& area, QRgb cor);

    // The temporary file of the page store, or nothing while it is in memory.
    QString arquivoDePaginas() const;

    // The operations of a finished page with its footer, for checks of the layout; valid until
    // another page is asked for. Throws ErroRelatorio when the page store cannot be read (as
    // pintaPagina does then).
    const QList<Operacao>& operacoes(int pagina) const;

private:
    void guardaPagina();
    QByteArray lePagina(int pagina) const;

    QString titulo_;
    bool paisagem_;
    QList<QFont> fontes_;
    QList<Operacao> atual_;  // the page being laid out
    bool abertaPagina_ = false;
    Rodape rodape_;
    // The page store: finished pages packed one after the other, in memory while small, then
    // in a temporary file; where each page begins.
    qint64 emMemoria_;
    QByteArray memoria_;
    std::unique_ptr<QTemporaryFile> arquivo_;
    qint64 tamanho_ = 0;
    QList<qint64> inicios_;
    const QRawFont& bruta(quint8 fonte) const;
    mutable QList<QRawFont> brutas_;  // the fonts as the painting of glyph runs needs them
    // The last page read back (the preview paints one page many times).
    mutable QList<Operacao> lida_;
    mutable int paginaLida_ = -1;
};

// 1 point in the document's units.
constexpr double Ponto = 10.0;
// 1 millimetre in the document's units.
constexpr double Milimetro = 720.0 / 25.4;

}  // namespace plataforma::relatorio
