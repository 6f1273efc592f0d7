/*
 * Stores finished report pages as packed drawing operations and paints them back one at a time.
 * The layout adds operations to the current page; beginning another page or concluding packs them
 * and appends the bytes to one continuous store, with each page's starting offset kept aside. The
 * store begins in memory and moves to a temporary file when the next page would exceed the limit,
 * with the offsets unchanged. Painting unpacks the wanted page into a one-page cache, adds the
 * footer and draws the operations in order. Conclude the layout before reading pages, because the
 * footer receives the number of pages stored at that moment.
 */
#include "DocumentoRelatorio.h"

#include "ControleRelatorio.h"

#include <QDir>
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QTemporaryFile>
#include <cmath>
#include <cstring>

namespace plataforma::relatorio {

namespace {

// An operation as packed in the page store; its text (UTF-16) follows it.
struct Empacotada {
    double x = 0, y = 0, largura = 0, altura = 0, espessura = 0;
    quint32 cor = 0;
    qint32 alinhamento = 0;
    qint32 caracteres = 0;
    quint8 tipo = 0, fonte = 0;
};

// The record is copied as raw bytes, so its fields must stay plain values. The text length counts
// UTF-16 units, so a character outside the basic plane counts as two.
void empacota(QByteArray& destino, const DocumentoRelatorio::Operacao& o)
{
    Empacotada e;
    e.x = o.area.x();
    e.y = o.area.y();
    e.largura = o.area.width();
    e.altura = o.area.height();
    e.espessura = o.espessura;
    e.cor = o.cor;
    e.alinhamento = o.alinhamento;
    e.caracteres = qint32(o.texto.size());
    e.tipo = o.tipo;
    e.fonte = o.fonte;
    destino.append(reinterpret_cast<const char*>(&e), sizeof e);
    destino.append(reinterpret_cast<const char*>(o.texto.constData()), o.texto.size() * qsizetype(sizeof(QChar)));
}

// Appends to the list without clearing it. The order must mirror empacota: one record, then
// exactly as many UTF-16 units as it announces.
void desempacota(const QByteArray& origem, QList<DocumentoRelatorio::Operacao>& destino)
{
    const char* p = origem.constData();
    const char* const fim = p + origem.size();
    while (p + sizeof(Empacotada) <= fim) {
        Empacotada e;
        // Copied rather than cast, because a record after a text may be misaligned: three
        // characters take 6 bytes, which is no multiple of the 8 a double usually needs.
        std::memcpy(&e, p, sizeof e);
        p += sizeof e;
        DocumentoRelatorio::Operacao& o = destino.emplace_back();
        o.tipo = DocumentoRelatorio::Operacao::Tipo(e.tipo);
        o.fonte = e.fonte;
        o.alinhamento = e.alinhamento;
        o.area = QRectF(e.x, e.y, e.largura, e.altura);
        o.cor = e.cor;
        o.espessura = e.espessura;
        if (e.caracteres > 0) {
            o.texto.resize(e.caracteres);
            std::memcpy(o.texto.data(), p, size_t(e.caracteres) * sizeof(QChar));
            p += size_t(e.caracteres) * sizeof(QChar);
        }
    }
}

}  // namespace

DocumentoRelatorio::DocumentoRelatorio(QString titulo, bool paisagem, qint64 emMemoria)
    : titulo_(std::move(titulo)), paisagem_(paisagem), emMemoria_(emMemoria)
{
}

QString DocumentoRelatorio::arquivoDePaginas() const { return arquivo_ ? arquivo_->fileName() : QString(); }

// Defined here, where QTemporaryFile is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
DocumentoRelatorio::~DocumentoRelatorio() = default;

quint8 DocumentoRelatorio::fonte(double pontos, bool negrito, bool italico)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Unhinted outlines scale linearly, so widths measured here hold at every scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Points become whole units: 9 points give 90, and 7.25 give 72.5, rounded to 73. The minimum
    // of 1 is there because Qt requires a pixel size above zero.
    f.setPixelSize(std::max(1, int(std::lround(pontos * Ponto))));
    f.setBold(negrito);
    f.setItalic(italico);
    // Equal fonts share one number, which lets pintaPagina join neighbouring cells by comparing
    // numbers alone.
    for (int i = 0; i < fontes_.size(); ++i)
        if (fontes_.at(i) == f) return quint8(i);
    fontes_.append(f);
    return quint8(fontes_.size() - 1);
}

DocumentoRelatorio::Operacao DocumentoRelatorio::opTexto(const QRectF& area, const QString& texto, quint8 fonte,
                                                         int alinhamento, QRgb cor)
{
    Operacao o;
    o.tipo = Operacao::Texto;
    o.area = area;
    o.texto = texto;
    o.fonte = fonte;
    o.alinhamento = alinhamento;
    o.cor = cor;
    return o;
}

