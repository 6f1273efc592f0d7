/*
 * Drives the users and groups windows through their own widgets, then checks the messages shown
 * and the rows left in tabUsuarios and tabGrupos. The fixture opens an office that already has one
 * user and the total-permission group, and adds group 02, so the next codes are 002 for users and
 * 03 for groups. Messages pile up in dialogos, so a test that works in stages clears it between
 * them. The last test takes a saved user on to the login window, because both windows must agree
 * on how a name is converted and measured.
 */
#include "core/Acesso.h"
#include "core/Identify.h"
#include "core/frmGrupos.h"
#include "core/frmUsuarios.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

class UsuariosGrupos : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabGrupos VALUES ('02', 'DIGITADORES', 'P03;')"));
    }
    // Returns the first row as texts, or an empty list when nothing matches, so a test can compare
    // a whole row or use isEmpty() to prove it is gone. Further rows are ignored.
    QStringList linha(const char* sql)
    {
        auto rs = estado().BancoOrgao.consulta(QString::fromLatin1(sql));
        QStringList r;
        if (!rs.eof())
            for (int c = 0; c < rs.numeroCampos(); ++c) r << rs.campo(c).paraTexto();
        return r;
    }
};

TEST_F(UsuariosGrupos, NovoUsuarioGanhaProximoCodigoEmMaiusculas)
{
    frmUsuarios w;
    w.show();
    digita(w.txtNome, QStringLiteral("Ana Souza"));
    digita(w.txtUser, QStringLiteral("ana"));
    digita(w.txtSenha, QStringLiteral("abc123"));
    // Chooses the group by its caption, not by its position in the list. findText gives -1 when
    // the caption is absent, and that would leave no group selected.
    w.cmbGrupo->setCurrentIndex(w.cmbGrupo->findText(QStringLiteral("DIGITADORES")));
    clica(w.cmdOk);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Informações registradas com sucesso.")});
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Tuvo Ruvovi 2012")});
    const QStringList u = linha("SELECT Codigo, Nome, Username, Codigo_tabGrupos, Senha FROM tabUsuarios "
                                "WHERE Codigo = '002'");
    // A missing row comes back as an empty list, so the size is asserted before u[4] is read.
    ASSERT_EQ(u.size(), 5);
    EXPECT_EQ(u.mid(0, 4), (QStringList{"002", "Ana Souza", "ANA", "02"}));
    // The column holds the encoded password, so it is checked with SenhaConfere and left out of
    // the text comparison above.
    EXPECT_TRUE(SenhaConfere(QStringLiteral("abc123"), u[4]));
    EXPECT_EQ(w.grdUsuarios->rowCount(), 3);  // two users and the empty row
}

// The three clicks on a new user fix the order of the checks: an empty name is reported alone,
// then the missing group, then the login name. Typing 'admin' and later 'ADMIN' both clash with
// the existing user, so case makes no difference, and the message quotes the name as typed.
TEST_F(UsuariosGrupos, SalvarRecusaCamposVaziosENomeDeLoginDeOutro)
{
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabUsuarios VALUES ('002', 'ZE', 'ZE', '', '02')"));
    frmUsuarios w;
    w.show();
    clica(w.cmdOk);
    digita(w.txtNome, QStringLiteral("Outro"));
    digita(w.txtUser, QStringLiteral("admin"));
    digita(w.txtSenha, QStringLiteral("abcd"));
    clica(w.cmdOk);
    w.cmbGrupo->setCurrentIndex(0);
    clica(w.cmdOk);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Impossível gravar: \rO campo 'Nome' não pode estar vazio."),
                           QStringLiteral("Impossível gravar: \rO Usuário deve ser inserido em algum Grupo."),
                           QStringLiteral("Impossível gravar: \rJá existe um Usuário com a identificação 'admin'.")}));

    // A picked user shows no password and cannot be saved without a new one; renaming it to
    // another user's login name is refused as for a new user.
    clica(w.cmdNovo);
    dialogos.limpa();
    w.show();
    // Grid rows count from 0, so row 1 is ZE, after the user the office came with.
    w.escolheLinha(1);
    EXPECT_EQ(w.txtUser->text(), QStringLiteral("ZE"));
    // Ten blanks fill the box in place of the stored password. Saving them is refused as an empty
    // password, so they can't overwrite the real one.
    EXPECT_EQ(w.txtSenha->text(), QString(10, u' '));
    clica(w.cmdOk);
    // setText replaces the ten blanks whole, so the password now passes and the login name is what
    // gets refused.
    w.txtSenha->setText(QStringLiteral("nova1"));
    w.txtUser->setText(QStringLiteral("ADMIN"));
    clica(w.cmdOk);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Impossível gravar: \rO campo 'Senha' não pode estar vazio."),
                           QStringLiteral("Impossível gravar: \rJá existe um Usuário com a identificação 'ADMIN'.")}));
    EXPECT_EQ(linha("SELECT Username FROM tabUsuarios WHERE Codigo = '002'"), QStringList{"ZE"});
}

