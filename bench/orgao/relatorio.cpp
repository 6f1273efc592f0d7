// The Anexo 01 expenditure report of a full bimester written to PDF by the report engine
// (definition, query, layout, pages, PDF), beside a twin that reads the same rows and draws
// each cell with QPdfWriter + QPainter at fixed places: CPU time, the heap's peak during the
// run and the size of the PDF. The body holds the expenditure rows alone (20,000 per bimester
// at 1×), so the 10× body stays quick to generate.
#include "platform/base/Moeda.h"
#include "platform/report/MotorRelatorio.h"
#include "platform/report/SaidaRelatorio.h"
#include "support/Bench.h"
#include "platform/servicos/Progresso.h"
#include "support/Instalacao.h"
#include "support/Medicao.h"
#include "support/SqliteDireto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <sys/resource.h>
#include <vector>

namespace {

using plataforma::relatorio::MotorRelatorio;
using plataforma::relatorio::TrabalhoRelatorio;

// CPU time of the process (user + system), in milliseconds.
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The heap's highest point since `zera`, sampled at every page (laid out, painted).
struct Pico {
    qint64 base = 0, maximo = 0;
    void zera()
    {
        base = bancada::memoriaEmUso();
        maximo = base;
    }
    void amostra() { maximo = std::max(maximo, bancada::memoriaEmUso()); }
    double mib() const { return double(maximo - base) / (1 << 20); }
};

// The program's progress boxes, which are told every page: each step samples the heap.
class AmostraDePico : public plataforma::Progresso {
public:
    explicit AmostraDePico(Pico& p) : p_(p) {}
    bool avanca(const QString&, int, int) override
    {
        p_.amostra();
        return true;
    }

private:
    Pico& p_;
};

QString corpoDoRelatorio(const QString& pasta, int escala)
{
    bancada::Volumes v;
    v.bimestres = 1;
    v.receitasPorBimestre = 100;
    v.empenhos = 100;
    v.folha = 100;
    v.licitacoes = 50;
    v.obras = 10;
    v.convenios = 10;
    v.suprimentos = 10;
    v.veiculos = 10;
    v = v.escalado(escala);
    v.despesasPorBimestre = 20000 * escala;
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("relatorio-%1.mdb").arg(v.assinatura()));
    if (QFileInfo::exists(arquivo)) return arquivo;
    const QString modelo = QDir(qEnvironmentVariable("TUVO_PROGRAMA_MODELO")).filePath(QStringLiteral("data/Tuvo.mdb"));
    const QString temporario = arquivo + QStringLiteral(".parcial");
    bancada::geraCorpo(modelo, temporario, v, 20120601);
    if (!QFile::rename(temporario, arquivo)) bancada::falha(QStringLiteral("não foi possível gravar %1").arg(arquivo));
    return arquivo;
}

// The twin: the rows of the report's query, every cell drawn where its column stands, 34 rows
// a page under the same headings, "Página n de N" at the foot. It holds one page of rows at a
// time: the rows are counted first (for N), then each page is drawn as soon as its rows are read.
struct Gemeo {
    static constexpr int Colunas = 13;
    static constexpr int LinhasPorPagina = 34;

