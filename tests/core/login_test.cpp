/*
 * Runs the main window through login, menu permissions, logoff and reopening for another user, and
 * checks what is left in the shared state, the panels, the recorded boxes and the list of open
 * sub-windows. The login window is modal, so a test that acts inside it hands a function to
 * aoAbrirModal before the call that opens it, and reads the outcome after that call returns. Tests
 * that only need a logged-in user call entra(), which uses ADMIN unless given a name and password.
 * Menu items are reached by menu key and position, and windows registered by name stand in for the
 * program's forms.
 */
#include "SenhasRapidas.h"
#include "SessaoDeTeste.h"
#include "core/Acesso.h"
#include "core/Janelas.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

class Login : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the body P001 is prepared on top of the session it
        // provides.
        SessaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
    }
};

TEST_F(Login, SenhaCertaPoeUsuarioNaBarraETituloComVersaoOrgaoEBimestre)
{
    entra();
    EXPECT_EQ(estado().UsuarioAtual, QStringLiteral("ADMIN"));
    EXPECT_EQ(janela->painel(2)->text(), QStringLiteral("Usuário: ADMIN"));
    EXPECT_EQ(janela->painel(1)->text(), programa.caminho());
    // Form_Activate is called directly, so the title check does not depend on a window system
    // activating the window.
    janela->Form_Activate();
    EXPECT_EQ(janela->windowTitle(),
              QStringLiteral("Tuvo Ruvovi 2012 - Versão : 1.0.0 - PREFEITURA MUNICIPAL DE AURORA DO LESTE - 03/2012"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_FALSE(encerramento.encerrou());
}

TEST_F(Login, SenhaErradaOuNomeComApostrofoNaoEntramEFecharEncerra)
{
    // The window is built here and not by entra(), because this login has to fail and the result
    // of Form_Load is itself checked.
    janela = std::make_unique<frmMenu>();
    auto tentativa = aoAbrirModal([](QWidget* w) {
        // The password that verifies is "ADMIN" in capitals, so this one differs only in case and
        // must be refused. The user field is left as it opened, and the box expected is the
        // unrecognised one, not the one for a blank name.
        digita(encontra<QLineEdit>(w, QStringLiteral("txtSenha")), QStringLiteral("admin"));
        clica(encontra<QPushButton>(w, QStringLiteral("Command1")));
        EXPECT_TRUE(estado().UsuarioAtual.isEmpty());
        auto* user = encontra<QLineEdit>(w, QStringLiteral("txtUser"));
        user->clear();
        // An apostrophe would end a quoted SQL literal if the name were pasted into the statement.
        // The expected result is the same plain refusal as for a wrong password, and no database
        // error.
        digita(user, QStringLiteral("o'brien"));
        EXPECT_EQ(user->text(), QStringLiteral("O'BRIEN"));  // typed names arrive in capitals
        clica(encontra<QPushButton>(w, QStringLiteral("Command1")));
        clica(encontra<QPushButton>(w, QStringLiteral("Command2")));
    });
    EXPECT_FALSE(janela->Form_Load());
    // The count is asserted because the loop below indexes the two boxes.
    ASSERT_EQ(dialogos.caixas().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(dialogos.textos()[i], QStringLiteral("Identificação de Usuário ou Senha não reconhecido(s)."));
        EXPECT_EQ(dialogos.titulos()[i], QStringLiteral("Erro"));
    }
    EXPECT_TRUE(estado().UsuarioAtual.isEmpty());
    EXPECT_TRUE(encerramento.encerrou());
    // Nothing acts without a login.
    janela->item(QStringLiteral("a"), 0)->trigger();
    // Still the two refusals: the menu item triggered after the failed login added no box.
    EXPECT_EQ(dialogos.caixas().size(), 2);
}

// A digest of fewer iterations than the program's is made again at the user's next successful
// login, from the password just typed.
TEST_F(Login, EntradaRefazOResumoDeSenhaDeMenosIteracoes)
{
    // Reads the stored digest afresh at each call, so the values before and after a login can be
    // compared.
    const auto senhaGuardada = [] {
        return estado().BancoOrgao.consulta(QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Username = 'ADMIN'"))
            .campo(0)
            .paraTexto();
    };
    const QString doModelo = senhaGuardada();
    ASSERT_TRUE(doModelo.startsWith(QStringLiteral("pbkdf2-sha256$20000$")));
    struct Caso {
        const char* nome;
        int iteracoes;
        bool refeita;
    };
    // Both cases compare with the same starting digest of 20000 iterations, so the one that must
    // leave it alone runs first. After the second, the stored text begins with 30000 and no longer
    // equals doModelo.
    for (const Caso& c : {Caso{"o programa pede menos: fica", IteracoesDeTeste, false},
                          Caso{"o programa pede mais: refeita", 30000, true}}) {
        SCOPED_TRACE(c.nome);
        // Set before entra(), because the digest is remade during the login itself.
        DefineIteracoesSenha(c.iteracoes);
        entra();
        const QString depois = senhaGuardada();
        EXPECT_EQ(depois != doModelo, c.refeita);
        // Whether kept or remade, the digest must still match the same password; a changed text
        // alone would not prove that.
        EXPECT_TRUE(SenhaConfere(QStringLiteral("ADMIN"), depois));
        if (c.refeita) EXPECT_TRUE(depois.startsWith(QStringLiteral("pbkdf2-sha256$30000$"))) << depois.toStdString();
        dialogos.limpa();
    }
    // The iteration count outlives this test, so the test value is put back for the ones that
    // follow.
    DefineIteracoesSenha(IteracoesDeTeste);
}

TEST_F(Login, CamposEmBrancoSaoRecusadosSemConsulta)
{
    janela = std::make_unique<frmMenu>();
    auto tentativa = aoAbrirModal([](QWidget* w) {
        // Spaces alone count as blank: the three here and the two in the password below are
        // refused like empty fields, each with its own box.
        encontra<QLineEdit>(w, QStringLiteral("txtUser"))->setText(QStringLiteral("   "));
        clica(encontra<QPushButton>(w, QStringLiteral("Command1")));
        encontra<QLineEdit>(w, QStringLiteral("txtUser"))->setText(QStringLiteral("ADMIN"));
        encontra<QLineEdit>(w, QStringLiteral("txtSenha"))->setText(QStringLiteral("  "));
        clica(encontra<QPushButton>(w, QStringLiteral("Command1")));
        clica(encontra<QPushButton>(w, QStringLiteral("Command2")));
    });
    EXPECT_FALSE(janela->Form_Load());
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Por favor informe sua identificação de usuário."),
                                              QStringLiteral("Por favor informe sua senha.")}));
}

