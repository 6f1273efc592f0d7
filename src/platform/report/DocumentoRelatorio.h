#pragma once
// A report laid out once into pages of drawing operations, painted on demand (preview,
// printer, PDF) at any scale. Sizes are in units of 1/720 inch; fonts are sized in those
// units too (pixel sizes), so the drawing scales with the painter and the text lands where
// the layout measured it.
#include "platform/servicos/Impressao.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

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

    DocumentoRelatorio(QString titulo, bool paisagem) : titulo_(std::move(titulo)), paisagem_(paisagem) {}

    QString titulo() const override { return titulo_; }
    int numeroPaginas() const override { return int(paginas_.size()); }
    bool paisagem() const override { return paisagem_; }
    void pintaPagina(QPainter& pintor, int pagina) const override;

    // Layout side.
    // A font of `pontos` points; gives its number for the operations.
    quint8 fonte(double pontos, bool negrito = false, bool italico = false);
    const QFont& fonteNumero(quint8 n) const { return fontes_.at(n); }
    void novaPagina()
    {
        paginas_.append(QList<Operacao>());
        atual_ = int(paginas_.size()) - 1;
    }
    // The page the next operations go to (the footers are added once the count is known).
    void selecionaPagina(int pagina) { atual_ = pagina; }
    void texto(const QRectF& area, const QString& texto, quint8 fonte, int alinhamento, QRgb cor = 0xFF000000);
    void linha(QPointF de, QPointF ate, double espessura, QRgb cor);
    void faixa(const QRectF& area, QRgb cor);
    // The operations of a page, for checks of the layout.
    const QList<Operacao>& operacoes(int pagina) const { return paginas_.at(pagina); }

private:
    QString titulo_;
    bool paisagem_;
    QList<QFont> fontes_;
    QList<QList<Operacao>> paginas_;
    int atual_ = -1;
};

// 1 point in the document's units.
constexpr double Ponto = 10.0;
// 1 millimetre in the document's units.
constexpr double Milimetro = 720.0 / 25.4;

}  // namespace plataforma::relatorio
