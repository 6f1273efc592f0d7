// A new installation end to end: the wizard's new-body road on the first start, and the
// start that follows.
#include "AdminDeTeste.h"
#include "PreencheConfiguracao.h"
#include "admin/JanelasAdmin.h"
#include "admin/frmAssistentePag01.h"
#include "core/Inicio.h"

#include <QPushButton>

namespace {
class Assistente : public AdminDeTeste {
protected:
    void SetUp() override
    {
        AdminDeTeste::SetUp();
        RegistraJanelasAdmin();
        // The lookup stand-in again: registering the real windows must not replace it here.
        RegistraJanela(QStringLiteral("frmLocalizaOrgaos"), [](QWidget* pai) -> QWidget* { return new QDialog(pai); });
        estado().PrimeiraExecucao = true;
        estado().InicioConcluido = false;
    }
};
}  // namespace

TEST_F(Assistente, NovoOrgaoNaPrimeiraExecucaoConfiguraEEncerra)
{
    relogio.defineData(QDate(2012, 1, 9));
    frmAssistentePag01 pagina;
    pagina.show();
    EXPECT_EQ(pagina.windowTitle(), QStringLiteral("Assistente Para Importação do dados do Tuvo 2011"));
    {
        auto conf = aoAbrirModal([](QWidget* w) {
            auto* j = qobject_cast<frmConfSistema*>(w);
            ASSERT_TRUE(j);
            EXPECT_TRUE(j->txtCod->text().isEmpty());
            clica(j->cmdLoc);
            EXPECT_EQ(j->txtCod->text(), QStringLiteral("P901"));
            PreencheConfiguracao(*j);
            clica(j->cmdFechar);
        });
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("PMA")));
        auto anexos = aoAbrirModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        clica(pagina.cmdCriarNovoOrgao);
    }
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Sucesso na Configuração.O Sistema será fechado. Inicie novamente."));
    const QStringList modelo = QDir(programa.arquivo(QStringLiteral("data"))).entryList(QDir::Files);
    EXPECT_EQ(QDir(pastaOrgao(QStringLiteral("PMA"))).entryList(QDir::Files), modelo);
    EXPECT_EQ(cadastro.consulta(QStringLiteral("SELECT Codigo_Lrf FROM OrgaosCad")).campo(0).paraTexto(),
              QStringLiteral("P901"));
    auto banco = plataforma::db::Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")));
    EXPECT_EQ(banco.consulta(QStringLiteral("SELECT Codigo_tabOrgaos || CGC FROM tabChave")).campo(0).paraTexto(),
              QStringLiteral("P90111222333000181"));
    auto mov = banco.consulta(QStringLiteral("SELECT * FROM tabControleMovimento"));
    ASSERT_EQ(mov.contaRegistros(), 1);
    EXPECT_EQ(mov.campo(QStringLiteral("BimReferencia")).paraTexto(), QStringLiteral("201201"));
    EXPECT_EQ(mov.campo(QStringLiteral("DataAbertura")).paraData(), QDate(2012, 1, 9));
    EXPECT_EQ(mov.campo(QStringLiteral("Situacao")).paraTexto(), QStringLiteral("ABERTO"));
    banco.fecha();

    // The next start opens that body directly.
    EstadoTrabalho::reinicia();
    estado().PastaPrograma = programa.caminho();
    ASSERT_TRUE(AbreBancoDados());
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("P901"));
    EXPECT_TRUE(estado().BancoOrgao.aberto());
}

TEST_F(Assistente, FecharConfiguracaoSemOrgaoEncerraSemMensagem)
{
    frmAssistentePag01 pagina;
    pagina.show();
    {
        auto conf = aoAbrirModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        clica(pagina.cmdCriarNovoOrgao);
    }
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad")).eof());
}
