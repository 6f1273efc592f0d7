// The problem window: its list as the court draws it and the rows of a refused run.
#include "CriticasDeTeste.h"
#include "submission/JanelasSubmissao.h"
#include "submission/frmProblemas.h"
#include "support/Interacao.h"
#include "support/RelatoriosGravados.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Feeds problem rows to frmProblemas and follows them to three places: the grid, the table
// tabProblemas and the printed page. Rows come in through adicionaProblemas, or from
// ExecutaCriticas by way of MostraProblemas, which opens the window modally. Pressing cmdOk first
// rewrites tabProblemas from the window's rows and then runs the report, so a report that fails
// still leaves the table filled. The grid shows line feeds where the text has carriage returns,
// while problemas() and the table keep the text as it was given.
class JanelaProblemas : public CriticasDeTeste {};

// Reads one row from left to right. item() returns null for a cell that was never set, so the
// window must create an item in every column, even when a row has no advice.
QStringList textosLinha(QTableWidget* grid, int linha)
{
    QStringList r;
    for (int c = 0; c < grid->columnCount(); ++c) r << grid->item(linha, c)->text();
    return r;
}

TEST_F(JanelaProblemas, ListaAsLinhasNaOrdemComCabecalhoDaCorte)
{
    frmProblemas janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Inconsistências na geração de disquete"));
    auto* grid = encontra<QTableWidget>(&janela, QStringLiteral("Grid"));
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 0);
    QStringList cabecalho;
    for (int c = 0; c < 3; ++c) cabecalho << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(cabecalho, (QStringList{QStringLiteral("Problema no(s) Anexo(s)"), QStringLiteral("Descrição do Problema"),
                                      QStringLiteral("Como resolvê-lo")}));
    EXPECT_EQ(encontra<QPushButton>(&janela, QStringLiteral("cmdOk"))->text(), QStringLiteral("&Imprimir"));

    janela.adicionaProblemas({linha("XIV - Empenhos", "Empenho: NE-15*Número do Processo.\r*Nomer do Credor", "Preencha"),
                              linha("Resp. pela Informação", "Registro não encontrado para o cadastro de responsável.")});
    // A second call adds to the list instead of replacing it: two rows and then one make three, in
    // the order given.
    janela.adicionaProblemas({linha("Órgão", "CGC inválido para o órgão.", "Retornar à tela de Configuração do Sistema.")});
    ASSERT_EQ(grid->rowCount(), 3);
    // The validation message's lines show as lines, and the row is tall enough for them.
    EXPECT_EQ(textosLinha(grid, 0), (QStringList{QStringLiteral("XIV - Empenhos"),
                                                 QStringLiteral("Empenho: NE-15*Número do Processo.\n*Nomer do Credor"),
                                                 QStringLiteral("Preencha")}));
    // The single \r in the description makes two lines, hence two line spacings as the least
    // height.
    EXPECT_GE(grid->rowHeight(0), 2 * grid->fontMetrics().lineSpacing());
    EXPECT_EQ(textosLinha(grid, 1).last(), QString());
    EXPECT_EQ(textosLinha(grid, 2).first(), QStringLiteral("Órgão"));
    EXPECT_EQ(janela.problemas().size(), 3);
    // The stored row keeps its \r; only the text of the cell has \n.
    EXPECT_EQ(janela.problemas()[0].descricao, QStringLiteral("Empenho: NE-15*Número do Processo.\r*Nomer do Credor"));
}

