// The submission window as a user meets it: the list of the annexes due, the destination,
// "&Gravar Informações" with its checks, build and receipt, and what stays of each outcome.
#include "GeracaoDeTeste.h"
#include "core/Versao.h"
#include "submission/JanelasSubmissao.h"
#include "submission/frmGerarDisquete.h"
#include "submission/frmProblemas.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

using plataforma::db::Valor;

namespace {

class JanelaSubmissao : public GeracaoDeTeste {
protected:
    void SetUp() override
    {
        GeracaoDeTeste::SetUp();
        RegistraJanelasSubmissao();
    }
    // The annexes of the body's kind that the menu table makes due in the open bimester.
    void devidosNoMenu(const QStringList& anexos)
    {
        executa("DELETE FROM tabMenu WHERE TipoMenu = 'A'");
        for (const QString& a : anexos)
            estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabMenu (TipoMenu, Anexo, bimestre) VALUES ('A', ?, ?)"),
                                        {a, QString::number(estado().BimReferencia.mid(4, 2).toInt())});
    }
    // Responsible persons of the bimester and a body record whose CNPJ is valid: the
    // responsible-person check finds nothing.
    void responsaveisEmOrdem()
    {
        const QString bim = estado().BimReferencia;
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabResponsavelInformacao (BimReferencia, Nome, CPF, Funcao) VALUES (?, 'ANA', '11144477735', 'PREFEITO')"), {bim});
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabResponsavelPreenchimento (BimReferencia, Nome, CPF) VALUES (?, 'BIA', '11144477735')"), {bim});
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabResponsavelContabilidade (BimReferencia, Nome, CPF) VALUES (?, 'CAIO', '11144477735')"), {bim});
        executa("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, backup, RevisaoAtual) VALUES ('P001', '27.000.001/0001-92', 1, '0.0')");
    }
    // Anexo 01 rows whose codes are all registered for the bimester, and bank accounts with
    // every field filled: their checks find nothing.
    void anexos01e26EmOrdem()
    {
        const char* bim = "201205";
        linhaGenerica(QStringLiteral("tabFonte"), bim, 1, {{"Fonte", "100"}});
        linhaGenerica(QStringLiteral("tabInstitucional"), bim, 2, {{"Codigo", "0201"}});
        linhaGenerica(QStringLiteral("tabPrograma"), bim, 3, {{"Programa", "0001"}});
        linhaGenerica(QStringLiteral("tabProjeto"), bim, 4, {{"Programa", "0001"}, {"Projeto", "2001"}});
        const QString subfuncao = linhas(QStringLiteral("SELECT Codigo FROM tabDespFuncSubFuncao LIMIT 1")).value(0);
        linhaGenerica(QStringLiteral("tabDespesaMovimento"), bim, 5,
                      {{"Codigo_FontedeRecursos", "100"}, {"Codigo_ClassInstitucional", "0201"}, {"Codigo_SubFuncao", subfuncao},
                       {"Codigo_Programa", "0001"}, {"Codigo_Atividade", "2001"}});
        linhaGenerica(QStringLiteral("tabReceitaMovimento"), bim, 6, {{"FonteRecursos", "100"}});
        linhaGenerica(QStringLiteral("tabReceitaMovimento"), bim, 7, {{"FonteRecursos", "100"}});
        linhaGenerica(QStringLiteral("tabAnexo26Extratos"), bim, 8);
    }
    std::unique_ptr<frmGerarDisquete> abreJanela()
    {
        auto j = std::make_unique<frmGerarDisquete>();
        j->show();
        return j;
    }
    static QStringList linhasDaLista(const frmGerarDisquete& j)
    {
        QStringList r;
        for (int i = 0; i < j.grd->rowCount(); ++i)
            r << j.grd->item(i, 0)->text() + u'|' + j.grd->item(i, 1)->text();
        return r;
    }
    QString pastaSaida() const { return QDir(fora.path()).filePath(QStringLiteral("saida")); }
};

