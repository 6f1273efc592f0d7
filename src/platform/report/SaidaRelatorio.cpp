#include "SaidaRelatorio.h"

#include "platform/base/ArquivosDuraveis.h"
#include "platform/servicos/Progresso.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>

namespace plataforma::relatorio {

namespace {

QPageLayout layoutA4(const DocumentoImpresso& d)
{
    return QPageLayout(QPageSize(QPageSize::A4), d.paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Paints pages [de, ate] (from 0), scaled from the document's units to the device's, telling
// the progress box before each page. Throws TarefaCancelada when the user stops it.
void pinta(const DocumentoImpresso& d, QPagedPaintDevice& dispositivo, QPainter& p, int de, int ate,
           const QString& passo)
{
    const auto progresso = CriaProgresso(d.titulo());
    const double escala = dispositivo.logicalDpiX() / DocumentoImpresso::UnidadesPorPolegada;
    const int total = ate - de + 1;
    for (int i = de; i <= ate; ++i) {
        if (!progresso->avanca(passo.arg(i + 1).arg(d.numeroPaginas()), i - de, total)) throw TarefaCancelada();
        if (i > de) dispositivo.newPage();
        p.save();
        p.scale(escala, escala);
        d.pintaPagina(p, i);
        p.restore();
    }
}

}  // namespace

void GravaPdf(const DocumentoImpresso& documento, const QString& caminho)
{
    // Written next to the destination and renamed over it, so a failure never leaves half a
    // file where a good one was.
    try {
        ArquivoNovo arquivo(caminho);
        {
            QPdfWriter pdf(&arquivo.arquivo());
            pdf.setResolution(int(DocumentoImpresso::UnidadesPorPolegada));
            pdf.setPageLayout(layoutA4(documento));
            pdf.setTitle(documento.titulo());
            pdf.setCreator(QStringLiteral("Tuvo Ruvovi"));
            QPainter p;
            if (!p.begin(&pdf))
                throw std::runtime_error(QStringLiteral("Não foi possível gerar o PDF %1.").arg(caminho).toStdString());
            // A cancelled export leaves the painter and the file unconfirmed: nothing is written.
            pinta(documento, pdf, p, 0, std::max(0, documento.numeroPaginas() - 1),
                  QStringLiteral("Gravando a página %1 de %2..."));
            p.end();
        }
        arquivo.confirma();
    } catch (const ErroArquivo& e) {
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(caminho, e.descricao())
                                     .toStdString());
    }
}

void ImprimeEm(const DocumentoImpresso& documento, QPrinter& impressora, int de, int ate)
{
    const int n = documento.numeroPaginas();
    if (de <= 0) de = 1;
    if (ate <= 0 || ate > n) ate = n;
    impressora.setFullPage(true);
    impressora.setPageLayout(layoutA4(documento));
    impressora.setDocName(documento.titulo());
    QPainter p;
    if (!p.begin(&impressora))
        throw std::runtime_error(QStringLiteral("Não foi possível iniciar a impressão em \"%1\".")
                                     .arg(impressora.printerName())
                                     .toStdString());
    try {
        pinta(documento, impressora, p, de - 1, ate - 1, QStringLiteral("Imprimindo a página %1 de %2..."));
    } catch (const TarefaCancelada&) {
        // The spooler drops the job: not one page of a stopped report comes out.
        impressora.abort();
        p.end();
        throw;
    }
    p.end();
}

}  // namespace plataforma::relatorio
