// The Anexo 14 window beside the same reads done straight through SQLite: the count of the
// list up to the bound the window counts to at opening (10,000 rows) and the keyset page of
// 200 rows in view, in the window's order:
// - listing every commitment up to the open bimester (its check box of earlier bimesters ticked)
//   on 100,000 commitments spread over the six bimesters, from the click to the first paint;
//   its target is held against the same reads with the same page painted by a plain QTableView
//   of the grid's size and columns (most of the window's time is Qt painting the cells in view);
// - opening on a bimester of 100,000 commitments and on one of 1,000,000, from the menu's call to
//   the first paint, and the heap it holds then. The window reads only the page in view, so its
//   time and heap should not grow with the bimester; nor do the twin's. The heap once the window
//   has counted its whole list, just after the paint, is shown too: Qt's row headers grow with
//   the rows. Those bodies hold the commitments (and their payments) alone, so the 10× body
//   stays quick to generate.
#include "annexes/procurement/frmAnexo14.h"
#include "core/EstadoTrabalho.h"
#include "platform/base/Moeda.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/Medicao.h"
#include "support/Pintura.h"
#include "support/SqliteDireto.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The twin's row: the eighteen fields of the window's query, texts as text, the key and the
// value as integers.
struct EmpenhoGemeo {
    QString textos[16];
    qint64 chave = 0, valor = 0;
};

// What the window reads at opening, the plainest way: the count of the commitments of the
// bimester (`comparacao` "=") or up to it ("<="), up to one row past the bound, and the first
// page of them in the window's order (number, then key), with the eighteen fields it shows.
struct PaginaGemeo {
    qint64 contados = 0;
    std::vector<EmpenhoGemeo> linhas;
};

constexpr int LimiteContagem = 10000;
constexpr int LinhasPagina = 200;
constexpr int ColunaChave = 2;  // the grid's hidden key column, after the bimester's

PaginaGemeo primeiraPagina(const bancada::SqliteDireto& db, const QString& bim, const char* comparacao)
{
    const QString filtro = QStringLiteral("BimReferencia ") + QString::fromLatin1(comparacao) + QStringLiteral(" ?");
    const QByteArray b = bim.toUtf8();
    PaginaGemeo p;
    sqlite3_stmt* c = db.prepara(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tabAnexo14Movimento WHERE ") + filtro +
                                 QStringLiteral(" LIMIT ?)"));
    sqlite3_bind_text(c, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(c, 2, LimiteContagem + 1);
    if (sqlite3_step(c) == SQLITE_ROW) p.contados = std::min<qint64>(sqlite3_column_int64(c, 0), LimiteContagem);
    sqlite3_finalize(c);
    sqlite3_stmt* s = db.prepara(QStringLiteral(
        "SELECT idEmpenho, ValorEmpenhado, BimReferencia, NumeroProcesso, NumeroEmpenho, ProcessoLicitacao, Tipo, "
        "DataEmpenho, TipoDocumento, NumeroDocumento, NomeCredor, ClassInsitucional, ClassFuncional, ClassProgramatica, "
        "ElementoDespesa, FonteRecurso, Fundef, Royalties FROM tabAnexo14Movimento WHERE ") +
        filtro + QStringLiteral(" ORDER BY NumeroEmpenho, idEmpenho LIMIT ?"));
    sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, LinhasPagina);
    while (sqlite3_step(s) == SQLITE_ROW) {
        EmpenhoGemeo& l = p.linhas.emplace_back();
        l.chave = sqlite3_column_int64(s, 0);
        l.valor = sqlite3_column_int64(s, 1);
        for (int i = 0; i < 16; ++i)
            l.textos[i] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 2 + i)),
                                            sqlite3_column_bytes(s, 2 + i));
    }
    sqlite3_finalize(s);
    return p;
}

