// The Anexo 27 payroll window opened on a bimester of 50,000 rows and on one of 500,000, from
// the menu's call to the first paint, and the heap's highest point
// meanwhile, beside the same reads straight through SQLite: the count up to the bound the
// window counts to at opening (10,000 rows) and the first page of 200 rows, with the
// descriptions of the bimester's registers. The window reads only the page in view, so its
// time and heap should not grow with the payroll. Those bodies hold the payroll (and its staff)
// alone and one bimester, so the 10× body stays quick to generate.
#include "annexes/payroll/frmAnexo27.h"
#include "core/EstadoTrabalho.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/Bench.h"
#include "support/Instalacao.h"
#include "support/Medicao.h"
#include "support/Pintura.h"
#include "support/SqliteDireto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The count to the bound and the first page, every field read as text; the page's keys.
std::vector<qint64> primeiraPagina(const bancada::SqliteDireto& db, const QString& bim, qint64& contados)
{
    const QByteArray b = bim.toUtf8();
    sqlite3_stmt* c = db.prepara(QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT 1 FROM tabAnexo27Movimento WHERE BimReferencia = ? LIMIT 10001)"));
    sqlite3_bind_text(c, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    contados = sqlite3_step(c) == SQLITE_ROW ? std::min<qint64>(sqlite3_column_int64(c, 0), 10000) : 0;
    sqlite3_finalize(c);
    sqlite3_stmt* s = db.prepara(QStringLiteral(
        "SELECT m.idAnexo27, m.BimReferencia, m.Matricula, m.CPF, p.Nome, m.Vinculo, m.DataAdmissao, m.DataAfastamento, "
        "m.CodCargo, c.Descricao, m.CodNivelFuncional || '-' || n.Descricao, m.CodLotacao, l.Descricao, "
        "m.CodFormaIngresso || '-' || fi.Descricao, m.CodFormaAfastamento || '-' || fa.Descricao, m.SituacaoFuncional, "
        "m.VencimentoBase, m.TotalOutrasVantagens, m.INSS, m.IRRF, m.TotalOutrosDescontos "
        "FROM tabAnexo27Movimento m "
        "LEFT JOIN tabAnexo27Pessoal p ON p.BimReferencia = m.BimReferencia AND p.CPF = m.CPF "
        "LEFT JOIN tabAnexo27Cargo c ON c.BimReferencia = m.BimReferencia AND c.Codigo = m.CodCargo "
        "LEFT JOIN tabAnexo27NivelFuncional n ON n.BimReferencia = m.BimReferencia AND n.Codigo = m.CodNivelFuncional "
        "LEFT JOIN tabAnexo27Lotacao l ON l.BimReferencia = m.BimReferencia AND l.Codigo = m.CodLotacao "
        "LEFT JOIN tabAnexo27FormaIngresso fi ON fi.Codigo = m.CodFormaIngresso "
        "LEFT JOIN tabAnexo27FormaAfastamento fa ON fa.Codigo = m.CodFormaAfastamento "
        "WHERE m.BimReferencia = ? ORDER BY m.idAnexo27 LIMIT 200"));
    sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    std::vector<qint64> chaves;
    std::vector<QString> textos;
    while (sqlite3_step(s) == SQLITE_ROW) {
        chaves.push_back(sqlite3_column_int64(s, 0));
        for (int i = 1; i < 21; ++i)
            textos.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i)));
    }
    sqlite3_finalize(s);
    return chaves;
}

QString corpoDaFolha(const QString& pasta, int escala)
{
    bancada::Volumes v;
    v.bimestres = 1;
    v.despesasPorBimestre = 100;
    v.receitasPorBimestre = 100;
    v.empenhos = 100;
    v.licitacoes = 50;
    v.obras = 10;
    v.convenios = 10;
    v.suprimentos = 10;
    v.veiculos = 10;
    v.folha = 50000 * escala;
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("folha-%1.mdb").arg(v.assinatura()));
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
    const QString bim = QStringLiteral("201201");
    bancada::Instalacao inst(corpoDaFolha(QFileInfo(ctx.corpo).absolutePath(), escala), bim);
    bancada::SqliteDireto direto(inst.banco());
    std::unique_ptr<frmAnexo27> janela;
    bancada::PicoNaPintura pico;
    std::vector<double> heapPrograma, heapGemeo;
    std::vector<qint64> chaves;
    qint64 contados = 0;
    int mostradas = 0;
    const auto fecha = [&] {
        if (!janela) return;
        // The window's first rows are the twin's page, in the same order.
        for (size_t r = 0; r < chaves.size(); r += 37)
            if (janela->GridAnexo->valorNaLinha(int(r) + 1, frmAnexo27::ColId).toLongLong() != chaves[r])
                bancada::falha(QStringLiteral("linha %1 da folha difere da do gêmeo").arg(r + 1));
        mostradas = std::max(mostradas, janela->GridAnexo->itemCount());
        janela->GridAnexo->viewport()->removeEventFilter(&pico);
        janela.reset();
        QApplication::processEvents();
    };
    const auto par = bancada::comparaTempos(
        repeticoes,
        [&] {
            pico.zera();
            janela = std::make_unique<frmAnexo27>();
            pico.amostra();
            janela->GridAnexo->viewport()->installEventFilter(&pico);
            janela->show();
            bancada::esperaPintura(pico, 120000);
            pico.amostra();
            heapPrograma.push_back(pico.mib());
        },
        [&] {
            pico.zera();
            chaves = primeiraPagina(direto, bim, contados);
            pico.amostra();
            heapGemeo.push_back(pico.mib());
        },
        fecha);
    fecha();
    if (chaves.empty() || mostradas < contados)
        bancada::falha(QStringLiteral("a janela mostra %1 linhas e o gêmeo contou %2").arg(mostradas).arg(contados));
    ctx.relatorio->compara(QStringLiteral("anexo27 abertura até a 1ª pintura"), escala, QStringLiteral("frmAnexo27 aberta e pintada"),
                           QStringLiteral("contagem até 10.000 + página de 200 (SQL)"), par, 0);
    ctx.relatorio->comparaValores(QStringLiteral("anexo27 abertura memória"), escala, QStringLiteral("MiB"),
                                  QStringLiteral("frmAnexo27 (pico do heap)"), bancada::mediana(heapPrograma),
                                  QStringLiteral("contagem + página (pico do heap)"), bancada::mediana(heapGemeo), 0);
}

}  // namespace

// At the scale asked and at ten times it, on bodies of their own (so "--escalas 1
// anexo27_abertura" needs no state-size body): the closing table shows how each side grows.
TUVO_BENCH(anexo27_abertura, "Folha do Anexo 27 aberta num bimestre de 50.000 e de 500.000 linhas, até a 1ª pintura")
{
    for (const int escala : {ctx.escala, ctx.escala * 10}) {
        QTextStream(stdout) << "  escala " << escala << "×" << Qt::endl;
        mede(ctx, escala, ctx.repeticoes);
    }
}