TEST_F(UsuariosGrupos, GrupoGravaPermissoesSelecionadasEGrupoTotalNaoSeExclui)
{
    frmGrupos w;
    w.show();
    // The item(4) and item(0) calls below need these entries to exist, as item() returns null
    // outside the list.
    ASSERT_EQ(w.lstPermissoes->count(), 6);
    digita(w.txtDesc, QStringLiteral("RELATORIOS"));
    // Selected in reverse order, yet stored as P01;P05; because the codes are written in list
    // order and not in click order.
    w.lstPermissoes->item(4)->setSelected(true);  // P05
    w.lstPermissoes->item(0)->setSelected(true);  // P01
    clica(w.cmdOk);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Informações registradas com sucesso.")});
    EXPECT_EQ(linha("SELECT Codigo, Descricao, Permissoes FROM tabGrupos WHERE Codigo = '03'"),
              (QStringList{"03", "RELATORIOS", "P01;P05;"}));

    // Picking the group again selects what it holds; a code missing from the catalogue stops the reading.
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabGrupos SET Permissoes = 'P01;P09;P05;' WHERE Codigo = '03'"));
    dialogos.limpa();
    // Row 2 is group 03. Reading P01;P09;P05; selects P01, fails on P09 with a message and stops
    // there, so P05 stays unselected although the group holds it.
    w.escolheLinha(2);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("O Cód. de Permissão P09 para o Grupo 'RELATORIOS' não foi encontrado.")});
    EXPECT_TRUE(w.lstPermissoes->item(0)->isSelected());
    EXPECT_FALSE(w.lstPermissoes->item(4)->isSelected());

    // Group "01": shown as total permission, not saved, not deleted.
    dialogos.limpa();
    w.escolheLinha(0);
    EXPECT_FALSE(w.lstPermissoes->isEnabled());
    ASSERT_EQ(w.lstPermissoes->count(), 1);
    EXPECT_EQ(w.lstPermissoes->item(0)->text(), QStringLiteral("Permissão Total"));
    clica(w.cmdOk);
    clica(w.cmdExcluir);
    // Save and delete give one message between them, and the query that follows shows the row as
    // it was.
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(linha("SELECT Permissoes FROM tabGrupos WHERE Codigo = '01'"), QStringList{"P00;"});

    // Another group is deleted after the question.
    dialogos.limpa();
    w.escolheLinha(1);
    // The answer has to be set before the click, because the question is asked while the click is
    // being handled.
    dialogos.sim();
    clica(w.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Deseja realmente excluir o registro 02 ?")});
    EXPECT_TRUE(linha("SELECT Codigo FROM tabGrupos WHERE Codigo = '02'").isEmpty());
}

// The limit of ten applies to the upper-case form and counts characters as a reader sees them, not
// QChars.
TEST_F(UsuariosGrupos, NomeQueNaoCaberiaNoLoginEmMaiusculasERecusadoOsOutrosEntram)
{
    struct Caso {
        const char* nome;
        QString digitado;
        QString gravado;  // empty: refused
    };
    // This letter becomes SS in upper case. Ten of them look like they fit but turn into twenty
    // letters and are refused; five turn into exactly ten and are saved.
    const QString sz = QString(QChar(0xDF));
    // Each pair takes two QChars, so ten repeats have a size() of 20 and must still count as ten
    // characters.
    const QString eComposto = QStringLiteral("e\u0301");  // a letter and its accent: one character
    const QList<Caso> casos = {
        {"dez ß viram vinte letras", sz.repeated(10), {}},
        {"cinco ß viram dez letras", sz.repeated(5), QString(10, u'S')},
        {"acentos compostos contam como um", eComposto.repeated(10), QStringLiteral("E\u0301").repeated(10)},
        {"acentos prontos", QStringLiteral("joséjoséjo"), QStringLiteral("JOSÉJOSÉJO")},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // dialogos outlives each pass, so without this the message counts would include earlier
        // cases.
        dialogos.limpa();
        frmUsuarios w;
        w.show();
        digita(w.txtNome, QStringLiteral("Pessoa %1").arg(++n));
        digita(w.txtUser, c.digitado);
        digita(w.txtSenha, QStringLiteral("senha1"));
        w.cmbGrupo->setCurrentIndex(w.cmbGrupo->findText(QStringLiteral("DIGITADORES")));
        clica(w.cmdOk);
        if (c.gravado.isEmpty()) {
            ASSERT_EQ(dialogos.textos().size(), 1);
            EXPECT_TRUE(dialogos.textos()[0].startsWith(
                QStringLiteral("Impossível gravar: \rO campo 'Identificação do Usuário' passa de 10 caracteres")));
            // Only the office's own user is there because the refused case comes first. A refused
            // case placed after a saved one would find a higher count.
            EXPECT_EQ(linha("SELECT COUNT(*) FROM tabUsuarios").value(0), QStringLiteral("1"));
            continue;
        }
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Informações registradas com sucesso.")});
        // The name typed at the login as it was typed in the users window fits and logs in.
        Identify login;
        login.show();
        // Empties the box so that the typed name isn't added to one already there.
        login.txtUser->clear();
        digita(login.txtUser, c.digitado);
        EXPECT_EQ(login.txtUser->text(), c.gravado);
        digita(login.txtSenha, QStringLiteral("senha1"));
        clica(login.Command1);
        EXPECT_EQ(login.result(), QDialog::Accepted);
        EXPECT_EQ(estado().UsuarioAtual, c.gravado);
    }
}
