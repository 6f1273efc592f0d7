// Anexo 40: the internal control in place ("Sim": the law and its document, then members) or
// not ("Não": the measures under way); the members grid and its carry-over.
#include "annexes/structure/frmAnexo40.h"
#include "core/EstadoTrabalho.h"
#include "support/DirigeGrade.h"
#include "support/FechamentoComPergunta.h"
#include "JanelaNoBimestre.h"
#include "reports/frmRelatorios.h"

#include <QFile>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

namespace {

// Works the Anexo 40 window in its two modes, the law with its document or the measures under way,
// and checks the messages shown and the rows stored. Whatever the window should load is inserted
// before abreJanela, because the mode it opens in depends on the stored law. The dialogs are
// faked: an answer or a file choice is queued before the click that asks for it, and
// dialogos.limpa drops earlier messages so that a check sees those of one action. Later tests
// cover the members grid, deletion, the printed report and the import from the bimester before.
class Anexo40 : public JanelaNoBimestre<frmAnexo40> {
protected:
    // The directory and its files go away with the fixture, so a path from arquivo is good for one
    // test.
    QTemporaryDir pasta;

    // The bytes are flushed and the file closed when f goes out of scope, so the path returned
    // names a complete file. Empty bytes still create a file, of size zero.
    QString arquivo(const char* nome, const QByteArray& bytes)
    {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    // The law as a user fills it: description, date typed into the mask, file chosen with "...".
    void preencheLei(const QString& descricao, const QString& data, const QString& caminho)
    {
        digitaESai(j->txtDescricaoLei, descricao, j->txtDataPublicacaoDiarioOficial);
        j->txtDataPublicacaoDiarioOficial->setFocus();
        // The box has an input mask, so typing must begin at its first position: "15032011" then
        // falls into place as 15/03/2011.
        j->txtDataPublicacaoDiarioOficial->setCursorPosition(0);
        digita(j->txtDataPublicacaoDiarioOficial, data);
        // An empty path leaves the file box as it was. A caller that wants no file must clear the
        // box itself.
        if (caminho.isEmpty()) return;
        // The choice is queued first because the chooser opens, and is answered, inside the click.
        dialogos.escolhe(caminho);
        clica(j->cmdBusca);
    }
    // Ordered by bimester and then CPF, so the expected lists do not depend on the order of
    // insertion.
    static QStringList membros() { return linhas("SELECT BimReferencia, CPF, Nome FROM tabAnexo40ResponsavelCI ORDER BY 1, 2"); }
};

TEST_F(Anexo40, SemLeiAbreEmNaoEGuardaAsProvidenciasUmaVezPorBimestre)
{
    abreJanela();
    EXPECT_TRUE(j->optNaoInforma->isChecked());
    EXPECT_FALSE(j->Frame1->isVisible());
    EXPECT_TRUE(j->Frame3->isVisible());
    j->SSTab1->setCurrentIndex(1);
    // Without a law the members tab is refused: the index falls back to 0 and a message says why.
    EXPECT_EQ(j->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(dialogos.textos().value(0).startsWith("Para informar a composição do Controle Interno"));

    dialogos.limpa();
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe as providências que o Orgão vem realizando ou realizará para a efetiva "
                                             "implantação do Controle Interno"});
    // Saved twice in the same bimester, the second text must replace the first and not add a row.
    for (const char* texto : {"Projeto de lei enviado", "Lei em votação d'agora"}) {
        dialogos.limpa();
        j->txtConsideracao->setPlainText(QString::fromUtf8(texto));
        clica(j->cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{"Gravação efetuada com sucesso"});
    }
    // One row is left, and the apostrophe typed in "d'agora" is stored as an acute accent,
    // "d´agora".
    EXPECT_EQ(linhas("SELECT BimReferencia, Consideracao FROM tabAnexo40ConsideracaoCI"),
              QStringList{"201204|Lei em votação d´agora"});
}

TEST_F(Anexo40, LeiConferidaNaOrdemAntesDeQualquerGravacao)
{
    const QString pdf = arquivo("LEI-CI.pdf", "%PDF-");
    abreJanela();
    j->optInforma->click();
    struct Caso {
        const char* descricao;
        const char* data;
        bool comArquivo;
        const char* caixa;
    };
    // Each case has a single fault, so exactly one message is due. 30022012 is a full date that
    // does not exist, 30 February; 0102 leaves the mask half filled. Both get the "inválida"
    // message, while an empty date gets its own.
    const Caso casos[] = {
        {"", "01022012", true, "Informe a descrição da Lei"},
        {"Lei 123", "", true, "Informe a data da publicação no Diário Oficial"},
        {"Lei 123", "30022012", true, "Data da publicação no Diário Oficial inválida"},
        {"Lei 123", "0102", true, "Data da publicação no Diário Oficial inválida"},
        {"Lei 123", "01022012", false, "Informe o arquivo da Lei"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        // The file and date of the case before would otherwise remain, and the case without a file
        // would find one.
        j->txtArquivoLei->clear();
        j->txtDataPublicacaoDiarioOficial->clear();
        preencheLei(QString::fromUtf8(c.descricao), QString::fromLatin1(c.data), c.comArquivo ? pdf : QString());
        // Cleared after the filling, because the file chooser is recorded among the dialogs too.
        dialogos.limpa();
        clica(j->cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.caixa)});
        EXPECT_EQ(j->SSTab1->currentIndex(), 0);
    }
    // Counted once after all the cases: a single refused save that wrote something would show
    // here.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo40LeiCriacaoCI"), QStringList{"0"});
}