DocumentoRelatorio::Operacao DocumentoRelatorio::opLinha(QPointF de, QPointF ate, double espessura, QRgb cor)
{
    Operacao o;
    o.tipo = Operacao::Linha;
    // The rectangle only carries the two end points. Its width or height may be zero or negative,
    // so it must not be normalized: that would change the direction of a slanted line.
    o.area = QRectF(de, ate);
    o.espessura = espessura;
    o.cor = cor;
    return o;
}

DocumentoRelatorio::Operacao DocumentoRelatorio::opFaixa(const QRectF& area, QRgb cor)
{
    Operacao o;
    o.tipo = Operacao::Faixa;
    o.area = area;
    o.cor = cor;
    return o;
}

void DocumentoRelatorio::novaPagina()
{
    if (abertaPagina_)
        guardaPagina();
    else if (atual_.capacity() == 0)
        atual_.reserve(512);  // a page of a list takes a few hundred operations
    abertaPagina_ = true;
}

void DocumentoRelatorio::conclui()
{
    if (abertaPagina_) guardaPagina();
    abertaPagina_ = false;
    // The last page laid out is likely the first one looked at again: nothing is kept of it.
    atual_ = {};
}

void DocumentoRelatorio::guardaPagina()
{
    QByteArray pacote;
    pacote.reserve(atual_.size() * qsizetype(sizeof(Empacotada) + 24));
    for (const Operacao& o : atual_) empacota(pacote, o);
    // The list keeps its room for the next page, which takes about as many operations.
    atual_.clear();
    // Taken before the size grows, so it is the offset of this page's first byte.
    inicios_.append(tamanho_);
    // The incoming page is counted too, so memory never holds more than the limit. With a limit of
    // 4,194,304 bytes, 4,190,000 stored and a page of 10,000, the store moves to the file now.
    if (!arquivo_ && tamanho_ + pacote.size() > emMemoria_) {
        arquivo_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("tuvo-relatorio-XXXXXX")));
        // The pages already held are written first, from offset 0, so the offsets recorded for
        // them also hold in the file.
        if (!arquivo_->open() || arquivo_->write(memoria_) != memoria_.size())
            throw ErroRelatorio(QStringLiteral("Não foi possível guardar as páginas do relatório em %1: %2")
                                    .arg(QDir::tempPath(), arquivo_->errorString()));
        memoria_ = {};
    }
    if (arquivo_) {
        // Reading a page moves the file position, so the end is sought again before each write.
        if (!arquivo_->seek(tamanho_) || arquivo_->write(pacote) != pacote.size())
            throw ErroRelatorio(QStringLiteral("Não foi possível guardar as páginas do relatório em %1: %2")
                                    .arg(QDir::tempPath(), arquivo_->errorString()));
    } else {
        memoria_.append(pacote);
    }
    tamanho_ += pacote.size();
}

QByteArray DocumentoRelatorio::lePagina(int pagina) const
{
    const qint64 inicio = inicios_.at(pagina);
    // A page ends where the next begins, and the last one at the end of the store. With starts 0,
    // 5000 and 9000 and a size of 12000, index 1 spans 5000 to 9000 and index 2 spans 9000 to
    // 12000.
    const qint64 fim = pagina + 1 < inicios_.size() ? inicios_.at(pagina + 1) : tamanho_;
    if (!arquivo_) return memoria_.mid(inicio, fim - inicio);
    QByteArray b;
    if (arquivo_->seek(inicio)) b = arquivo_->read(fim - inicio);
    if (b.size() != fim - inicio)
        throw ErroRelatorio(QStringLiteral("Não foi possível ler a página %1 do relatório em %2: %3")
                                .arg(pagina + 1)
                                .arg(QDir::tempPath(), arquivo_->errorString()));
    return b;
}

const QList<DocumentoRelatorio::Operacao>& DocumentoRelatorio::operacoes(int pagina) const
{
    if (pagina != paginaLida_) {
        lida_.clear();
        // Reset before reading, so a read that throws does not leave the old page number beside an
        // emptied list.
        paginaLida_ = -1;
        if (pagina >= 0 && pagina < inicios_.size()) {
            desempacota(lePagina(pagina), lida_);
            if (rodape_) rodape_(lida_, pagina + 1, int(inicios_.size()));
            paginaLida_ = pagina;
        }
    }
    return lida_;
}

// Fills the list in order up to the requested number, so its indexes match those of fontes_. A
// later call with a higher number may move the entries, so don't keep the reference across calls.
const QRawFont& DocumentoRelatorio::bruta(quint8 fonte) const
{
    while (brutas_.size() <= fonte) brutas_.append(QRawFont::fromFont(fontes_.at(brutas_.size())));
    return brutas_.at(fonte);
}

