// Every column caption of the entry windows can be read whole: in the house font it fits its
// column's width, on a second header line where one is not enough, never cut.
#include "app/janelas/TodasAsJanelas.h"
#include "core/SessaoDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace {
// Opens entry windows through the main window and measures the caption of each usable grid column
// against the space its header really gives it. The fixture registers the windows and sets a body
// and bimester before the test signs in.
class Cabecalhos : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        RegistraTodasAsJanelas();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        estado().BimReferencia = QStringLiteral("201203");
    }
};
}  // namespace

TEST_F(Cabecalhos, TitulosCabemInteirosNasColunas)
{
    entra();
    janela->show();
    const struct {
        const char* arranjo;
        int indice;
    } itens[] = {{"G1", 0}, {"G1", 1}, {"G1", 2}, {"G1", 3}, {"G1", 4}, {"G", 1}};
    int colunas = 0;
    for (const auto& it : itens) {
        janela->aciona(QStringLiteral("G"), 0);
        janela->aciona(QString::fromLatin1(it.arranjo), it.indice);
        QWidget* w = janela->areaTrabalho()->activeSubWindow()->widget();
        SCOPED_TRACE(qPrintable(w->objectName()));
        for (auto* g : w->findChildren<plataforma::ui::GradeNaoVinculada*>()) {
            QHeaderView* h = g->horizontalHeader();
            const QFontMetrics fm(h->font());
            EXPECT_LE(h->font().pointSizeF(), 8);
            // The style's margin is taken from both sides: a margin of 4 leaves 72 of an 80-pixel
            // column.
            const int margem = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 1; c <= g->numeroColunas(); ++c) {
                const auto& col = g->definicaoColuna(c);
                // Grid columns count from 1 and Qt's sections from 0, hence c - 1. Hidden columns
                // and those under 20 pixels are skipped.
                if (!col.visivel || g->isColumnHidden(c - 1) || g->columnWidth(c - 1) < 20) continue;
                ++colunas;
                const int largura = g->columnWidth(c - 1) - margem;
                // Wrapping breaks between words, so a single word wider than the column would be
                // cut.
                for (const QString& palavra : col.titulo.split(u' ', Qt::SkipEmptyParts))
                    EXPECT_LE(fm.horizontalAdvance(palavra), largura) << qPrintable(col.titulo);
                // The 1000 gives the wrapped text room to grow, so its true height can be compared
                // with the header's.
                const QRect r = fm.boundingRect(QRect(0, 0, largura, 1000), Qt::AlignCenter | Qt::TextWordWrap, col.titulo);
                EXPECT_LE(r.height(), h->height() - 4) << qPrintable(col.titulo);
            }
        }
        janela->areaTrabalho()->closeAllSubWindows();
        // Carries out deletions queued by closing before the next window opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without this, finding no columns would pass.
    EXPECT_GT(colunas, 30);
}
