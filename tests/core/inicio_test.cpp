#include "OrgaoDeTeste.h"
#include "core/Inicio.h"
#include "core/frmMenu.h"

#include <QLocale>

namespace {
struct CasoData {
    const char* data;
    bool valida;
};

// Fixes the locale of one test and puts the previous one back.
struct LocalFixo {
    QLocale antes;
    explicit LocalFixo(const char* nome) { QLocale::setDefault(QLocale(QString::fromLatin1(nome))); }
    ~LocalFixo() { QLocale::setDefault(antes); }
};
}  // namespace

TEST(DataCurta, SoAFormaDiaMesAnoComQuatroDigitosPassa)
{
    const CasoData casos[] = {
        {"30/01/2012", true},  {"2012-01-30", true}, {"01/05/2012", true}, {"1/2/2012", false},
        {"01/13/2012", false}, {"32/01/2012", false}, {"6/15/12", false},  {"  30/01/12  ", false},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoDataValido(QString::fromLatin1(c.data)), c.valida) << c.data;
}

class Inicio : public OrgaoDeTeste {};

TEST_F(Inicio, DataCurtaDoSistemaForaDoFormatoEncerraSemJanelaPrincipal)
{
    LocalFixo local("en_US");
    relogio.defineData(QDate(2012, 2, 1));
    Main();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos()[0], QStringLiteral("Formato de Data Inválido, 2/1/12, Utilize o painel de Controle "
                                                   "para alterar para dd/mm/yyyy"));
    EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Mensagem do Sistema"));
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_EQ(frmMenu::atual(), nullptr);
}

TEST_F(Inicio, OutraInstanciaEncerraSemNada)
{
    instancia.outra = true;
    Main();
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Inicio, PastaDoOrgaoAusenteMostraOsDoisAvisosEEncerra)
{
    LocalFixo local("pt_BR");
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), {}, false);
    ASSERT_TRUE(QDir(programa.arquivo(QStringLiteral("AURORA"))).removeRecursively());
    Main();
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Abrir Banco de Dados.\rOrigem.: ")));
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("\rNúmero.: ")));
    EXPECT_EQ(dialogos.textos()[1],
              QStringLiteral("Ocorreu um erro na abertura do banco de dados.\r\rO sistema será fechado."));
    EXPECT_EQ(dialogos.titulos()[1], QStringLiteral("Tuvo Ruvovi 2012"));
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_EQ(frmMenu::atual(), nullptr);
}

TEST_F(Inicio, UmOrgaoComBrancosNaPastaEAberto)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral(" AURORA "), {}, false);
    ASSERT_TRUE(AbreBancoDados());
    const auto& e = estado();
    EXPECT_EQ(e.PastaDados, QStringLiteral("\\AURORA\\"));
    EXPECT_EQ(e.PastaOrgao, QStringLiteral(" AURORA "));
    EXPECT_EQ(e.CodigoOrgao, QStringLiteral("P001"));
    EXPECT_EQ(e.NomeBanco, QStringLiteral("Tuvo.mdb"));
    EXPECT_TRUE(e.BancoOrgao.aberto());
    EXPECT_TRUE(e.BancoCadastro.aberto());
    EXPECT_FALSE(encerramento.encerrou());
}

TEST_F(Inicio, VariosOrgaosSemListaDeOrgaosEncerraSemAvisoDeErro)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), {}, false);
    preparaOrgao(QStringLiteral("P002"), QStringLiteral("LUZIA"), {}, false);
    EXPECT_FALSE(AbreBancoDados());
    // The body list belongs to a later version: its box, then the silent end.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("não está disponível")));
    EXPECT_TRUE(encerramento.encerrou());
}