// The texts of a page go out as few text items as the layout allows: the cells of one line
// that share a font and a colour become one run of glyphs, placed where the layout put each
// cell. A text the font cannot show whole is drawn on its own, so the painter's fallback
// fonts can show it.
void DocumentoRelatorio::pintaPagina(QPainter& p, int pagina) const
{
    // A page still being laid out has no offset yet, so it paints nothing although numeroPaginas
    // counts it.
    if (pagina < 0 || pagina >= inicios_.size()) return;
    const QList<Operacao>& ops = operacoes(pagina);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QList<quint32> indices;
    QList<QPointF> posicoes;
    QList<quint32> daCelula;
    QList<QPointF> avancos;
    QRgb corPena = 0;
    double espessuraPena = -1;
    // Changes the pen only when colour or width differs from the last one set here. A negative
    // width means a text pen, for which only the colour matters.
    const auto pena = [&](QRgb cor, double espessura) {
        if (cor == corPena && espessura == espessuraPena) return;
        corPena = cor;
        espessuraPena = espessura;
        if (espessura < 0)
            p.setPen(QColor::fromRgba(cor));
        else
            p.setPen(QPen(QColor::fromRgba(cor), espessura));
    };
    for (qsizetype i = 0; i < ops.size();) {
        const Operacao& o = ops.at(i);
        if (o.tipo == Operacao::Faixa) {
            p.fillRect(o.area, QColor::fromRgba(o.cor));
            ++i;
            continue;
        }
        if (o.tipo == Operacao::Linha) {
            pena(o.cor, o.espessura);
            p.drawLine(o.area.topLeft(), o.area.bottomRight());
            ++i;
            continue;
        }
        const QRawFont& fonte = bruta(o.fonte);
        indices.clear();
        posicoes.clear();
        qsizetype j = i;
        for (; j < ops.size(); ++j) {
            const Operacao& c = ops.at(j);
            // Any other kind of operation ends the run as well, which keeps the painting order: a
            // band listed between two texts is still painted between them.
            if (c.tipo != Operacao::Texto || c.fonte != o.fonte || c.cor != o.cor || c.area.top() != o.area.top() ||
                c.area.height() != o.area.height())
                break;
            daCelula = fonte.glyphIndexesForString(c.texto);
            // Glyph 0 is the font's missing glyph. A differing count, as with a surrogate pair
            // that gives one glyph for two units, also sends the text to the painter.
            if (!fonte.isValid() || daCelula.size() != c.texto.size() || daCelula.contains(0u)) {
                // Drawn apart, after the run gathered so far.
                break;
            }
            avancos = fonte.advancesForGlyphIndexes(daCelula, QRawFont::KernedAdvances);
            double largura = 0;
            for (const QPointF& a : avancos) largura += a.x();
            // Left is the default. For a text 240 wide, a right edge at 1000 gives x = 760;
            // centred in a cell from 100 to 500, it starts at 180.
            double x = c.area.left();
            if (c.alinhamento & Qt::AlignRight)
                x = c.area.right() - largura;
            else if (c.alinhamento & Qt::AlignHCenter)
                x = c.area.left() + (c.area.width() - largura) / 2;
            const double altura = fonte.ascent() + fonte.descent();
            // Glyphs are placed by their baseline. Centred in a cell with top 100 and height 140,
            // a font with ascent 90 and descent 20 leaves 15 above, so the baseline is 100 + 15 +
            // 90 = 205.
            const double base = c.alinhamento & Qt::AlignBottom ? c.area.bottom() - fonte.descent()
                                : c.alinhamento & Qt::AlignVCenter
                                    ? c.area.top() + (c.area.height() - altura) / 2 + fonte.ascent()
                                    : c.area.top() + fonte.ascent();
            for (qsizetype g = 0; g < daCelula.size(); ++g) {
                indices.append(daCelula.at(g));
                posicoes.append(QPointF(x, base));
                x += avancos.at(g).x();
            }
        }
        pena(o.cor, -1);
        if (!indices.isEmpty()) {
            QGlyphRun corrida;
            corrida.setRawFont(fonte);
            corrida.setGlyphIndexes(indices);
            corrida.setPositions(posicoes);
            // The positions are already page coordinates, hence the zero origin.
            p.drawGlyphRun(QPointF(0, 0), corrida);
        }
        // True only when the first text of this pass could not join a run. One found later stops
        // the run and starts the next pass; advancing here keeps the loop from repeating it
        // forever.
        if (j == i) {
            // A text the font cannot show whole.
            p.setFont(fontes_.at(o.fonte));
            p.drawText(o.area, o.alinhamento | Qt::TextDontClip | Qt::TextSingleLine, o.texto);
            ++j;
        }
        i = j;
    }
    p.restore();
}

}  // namespace plataforma::relatorio
