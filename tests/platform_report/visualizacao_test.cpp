// The preview window and the copying of template definitions into a body folder.
#include "RelatorioDeTeste.h"
#include "platform/report/AtualizaDefinicoes.h"
#include "platform/report/DefinicaoRelatorio.h"
#include "platform/report/JanelaVisualizacao.h"
#include "support/Interacao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace plataforma::relatorio;

namespace {

class Visualizacao : public RelatorioDeTeste {
protected:
    std::unique_ptr<DocumentoRelatorio> documentoLongo()
    {
        // The rows go into 201205, apart from the fixture's 201204 data, and 150 of them are
        // enough for the three pages that the navigation test demands.
        for (int i = 0; i < 150; ++i) mov("201205", "02", QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), "2", 1);
        return MotorRelatorio::gera(trabalho(definicaoCompleta(), QStringLiteral("{tabMov.BimReferencia} = '201205'")));
    }
};

TEST_F(Visualizacao, NavegaPelasPaginasPelosBotoesPeloTecladoEPelaCaixa)
{
    const auto doc = documentoLongo();
    const int n = doc->numeroPaginas();
    // The test later types page 3, so a shorter document would make its steps meaningless.
    ASSERT_GE(n, 3);
    // The window is built on the document by reference. Declaring it after doc makes it go first
    // when the test ends.
    JanelaVisualizacao j(*doc);
    j.show();
    const auto caixa = [&] { return j.txtPagina->text(); };
    EXPECT_EQ(caixa(), QStringLiteral("1 de %1").arg(n));
    EXPECT_FALSE(j.cmdAnterior->isEnabled());
    clica(j.cmdUltima);
    EXPECT_EQ(j.paginaAtual(), n - 1);
    // Both markers are %1, so one argument fills the two places: on the last page of 4 the box
    // reads "4 de 4". The box counts from 1 while paginaAtual counts from 0.
    EXPECT_EQ(caixa(), QStringLiteral("%1 de %1").arg(n));
    EXPECT_FALSE(j.cmdProxima->isEnabled());
    EXPECT_FALSE(j.cmdUltima->isEnabled());
    clica(j.cmdAnterior);
    EXPECT_EQ(caixa(), QStringLiteral("%1 de %2").arg(n - 1).arg(n));
    clica(j.cmdPrimeira);
    EXPECT_EQ(caixa(), QStringLiteral("1 de %1").arg(n));
    QTest::keyClick(&j, Qt::Key_PageDown);
    EXPECT_EQ(j.paginaAtual(), 1);
    // The box holds the text "2 de N" at this point. Selecting it all makes the typed digit
    // replace it instead of being added to it.
    j.txtPagina->selectAll();
    QTest::keyClicks(j.txtPagina, QStringLiteral("3"));
    QTest::keyClick(j.txtPagina, Qt::Key_Return);
    EXPECT_EQ(caixa(), QStringLiteral("3 de %1").arg(n));
    j.txtPagina->selectAll();
    QTest::keyClicks(j.txtPagina, QStringLiteral("999"));
    QTest::keyClick(j.txtPagina, Qt::Key_Return);
    EXPECT_EQ(caixa(), QStringLiteral("%1 de %1").arg(n)) << "página além da última vai para a última";
}

TEST_F(Visualizacao, ZoomAjustaALarguraEAPaginaInteira)
{
    const auto doc = documentoLongo();
    JanelaVisualizacao j(*doc);
    // A fixed window size is needed because both fitted zooms are worked out from the space
    // available.
    j.resize(900, 700);
    j.show();
    escolheNaLista(j.cboZoom, QStringLiteral("Largura da página"));
    const double largura = j.zoom();
    escolheNaLista(j.cboZoom, QStringLiteral("Página inteira"));
    const double inteira = j.zoom();
    EXPECT_GT(largura, inteira) << "uma página A4 em pé é mais alta que larga";
    escolheNaLista(j.cboZoom, QStringLiteral("150%"));
    EXPECT_DOUBLE_EQ(j.zoom(), 1.5);
}

