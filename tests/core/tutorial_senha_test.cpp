// The tutorial of the year's changes, and the dialog that changes a user's password.
#include "core/Acesso.h"
#include "core/frmAlteraSenha.h"
#include "core/frmTutorial.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Fixture whose database tells three kinds of alteracoes apart: NULL, empty and filled. Annexes
// 05, 13 and 40 carry a text, and 13 is also left without a bimester, so the topics window has two
// lines to show and one to hide.
class Tutorial : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));  // kind A
        auto& b = estado().BancoOrgao;
        // Wipes the column first, so that the updates below alone decide which annexes are topics.
        // Any other filled text would shift the label numbers the tests rely on.
        b.executa(QStringLiteral("UPDATE tabIndice SET alteracoes = NULL"));
        b.executa(QStringLiteral("UPDATE tabIndice SET alteracoes = 'Mudou a linha 3.' WHERE Anexo IN ('05', '13', '40')"));
        // Annex 06 sorts between 05 and 13. If an empty text counted as a change, 06 would take
        // lbl[2] and push 13 to lbl[3].
        b.executa(QStringLiteral("UPDATE tabIndice SET alteracoes = '' WHERE Anexo = '06'"));
        // Anexo 13 applies to no bimester of this kind: its line stays hidden.
        b.executa(QStringLiteral("UPDATE tabMenu SET bimestre = NULL WHERE TipoMenu = 'A' AND Anexo = '13'"));
        // The button test reads NaoMostraTutorial without checking for a missing row, so one has
        // to exist. It starts at 0 so that the first click has something to change.
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, NaoMostraTutorial) VALUES ('P001', 0)"));
    }
    // Reads the expected caption from the same table, so the tests don't depend on its wording.
    // There is no eof check: the annex passed in must exist in tabIndice.
    static QString descricao(const char* anexo)
    {
        auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT descricao FROM tabIndice WHERE Anexo = ?"),
                                               {QString::fromLatin1(anexo)});
        return rs.campo(0).paraTexto();
    }
};

TEST_F(Tutorial, TopicosDosAnexosAlteradosQueSeAplicamAoOrgao)
{
    frmTutorialTopicos w;
    // isVisible() is true only once the window itself is shown, so the label checks below need
    // this call first.
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tutorial mudanças 2012 - Tópicos"));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Alterações Tuvo 2012"));
    EXPECT_EQ(w.lbl[1]->text(), descricao("05"));
    EXPECT_TRUE(w.lbl[1]->isVisible());
    EXPECT_EQ(w.lbl[2]->text(), descricao("13"));
    EXPECT_FALSE(w.lbl[2]->isVisible());  // a gap: the other lines keep their places
    EXPECT_EQ(w.lbl[3]->text(), descricao("40"));
    // Slot 4 lies past the three annexes and is both hidden and empty, unlike slot 2, which is
    // hidden but keeps its text.
    EXPECT_FALSE(w.lbl[4]->isVisible());
    EXPECT_TRUE(w.lbl[4]->text().isEmpty());
}

TEST_F(Tutorial, BotaoGravaSeATelaAbreNaEntradaConformeALegenda)
{
    frmTutorialTopicos w;
    w.show();
    clica(w.cmdMostraTela);
    // The caption decides what a click stores, not the value in the database. Setting it here
    // makes the second click store false, whatever the first click did to the caption.
    w.cmdMostraTela->setText(QStringLiteral("&Mostrar essa tela ao iniciar o programa"));
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT NaoMostraTutorial FROM tabChave"));
    EXPECT_TRUE(rs.campo(0).paraBool());
    clica(w.cmdMostraTela);
    auto depois = estado().BancoOrgao.consulta(QStringLiteral("SELECT NaoMostraTutorial FROM tabChave"));
    EXPECT_FALSE(depois.campo(0).paraBool());
    // The texts pile up over both clicks, so their order also shows which click gave which
    // message.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Na próxima vez que o sistema for iniciado esta tela não será mais exibida "
                                          "(para acessá-la vá no menu Utilitários -> Tutorial mudanças 2012)"),
                           QStringLiteral("Na próxima vez que o sistema for iniciado esta tela será exibida")}));
    EXPECT_EQ(dialogos.titulos(), (QStringList{QStringLiteral("Tuvo"), QStringLiteral("Tuvo")}));
}