// Every commitment of the list, counted (untimed: what the window shows once complete).
qint64 contaTodos(const bancada::SqliteDireto& db, const QString& bim, const char* comparacao)
{
    sqlite3_stmt* c = db.prepara(QStringLiteral("SELECT COUNT(*) FROM tabAnexo14Movimento WHERE BimReferencia ") +
                                 QString::fromLatin1(comparacao) + QStringLiteral(" ?"));
    const QByteArray b = bim.toUtf8();
    sqlite3_bind_text(c, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    const qint64 n = sqlite3_step(c) == SQLITE_ROW ? sqlite3_column_int64(c, 0) : -1;
    sqlite3_finalize(c);
    return n;
}

// The page on screen the plainest Qt way: a model over the twin's page whose row count is the
// count read, shown by a plain QTableView of the grid's size, columns, widths and captions. Only
// the cells in view are asked for, as a user sees them: what it paints is what the window paints.
class ModeloPaginaGemeo : public QAbstractTableModel {
public:
    explicit ModeloPaginaGemeo(QObject* pai) : QAbstractTableModel(pai) {}
    PaginaGemeo pagina;
    QList<QVariant> cabecalhos;
    void troca(PaginaGemeo p)
    {
        beginResetModel();
        pagina = std::move(p);
        endResetModel();
    }
    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(pagina.contados); }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(cabecalhos.size()); }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao < cabecalhos.size()) return cabecalhos[secao];
        return QAbstractTableModel::headerData(secao, o, papel);
    }
    // The grid's columns: bimester, key, then the page's texts with the value formatted in
    // eighth place.
    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (papel != Qt::DisplayRole || size_t(i.row()) >= pagina.linhas.size()) return {};
        const EmpenhoGemeo& l = pagina.linhas[size_t(i.row())];
        const int c = i.column();
        if (c == 0) return l.textos[0];
        if (c == 1) return QString::number(l.chave);
        if (c <= 6) return l.textos[c - 1];
        if (c == 7) return Moeda::deDouble(double(l.valor)).formatado();
        if (c - 2 < 16) return l.textos[c - 2];
        return {};
    }
};

// A plain QTableView laid out as the window's grid: its size, font, row height, captions,
// column widths and hidden columns.
std::unique_ptr<QTableView> vistaGemea(plataforma::ui::GradeNaoVinculada& grade, ModeloPaginaGemeo*& modelo)
{
    auto vista = std::make_unique<QTableView>();
    modelo = new ModeloPaginaGemeo(vista.get());
    const QAbstractItemModel* m = grade.model();
    for (int c = 0; c < m->columnCount(); ++c) modelo->cabecalhos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole);
    vista->setModel(modelo);
    vista->setFont(grade.font());
    vista->verticalHeader()->setDefaultSectionSize(grade.verticalHeader()->defaultSectionSize());
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista->verticalHeader()->setVisible(grade.verticalHeader()->isVisible());
    for (int c = 0; c < m->columnCount(); ++c) {
        vista->setColumnWidth(c, grade.columnWidth(c));
        vista->setColumnHidden(c, grade.isColumnHidden(c));
    }
    vista->resize(grade.size());
    return vista;
}

// The window's first rows are the twin's page: the same keys in the same order.
void conferePagina(frmAnexo14& janela, const PaginaGemeo& p)
{
    const int n = std::min<int>(int(p.linhas.size()), janela.GridAnexo->itemCount());
    if (n == 0) bancada::falha(QStringLiteral("a primeira página está vazia"));
    for (int r = 0; r < n; r += std::max(1, n / 20)) {
        const qint64 chave = janela.GridAnexo->valorNaLinha(r + 1, ColunaChave).toLongLong();
        if (chave != p.linhas[size_t(r)].chave)
            bancada::falha(QStringLiteral("linha %1: a janela mostra o empenho %2 e o gêmeo leu %3")
                               .arg(r + 1)
                               .arg(chave)
                               .arg(p.linhas[size_t(r)].chave));
    }
}

QString corpoDeEmpenhos(const QString& pasta, int escala)
{
    bancada::Volumes v;
    v.bimestres = 1;
    v.despesasPorBimestre = 100;
    v.receitasPorBimestre = 100;
    v.pagamentosPorEmpenho = 1;
    v.folha = 10;
    v.licitacoes = 50;
    v.obras = 10;
    v.convenios = 10;
    v.suprimentos = 10;
    v.veiculos = 10;
    v.empenhos = 100000 * escala;
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("anexo14-%1.mdb").arg(v.assinatura()));
    if (QFileInfo::exists(arquivo)) return arquivo;
    const QString modelo = QDir(qEnvironmentVariable("TUVO_PROGRAMA_MODELO")).filePath(QStringLiteral("data/Tuvo.mdb"));
    const QString temporario = arquivo + QStringLiteral(".parcial");
    QTextStream(stdout) << "  gerando " << arquivo << " …" << Qt::endl;
    bancada::geraCorpo(modelo, temporario, v, 20120601);
    if (!QFile::rename(temporario, arquivo)) bancada::falha(QStringLiteral("não foi possível gravar %1").arg(arquivo));
    return arquivo;
}