TEST_F(Login, PermissoesDoGrupoAbremFormularioERecusamEnvio)
{
    // Group 02 holds P01 and P03 but not P05, which is why the reports further down are refused.
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabGrupos VALUES ('02', 'DIGITADORES', 'P01;P03;')"));
    // The password is stored as a digest, since login verifies the typed text against a digest and
    // not against plain text.
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabUsuarios VALUES ('002', 'JOSE', 'JOSE', ?, '02')"),
                                {CodificaSenha(QStringLiteral("segredo1"))});
    RegistraJanela(QStringLiteral("frmAnexo03"), [](QWidget* pai) {
        auto* w = new QWidget(pai);
        // The object name is what identifies the window once it is wrapped in a sub-window.
        w->setObjectName(QStringLiteral("frmAnexo03"));
        return w;
    });
    entra(QStringLiteral("JOSE"), QStringLiteral("segredo1"));

    // The body's kind makes Anexo 03 due in every bimester.
    QAction* anexo03 = janela->item(QStringLiteral("G"), 2);
    ASSERT_TRUE(anexo03->isEnabled());
    anexo03->trigger();
    ASSERT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);
    EXPECT_EQ(janela->areaTrabalho()->subWindowList()[0]->widget()->objectName(), QStringLiteral("frmAnexo03"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    janela->item(QStringLiteral("G"), 34)->trigger();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos()[0], QStringLiteral("O usuário 'JOSE' não tem acesso a esta operação."));
    EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Acesso Negado"));
    // The count is still the one from Anexo 03: the refused item opened nothing.
    EXPECT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);

    // Reports need P05, also for the sub-menus that have no check of their own.
    dialogos.limpa();
    // No menu is shown in the test, so the signal that Qt sends before opening one is emitted by
    // hand.
    emit janela->submenu(QStringLiteral("R28"))->aboutToShow();
    QCoreApplication::processEvents();   // the refusal comes once the opening menu is out of the way
    janela->item(QStringLiteral("R28"), 0)->trigger();
    // One box in all is expected for opening the sub-menu and triggering its first item, so the
    // user is not told twice.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O usuário 'JOSE' não tem acesso a esta operação.")});
}

