// The body list: choosing a set-up body, setting up a new one from the catalogue.
#include "AdminDeTeste.h"
#include "admin/frmOrgaos.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// These tests work the frmOrgaos list by its buttons: Command1 adds a body through the search
// window, Command2 chooses the selected one and Command3 removes it. An added body is only pending
// until Command2 writes its catalogue row, makes its folder, copies the template files and puts it
// in estado(). The search window is modal, so respondeBusca has to be registered before the click
// that opens it, or before the constructor on a first run. In this message %1 takes the body's
// name.
const QString Criada = QStringLiteral(
    "O programa Tuvo criou uma pasta para armazenar as informações do órgão %1. Para concluir a configuração, informe "
    "os dados referente ao responsável pelo órgão, responsável pela contabilidade e responsável pelo preenchimento "
    "das informações.");

class Orgaos : public AdminDeTeste {
protected:
    // Two bodies set up, as start-up finds them (no body current yet).
    void doisOrgaos()
    {
        // The empty bimester and the false leave both bodies registered but neither of them
        // current.
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), {}, false);
        preparaOrgao(QStringLiteral("C902"), QStringLiteral("CMB"), {}, false);
    }
    static QStringList itens(const frmOrgaos& j)
    {
        QStringList r;
        for (int i = 0; i < j.List1->count(); ++i) r << j.List1->item(i)->text();
        return r;
    }
    int linhasCad(const QString& sigla) const
    {
        // Counts catalogue rows for one code: 1 means registered once, 2 would mean a duplicate.
        return cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad WHERE Codigo_Lrf = ?"), {sigla}).contaRegistros();
    }
};
}  // namespace

TEST_F(Orgaos, NaPartidaListaPorCodigoESoPermiteEscolher)
{
    doisOrgaos();
    frmOrgaos j;
    j.show();
    // C902 comes before P901 although it was set up second, so the list is not in order of
    // insertion.
    EXPECT_EQ(itens(j), (QStringList{QStringLiteral("CÂMARA DE BORBA"), QStringLiteral("PREFEITURA DE AMORA")}));
    // With no current body, adding and removing are off and the user can only choose.
    EXPECT_FALSE(j.Command1->isEnabled());
    EXPECT_FALSE(j.Command3->isEnabled());
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Órgãos Cadastrados no Tuvo Ruvovi 2012"));

    // Nothing is selected yet, so the click gives a message and leaves the state empty.
    clica(j.Command2);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Selecione o órgão a ser mostrado no sistema.")});
    EXPECT_TRUE(estado().PastaDados.isEmpty());

    j.List1->setCurrentRow(1);
    clica(j.Command2);
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("P901"));
    EXPECT_EQ(estado().PastaOrgao, QStringLiteral("PMA"));
    // The folder name is stored between backslashes, so PMA becomes \PMA\.
    EXPECT_EQ(estado().PastaDados, QStringLiteral("\\PMA\\"));
}

// By keyboard: the list opens with no body chosen; the first Down picks the first body (not the
// second, past a row the list only outlined) and Enter chooses it.
TEST_F(Orgaos, NaPartidaOPrimeiroAbaixoEscolheOPrimeiroOrgao)
{
    doisOrgaos();
    frmOrgaos j;
    j.show();
    // Key events need a focused widget, and focus needs an active window. The events are then
    // processed so that the focus change has taken effect before the first key.
    QApplication::setActiveWindow(&j);
    j.List1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(j.List1->selectedItems().isEmpty());
    QTest::keyClick(j.List1, Qt::Key_Down);
    ASSERT_EQ(j.List1->selectedItems().size(), 1);
    EXPECT_EQ(j.List1->selectedItems().first()->text(), QStringLiteral("CÂMARA DE BORBA"));
    QTest::keyClick(j.List1, Qt::Key_Return);
    // Any message here would mean that Enter arrived with no body selected; the texts are printed
    // to show which one.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("C902"));
}