    qint64 gera(const bancada::SqliteDireto& db, const QString& consulta, const QString& bim, const QString& pdf, Pico& pico)
    {
        const QByteArray b = bim.toUtf8();
        sqlite3_stmt* c = db.prepara(QStringLiteral("SELECT COUNT(*) FROM tabDespesaMovimento WHERE BimReferencia = ?"));
        sqlite3_bind_text(c, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        const qint64 total = sqlite3_step(c) == SQLITE_ROW ? sqlite3_column_int64(c, 0) : 0;
        sqlite3_finalize(c);
        const int paginas = std::max<int>(1, int((total + LinhasPorPagina - 1) / LinhasPorPagina));

        QFile arquivo(pdf);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) bancada::falha(QStringLiteral("PDF do gêmeo"));
        QPdfWriter w(&arquivo);
        w.setResolution(720);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        QPainter p(&w);
        QFont normal(QStringLiteral("Liberation Sans"));
        normal.setPixelSize(70);
        QFont negrito = normal;
        negrito.setBold(true);
        const double largura = 297.0 / 25.4 * 720 - 2 * 340, esquerda = 340;
        const double larguras[Colunas] = {4, 7.5, 6, 7, 7, 10, 10, 10, 10, 10, 10, 10, 10};
        double x[Colunas + 1];
        x[0] = esquerda;
        for (int i = 0; i < Colunas; ++i) x[i + 1] = x[i] + largura * larguras[i] / 123.5;

        std::array<std::array<QString, Colunas>, LinhasPorPagina> pagina;
        int naPagina = 0, pg = 0;
        const auto desenha = [&] {
            if (pg > 0) w.newPage();
            double y = 280;
            p.setFont(negrito);
            for (const char* cabecalho : {"ÓRGÃO DE TESTE", "RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA",
                                          "Anexo 01 - Balanço Orçamentário - Despesa"}) {
                p.drawText(QRectF(esquerda, y, largura, 100), Qt::AlignHCenter, QString::fromUtf8(cabecalho));
                y += 100;
            }
            y += 60;
            p.setFont(normal);
            for (int r = 0; r < naPagina; ++r) {
                for (int c = 0; c < Colunas; ++c)
                    p.drawText(QRectF(x[c] + 30, y, x[c + 1] - x[c] - 60, 100),
                               (c < 5 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, pagina[size_t(r)][size_t(c)]);
                y += 110;
                p.drawLine(QPointF(esquerda, y), QPointF(esquerda + largura, y));
            }
            p.drawText(QRectF(esquerda, 5600, largura, 80), Qt::AlignRight, QStringLiteral("Página %1 de %2").arg(pg + 1).arg(paginas));
            pico.amostra();
            ++pg;
            naPagina = 0;
        };

        sqlite3_stmt* s = db.prepara(consulta);
        sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        qint64 lidas = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            auto& l = pagina[size_t(naPagina++)];
            for (int i = 0; i < 5; ++i)
                l[size_t(i)] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 4 + i)),
                                                 sqlite3_column_bytes(s, 4 + i));
            for (int i = 5; i < Colunas; ++i)
                l[size_t(i)] = Moeda::deDezMilesimos(sqlite3_column_int64(s, 4 + i)).formatado(2);
            ++lidas;
            if (naPagina == LinhasPorPagina) desenha();
        }
        sqlite3_finalize(s);
        if (naPagina > 0 || pg == 0) desenha();
        p.end();
        arquivo.close();
        pico.amostra();
        if (lidas != total) bancada::falha(QStringLiteral("o gêmeo contou %1 linhas e leu %2").arg(total).arg(lidas));
        return lidas;
    }
};

}  // namespace

