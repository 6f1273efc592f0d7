// A new installation end to end: the wizard's new-body road on the first start, and the
// start that follows.
#include "AdminDeTeste.h"
#include "PreencheConfiguracao.h"
#include "admin/JanelasAdmin.h"
#include "admin/frmAssistentePag01.h"
#include "admin/frmConfSistema.h"
#include "admin/frmOrgaos.h"
#include "core/Inicio.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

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

// The body button sits between the code and the name, and Tab reaches it from the code, as a
// first-run user going through the window with the keyboard expects.
TEST_F(Assistente, TabDoCodigoChegaAoBotaoDoOrgao)
{
    frmConfSistema j;
    j.show();
    QApplication::setActiveWindow(&j);
    QApplication::processEvents();
    j.txtCod->setFocus(Qt::TabFocusReason);
    QTest::keyClick(j.txtCod, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), j.cmdLoc);
    QTest::keyClick(j.cmdLoc, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), j.txtOrgao);
    QTest::keyClick(j.txtOrgao, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(j.cmdLoc, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), j.txtCod);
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

// The previous year's data is offered when the first body of the machine is set up: the body
// list has already registered that body in the catalogue when the configuration is saved, yet
// the question comes. A body set up beside another is not asked about.
TEST_F(Assistente, PrimeiroOrgaoDaMaquinaOfereceOsDadosDoExercicioAnterior)
{
    const QString pergunta = QStringLiteral(
        "O Programa Tuvo 2012 foi configurado corretamente.\r\rÉ possível importar dados digitados do exercício "
        "anterior \r\rDeseja importar os dados do exercício anterior?");
    const QString sucesso = QStringLiteral("Configurações Salvas com Sucesso.");
    // The previous year's import window belongs to another subsystem: a dialog that records its
    // opening stands for it.
    // (The registry outlives the test: the count is shared, not borrowed.)
    const auto abertas = std::make_shared<int>(0);
    RegistraJanela(QStringLiteral("frmImpDados2003"), [abertas](QWidget* pai) -> QWidget* {
        ++*abertas;
        return new QDialog(pai);
    });

    // First start, new body road: the window sets PMA up through the lookup.
    auto conf = std::make_unique<frmConfSistema>();
    conf->show();
    {
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("PMA")));
        clica(conf->cmdLoc);
    }
    ASSERT_EQ(conf->txtCod->text(), QStringLiteral("P901"));
    ASSERT_FALSE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad WHERE Codigo_Lrf = 'P901'")).eof());
    PreencheConfiguracao(*conf);

    struct Caso {
        const char* nome;
        bool sim;
    };
    for (const Caso& c : {Caso{"Não", false}, Caso{"Sim", true}}) {
        SCOPED_TRACE(c.nome);
        dialogos.limpa();
        *abertas = 0;
        QStringList vistoNaImportacao;
        {
            std::optional<ModalEsperado> importacao;
            if (c.sim) {
                dialogos.sim();
                importacao.emplace(aoAbrirModal([&](QWidget* w) {
                    vistoNaImportacao = dialogos.textos();
                    static_cast<QDialog*>(w)->accept();
                }));
            } else {
                dialogos.nao();
            }
            clica(conf->cmdAplicarConf);
        }
        ASSERT_EQ(dialogos.textos(), (QStringList{pergunta, sucesso}));
        EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Tuvo Ruvovi 2012"));
        EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
        EXPECT_EQ(*abertas, c.sim ? 1 : 0);
        // The import runs between the question and the success box.
        EXPECT_EQ(vistoNaImportacao, c.sim ? QStringList{pergunta} : QStringList{});
    }
    conf->hide();
    conf.reset();

    // Later, from the menu with PMA open, a second body is set up: nothing is offered.
    ASSERT_EQ(estado().CodigoOrgao, QStringLiteral("P901"));
    ASSERT_FALSE(estado().PrimeiraExecucao);
    conf = std::make_unique<frmConfSistema>();
    conf->show();
    {
        auto lista = aoAbrirModal([](QWidget* w) {
            auto* l = qobject_cast<frmOrgaos*>(w);
            ASSERT_TRUE(l);
            clica(l->Command1);
            clica(l->Command2);
        });
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("CMB")));
        clica(conf->cmdLoc);
    }
    ASSERT_EQ(conf->txtCod->text(), QStringLiteral("C902"));
    PreencheConfiguracao(*conf);
    dialogos.limpa();
    *abertas = 0;
    clica(conf->cmdAplicarConf);
    EXPECT_EQ(dialogos.textos(), QStringList{sucesso});
    EXPECT_EQ(*abertas, 0);
    conf->hide();
}