TEST_F(Orgaos, NovoOrgaoGanhaLinhaPastaComModelosEEscolhido)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"));
    frmOrgaos j;
    j.show();
    // The button is enabled now because P901 is the current body.
    ASSERT_TRUE(j.Command1->isEnabled());
    {
        // The handler lives only in this block, so it cannot answer a search opened later in the
        // test.
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("DOE")));
        clica(j.Command1);
    }
    EXPECT_EQ(itens(j).last(), QStringLiteral("DEPTO D'OESTE"));
    // The new body goes to the end, out of code order, and becomes the selected row, which is why
    // Command2 below needs no selection first.
    EXPECT_EQ(j.List1->currentRow(), j.List1->count() - 1);
    EXPECT_TRUE(j.pendente());

    // One new body at a time.
    clica(j.Command1);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Tuvo Ruvovi 2012"));
    // The second click is refused before any search opens; no handler is registered for one.
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Apenas um órgão pode ser configurado por vez.\r")));
    dialogos.limpa();

    clica(j.Command2);
    EXPECT_EQ(dialogos.textos(), QStringList{Criada.arg(QStringLiteral("DEPTO D'OESTE"))});
    EXPECT_EQ(linhasCad(QStringLiteral("I903")), 1);
    for (const char* arquivo : {"Tuvo.mdb", "export.mdb"})
        EXPECT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("DOE/")) + QString::fromLatin1(arquivo))) << arquivo;
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("I903"));
    EXPECT_EQ(estado().PastaDados, QStringLiteral("\\DOE\\"));
    // Once chosen the body is an ordinary one, and another could be added.
    EXPECT_FALSE(j.pendente());
}

TEST_F(Orgaos, PastaExistenteGuardaSeusArquivosEMostraErro75)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"));
    ASSERT_TRUE(QDir().mkpath(pastaOrgao(QStringLiteral("CMB"))));
    // The text is not a database at all, so any template copied over it would be noticed.
    QFile proprio(pastaOrgao(QStringLiteral("CMB/Tuvo.mdb")));
    ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
    proprio.write("dados do orgao");
    proprio.close();

    frmOrgaos j;
    j.show();
    {
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("CMB")));
        clica(j.Command1);
    }
    clica(j.Command2);
    // The folder already exists, so the set-up reports error 75 instead of filling it.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("75 - Erro de acesso à arquivo ou pasta.\r"
                                                            "Informações para órgão possivelmente já existentes.")});
    // The file's own content is intact and export.mdb was not added: an existing folder gets none
    // of the templates. The body is still registered and becomes the current one.
    ASSERT_TRUE(proprio.open(QIODevice::ReadOnly));
    EXPECT_EQ(proprio.readAll(), QByteArray("dados do orgao"));
    EXPECT_FALSE(QFileInfo::exists(pastaOrgao(QStringLiteral("CMB/export.mdb"))));
    EXPECT_EQ(linhasCad(QStringLiteral("C902")), 1);
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("C902"));
}

// A body's folder is named after its code in the court's list, which comes from outside: a code
// that is not a plain folder name sets up nothing, and nothing is made out of the program folder.
TEST_F(Orgaos, CodigoQueNaoEPastaNaoConfiguraNada)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"));
    // The program's folder name is made part of this one, so leftovers from another run cannot
    // make the existence check below fail.
    const QString fora = QStringLiteral("../FORA-") + QFileInfo(programa.caminho()).fileName();
    cadastro.executa(QStringLiteral("UPDATE Orgaos SET Codigo = ? WHERE Codigo = 'DOE'"), {fora});
    frmOrgaos j;
    j.show();
    {
        auto busca = aoAbrirModal(respondeBusca(fora));
        clica(j.Command1);
    }
    clica(j.Command2);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("O órgão DEPTO D'OESTE não foi configurado: seu código (\"%1\") "
                                                         "não é o nome de uma pasta dentro da pasta do programa.")
                                              .arg(fora));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_FALSE(QFileInfo::exists(QDir(programa.caminho()).filePath(fora)));
    // The refusal comes before anything is written: no folder, no catalogue row and no change to
    // this body.
    EXPECT_EQ(linhasCad(QStringLiteral("I903")), 0);
    EXPECT_NE(estado().CodigoOrgao, QStringLiteral("I903"));
}