// Advice longer than its column is shown whole: it wraps in the cell, and the row is as tall as
// the wrapped text, instead of the column cutting it.
TEST_F(JanelaProblemas, TextoLongoQuebraNaCelulaEALinhaOCabeInteiro)
{
    const QString conselho = QStringLiteral(
        "Verifique as obras e serviços do bimestre e cadastre no Anexo 13 a licitação de cada contrato a partir de "
        "R$15.000,00, informando o número do processo exatamente como foi registrado no cadastro de licitações, "
        "e gere o arquivo novamente depois de gravar as alterações.");
    frmProblemas janela;
    janela.adicionaProblemas({linha("XXIII - Obras e Serviços", "Obra sem processo de licitação.", conselho.toUtf8().constData())});
    janela.show();
    auto* grid = encontra<QTableWidget>(&janela, QStringLiteral("Grid"));
    // Measures the height the wrapped advice needs, 8 pixels narrower than the column and with
    // 10000 as a height that does not limit it. The column width is read after show(), once the
    // layout has sized the grid.
    const QRect caixa = grid->fontMetrics().boundingRect(QRect(0, 0, grid->columnWidth(2) - 8, 10000),
                                                         Qt::TextWordWrap, conselho);
    EXPECT_GT(caixa.height(), grid->fontMetrics().lineSpacing()) << "the fixture must need more than one line";
    EXPECT_GE(grid->rowHeight(0), caixa.height());
    EXPECT_TRUE(grid->wordWrap());

    // Rows listed while the window shows grow too.
    janela.adicionaProblemas({linha("Órgão", "CGC inválido para o órgão.", conselho.toUtf8().constData())});
    // The height measured for the first row serves here too, because the advice is the same and
    // goes in the same column.
    EXPECT_GE(grid->rowHeight(1), caixa.height());
}

TEST_F(JanelaProblemas, ExecucaoRecusadaMostraAJanelaEFechar)
{
    RegistraJanelasSubmissao();
    abre(QStringLiteral("G001"));
    responsaveisEmOrdem(QString());
    // Without the accounting person the run has exactly one problem, so the window has one known
    // row to show.
    executa("DELETE FROM tabResponsavelContabilidade");
    const ResultadoCriticas r = ExecutaCriticas();
    ASSERT_FALSE(r.podeProsseguir());
    QStringList vistas;
    // Must be set before MostraProblemas, which does not return while the modal window is open.
    // The callback reads the rows first and then presses cmdFechar, which ends that wait.
    auto modal = aoAbrirModal([&](QWidget* janela) {
        auto* grid = encontra<QTableWidget>(janela, QStringLiteral("Grid"));
        for (int i = 0; i < grid->rowCount(); ++i) vistas << textosLinha(grid, i).join(u'|');
        clica(encontra<QPushButton>(janela, QStringLiteral("cmdFechar")));
    });
    MostraProblemas(r.problemas, nullptr);
    EXPECT_TRUE(modal.atendido());
    // The bar at the end stands before an empty advice: three cells are joined by two bars.
    EXPECT_EQ(vistas, QStringList{QStringLiteral("Resp. pela Contabilidade|Registro não encontrado para o cadastro de "
                                                 "responsável.|")});
}

// The window with three rows ready to print: one with a \r inside, one without advice and one with
// an apostrophe. The window is a member, so it is built before SetUp opens the body; only the rows
// wait for SetUp.
class ImpressaoProblemas : public CriticasDeTeste {
protected:
    void SetUp() override
    {
        CriticasDeTeste::SetUp();
        abre(QStringLiteral("C001"));
        // The apostrophe has to pass through the report formula, which puts the name between
        // apostrophes, and reach the page unchanged.
        estado().NomeOrgao = QStringLiteral("CÂMARA MUNICIPAL D'OESTE");
        // The report is read from the body's own folder, so its definition must be there before
        // cmdOk is pressed.
        programa.copiaRelatorios(programa.arquivo(QStringLiteral("ORG")));
        janela.adicionaProblemas(
            {linha("XIV - Empenhos", "Empenho: NE-15*Número do Processo.\r*Nomer do Credor", "Preencha os Dados"),
             linha("Resp. pela Informação", "Registro não encontrado para o cadastro de responsável."),
             linha("XXIII - Obras e Serviços/ XIII - Licitações", "Processo D'AVILA 1/2012: Obra ou Serviço s/ proc. de licitação",
                   "Verif. obras e cadastrar licitação destes")});
    }
    // Reads the table back as one text per row. The query has no ORDER BY, so comparisons with the
    // window's list rely on the rows coming back in the order they were written.
    QStringList tabela()
    {
        QStringList r;
        for (auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT Anexo, Descricao, Solucao FROM tabProblemas"));
             !rs.eof(); rs.proximo())
            r << rs.campo(0).paraTexto() + u'|' + rs.campo(1).paraTexto() + u'|' + rs.campo(2).paraTexto();
        return r;
    }
    RelatoriosGravados gravados;
    frmProblemas janela;
};