// The list shows the number the court gives each annex: 22 for both parts of Anexo 22, the
// annexes after them their own number; an annex without its description is left out.
TEST_F(JanelaSubmissao, ListaDosAnexosDevidos)
{
    abre();
    devidosNoMenu({"01", "02", "22", "23", "27"});
    executa("DELETE FROM tabIndice WHERE Anexo = '02'");
    auto j = abreJanela();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Geração de Arquivos para o Vesk"));
    EXPECT_EQ(linhasDaLista(*j),
              (QStringList{"1 - Anexo 01 - Balanço Orçamentário (Receitas e Despesas)|",
                           "22 - Anexo 22A - Relatório Resumido da Execução Orçamentária - Demonstrativo Simplificado|",
                           "22 - Anexo 22B - Relatório de Gestão Fiscal - Demonstrativo dos Limites|",
                           "26 - Anexo 26 - Cadastro de Contas Correntes|"}));
    EXPECT_FALSE(j->grd->horizontalHeader()->isHidden());
    EXPECT_EQ(j->grd->horizontalHeaderItem(0)->text(), QStringLiteral("Anexo"));
    EXPECT_TRUE(j->Command1->isEnabled());
    EXPECT_TRUE(j->lblStatus->isHidden());
    EXPECT_TRUE(j->zlComp->isHidden());
    EXPECT_EQ(estado().AnexosObrigatorios[2], 1);  // not listed, still due

    // The marks: each part of Anexo 22 gets its own count; an unknown number marks nothing.
    j->MarcaAnexoGravado(22, 1);
    j->MarcaAnexoGravado(22, 0);
    j->MarcaAnexoGravado(2, 7);
    EXPECT_EQ(linhasDaLista(*j).mid(1, 2),
              (QStringList{"22 - Anexo 22A - Relatório Resumido da Execução Orçamentária - Demonstrativo Simplificado|1 registros gravados",
                           "22 - Anexo 22B - Relatório de Gestão Fiscal - Demonstrativo dos Limites|0 registros gravados"}));
    EXPECT_EQ(j->grd->item(1, 0)->background().color(), QColor(224, 224, 224));
    EXPECT_EQ(j->grd->item(1, 1)->background().color(), QColor(224, 224, 224));
    EXPECT_EQ(j->grd->item(0, 1)->text(), QString());
}

// Without an open bimester nothing is listed, not even the heading, and nothing can be sent.
TEST_F(JanelaSubmissao, SemBimestreAbertoNadaSeGrava)
{
    abre();
    executa("UPDATE tabControleMovimento SET Situacao = 'FECHADO'");
    auto j = abreJanela();
    EXPECT_EQ(j->grd->rowCount(), 0);
    EXPECT_TRUE(j->grd->horizontalHeader()->isHidden());
    EXPECT_FALSE(j->Command1->isEnabled());
    dialogos.cancela();
    clica(j->cmdArquivo);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(QFileInfo(dialogos.caixas()[0].inicial).fileName(), QStringLiteral("data.lrf"));
}