TEST_F(Orgaos, ExcluirSoRemoveOPendente)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"));
    frmOrgaos j;
    j.show();
    // Row 0 is P901, which is already set up, so removal is refused and the list keeps it.
    j.List1->setCurrentRow(0);
    clica(j.Command3);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Órgão não pode ser removido pois já existem dados para ele.")});
    EXPECT_EQ(j.List1->count(), 1);

    {
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("CMB")));
        clica(j.Command1);
    }
    // No selection is needed, because adding the body had made its row the current one.
    clica(j.Command3);
    EXPECT_EQ(itens(j), QStringList{QStringLiteral("PREFEITURA DE AMORA")});
    EXPECT_FALSE(j.pendente());
    {
        // The same body can be added again, which shows that the removal freed the place for a
        // pending one.
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("CMB")));
        clica(j.Command1);
    }
    EXPECT_TRUE(j.pendente());
}

TEST_F(Orgaos, BuscaSemEscolhaNaoAcrescentaNada)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"));
    frmOrgaos j;
    j.show();
    {
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("CMB")));
        clica(j.Command1);
    }
    clica(j.Command3);  // drops the pending body
    {
        // An empty answer stands for leaving the search without a choice. The list must then be as
        // it was, without the body dropped just before.
        auto busca = aoAbrirModal(respondeBusca({}));
        clica(j.Command1);
    }
    EXPECT_EQ(itens(j), QStringList{QStringLiteral("PREFEITURA DE AMORA")});
}

TEST_F(Orgaos, OrgaoJaConfiguradoEscolhidoDeNovoNaoDuplica)
{
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"));
    frmOrgaos j;
    j.show();
    {
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("PMA")));
        clica(j.Command1);
    }
    // The list shows the body twice for now; the duplicate is settled only when it is chosen.
    EXPECT_EQ(j.List1->count(), 2);
    clica(j.Command2);
    // Nothing is set up again, so there is neither the folder message nor error 75, and the
    // catalogue keeps its single row.
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(linhasCad(QStringLiteral("P901")), 1);
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("P901"));
}

TEST_F(Orgaos, PrimeiraExecucaoSemEscolhaEncerra)
{
    // With no body set up, the constructor itself opens the search, so the handler must exist
    // before the object does. The pointer lets the window outlive the handler's block.
    std::unique_ptr<frmOrgaos> j;
    {
        auto busca = aoAbrirModal(respondeBusca({}));
        j = std::make_unique<frmOrgaos>();
    }
    EXPECT_EQ(j->List1->count(), 0);
    // Called directly because the window was never shown. With an empty list it ends the program
    // instead of asking for a selection.
    j->Command2_Click();
    EXPECT_TRUE(encerramento.encerrou());
}

TEST_F(Orgaos, PrimeiraExecucaoComEscolhaConfiguraSemMostrarALista)
{
    std::unique_ptr<frmOrgaos> j;
    {
        auto busca = aoAbrirModal(respondeBusca(QStringLiteral("PMA")));
        j = std::make_unique<frmOrgaos>();
    }
    // The body picked during construction is already selected, so this one call registers it,
    // makes its folder and makes it current.
    j->Command2_Click();
    EXPECT_FALSE(encerramento.encerrou());
    EXPECT_EQ(linhasCad(QStringLiteral("P901")), 1);
    EXPECT_TRUE(QFileInfo::exists(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb"))));
    EXPECT_EQ(estado().PastaDados, QStringLiteral("\\PMA\\"));
}
