// The page store of a laid-out report: each page leaves memory once finished and comes back
// whole, with its footer, whether the store stayed in memory or went to a temporary file.
#include "RelatorioDeTeste.h"

#include <QFileInfo>

using namespace plataforma::relatorio;

namespace {

using Op = DocumentoRelatorio::Operacao;

// The comparison is field by field, so a field added to Operacao has to be added here too, or its
// loss in storage would go unnoticed.
bool iguais(const Op& a, const Op& b)
{
    return a.tipo == b.tipo && a.fonte == b.fonte && a.alinhamento == b.alinhamento && a.area == b.area &&
           a.texto == b.texto && a.cor == b.cor && a.espessura == b.espessura;
}

TEST(PaginasGuardadas, VoltamInteirasComORodapeEmMemoriaOuEmArquivo)
{
    // The value is the amount the store may keep in memory. 4 << 20 is 4194304, more than these
    // pages need, while 0 forces the temporary file.
    for (const qint64 emMemoria : {qint64(4) << 20, qint64(0)}) {
        SCOPED_TRACE(emMemoria);
        QString arquivo;
        {
            // The inner block ends the document's life before the last check, which expects the
            // temporary file to be gone.
            DocumentoRelatorio doc(QStringLiteral("Páginas"), false, emMemoria);
            const quint8 f = doc.fonte(8, true);
            // The footer needs the total number of pages, unknown while pages are still being laid
            // out, so it is given as a function of the page number, counted from 1, and the total.
            doc.defineRodape([](QList<Op>& ops, int p, int n) {
                ops << DocumentoRelatorio::opTexto(QRectF(1, 2, 3, 4), QStringLiteral("Página %1 de %2").arg(p).arg(n), 0,
                                                   Qt::AlignRight, 0xFF505050);
            });
            QList<QList<Op>> esperadas;
            for (int p = 0; p < 5; ++p) {
                doc.novaPagina();
                EXPECT_EQ(doc.numeroPaginas(), p + 1) << "a página em diagramação já conta";
                // Page p gets 10 × (p + 1) rounds of three operations: 30 on the first page, 150
                // on the fifth and none on the third.
                QList<Op> ops;
                // Pages of different lengths, texts with accents and an empty page in the middle.
                for (int i = 0; p != 2 && i < 10 * (p + 1); ++i) {
                    ops << DocumentoRelatorio::opTexto(QRectF(10.25 * i, 20.5 * p, 100, 12),
                                                       QStringLiteral("Linha %1 da página %2 – ação").arg(i).arg(p + 1), f,
                                                       Qt::AlignLeft | Qt::AlignVCenter, 0xFF000000 + quint32(i));
                    ops << DocumentoRelatorio::opLinha(QPointF(0, i), QPointF(500, i + 0.5), 3, 0xFFD0D0D0);
                    ops << DocumentoRelatorio::opFaixa(QRectF(0, i, 500, 10), 0xFFE2E2E2);
                }
                // The expected operations are replayed through the drawing methods, so what is
                // compared later has passed through the document's own calls. A line keeps its two
                // ends as opposite corners of its area.
                for (const Op& o : ops) {
                    if (o.tipo == Op::Texto) doc.texto(o.area, o.texto, o.fonte, o.alinhamento, o.cor);
                    if (o.tipo == Op::Linha) doc.linha(o.area.topLeft(), o.area.bottomRight(), o.espessura, o.cor);
                    if (o.tipo == Op::Faixa) doc.faixa(o.area, o.cor);
                }
                esperadas << ops;
            }
            doc.conclui();
            ASSERT_EQ(doc.numeroPaginas(), 5);
            arquivo = doc.arquivoDePaginas();
            EXPECT_EQ(arquivo.isEmpty(), emMemoria > 0);
            // Read back out of order, as the preview does.
            for (const int p : {4, 0, 2, 1, 3, 0}) {
                const QList<Op>& lidas = doc.operacoes(p);
                // The footer is the one extra operation and comes last. Even the empty page has
                // it, so its size is 0 + 1.
                ASSERT_EQ(lidas.size(), esperadas.at(p).size() + 1) << p;
                for (int i = 0; i < esperadas.at(p).size(); ++i) EXPECT_TRUE(iguais(lidas.at(i), esperadas.at(p).at(i))) << p;
                EXPECT_EQ(lidas.last().texto, QStringLiteral("Página %1 de 5").arg(p + 1));
            }
            // Pages are indexed from 0, so 5 is just past the end and gives an empty list rather
            // than a failure.
            EXPECT_TRUE(doc.operacoes(5).isEmpty());
        }
        if (!arquivo.isEmpty()) EXPECT_FALSE(QFileInfo::exists(arquivo)) << "o arquivo temporário sai com o relatório";
    }
}

}  // namespace