void mede(bancada::Contexto& ctx, int escala, int repeticoes)
{
    const QString pasta = QFileInfo(ctx.corpo).absolutePath();
    const QString corpo = corpoDeEmpenhos(pasta, escala);
    const QString bim = QStringLiteral("201201");
    bancada::Instalacao inst(corpo, bim);
    bancada::SqliteDireto direto(inst.banco());
    std::unique_ptr<frmAnexo14> janela;
    PaginaGemeo pagina;
    bancada::PicoNaPintura pico;
    std::vector<double> heapPrograma, heapGemeo, heapContado, contagem;
    int mostradas = 0;
    size_t lidas = 0;

    // Untimed: the rest of the count, which comes after the first paint, and the heap the
    // window holds once its whole list is counted; then the window goes.
    const auto fecha = [&] {
        if (!janela) return;
        const double t0 = bancada::agoraMs();
        while (size_t(janela->GridAnexo->itemCount()) < size_t(escala) * 100000 && bancada::agoraMs() < t0 + 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        contagem.push_back(bancada::agoraMs() - t0);
        heapContado.push_back(double(bancada::memoriaEmUso() - pico.base) / (1 << 20));
        mostradas = janela->GridAnexo->itemCount();
        janela->GridAnexo->viewport()->removeEventFilter(&pico);
        janela.reset();
        QApplication::processEvents();
    };
    const auto par = bancada::comparaTempos(
        repeticoes,
        [&] {
            pico.zera();
            janela = std::make_unique<frmAnexo14>();
            pico.amostra();
            janela->GridAnexo->viewport()->installEventFilter(&pico);
            janela->show();
            bancada::esperaPintura(pico, 120000);
            pico.amostra();
            heapPrograma.push_back(pico.mib());
        },
        [&] {
            pico.zera();
            pagina = primeiraPagina(direto, bim, "=");
            pico.amostra();
            heapGemeo.push_back(pico.mib());
        },
        [&] {
            if (janela && !pagina.linhas.empty()) conferePagina(*janela, pagina);
            fecha();
        });
    fecha();
    lidas = size_t(contaTodos(direto, bim, "="));
    if (size_t(mostradas) != lidas || lidas < size_t(escala) * 100000)
        bancada::falha(QStringLiteral("a janela conta %1 empenhos e o banco tem %2").arg(mostradas).arg(lidas));
    ctx.relatorio->informa(QStringLiteral("%1 empenhos no bimestre; após a 1ª pintura, o resto da contagem em %2 ms (mediana)")
                               .arg(lidas)
                               .arg(bancada::mediana(contagem), 0, 'f', 1));
    ctx.relatorio->compara(QStringLiteral("anexo14 abertura até a 1ª pintura"), escala,
                           QStringLiteral("frmAnexo14 aberta e pintada"),
                           QStringLiteral("contagem até 10.000 + página de 200 (SQL)"), par, 0);
    ctx.relatorio->comparaValores(QStringLiteral("anexo14 abertura memória"), escala, QStringLiteral("MiB"),
                                  QStringLiteral("frmAnexo14 (pico do heap)"), bancada::mediana(heapPrograma),
                                  QStringLiteral("contagem + página (pico do heap)"), bancada::mediana(heapGemeo), 0);
    // Not the opening: with every row counted, each of the grid's two views (the frozen columns
    // are a second one) keeps Qt's few bytes of row header per row.
    ctx.relatorio->comparaValores(QStringLiteral("anexo14 memória com a contagem completa"), escala, QStringLiteral("MiB"),
                                  QStringLiteral("frmAnexo14 (heap em uso)"), bancada::mediana(heapContado),
                                  QStringLiteral("contagem + página (pico do heap)"), bancada::mediana(heapGemeo), 0);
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
    PaginaGemeo pagina;
    bancada::SentinelaPintura sentinela;
    // A new window on the open bimester, shown, its grid watched for the next paint.
    const auto abreJanela = [&] {
        if (janela) janela->GridAnexo->viewport()->removeEventFilter(&sentinela);
        janela.reset();
        janela = std::make_unique<frmAnexo14>();
        janela->show();
        QApplication::processEvents();
        janela->GridAnexo->viewport()->installEventFilter(&sentinela);
    };
    // The box ticked on the open window, until its grid paints.
    const auto marcaAnteriores = [&] {
        sentinela.pintou = false;
        janela->chkBimAnteriores->click();
        bancada::esperaPintura(sentinela, 60000);
    };

    const auto par = bancada::comparaTempos(
        ctx.repeticoes,
        marcaAnteriores,
        [&] { pagina = primeiraPagina(direto, bim, "<="); },
        [&] {
            // A window open on the open bimester's commitments, the box unticked, painted.
            if (janela && janela->chkBimAnteriores->isChecked() && !pagina.linhas.empty()) conferePagina(*janela, pagina);
            abreJanela();
        });
    if (janela) janela->GridAnexo->viewport()->removeEventFilter(&sentinela);
    lidas = size_t(contaTodos(direto, bim, "<="));
    // The window lists the first rows at once and the others once they are counted, just after
    // the paint: the check waits for them.
    for (const double limite = bancada::agoraMs() + 60000;
         janela && size_t(janela->GridAnexo->itemCount()) < lidas && bancada::agoraMs() < limite;)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    mostradas = janela ? janela->GridAnexo->itemCount() : 0;
    if (size_t(mostradas) != lidas || lidas == 0)
        bancada::falha(QStringLiteral("a janela mostra %1 empenhos e o banco tem %2").arg(mostradas).arg(lidas));
    ctx.relatorio->informa(QStringLiteral("%1 empenhos em %2 bimestres").arg(lidas).arg(bims.size()));
    ctx.relatorio->compara(QStringLiteral("anexo14 bimestres anteriores (SQL)"), ctx.escala,
                           QStringLiteral("frmAnexo14 marcada até a 1ª pintura"),
                           QStringLiteral("contagem até 10.000 + página de 200 (SQL)"), par, 0);

    // The same reads and the same page painted: a plain QTableView of the grid's size and
    // columns over the twin's page, its rows the count, shown on the open bimester's page with
    // all its rows (as the window is before the tick, its count done) and then given the whole
    // list's page and count, so its scroll bar changes as the window's does.
    ModeloPaginaGemeo* modelo = nullptr;
    std::unique_ptr<QTableView> vista = vistaGemea(*janela->GridAnexo, modelo);
    vista->show();
    bancada::SentinelaPintura pintura;
    vista->viewport()->installEventFilter(&pintura);
    const auto pintada = bancada::comparaTempos(
        ctx.repeticoes,
        marcaAnteriores,
        [&] {
            pintura.pintou = false;
            modelo->troca(primeiraPagina(direto, bim, "<="));
            bancada::esperaPintura(pintura, 60000);
        },
        [&] {
            abreJanela();
            // As the window stands before the tick: the open bimester's page, every row of it
            // counted.
            PaginaGemeo antes = primeiraPagina(direto, bim, "=");
            antes.contados = contaTodos(direto, bim, "=");
            modelo->troca(std::move(antes));
            pintura.pintou = false;
            bancada::esperaPintura(pintura, 60000);
            QApplication::processEvents();
        });
    vista->viewport()->removeEventFilter(&pintura);
    if (janela) janela->GridAnexo->viewport()->removeEventFilter(&sentinela);
    ctx.relatorio->compara(QStringLiteral("anexo14 bimestres anteriores"), ctx.escala,
                           QStringLiteral("frmAnexo14 marcada até a 1ª pintura"),
                           QStringLiteral("a mesma leitura pintada por um QTableView"), pintada, 1.5);
}

// At the scale asked and at ten times it, on bodies of its own (so "--escalas 1
// anexo14_abertura" needs no state-size body): the closing table shows how each side grows.
TUVO_BENCH(anexo14_abertura, "Anexo 14 aberto num bimestre de 100.000 e de 1.000.000 de empenhos")
{
    for (const int escala : {ctx.escala, ctx.escala * 10}) {
        QTextStream(stdout) << "  escala " << escala << "×" << Qt::endl;
        mede(ctx, escala, escala == ctx.escala ? ctx.repeticoes : 3);
    }
}