// "..." proposes the bimester's file; the box keeps only the folder chosen, and cancelling
// changes nothing.
TEST_F(JanelaSubmissao, DestinoEscolhido)
{
    abre();
    auto j = abreJanela();
    const QString inicial = j->txtArquivo->text();
    EXPECT_TRUE(inicial.endsWith(QDir::separator()));
    EXPECT_TRUE(j->txtArquivo->isReadOnly());
    // It does not look like a box to type in: painted like the buttons, not like a text box.
    EXPECT_EQ(j->txtArquivo->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    EXPECT_NE(j->txtArquivo->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    // Nothing can be typed there, so neither Tab nor a click puts a caret in it.
    EXPECT_EQ(j->txtArquivo->focusPolicy(), Qt::NoFocus);

    dialogos.escolhe(QDir(pastaSaida()).filePath(QStringLiteral("outro.lrf")));
    clica(j->cmdArquivo);
    EXPECT_EQ(QFileInfo(dialogos.caixas()[0].inicial).fileName(), QStringLiteral("data0512.lrf"));
    EXPECT_FALSE(dialogos.caixas()[0].confirmaSubstituicao);  // the copy asks, once
    EXPECT_EQ(j->txtArquivo->text(), QDir::toNativeSeparators(pastaSaida()) + QDir::separator());

    dialogos.cancela();
    clica(j->cmdArquivo);
    EXPECT_EQ(j->txtArquivo->text(), QDir::toNativeSeparators(pastaSaida()) + QDir::separator());

    clica(j->cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10001});
}

// The court's clean example, pressed as a user would: the checks find nothing, the build
// runs with both buttons off, the list shows each annex's count, the file reaches the folder
// chosen under the bimester's name, and the window cannot build twice.
TEST_F(JanelaSubmissao, GeracaoCompletaPelaJanela)
{
    abre();
    devidosNoMenu({"01", "27"});
    responsaveisEmOrdem();
    anexos01e26EmOrdem();
    QDir().mkpath(pastaSaida());
    // What the window lets a user do while the receipt prints.
    QStringList duranteAImpressao;
    gravados.reset();
    plataforma::relatorio::InstalaFabricaControleRelatorio([&duranteAImpressao]() {
        struct Sonda : plataforma::relatorio::ControleRelatorio {
            QStringList* saida;
            explicit Sonda(QStringList* s) : saida(s) {}
            void arquivoRelatorio(const QString&) override {}
            void formulaSelecao(const QString&) override {}
            void formula(int, const QString&) override {}
            void campoParametro(int, const QString&) override {}
            void destino(int) override {}
            void copias(int) override {}
            void exibicao(bool) override {}
            void estadoJanela(int) override {}
            void executa(int) override
            {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<frmGerarDisquete*>(w)) {
                        *saida << QStringLiteral("gravar %1, fechar %2").arg(f->Command1->isEnabled()).arg(f->cmdFechar->isEnabled());
                        f->close();
                        *saida << QStringLiteral("aberta %1").arg(f->isVisible());
                    }
            }
            void aposExecucao() override {}
        };
        return std::make_unique<Sonda>(&duranteAImpressao);
    });
    auto j = abreJanela();
    dialogos.escolhe(QDir(pastaSaida()).filePath(QStringLiteral("outro.lrf")));
    clica(j->cmdArquivo);
    clica(j->Command1);
    plataforma::relatorio::InstalaFabricaControleRelatorio({});

    EXPECT_EQ(dialogos.textos().mid(1),
              QStringList{"O sistema agora vai fazer a cópia do banco de dados de exportação. Clique em OK"});
    EXPECT_EQ(duranteAImpressao, (QStringList{"gravar 0, fechar 0", "aberta 1"}));
    EXPECT_EQ(linhasDaLista(*j), (QStringList{"1 - Anexo 01 - Balanço Orçamentário (Receitas e Despesas)|7 registros gravados",
                                              "26 - Anexo 26 - Cadastro de Contas Correntes|1 registros gravados"}));
    EXPECT_EQ(j->grd->item(1, 0)->background().color(), QColor(224, 224, 224));
    EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Informações gravadas com sucesso."));
    EXPECT_FALSE(j->lblStatus->isHidden());
    EXPECT_TRUE(j->zlComp->isHidden());
    EXPECT_FALSE(j->Command1->isEnabled());
    EXPECT_TRUE(j->cmdFechar->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(QDir(pastaSaida()).filePath(QStringLiteral("data0512.lrf"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(pastaSaida()).filePath(QStringLiteral("outro.lrf"))));
    EXPECT_EQ(linhas(QStringLiteral("SELECT backup, RevisaoAtual, BimReferencia FROM tabChave")),
              QStringList{"0| " + VersaoPrograma() + "|201205"});
    EXPECT_EQ(tabelasComLinhas().keys(),
              (QStringList{"tabAnexo26Extratos", "tabChave", "tabDespesaMovimento", "tabFonte", "tabInstitucional",
                           "tabPrograma", "tabProjeto", "tabReceitaMovimento", "tabResponsavelContabilidade",
                           "tabResponsavelInformacao", "tabResponsavelPreenchimento"}));
    clica(j->cmdFechar);
    EXPECT_FALSE(j->isVisible());
}

// The checks found a problem: the problem window lists it, nothing is built, and a second
// press runs every check again.
TEST_F(JanelaSubmissao, ProblemaEncontradoMostraAListaENaoGera)
{
    abre();
    devidosNoMenu({"27"});
    responsaveisEmOrdem();
    auto j = abreJanela();
    for (int vez = 0; vez < 2; ++vez) {
        QStringList vistos;
        auto modal = aoAbrirModal([&vistos](QWidget* w) {
            auto* p = qobject_cast<frmProblemas*>(w);
            ASSERT_NE(p, nullptr);
            vistos << p->windowTitle();
            for (const auto& l : p->problemas()) vistos << l.anexo + u'|' + l.descricao;
            p->reject();
        });
        clica(j->Command1);
        EXPECT_TRUE(modal.atendido());
        EXPECT_EQ(vistos, (QStringList{"Inconsistências na geração de disquete",
                                       "XXVI - Cadastro de Contas Correntes|Movimento do Anexo 26 não informado."}));
        EXPECT_TRUE(j->Command1->isEnabled());
        EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Verificando críticas à geração de arquivos..."));
    }
    EXPECT_TRUE(tabelasComLinhas().isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("SELECT backup FROM tabChave")), QStringList{"1"});
    EXPECT_FALSE(QFileInfo::exists(arquivoOrgao(QStringLiteral("data0512.lrf"))));
}

// A check that stops on an error finds no problem row, but could not say the annex is sound:
// nothing is built and the button stays for another try.
TEST_F(JanelaSubmissao, CriticaComErroNaoGera)
{
    abre();
    devidosNoMenu({"27"});
    responsaveisEmOrdem();
    executa("DROP TABLE tabAnexo26Extratos");
    auto j = abreJanela();
    clica(j->Command1);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao Criticar Anexo 26\r")));
    EXPECT_TRUE(j->Command1->isEnabled());
    EXPECT_TRUE(tabelasComLinhas().isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("SELECT backup FROM tabChave")), QStringList{"1"});
}