TEST_F(Anexo40, ArquivoSoDocOuPdfNaGrafiaExata)
{
    abreJanela();
    j->optInforma->click();
    struct Caso {
        const char* nome;
        bool aceito;
    };
    // An extension in one case throughout passes, as .PDF and .doc do; the mixed .Pdf is refused,
    // and so is .docx although it begins with .doc. The refused names come first, while the box is
    // still empty, so an empty box is the right expectation for them.
    for (const Caso& c : {Caso{"lei.odt", false}, Caso{"Lei.Pdf", false}, Caso{"lei.docx", false}, Caso{"LEI.PDF", true},
                          Caso{"lei.doc", true}}) {
        SCOPED_TRACE(c.nome);
        const QString caminho = arquivo(c.nome, "x");
        dialogos.limpa();
        dialogos.escolhe(caminho);
        clica(j->cmdBusca);
        EXPECT_EQ(j->txtArquivoLei->text(), c.aceito ? caminho : QString());
        QStringList caixas = dialogos.textos();
        caixas.removeAll(QString());   // the file chooser itself
        EXPECT_EQ(caixas,
                  c.aceito ? QStringList() : QStringList{"O arquivo da Lei só é aceito nos seguintes formatos (DOC,PDF)"});
    }
}

TEST_F(Anexo40, LeiGravadaComOsBytesDoDocumentoEPedeOsComponentes)
{
    abreJanela();
    j->optInforma->click();
    preencheLei("Lei 123/2011", "15032011", arquivo("LEI-CI.pdf", "%PDF-"));
    dialogos.limpa();
    clica(j->cmdgravar);
    // With a law saved but no members yet, this request takes the place of the success message,
    // and the window moves to the members tab.
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe os componentes do Controle Interno"});
    EXPECT_EQ(j->SSTab1->currentIndex(), 1);
    auto rs = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT Lei, DataPublicacaoDiarioOficial, BimReferencia, ArquivoLei FROM tabAnexo40LeiCriacaoCI"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.campo(0).paraTexto(), "Lei 123/2011");
    EXPECT_EQ(rs.campo(1).paraTexto(), "15/03/2011");
    EXPECT_EQ(rs.campo(2).paraTexto(), "201204");
    // Compared as raw bytes: the column holds the document's content, not its path or a text form
    // of it.
    EXPECT_EQ(rs.campo(3).paraQVariant().toByteArray(), QByteArray("%PDF-"));
}

TEST_F(Anexo40, DocumentoVazioNaoGravaNada)
{
    // This law makes the window open in the law mode, so optInforma needs no click. Its one-byte
    // document shows whether the refused save touched the row.
    executa({"INSERT INTO tabAnexo40LeiCriacaoCI (Lei, CaminhoArquivo, BimReferencia, ArquivoLei) "
             "VALUES ('Antiga', '/velho.pdf', '201204', X'01')"});
    abreJanela();
    preencheLei("Lei nova", "15032011", arquivo("vazio.pdf", QByteArray()));
    dialogos.limpa();
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"O arquivo que você está tentando inserir está vazio !!"});
    // hex() turns the stored document into text that can be compared; 01 means the old byte is
    // still there.
    EXPECT_EQ(linhas("SELECT Lei, CaminhoArquivo, hex(ArquivoLei) FROM tabAnexo40LeiCriacaoCI"),
              QStringList{"Antiga|/velho.pdf|01"});
}