TEST_F(ImpressaoProblemas, ImprimirReescreveATabelaEImprimeCadaLinha)
{
    // A row left by an earlier run, which the first press must remove. The second press shows the
    // same for the window's own rows: the table ends with three, not six.
    executa("INSERT INTO tabProblemas VALUES ('VELHO', 'de outra geração', '')");
    janela.show();
    clica(encontra<QPushButton>(&janela, QStringLiteral("cmdOk")));
    clica(encontra<QPushButton>(&janela, QStringLiteral("cmdOk")));
    const QStringList esperada{QStringLiteral("XIV - Empenhos|Empenho: NE-15*Número do Processo.\r*Nomer do Credor|Preencha os Dados"),
                               QStringLiteral("Resp. pela Informação|Registro não encontrado para o cadastro de responsável.|"),
                               QStringLiteral("XXIII - Obras e Serviços/ XIII - Licitações|Processo D'AVILA 1/2012: Obra ou "
                                              "Serviço s/ proc. de licitação|Verif. obras e cadastrar licitação destes")};
    EXPECT_EQ(tabela(), esperada);
    // The calls one press makes on the report control, in order. The bimester 201205 goes as
    // '05/2012', and the apostrophe in the name is not doubled. Two presses must give the whole
    // sequence twice.
    const QStringList trabalho{QStringLiteral("arquivo: ") + CaminhoPrograma(QStringLiteral("\\ORG\\problemas.rpt")),
                               QStringLiteral("formula 0: for_periodo = '05/2012'"),
                               QStringLiteral("formula 1: for_orgao = 'CÂMARA MUNICIPAL D'OESTE'"),
                               QStringLiteral("executa: 1"), QStringLiteral("aposExecucao")};
    EXPECT_EQ(gravados.chamadas(), trabalho + trabalho);
    ASSERT_EQ(impressao.saidas.size(), 2);
    EXPECT_EQ(impressao.saidas[1].destino, 0);  // the control's default: the screen
    const QString texto = impressao.texto();
    for (const char* trecho : {"CÂMARA MUNICIPAL D'OESTE", "Bimestre de referência: 05/2012", "Empenho: NE-15*Número do Processo.",
                               "*Nomer do Credor", "Registro não encontrado para o cadastro de responsável.",
                               "Processo D'AVILA 1/2012", "Verif. obras e cadastrar licitação"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho;
    EXPECT_FALSE(texto.contains(QStringLiteral("de outra geração")));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(ImpressaoProblemas, RelatorioAusenteMostraOErroEAJanelaFica)
{
    QFile::remove(programa.arquivo(QStringLiteral("ORG/problemas.rpt")));
    janela.show();
    clica(encontra<QPushButton>(&janela, QStringLiteral("cmdOk")));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar Abrir Relatório.\rOrigem.: ")));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(impressao.saidas.isEmpty());
    // The list was still copied for the printout.
    EXPECT_EQ(tabela().size(), 3);
}

TEST_F(ImpressaoProblemas, SayImprimeEmLinhasDe105Caracteres)
{
    QString longo;
    // The letters repeat every 26, so the pieces start on different ones: position 105 is B and
    // position 210 is C. A cut one character off would show in the comparison.
    for (int i = 0; i < 250; ++i) longo += QChar(u'A' + i % 26);
    janela.Say(longo);
    janela.Say(QStringLiteral("   "));
    ASSERT_EQ(impressao.saidas.size(), 2);
    EXPECT_EQ(impressao.saidas[0].destino, 1);
    EXPECT_EQ(impressao.saidas[0].copias, 1);
    QStringList linhas = impressao.texto(0).split(u'\n', Qt::SkipEmptyParts);
    // Margins and blank lines of the page are dropped, leaving the text alone: 250 characters give
    // lines of 105, 105 and 40.
    for (QString& l : linhas) l = l.trimmed();
    linhas.removeAll(QString());
    EXPECT_EQ(linhas, (QStringList{longo.left(105), longo.mid(105, 105), longo.mid(210)}));
    // A text of blanks alone still prints one page.
    EXPECT_EQ(impressao.saidas[1].paginas, 1);
}
}  // namespace