// The file goes but its receipt fails: the status says both, and "&Recibo" makes the receipt
// again from the file made, without building or copying anything again.
TEST_F(JanelaSubmissao, ReciboQueFalhaPodeSerGeradoDeNovo)
{
    abre();
    devidosNoMenu({"01", "27"});
    responsaveisEmOrdem();
    anexos01e26EmOrdem();
    QDir().mkpath(pastaSaida());
    const QString definicao = arquivoOrgao(QStringLiteral("resumo.rpt"));
    const QByteArray resumo = [&] {
        QFile f(definicao);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(resumo.isEmpty());
    ASSERT_TRUE(QFile::remove(definicao));
    auto j = abreJanela();
    EXPECT_TRUE(j->cmdRecibo->isHidden());
    dialogos.escolhe(QDir(pastaSaida()).filePath(QStringLiteral("data0512.lrf")));
    clica(j->cmdArquivo);
    clica(j->Command1);
    const QString enviado = QDir(pastaSaida()).filePath(QStringLiteral("data0512.lrf"));
    ASSERT_TRUE(QFileInfo::exists(enviado));
    const QString pasta = QDir::toNativeSeparators(pastaSaida()) + QDir::separator();
    EXPECT_EQ(j->lblStatus->text(), "O arquivo data0512.lrf foi gravado em " + pasta +
                                        ", mas o recibo não foi gerado. Clique em \"Recibo\" para gerá-lo novamente.");
    ASSERT_EQ(dialogos.textos().size(), 3);
    EXPECT_TRUE(dialogos.textos()[2].startsWith(QStringLiteral("Erro ao Gerar Resumo\r")));
    EXPECT_TRUE(impressao.saidas.isEmpty());
    EXPECT_FALSE(j->Command1->isEnabled());
    EXPECT_TRUE(j->cmdRecibo->isVisible());
    EXPECT_TRUE(j->cmdRecibo->isEnabled());

    // The definition is back: the receipt opens in the preview, and nothing else runs again.
    {
        QFile f(definicao);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(resumo);
    }
    const QDateTime gravadoEm = QFileInfo(enviado).lastModified();
    dialogos.limpa();
    clica(j->cmdRecibo);
    EXPECT_EQ(dialogos.textos(), QStringList());
    ASSERT_EQ(impressao.saidas.size(), 1);
    EXPECT_EQ(impressao.saidas[0].destino, 0);
    EXPECT_TRUE(impressao.texto().contains(QStringLiteral("Anexo 01 - Balanço Orçamentário - Receitas")));
    EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Informações gravadas com sucesso."));
    EXPECT_EQ(QFileInfo(enviado).lastModified(), gravadoEm);
    EXPECT_FALSE(j->Command1->isEnabled());
    EXPECT_TRUE(j->cmdFechar->isEnabled());
}

// A body record that belongs to another body known here: the box says so as the window opens
// and the button is off.
TEST_F(JanelaSubmissao, RegistroDeOutroOrgaoDesligaOBotao)
{
    abre();
    executa("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('C001')");
    auto j = abreJanela();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("CÂMARA MUNICIPAL DE AURORA DO LESTE")));
    EXPECT_FALSE(j->Command1->isEnabled());
}

}  // namespace
