// Long reports: a progress box with "Cancelar" follows the pages laid out and printed, and a
// report the user stops prints nothing and says so.
#include "RelatorioDeTeste.h"
#include "support/ProgressoRoteirizado.h"

#include <QDir>
#include <QFileInfo>

using namespace plataforma::relatorio;

namespace {

// Adds 400 rows in a period of their own, 201205, so that the report runs past three pages while
// the few rows of the base fixture stay out of it through the selection.
class Cancelamento : public RelatorioDeTeste {
protected:
    void SetUp() override
    {
        RelatorioDeTeste::SetUp();
        // The number is padded to three digits, L000 to L399, so that sorting the items as text
        // keeps them in numeric order.
        for (int i = 0; i < 400; ++i) mov("201205", "01", QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')), "1,01", 1);
    }
    // Runs the long report (or the one at `arquivo`) through the control, as the report dialogs do.
    void executa(int destino, QString arquivo = {})
    {
        MotorRelatorio m;
        // The long report's own selection; another report is run without one.
        const QString selecao = arquivo.isEmpty() ? QStringLiteral("{tabMov.BimReferencia} = '201205'") : QString();
        // Filled in only after selecao was chosen, because an empty arquivo is what tells the long
        // report from another one.
        if (arquivo.isEmpty()) arquivo = definicaoCompleta();
        const TrabalhoRelatorio t = trabalho(arquivo, selecao);
        m.arquivoRelatorio(t.arquivo);
        m.formulaSelecao(t.selecao);
        // The job is handed over piece by piece through the setters, keeping each formula and
        // parameter under its own index, instead of going to gera() as a whole.
        for (auto it = t.formulas.begin(); it != t.formulas.end(); ++it) m.formula(it.key(), it.value());
        for (auto it = t.parametros.begin(); it != t.parametros.end(); ++it) m.campoParametro(it.key(), it.value());
        m.destino(destino);
        m.executa(1);
        m.aposExecucao();
    }
};

TEST_F(Cancelamento, RelatorioInterrompidoNaoSaiEDizQueFoiCancelado)
{
    struct Caso {
        const char* nome;
        int destino;
        ProgressoRoteirizado::Quando quando;  // empty: the user lets it run
    };
    // Builds a condition that holds when the step's text starts with inicio and its done count is
    // n. The captures are copies because the condition is called after passo has returned.
    const auto passo = [](const char* inicio, int n) {
        return [=](const QString& texto, int feito, int) { return texto.startsWith(QString::fromUtf8(inicio)) && feito == n; };
    };
    // The two phases count differently. Laying out page 2 is told with 2, the page itself, while
    // writing page 2 is told with 1, the pages already finished, hence the different numbers for
    // the same page.
    const QList<Caso> casos{
        {"ninguém cancela, tela", ControleRelatorio::Tela, {}},
        {"ninguém cancela, impressora", ControleRelatorio::Impressora, {}},
        {"ao ler os dados", ControleRelatorio::Tela, passo("Lendo", 0)},
        {"na 2ª página diagramada, tela", ControleRelatorio::Tela, passo("Preparando a página 2", 2)},
        {"na 3ª página diagramada, impressora", ControleRelatorio::Impressora, passo("Preparando a página 3", 3)},
        {"ao imprimir a 2ª página", ControleRelatorio::Impressora, passo("Gravando a página 2 de", 1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // New fakes for each case, so that boxes, messages and outputs of an earlier case are not
        // counted in this one.
        ServicosFalsos s;
        ProgressoRoteirizado progresso;
        if (c.quando) progresso.cancela(c.quando);
        executa(c.destino);
        ASSERT_FALSE(progresso.caixas().isEmpty());
        const auto& diagramacao = progresso.caixas().first();
        EXPECT_EQ(diagramacao.titulo, QStringLiteral("Relatório de Teste"));
        if (!c.quando) {
            ASSERT_EQ(s.impressao.saidas.size(), 1);
            const int n = s.impressao.saidas.first().paginas;
            // The cancelling cases go as far as page 3; with a shorter report their condition
            // would never be met and nothing would be cancelled.
            ASSERT_GT(n, 3);
            EXPECT_EQ(s.impressao.saidas.first().destino, c.destino);
            EXPECT_TRUE(s.dialogos.textos().isEmpty()) << s.dialogos.textos().join(u'|').toStdString();
            // Every page laid out was told, one by one, with the end not known before the last.
            EXPECT_EQ(diagramacao.passos.first(), QStringLiteral("Lendo os dados do relatório... [0/0]"));
            // One step for reading the data plus one for each page: a report of 5 pages gives 6
            // steps, the last being page 5 with [5/0].
            EXPECT_EQ(diagramacao.passos.size(), n + 1);
            EXPECT_EQ(diagramacao.passos.last(), QStringLiteral("Preparando a página %1 do relatório... [%1/0]").arg(n));
            continue;
        }
        // The cancelled box need not be the first one, since the cancel may come while printing,
        // so all boxes are searched.
        bool algumCancelado = false;
        for (const auto& p : progresso.caixas()) algumCancelado = algumCancelado || p.cancelada;
        EXPECT_TRUE(algumCancelado);
        EXPECT_TRUE(s.impressao.saidas.isEmpty()) << "um relatório cancelado não sai";
        // The user is told exactly once, and as information rather than as an error.
        ASSERT_EQ(s.dialogos.caixas().size(), 1);
        EXPECT_EQ(s.dialogos.caixas().first().texto, QStringLiteral("Relatório cancelado. Nada foi impresso."));
        EXPECT_EQ(s.dialogos.caixas().first().icone, plataforma::Icone::Informacao);
    }
}

TEST_F(Cancelamento, ConsultaSemFimParaNoCancelarEOProgramaSegue)
{
    // Queries that never end: one whose rows keep coming, one that never gives its first row
    // (SQLite sorts an endless list), one whose child list never ends.
    const QString semFim = QStringLiteral("WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM r) SELECT x FROM r");
    struct Caso {
        const char* nome;
        QString consulta;
        QString filhos;
    };
    // In the last two cases ORDER BY makes SQLite gather the whole list before it gives a first
    // row, so a check made between rows would never run. The stop has to reach the query while it
    // is still working. In the child list, :x is the 1 of the parent row.
    const QList<Caso> casos{
        {"linhas sem fim", semFim, {}},
        {"nenhuma linha, nunca", semFim + QStringLiteral(" ORDER BY x DESC"), {}},
        {"lista filha sem fim", QStringLiteral("SELECT 1 AS x"),
         QStringLiteral("WITH RECURSIVE r(y) AS (SELECT :x UNION ALL SELECT y+1 FROM r) SELECT y FROM r ORDER BY y")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The object is left without its closing brace so that the child list can still be
        // appended; the brace is added when the file is written. The queries go in unescaped and
        // so must hold no double quotes or backslashes.
        QString json = QStringLiteral(R"({"versao": 1, "titulo": "Sem Fim", "consulta": "%1",
  "colunas": [{"campo": "x", "titulo": "X", "largura": 1, "formato": "inteiro"}])")
                           .arg(c.consulta);
        if (!c.filhos.isEmpty())
            json += QStringLiteral(R"(, "filhos": {"titulo": "Filhos", "consulta": "%1", "colunas": [{"campo": "y", "titulo": "Y", "largura": 1}]})")
                        .arg(c.filhos);
        const QString arquivo = definicao(QStringLiteral("semfim.rpt"), (json + u'}').toUtf8());
        ServicosFalsos s;
        {
            // Lives in a block of its own so that it is gone before the next run sets up another,
            // while s stays on to collect the results of both runs.
            ProgressoRoteirizado progresso;
            // A few answers of the box while SQLite works, then the user clicks "Cancelar".
            progresso.cancelaAoResponder(3);
            executa(ControleRelatorio::Tela, arquivo);
            ASSERT_EQ(progresso.caixas().size(), 1);
            const auto& caixa = progresso.caixas().first();
            EXPECT_EQ(caixa.titulo, QStringLiteral("Sem Fim"));
            EXPECT_TRUE(caixa.cancelada);
            EXPECT_EQ(caixa.respostas, 3) << "a consulta para na resposta que cancelou";
            EXPECT_EQ(caixa.passos.first(), QStringLiteral("Lendo os dados do relatório... [0/0]"));
        }
        EXPECT_TRUE(s.impressao.saidas.isEmpty()) << "um relatório cancelado não sai";
        ASSERT_EQ(s.dialogos.caixas().size(), 1);
        EXPECT_EQ(s.dialogos.caixas().first().texto, QStringLiteral("Relatório cancelado. Nada foi impresso."));
        EXPECT_EQ(s.dialogos.caixas().first().icone, plataforma::Icone::Informacao);
        // The program goes on: the next report runs to its end, on the same folder.
        {
            ProgressoRoteirizado progresso;
            // Without a path this is the long report, which needs the database again right after
            // the stopped query.
            executa(ControleRelatorio::Tela);
        }
        ASSERT_EQ(s.impressao.saidas.size(), 1);
        EXPECT_GT(s.impressao.saidas.first().paginas, 3);
        // Still the one message from the cancelled run: the second run added none.
        EXPECT_EQ(s.dialogos.caixas().size(), 1);
    }
}

TEST_F(Cancelamento, PdfInterrompidoDeixaOArquivoAnteriorIntacto)
{
    // Laid out before the scripted progress exists, so the box recorded below holds only the steps
    // of writing the PDF.
    const auto doc = MotorRelatorio::gera(trabalho(definicaoCompleta(), QStringLiteral("{tabMov.BimReferencia} = '201205'")));
    const int n = doc->numeroPaginas();
    QTemporaryDir destino;
    const QString pdf = destino.filePath(QStringLiteral("relatorio.pdf"));
    {
        QFile anterior(pdf);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("o PDF de antes");
    }
    ProgressoRoteirizado progresso;
    // The condition is met when two pages are done, which is told at the start of the third. That
    // is why exactly three steps are expected, the last with [2/n].
    progresso.cancela([](const QString&, int feito, int) { return feito == 2; });
    EXPECT_THROW(GravaPdf(*doc, pdf), plataforma::TarefaCancelada);
    ASSERT_EQ(progresso.caixas().size(), 1);
    EXPECT_EQ(progresso.caixas().first().passos,
              (QStringList{QStringLiteral("Gravando a página 1 de %1... [0/%1]").arg(n),
                           QStringLiteral("Gravando a página 2 de %1... [1/%1]").arg(n),
                           QStringLiteral("Gravando a página 3 de %1... [2/%1]").arg(n)}));
    QFile depois(pdf);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    // The earlier content must survive a write that had already gone through two pages, so the
    // target may be replaced only once the new PDF is complete.
    EXPECT_EQ(depois.readAll(), QByteArray("o PDF de antes"));
    // Hidden files are listed as well, so a leftover temporary file would show even under a hidden
    // name.
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("relatorio.pdf")})
        << "nenhum arquivo temporário fica para trás";
}

}  // namespace