TEST_F(Login, JanelaDeVersaoFuturaMostraAvisoELogoffPedeNovoLogin)
{
    entra();
    janela->item(QStringLiteral("a"), 5)->trigger();  // bimester control: not in this version
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos()[0],
              QStringLiteral("A janela \"Controle de Movimento...\" não está disponível nesta versão do programa."));

    // Registered only now, after entra(), so it meets the login window that the logoff opens. By
    // then the user name is kept, the password is empty and the current user is already cleared.
    auto fechaLogin = aoAbrirModal([](QWidget* w) {
        EXPECT_EQ(encontra<QLineEdit>(w, QStringLiteral("txtUser"))->text(), QStringLiteral("ADMIN"));
        EXPECT_TRUE(encontra<QLineEdit>(w, QStringLiteral("txtSenha"))->text().isEmpty());
        EXPECT_TRUE(estado().UsuarioAtual.isEmpty());
        clica(encontra<QPushButton>(w, QStringLiteral("Command2")));
    });
    janela->item(QStringLiteral("a"), 2)->trigger();
    EXPECT_TRUE(janela->painel(2)->text().isEmpty());
    // Closing the login window after a logoff ends the program, just as closing the first one
    // does.
    EXPECT_TRUE(encerramento.encerrou());
}

TEST_F(Login, JanelaNaoModalGuardaOTamanhoQueEscolheu)
{
    RegistraJanela(QStringLiteral("frmAnexo03"), [](QWidget* pai) {
        auto* w = new QWidget(pai);
        w->setObjectName(QStringLiteral("frmAnexo03"));
        w->resize(420, 260);
        return w;
    });
    entra();
    // The main window is made larger than the 420 by 260 child, so lack of room cannot be what
    // changes the child's size.
    janela->resize(1000, 700);
    janela->show();
    janela->item(QStringLiteral("G"), 2)->trigger();
    ASSERT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);
    // The inner widget is measured, since the sub-window around it also counts its frame and title
    // bar.
    EXPECT_EQ(janela->areaTrabalho()->subWindowList()[0]->widget()->size(), QSize(420, 260));
}

namespace {
// An entry window that saves when it closes, or that refuses to close (a pending row refused
// with its box).
class JanelaDeEntrada : public QWidget {
public:
    // The list belongs to the test; the window only writes to it.
    JanelaDeEntrada(QWidget* pai, bool recusa, QStringList* registro) : QWidget(pai), recusa_(recusa), registro_(registro)
    {
        setObjectName(QStringLiteral("frmAnexo03"));
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Recording the user at the moment of closing is what shows the order: "fechou com ADMIN"
        // can only appear if the window closes before the logoff clears the user.
        registro_->append(QStringLiteral("fechou com ") + estado().UsuarioAtual);
        // A close event starts out accepted, so ignore() is what keeps the window open.
        if (recusa_) e->ignore();
    }

private:
    bool recusa_;
    QStringList* registro_;
};
}  // namespace

TEST_F(Login, LogoffFechaAsJanelasAntesDoProximoUsuario)
{
    // The next user may only read reports: nothing the first one opened may serve them.
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabGrupos VALUES ('02', 'LEITORES', 'P05;')"));
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabUsuarios VALUES ('002', 'LEITOR', 'LEITOR', ?, '02')"),
                                {CodificaSenha(QStringLiteral("leitor1"))});
    for (const bool recusa : {false, true}) {
        SCOPED_TRACE(recusa ? "janela que recusa fechar" : "janela que fecha");
        QStringList registro;
        // Registered again in each pass, so the window gets this pass's refusal flag and list.
        RegistraJanela(QStringLiteral("frmAnexo03"),
                       [&registro, recusa](QWidget* pai) { return new JanelaDeEntrada(pai, recusa, &registro); });
        entra();
        janela->item(QStringLiteral("G"), 2)->trigger();
        ASSERT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);

        if (recusa) {
            // The window stays with its box: the user stays logged in and no login is asked.
            janela->item(QStringLiteral("a"), 2)->trigger();
            EXPECT_EQ(registro, QStringList{QStringLiteral("fechou com ADMIN")});
            EXPECT_EQ(estado().UsuarioAtual, QStringLiteral("ADMIN"));
            EXPECT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);
            continue;
        }
        {
            // Both hooks are in place before the trigger, because the logoff and the next user's
            // login run inside that one call.
            auto novoLogin = aoAbrirModal(login(QStringLiteral("LEITOR"), QStringLiteral("leitor1")));
            auto anexos = aoAbrirModal(fecha);
            janela->item(QStringLiteral("a"), 2)->trigger();
        }
        // The window closed, with its own closing, while its user was still the current one.
        EXPECT_EQ(registro, QStringList{QStringLiteral("fechou com ADMIN")});
        EXPECT_EQ(estado().UsuarioAtual, QStringLiteral("LEITOR"));
        EXPECT_TRUE(janela->areaTrabalho()->subWindowList().isEmpty());
    }
}