TEST_F(Tutorial, DuploCliqueMostraOTopicoEMaisInformacoesAbreAAjudaDoAnexo)
{
    frmTutorialTopicos w;
    w.show();
    QTest::mouseDClick(w.lbl[1], Qt::LeftButton);
    // findChild looks below w only, so the topic window has to be created with w as its ancestor.
    // The ASSERT stops the test before a null pointer is used.
    auto* topico = w.findChild<frmTutorial*>();
    ASSERT_NE(topico, nullptr);
    EXPECT_EQ(topico->windowTitle(), QStringLiteral("Tutorial Mudanças 2012"));
    EXPECT_EQ(topico->lblTopico->text(), descricao("05"));
    EXPECT_EQ(topico->list->toPlainText(), QStringLiteral("Mudou a linha 3."));
    EXPECT_TRUE(topico->cmdmaisinformacao->isVisibleTo(topico));
    clica(topico->cmdmaisinformacao);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10005}));

    // The same window shows the next topic.
    QTest::mouseDClick(w.lbl[3], Qt::LeftButton);
    EXPECT_EQ(topico->lblTopico->text(), descricao("40"));
    topico->close();
}

TEST(TutorialAjuda, ContextoPeloNumeroDoAnexoNoTitulo)
{
    // Up to 37 the context is 10000 plus the annex number. Annexes 38, 41 and 43 have none and the
    // numbering closes up over them, so 39 gives 10038, 40 gives 10039 and 42 gives 10040. The tag
    // needs its two digits: "01" gives 10001 but "1" gives 0.
    const std::pair<const char*, int> casos[] = {{"01", 10001}, {"09", 10009}, {"10", 10010}, {"22", 10022},
                                                 {"27", 10027}, {"37", 10037}, {"38", 0},     {"39", 10038},
                                                 {"40", 10039}, {"41", 0},     {"42", 10040}, {"43", 0},
                                                 {"1", 0},      {"xx", 0}};
    for (const auto& [tag, contexto] : casos) EXPECT_EQ(ContextoAjudaTopico(QString::fromLatin1(tag)), contexto) << tag;
}

// Fixture for the password dialog, with one saved user, 002, whose current password is velha1. A
// test picks the user being edited through CodigoUsuarioEdicao before calling tenta().
class AlteraSenha : public OrgaoDeTeste {
protected:
    // Plays the password box that the dialog fills on success. It outlives the dialogs made by
    // tenta(), so a test can see that refused attempts left it empty.
    QLineEdit destino;
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabUsuarios VALUES ('002', 'ANA', 'ANA', ?, '01')"),
                                    {CodificaSenha(QStringLiteral("velha1"))});
    }
    // Types the three boxes and presses "&Ok"; true when the dialog closed.
    bool tenta(const char* antiga, const char* nova, const char* confirma)
    {
        // Each attempt gets a new dialog, so no text remains from the one before. result() starts
        // as Rejected, and a refused Ok therefore returns false even though the dialog stays open.
        frmAlteraSenha d(&destino);
        d.show();
        digita(d.txtSenhaAnt, QString::fromLatin1(antiga));
        digita(d.txtSenhaNova, QString::fromLatin1(nova));
        digita(d.txtConSenha, QString::fromLatin1(confirma));
        clica(d.cmdOk);
        return d.result() == QDialog::Accepted;
    }
};

// The first attempt breaks all three rules (wrong old password, ab against cd, two characters) yet
// gives only the first message, which proves the order. The second differs from its confirmation
// just in the case of one letter, and the third is one character short of four.
TEST_F(AlteraSenha, ConfereAntigaConfirmacaoETamanhoNessaOrdem)
{
    estado().CodigoUsuarioEdicao = QStringLiteral("002");
    EXPECT_FALSE(tenta("errada", "ab", "cd"));
    EXPECT_FALSE(tenta("velha1", "nova1", "Nova1"));
    EXPECT_FALSE(tenta("velha1", "abc", "abc"));
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("A Senha digitada não confere com a atual.\rFavor verifique se a senha atual "
                                          "foi digitada corretamente."),
                           QStringLiteral("A Senha nova não confere com sua confirmação.\rFavor verifique se a senha "
                                          "nova foi digitada corretamente."),
                           QStringLiteral("Impossível alterar: \rA Senha deve conter no mínimo 4 dígitos.")}));
    EXPECT_EQ(dialogos.titulos(), (QStringList{"Erro", "Erro", "Erro"}));
    EXPECT_TRUE(destino.text().isEmpty());

    // Four characters are enough; the dialog only hands the password to the users window.
    EXPECT_TRUE(tenta("velha1", "abcd", "abcd"));
    EXPECT_EQ(destino.text(), QStringLiteral("abcd"));
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT Senha FROM tabUsuarios WHERE Codigo = '002'"));
    EXPECT_TRUE(SenhaConfere(QStringLiteral("velha1"), rs.campo(0).paraTexto()));
}

TEST_F(AlteraSenha, UsuarioAindaNaoGravadoNuncaAceitaASenhaAntiga)
{
    // An empty code means a user with no row yet, so there is no stored password to match. The new
    // password is valid and confirmed, which leaves the old one as the sole reason to refuse, even
    // when it is typed empty.
    estado().CodigoUsuarioEdicao.clear();
    EXPECT_FALSE(tenta("", "abcd", "abcd"));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("A Senha digitada não confere com a atual.")));
    EXPECT_TRUE(destino.text().isEmpty());
}
