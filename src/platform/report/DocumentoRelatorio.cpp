#include "DocumentoRelatorio.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace plataforma::relatorio {

quint8 DocumentoRelatorio::fonte(double pontos, bool negrito, bool italico)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Unhinted outlines scale linearly, so widths measured here hold at every scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, int(std::lround(pontos * Ponto))));
    f.setBold(negrito);
    f.setItalic(italico);
    for (int i = 0; i < fontes_.size(); ++i)
        if (fontes_.at(i) == f) return quint8(i);
    fontes_.append(f);
    return quint8(fontes_.size() - 1);
}

void DocumentoRelatorio::texto(const QRectF& area, const QString& texto, quint8 fonte, int alinhamento, QRgb cor)
{
    if (texto.isEmpty()) return;
    Operacao o;
    o.tipo = Operacao::Texto;
    o.area = area;
    o.texto = texto;
    o.fonte = fonte;
    o.alinhamento = alinhamento;
    o.cor = cor;
    paginas_[atual_].append(o);
}

void DocumentoRelatorio::linha(QPointF de, QPointF ate, double espessura, QRgb cor)
{
    Operacao o;
    o.tipo = Operacao::Linha;
    o.area = QRectF(de, ate);
    o.espessura = espessura;
    o.cor = cor;
    paginas_[atual_].append(o);
}

void DocumentoRelatorio::faixa(const QRectF& area, QRgb cor)
{
    Operacao o;
    o.tipo = Operacao::Faixa;
    o.area = area;
    o.cor = cor;
    paginas_[atual_].append(o);
}

void DocumentoRelatorio::pintaPagina(QPainter& p, int pagina) const
{
    if (pagina < 0 || pagina >= paginas_.size()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Operacao& o : paginas_.at(pagina)) {
        switch (o.tipo) {
        case Operacao::Faixa:
            p.fillRect(o.area, QColor::fromRgba(o.cor));
            break;
        case Operacao::Linha:
            p.setPen(QPen(QColor::fromRgba(o.cor), o.espessura));
            p.drawLine(o.area.topLeft(), o.area.bottomRight());
            break;
        case Operacao::Texto:
            p.setPen(QColor::fromRgba(o.cor));
            p.setFont(fontes_.at(o.fonte));
            p.drawText(o.area, o.alinhamento | Qt::TextDontClip | Qt::TextSingleLine, o.texto);
            break;
        }
    }
    p.restore();
}

}  // namespace plataforma::relatorio