// The law and the measures are kept only until "&Gravar": closing with one changed asks, as every
// window of that kind does, for the law ("Sim") and for the measures ("Não").
TEST_F(Anexo40, FecharComLeiOuProvidenciasAlteradasPergunta)
{
    const QString pdf = arquivo("LEI-CI.pdf", "%PDF-");
    // A member must exist for the save to end in the success message. Without one, saving the law
    // asks for the components instead.
    executa({"INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201204', '52998224725', 'Ana')"});
    estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabAnexo40LeiCriacaoCI (Lei, DataPublicacaoDiarioOficial, CaminhoArquivo, BimReferencia) "
                       "VALUES ('Lei 1', '2011-03-15', ?, '201204')"),
        {pdf});
    // The case holds how to open the window, how to change it, what to read back from the table
    // and the message expected when the change is saved.
    const teste::CasoDeFechamento lei{
        "Lei", [] { return std::make_unique<frmAnexo40>(); },
        [](JanelaEntrada& w) {
            auto& a = static_cast<frmAnexo40&>(w);
            digitaESai(a.txtDescricaoLei, QStringLiteral("/2012"), a.txtDataPublicacaoDiarioOficial);
        },
        [] { return linhas("SELECT Lei FROM tabAnexo40LeiCriacaoCI"); }, QStringLiteral("Gravação efetuada com sucesso")};
    teste::ConfereFechamento(dialogos, lei);
    // digitaESai replaces what the box held, so the law becomes "/2012" and not "Lei 1/2012".
    EXPECT_EQ(linhas("SELECT Lei FROM tabAnexo40LeiCriacaoCI"), QStringList{"/2012"});

    // With the law gone the next window opens on the measures, the other half of the test.
    executa({"DELETE FROM tabAnexo40LeiCriacaoCI"});
    dialogos.limpa();
    // This local j hides the fixture's own, which stays null, so the window is destroyed at the
    // end of the test body and not in TearDown.
    auto j = std::make_unique<frmAnexo40>();
    mostra(*j);
    ASSERT_TRUE(j->optNaoInforma->isChecked());
    j->txtConsideracao->setPlainText(QStringLiteral("Projeto de lei enviado"));
    dialogos.sim();
    clica(j->cmdFechar);
    EXPECT_EQ(dialogos.textos(), (QStringList{teste::PerguntaAoFechar(), "Gravação efetuada com sucesso"}));
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(linhas("SELECT BimReferencia, Consideracao FROM tabAnexo40ConsideracaoCI"),
              QStringList{"201204|Projeto de lei enviado"});
}