TEST_F(Visualizacao, ExportarPdfGravaOCaminhoEscolhidoComOMesmoTexto)
{
    const auto doc = documentoLongo();
    JanelaVisualizacao j(*doc);
    j.show();
    // The chosen path has no extension on purpose; the export is expected to add .pdf.
    const QString destino = pasta.filePath(QStringLiteral("exportado"));
    // The answer is queued before the click, because the dialog is asked for while the click is
    // being handled.
    dialogos.escolhe(destino);
    clica(j.cmdExportar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].tipo, DialogosRoteirizado::Tipo::SalvaArquivo);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Exportar PDF"));
    EXPECT_EQ(dialogos.caixas()[0].filtro, QStringLiteral("Arquivos PDF (*.pdf)"));
    EXPECT_TRUE(dialogos.caixas()[0].inicial.endsWith(QStringLiteral("/Relatório de Teste.pdf")));
    const QString pdf = destino + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    // The text read back from the PDF must equal the document's text over all pages, so the export
    // neither drops nor rearranges anything the preview shows.
    EXPECT_EQ(TextoPdf(pdf), texto(*doc));

    // Cancelled: nothing written; a folder that cannot be written: the box says so.
    dialogos.cancela();
    clica(j.cmdExportar);
    dialogos.escolhe(pasta.filePath(QStringLiteral("não existe/x.pdf")));
    clica(j.cmdExportar);
    // The boxes add up to 4: one for the first export, one for the cancelled one, and two for the
    // failed one, which asks for a path and then reports the error. Index 3 is that report.
    ASSERT_EQ(dialogos.caixas().size(), 4);
    EXPECT_EQ(dialogos.caixas()[3].titulo, QStringLiteral("Exportar PDF"));
    EXPECT_TRUE(dialogos.caixas()[3].texto.startsWith(QStringLiteral("Não foi possível gravar o arquivo ")));
}

// A definition that loads, of the given version and title.
void gravaDefinicao(const QString& caminho, int versao, const char* titulo, const char* extra = "")
{
    // The file is closed when f goes out of scope, so the content is on disk once the function
    // returns. The extra text follows the columns array directly and must start with a comma.
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral(R"({"versao": %1, "titulo": "%2", "consulta": "SELECT 1 AS a",
        "colunas": [{"campo": "a", "titulo": "A", "formato": "inteiro"}]%3})")
                .arg(versao)
                .arg(QString::fromUtf8(titulo), QString::fromUtf8(extra))
                .toUtf8());
}

TEST(AtualizaDefinicoes, CopiaAsQueFaltamEAsMaisNovasEPreservaAsDemais)
{
    QTemporaryDir modelo, orgao;
    const auto grava = [](const QString& caminho, int versao, const char* titulo) { gravaDefinicao(caminho, versao, titulo); };
    grava(modelo.filePath("Anexo02.rpt"), 2, "novo");
    grava(modelo.filePath("Anexo03.rpt"), 1, "modelo");
    grava(modelo.filePath("Anexo1D.rpt"), 1, "modelo");
    grava(modelo.filePath("Anexo1R.rpt"), 3, "modelo");
    grava(orgao.filePath("anexo02.RPT"), 1, "antigo");   // older, another letter case
    grava(orgao.filePath("Anexo03.rpt"), 1, "do órgão");  // same version
    grava(orgao.filePath("Anexo1R.rpt"), 4, "do órgão");  // newer than the template
    const QStringList gravados = AtualizaDefinicoes(modelo.path(), orgao.path());
    // The result lists the template's spelling of each name, even though the body's file keeps its
    // own, anexo02.RPT.
    EXPECT_EQ(gravados, (QStringList{"Anexo02.rpt", "Anexo1D.rpt"}));
    // The whole file is returned, not just its title. The marker "(ausente)" keeps a missing file
    // from looking like one with other content.
    const auto titulo = [&](const char* nome) {
        QFile f(orgao.filePath(QString::fromLatin1(nome)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(ausente)");
    };
    EXPECT_TRUE(titulo("anexo02.RPT").contains(u"novo")) << "substituída no próprio nome, sem duplicar";
    // Four files means the three that were there plus Anexo1D.rpt. A replaced file that was merely
    // older leaves no copy beside it.
    EXPECT_EQ(QDir(orgao.path()).entryList(QDir::Files).size(), 4);
    EXPECT_TRUE(titulo("Anexo03.rpt").contains(u"do órgão"));
    EXPECT_TRUE(titulo("Anexo1R.rpt").contains(u"do órgão"));
    EXPECT_TRUE(titulo("Anexo1D.rpt").contains(u"modelo"));
    EXPECT_TRUE(AtualizaDefinicoes(modelo.path(), orgao.path()).isEmpty()) << "uma segunda abertura nada copia";
}

// A body's definition that does not load (valid JSON or cut short) is put right at the next
// opening whatever its version: the template's takes its place and the broken one stays beside it.
TEST(AtualizaDefinicoes, DefinicaoDoOrgaoQueNaoCarregaEhTrocadaPelaDoModelo)
{
    QTemporaryDir modelo, orgao;
    // The template is at version 2 throughout. The body's Anexo03 has the same version with an
    // unknown key, Anexo04 is newer at 5 with a bad page value, and Anexo05 is newer at 3 and
    // loads. Only the last may stay, so a higher version does not protect a definition that cannot
    // be loaded.
    gravaDefinicao(modelo.filePath("Anexo03.rpt"), 2, "modelo");
    gravaDefinicao(modelo.filePath("Anexo04.rpt"), 2, "modelo");
    gravaDefinicao(modelo.filePath("Anexo05.rpt"), 2, "modelo");
    gravaDefinicao(orgao.filePath("Anexo03.rpt"), 2, "chave desconhecida", R"(, "consultaa": "x")");
    gravaDefinicao(orgao.filePath("Anexo04.rpt"), 5, "página errada", R"(, "pagina": "deitada")");
    gravaDefinicao(orgao.filePath("Anexo05.rpt"), 3, "do órgão");
    gravaDefinicao(modelo.filePath("Anexo06.rpt"), 2, "modelo");
    {
        // The block closes the cut file before the update reads it. Its text claims version 9 but
        // ends in the middle of a key.
        QFile cortada(orgao.filePath("Anexo06.rpt"));
        ASSERT_TRUE(cortada.open(QIODevice::WriteOnly));
        cortada.write(R"({"versao": 9, "tit)");
    }
    const auto texto = [&](const QString& nome) {
        QFile f(orgao.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(ausente)");
    };
    // The broken content is read before the update so that the copy set aside can be compared with
    // it character for character.
    const QString quebrada = texto(QStringLiteral("Anexo04.rpt"));
    EXPECT_EQ(AtualizaDefinicoes(modelo.path(), orgao.path()), (QStringList{"Anexo03.rpt", "Anexo04.rpt", "Anexo06.rpt"}));
    for (const char* nome : {"Anexo03.rpt", "Anexo04.rpt", "Anexo06.rpt"}) {
        EXPECT_TRUE(texto(QString::fromLatin1(nome)).contains(u"modelo")) << nome;
        EXPECT_NO_THROW(DefinicaoRelatorio::le(orgao.filePath(QString::fromLatin1(nome))));
    }
    EXPECT_EQ(texto(QStringLiteral("Anexo04.rpt.invalido")), quebrada);
    EXPECT_TRUE(texto(QStringLiteral("Anexo03.rpt.invalido")).contains(u"chave desconhecida"));
    EXPECT_EQ(texto(QStringLiteral("Anexo06.rpt.invalido")), QStringLiteral(R"({"versao": 9, "tit)"));
    EXPECT_TRUE(texto(QStringLiteral("Anexo05.rpt")).contains(u"do órgão")) << "a que carrega fica";
    // The second run finds only definitions that load and are not older, so it copies nothing, and
    // the .invalido files beside them do not set off another replacement.
    EXPECT_TRUE(AtualizaDefinicoes(modelo.path(), orgao.path()).isEmpty());
}

}  // namespace