namespace {
void mede(bancada::Contexto& ctx, int escala, int repeticoes)
{
    const QString pasta = QFileInfo(ctx.corpo).absolutePath();
    const QString corpo = corpoDoRelatorio(pasta, escala);
    const QString bim = QStringLiteral("201201");
    bancada::Instalacao inst(corpo, bim);
    const QString rpt = QDir(inst.pastaOrgao()).filePath(QStringLiteral("Anexo1D.rpt"));
    if (!QFileInfo::exists(rpt)) QFile::copy(QDir(inst.pastaOrgao()).filePath(QStringLiteral("../data/Anexo1D.rpt")), rpt);
    bancada::SqliteDireto direto(inst.banco());
    Pico pico;
    auto anterior = plataforma::InstalaFabricaProgresso([&pico](const QString&) { return std::make_unique<AmostraDePico>(pico); });
    QTemporaryDir saida;
    const QString pdfPrograma = saida.filePath(QStringLiteral("programa.pdf"));
    const QString pdfGemeo = saida.filePath(QStringLiteral("gemeo.pdf"));

    TrabalhoRelatorio t;
    t.arquivo = rpt;
    t.selecao = QStringLiteral("{tabDespesaMovimento.BimReferencia} = '%1'").arg(bim);
    t.formulas = {{13, QStringLiteral("for_periodo = '01/2012'")}, {14, QStringLiteral("for_orgao = 'ÓRGÃO DE TESTE'")}};
    // The twin runs the definition's own query, the selection bound as a value.
    const QString consulta = QStringLiteral(
        "SELECT d.Codigo_tabDespesaCategoriaEconomica AS categoria, COALESCE(c.Descricao, '') AS categoria_descricao, "
        "d.Codigo_tabDespesaCategoriaEconomica || '.' || d.Codigo_tabDespesaGrupoDespesa AS grupo, COALESCE(g.Descricao, '') "
        "AS grupo_descricao, d.Codigo_FontedeRecursos AS fonte, d.Codigo_ClassInstitucional AS institucional, "
        "d.Codigo_Funcao || '.' || d.Codigo_SubFuncao AS funcional, d.Codigo_Programa || '.' || d.Codigo_Atividade AS "
        "programatica, d.Codigo_tabDespesaCategoriaEconomica || '.' || d.Codigo_tabDespesaGrupoDespesa || '.' || "
        "d.Codigo_tabDespesaModalidadeAplicacao || '.' || d.Codigo_tabDespesaElementoDespesa AS natureza, d.ValorDotInicial, "
        "d.ValorCredAdcionais, d.ValorDotAtualizada, d.ValorEmpBimestre, d.ValorEmpExercicio, d.ValorLiqBimestre, "
        "d.ValorLiqExercicio, COALESCE(d.ValorDotAtualizada, 0) - COALESCE(d.ValorLiqExercicio, 0) AS saldo "
        "FROM tabDespesaMovimento d LEFT JOIN tabDespesaCategoriaEconomica c ON c.Codigo = "
        "d.Codigo_tabDespesaCategoriaEconomica LEFT JOIN tabDespesaGrupoDespesa g ON g.Codigo = d.Codigo_tabDespesaGrupoDespesa "
        "WHERE d.BimReferencia = ? ORDER BY categoria, grupo, fonte, institucional, funcional, programatica, natureza");

    std::vector<double> cpuP, cpuG, wallP, wallG, picoP, picoG;
    int paginas = 0;
    qint64 linhas = 0;
    for (int i = 0; i <= repeticoes; ++i) {
        // Run 0 of each side warms the caches and is not counted.
        pico.zera();
        double c0 = cpuMs(), w0 = bancada::agoraMs();
        {
            const auto doc = MotorRelatorio::gera(t, true);
            plataforma::relatorio::GravaPdf(*doc, pdfPrograma);
            paginas = doc->numeroPaginas();
            pico.amostra();
        }
        if (i > 0) {
            cpuP.push_back(cpuMs() - c0);
            wallP.push_back(bancada::agoraMs() - w0);
            picoP.push_back(pico.mib());
        }
        pico.zera();
        c0 = cpuMs();
        w0 = bancada::agoraMs();
        linhas = Gemeo().gera(direto, consulta, bim, pdfGemeo, pico);
        if (i > 0) {
            cpuG.push_back(cpuMs() - c0);
            wallG.push_back(bancada::agoraMs() - w0);
            picoG.push_back(pico.mib());
        }
    }
    plataforma::InstalaFabricaProgresso(std::move(anterior));
    // The generator adds a few rows of its own to the expenditure ones.
    if (linhas < qint64(escala) * 20000) bancada::falha(QStringLiteral("o gêmeo leu só %1 linhas").arg(linhas));

    ctx.relatorio->informa(QStringLiteral("%1 linhas; %2 páginas; parede: programa %3 ms, gêmeo %4 ms")
                               .arg(linhas)
                               .arg(paginas)
                               .arg(bancada::mediana(wallP), 0, 'f', 0)
                               .arg(bancada::mediana(wallG), 0, 'f', 0));
    ctx.relatorio->comparaValores(QStringLiteral("relatório despesa CPU"), escala, QStringLiteral("ms"),
                                  QStringLiteral("MotorRelatorio + GravaPdf"), bancada::mediana(cpuP),
                                  QStringLiteral("QPdfWriter + QPainter"), bancada::mediana(cpuG), 1.2);
    ctx.relatorio->comparaValores(QStringLiteral("relatório despesa pico de memória"), escala, QStringLiteral("MiB"),
                                  QStringLiteral("MotorRelatorio + GravaPdf"), bancada::mediana(picoP),
                                  QStringLiteral("QPdfWriter + QPainter"), bancada::mediana(picoG), 0);
    ctx.relatorio->comparaValores(QStringLiteral("relatório despesa PDF"), escala, QStringLiteral("MB"),
                                  QStringLiteral("programa"), QFileInfo(pdfPrograma).size() / 1e6, QStringLiteral("gêmeo"),
                                  QFileInfo(pdfGemeo).size() / 1e6, 0);
}
}  // namespace

// Runs at the scale asked for and at ten times it, the same repetitions at both, on bodies of
// their own (run it with "--escalas 1 relatorio_despesa": the state-size bodies of the other
// benchmarks are not needed).
TUVO_BENCH(relatorio_despesa, "Relatório da despesa do Anexo 01 de um bimestre cheio, em PDF, a 1× e a 10×")
{
    for (const int escala : {ctx.escala, ctx.escala * 10}) {
        QTextStream(stdout) << "  escala " << escala << "×" << Qt::endl;
        mede(ctx, escala, ctx.repeticoes);
    }
}
