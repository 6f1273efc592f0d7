// The Anexo 14 window around its grids: how it opens, the buttons acting on the visible tab's
// grid, the help, the recommendation that opens the configuration on its invoice tab, and closing.
#include "Anexo14DeTeste.h"

#include "admin/frmConfSistema.h"
#include "core/Janelas.h"

namespace {

class Janela14 : public Anexo14DeTeste {};

TEST_F(Janela14, AbreNaAbaZeroComAsGradesERecomendacoes)
{
    empenho(1, "201204", "NE-1", "10,00");
    abreJanela();
    EXPECT_EQ(j->windowTitle(), "Anexo 14 - Empenhos e Notas de Pagamento");
    EXPECT_EQ(j->SSTab1->currentIndex(), 0);
    const QStringList abas = {"Empenhos", "Pagamentos", "Anulações do Empenho", "Anulações do Pagamento"};
    for (int i = 0; i < abas.size(); ++i) EXPECT_EQ(j->SSTab1->tabText(i), abas[i]);
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
    for (auto* g : {j->GridPagamentos, j->GridAnulacoes, j->GridAnulacoesPg}) EXPECT_EQ(g->itemCount(), 0);
    EXPECT_EQ(j->GridPagamentos->numeroColunas(), 14);
    EXPECT_EQ(j->GridAnulacoes->numeroColunas(), 6);
    EXPECT_EQ(j->GridAnulacoesPg->numeroColunas(), 6);
    EXPECT_FALSE(j->chkBimAnteriores->isChecked());
    EXPECT_TRUE(j->Label8->text().startsWith("1) O campo autenticador pode ser resgatado automaticamente do site da "));
    EXPECT_TRUE(j->Label8->text().endsWith(", para saber mais click aqui..."));
    EXPECT_EQ(j->Label9->text(), "2) Preencher o Anexo 26 primeiramente, pois o campo Conta Corrente deve constar no anexo 14.");
    EXPECT_FALSE(j->lbldespesa->isVisible());
    EXPECT_FALSE(j->Command1->isVisible());
    // The new-row-only cells are grey in every child grid.
    EXPECT_EQ(j->GridPagamentos->estiloDaCelula(-1, POrdem), "Cinza");
    EXPECT_EQ(j->GridAnulacoes->estiloDaCelula(-1, ANota), "Cinza");
    EXPECT_EQ(j->GridAnulacoesPg->estiloDaCelula(-1, APNota), "Cinza");
    clica(j->cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10014}));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Janela14, GravarDaAbaDoisSoGravaAsAnulacoesEFecharGravaOPendenteELimpaAChave)
{
    empenho(1, "201204", "NE-1", "500,00");
    abreJanela();
    {
        // A commitment edit left pending on tab 0 while tab 2 is in view.
        const QSignalBlocker semTroca(j->SSTab1);
        digitaLinhaNova(j->GridAnexo, {{ECredor, "Outro Credor"}}, 1);
    }
    aba(frmAnexo14::AbaAnulacoes);
    digitaLinhaNova(j->GridAnulacoes, {{ANota, "AN-1"}, {AValor, "10"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT NotaAnulacao FROM tabAnexo14Anulacoes"), QStringList{"AN-1"});
    EXPECT_TRUE(j->GridAnexo->linhaPendente());
    EXPECT_EQ(linhas("SELECT NomeCredor FROM tabAnexo14Movimento"), QStringList{"Credor Ltda"});
    estado().ChaveSelecionada = QStringLiteral("PA-1");
    clica(j->cmdFechar);
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(linhas("SELECT NomeCredor FROM tabAnexo14Movimento"), QStringList{"Outro Credor"});
    EXPECT_EQ(estado().ChaveSelecionada, QString());
}

TEST_F(Janela14, RecomendacaoAbreAConfiguracaoNaAbaDaIntegracao)
{
    RegistraJanela<frmConfSistema>();   // as start-up registers it
    abreJanela();
    j->Label8_Click();
    auto* conf = qobject_cast<frmConfSistema*>(JanelaAberta(QStringLiteral("frmConfSistema")));
    ASSERT_TRUE(conf);
    EXPECT_FALSE(conf->isModal());
    EXPECT_EQ(conf->TabConf->currentIndex(), 4);
    EXPECT_TRUE(j->isVisible());
    // The test body's record is not a complete configuration: closing asks whether to go on typing.
    dialogos.nao();
    conf->close();
}

}  // namespace