TEST_F(Anexo40, MembroComCpfConferidoAlteradoPeloCpfCarregado)
{
    // The same CPF stands in two bimesters, so an update that looked for the CPF alone would
    // change both rows.
    executa({"INSERT INTO tabAnexo40LeiCriacaoCI (Lei, DataPublicacaoDiarioOficial, CaminhoArquivo, BimReferencia) "
             "VALUES ('Lei 1', '2011-03-15', '/lei.pdf', '201204')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201204', '52998224725', 'Ana')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201203', '52998224725', 'Ana')"});
    abreJanela();
    EXPECT_EQ(j->cmdImportar->text(), "&Importar do Bim.Anterior");
    j->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(j->SSTab1->currentIndex(), 1) << dialogos.textos().join(u'|').toStdString();
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    teste::DirigeGrade g(j->GridAnexo);

    // Only the last check digit is wrong. The nine leading digits give a weighted sum of 325,
    // remainder 6, so the first check digit is 5; the next sum is 389, remainder 4, so the second
    // is 7. The number should end in 57 and ends in 58.
    digitaLinhaNova(j->GridAnexo, {{1, "86288366758"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});
    EXPECT_EQ(g.textoExibido(-1, 1), QString());
    // The refused new row is dropped, or it would still be pending when row 1 is edited.
    j->GridAnexo->cancelarLinhaPendente();

    dialogos.limpa();
    colaNaCelula(j->GridAnexo, 1, 1, "11144477735");
    g.tab();
    EXPECT_TRUE(j->GridAnexo->gravarLinhaPendente());
    // The CPF, which the update needs to find the row, is itself what changed. The row is found by
    // the CPF it was loaded with: the name stays and 201203 keeps its old number.
    EXPECT_EQ(membros(), (QStringList{"201203|52998224725|Ana", "201204|11144477735|Ana"}));
}

TEST_F(Anexo40, ExclusaoLevaALeiDeTodosOsBimestresEOsMembrosDoAberto)
{
    // Two laws and two members, one of each in either bimester, to tell apart the two reaches of
    // the deletion.
    executa({"INSERT INTO tabAnexo40LeiCriacaoCI (Lei, BimReferencia) VALUES ('Lei 1', '201203')",
             "INSERT INTO tabAnexo40LeiCriacaoCI (Lei, BimReferencia) VALUES ('Lei 1', '201204')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201204', '52998224725', 'Ana')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201203', '52998224725', 'Ana')"});
    abreJanela();
    EXPECT_TRUE(j->optInforma->isChecked());
    dialogos.nao();
    clica(j->cmdExcluir);
    // Answered with no, both laws must still be there.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo40LeiCriacaoCI"), QStringList{"2"});
    EXPECT_EQ(dialogos.textos().value(1), "Exclusão efetuada com sucesso");

    dialogos.limpa();
    dialogos.sim();
    clica(j->cmdExcluir);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Deseja realmente excluir a Lei e os responsáveis?", "Exclusão efetuada com sucesso"}));
    // Answered with yes, the laws of both bimesters go, while of the members just those of the
    // open bimester do.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo40LeiCriacaoCI"), QStringList{"0"});
    EXPECT_EQ(membros(), QStringList{"201203|52998224725|Ana"});
    EXPECT_TRUE(j->optNaoInforma->isChecked());
}

// The members' report joins each address from the parts that hold something.
TEST_F(Anexo40, RelatorioMontaOEnderecoSoComAsPartesPreenchidas)
{
    // Ana has no address at all and Bia lacks some parts of hers, so both kinds of gap are
    // printed.
    executa({"INSERT INTO tabAnexo40LeiCriacaoCI (Lei, BimReferencia) VALUES ('Lei 7', '201204')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201204', '52998224725', 'Ana')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome, Logradouro, Bairro, Uf) "
             "VALUES ('201204', '11144477735', 'Bia', 'Rua A', 'Centro', 'CE')"});
    frmRelatorios d;
    // Nothing else in this test tells the dialog which annex to print, so the title is set before
    // it is shown.
    d.setWindowTitle(QStringLiteral("Relatório - Anexo 40"));
    d.show();
    d.txtBimReferencia->setFocus(Qt::MouseFocusReason);
    // Lets the focus change be handled before the box is cleared and typed in.
    QApplication::processEvents();
    d.txtBimReferencia->clear();
    d.txtBimReferencia->setCursorPosition(0);
    QTest::keyClicks(d.txtBimReferencia, QStringLiteral("042012"));
    clica(d.opttela);
    clica(d.cmdOk);
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    EXPECT_TRUE(t.contains(QStringLiteral("Rua A - Centro/CE"))) << t.toStdString();
    // A blank part joined with its separator would leave "- -" or "-/" behind.
    EXPECT_FALSE(t.contains(QStringLiteral("- -"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("-/"))) << t.toStdString();
}

class Anexo40NoPrimeiroBimestre : public Anexo40 {
protected:
    // SetUp calls this on the finished object, so the override decides the bimester that is
    // opened.
    QString bimestreAberto() const override { return QStringLiteral("201201"); }
};

TEST_F(Anexo40NoPrimeiroBimestre, ImportaOsMembrosDoSextoBimestreDoAnoAnterior)
{
    // A year has six bimesters, so the one before 201201 is 201106 and not 201200. Bia, in 201105,
    // must not be brought along.
    executa({"INSERT INTO tabAnexo40LeiCriacaoCI (Lei, DataPublicacaoDiarioOficial, CaminhoArquivo, BimReferencia) "
             "VALUES ('Lei 1', '2011-03-15', '/lei.pdf', '201106')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome, FuncaoCI) VALUES ('201106', '52998224725', 'Ana', 'Presidente')",
             "INSERT INTO tabAnexo40ResponsavelCI (BimReferencia, CPF, Nome) VALUES ('201105', '11144477735', 'Bia')"});
    abreJanela();
    // In the first bimester the button names the year before; in 201204 it named the bimester
    // before.
    EXPECT_EQ(j->cmdImportar->text(), "Import.Ano Ant.");
    j->SSTab1->setCurrentIndex(1);
    clica(j->cmdImportar);
    // The import copies: Ana now stands in 201201 and her row in 201106 is still there.
    EXPECT_EQ(membros(), (QStringList{"201105|11144477735|Bia", "201106|52998224725|Ana", "201201|52998224725|Ana"}));
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace
