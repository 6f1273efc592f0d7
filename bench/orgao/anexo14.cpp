// The Anexo 14 window listing every commitment up to the open bimester (its check box of
// earlier bimesters ticked) on 100,000 commitments spread over the six bimesters, from the
// click to the first paint of the grid, beside a plain SELECT of the same rows into memory.
#include "annexes/procurement/frmAnexo14.h"
#include "core/EstadoTrabalho.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/SqliteDireto.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <memory>
#include <vector>

namespace {

class PinturaDaGrade : public QObject {
public:
    bool pintou = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) pintou = true;
        return false;
    }
};

// The twin's row: the eighteen fields of the window's query, texts as text, the key and the
// value as integers.
struct EmpenhoGemeo {
    QString textos[16];
    qint64 chave = 0, valor = 0;
};

std::vector<EmpenhoGemeo> selecionaEmpenhos(const bancada::SqliteDireto& db, const QString& bim)
{
    sqlite3_stmt* s = db.prepara(QStringLiteral(
        "SELECT idEmpenho, ValorEmpenhado, BimReferencia, NumeroProcesso, NumeroEmpenho, ProcessoLicitacao, Tipo, "
        "DataEmpenho, TipoDocumento, NumeroDocumento, NomeCredor, ClassInsitucional, ClassFuncional, ClassProgramatica, "
        "ElementoDespesa, FonteRecurso, Fundef, Royalties FROM tabAnexo14Movimento WHERE BimReferencia <= ? "
        "ORDER BY NumeroEmpenho"));
    const QByteArray b = bim.toUtf8();
    sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    std::vector<EmpenhoGemeo> linhas;
    while (sqlite3_step(s) == SQLITE_ROW) {
        EmpenhoGemeo& l = linhas.emplace_back();
        l.chave = sqlite3_column_int64(s, 0);
        l.valor = sqlite3_column_int64(s, 1);
        for (int i = 0; i < 16; ++i)
            l.textos[i] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2 + i)),
                                            sqlite3_column_bytes(s, 2 + i));
    }
    sqlite3_finalize(s);
    return linhas;
}

}  // namespace

TUVO_BENCH(anexo14_anteriores, "Anexo 14 com os empenhos de todos os bimestres até o aberto")
{
    const QStringList bims = bancada::bimestres(ctx.volumes);
    const QString bim = bims.last();
    bancada::Instalacao inst(ctx.corpo, bim);
    bancada::SqliteDireto direto(inst.banco());
    // The generated commitments all belong to the open bimester: here they are spread over
    // the six, so that the tick lists all of them and the window's own load a sixth.
    direto.executa(QStringLiteral("UPDATE tabAnexo14Movimento SET BimReferencia = '2012' || printf('%02d', 1 + idEmpenho % ") +
                   QString::number(bims.size()) + u')');
    int mostradas = 0;
    size_t lidas = 0;
    std::unique_ptr<frmAnexo14> janela;
    std::vector<EmpenhoGemeo> linhas;
    PinturaDaGrade sentinela;

    const auto par = bancada::comparaTempos(
        ctx.repeticoes,
        [&] {
            sentinela.pintou = false;
            janela->chkBimAnteriores->click();
            const double limite = bancada::agoraMs() + 60000;
            while (!sentinela.pintou) {
                QApplication::processEvents(QEventLoop::AllEvents, 10);
                if (bancada::agoraMs() > limite) bancada::falha(QStringLiteral("a grade não foi pintada"));
            }
        },
        [&] {
            linhas = selecionaEmpenhos(direto, bim);
            lidas = linhas.size();
        },
        [&] {
            // A window open on the open bimester's commitments, the box unticked, painted.
            if (janela) janela->GridAnexo->viewport()->removeEventFilter(&sentinela);
            janela.reset();
            linhas = {};
            janela = std::make_unique<frmAnexo14>();
            janela->show();
            QApplication::processEvents();
            janela->GridAnexo->viewport()->installEventFilter(&sentinela);
        });
    if (janela) janela->GridAnexo->viewport()->removeEventFilter(&sentinela);
    // The window lists the first rows at once and the others once they are counted, just after
    // the paint: the check waits for them.
    for (const double limite = bancada::agoraMs() + 60000;
         janela && size_t(janela->GridAnexo->itemCount()) < lidas && bancada::agoraMs() < limite;)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    mostradas = janela ? janela->GridAnexo->itemCount() : 0;
    if (size_t(mostradas) != lidas || lidas == 0)
        bancada::falha(QStringLiteral("a janela mostra %1 empenhos e o gêmeo leu %2").arg(mostradas).arg(lidas));
    ctx.relatorio->informa(QStringLiteral("%1 empenhos em %2 bimestres").arg(lidas).arg(bims.size()));
    ctx.relatorio->compara(QStringLiteral("anexo14 bimestres anteriores"), ctx.escala,
                           QStringLiteral("frmAnexo14 marcada até a 1ª pintura"), QStringLiteral("SELECT das mesmas linhas"),
                           par, 1.5);
}
