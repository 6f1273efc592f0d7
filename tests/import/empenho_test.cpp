// The commitment importer: its two kinds of file, the payment numbering that lives as long as the
// window, the log of a payment whose account is another bimester's, the fatal end, the copy of
// another body's Anexo 14 and the invoice service request.
#include "DedicadoDeTeste.h"
#include "admin/frmConfSistema.h"
#include "core/Janelas.h"
#include "import/frmImpAnexo14.h"
#include "platform/db/Banco.h"
#include "platform/servicos/HttpQt.h"
#include "support/ServidorHttpLocal.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Fixture for the commitment importer. Each test starts with a fresh window on the base fixture's
// database, and the static builders make single file lines whose pairs give a column, counted from
// 1, and the text placed there. Tests join those lines into a file, import it through the window
// and then compare tables, boxes and log.
class Empenho : public DedicadoDeTeste {
protected:
    std::unique_ptr<frmImpAnexo14> janela;
    void SetUp() override
    {
        DedicadoDeTeste::SetUp();
        // The same insert gives one account to bimester 201204, which the tests import into, and
        // another to 201203. A payment naming 99999-9 therefore meets an account that exists, but
        // not in the bimester being imported.
        executa(QStringLiteral("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Conta_Corrente) VALUES (7, '201204', '12345-6'), "
                               "(8, '201203', '99999-9')"));
        janela = std::make_unique<frmImpAnexo14>();
        janela->show();
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what the window was built on, the
        // reverse of the order in SetUp.
        janela.reset();
        DedicadoDeTeste::TearDown();
    }

public:
    // Builds a type 1 line. The amount is in cents and fills the 14 columns from 156 on, so the
    // default 100000 is stored as 1000.
    static QByteArray empenho(const char* numero, const char* tipo = "E", qint64 valor = 100000)
    {
        return linha(263, {{1, "1"}, {8, QString::fromLatin1(numero)}, {21, "PROC-1"}, {41, QString::fromLatin1(tipo)},
                           {72, "339039"}, {78, "001"}, {81, "0"}, {82, "33000167000101"}, {96, "FORNECEDOR"},
                           {146, "15/04/2012"}, {156, centavos(valor)}});
    }
    // Builds a type 2 line, tied to its commitment by the number at column 8. The account at
    // column 173 is the text of Conta_Corrente, which the importer has to turn into an idConta.
    static QByteArray pagamento(const char* numero, const char* ordem, const char* conta)
    {
        return linha(225, {{1, "2"}, {8, QString::fromLatin1(numero)}, {20, QString::fromLatin1(ordem)}, {51, "20/04/2012"},
                           {61, "1"}, {73, "4455"}, {145, centavos(5000)}, {173, QString::fromLatin1(conta)}});
    }
    // Builds a type 5 line. The amount starts at column 21 and its 14 digits end exactly at column
    // 34, the length of the line.
    static QByteArray reforco(const char* numero, qint64 valor)
    {
        return linha(34, {{1, "5"}, {8, QString::fromLatin1(numero)}, {21, centavos(valor)}});
    }
};

}  // namespace

TEST_F(Empenho, AberturaRecusaOutroTipoEOutroOrgaoMesmoComOutraExtensao)
{
    const struct {
        QByteArray cabecalho;
        const char* nome;
        QString caixa;
    } casos[] = {
        {cabecalhoDe(QStringLiteral("PAGAMENTO")), "a.txt", QStringLiteral("O Arquivo selecionado não contém dados de empenho.")},
        {cabecalhoDe(QStringLiteral("EMPENHO"), u' ', {}, QStringLiteral("C001")), "a.dat",
         QStringLiteral("O Órgão informado no arquivo não corresponde com o cadastrado no sistema.")},
    };
    // Both files have a trailer but no detail lines, so the header alone decides the refusal. The
    // first recorded box is the file chooser and the second is the reason.
    for (const auto& c : casos) {
        dialogos.limpa();
        escolhe(*janela, arquivo(c.cabecalho, {}, true, QString::fromLatin1(c.nome)));
        ASSERT_EQ(dialogos.caixas().size(), 2);
        EXPECT_EQ(dialogos.caixas()[1].texto, c.caixa);
        EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Erro"));
        EXPECT_FALSE(janela->cmdOk->isEnabled());
    }
    EXPECT_EQ(janela->Label8->text(), QStringLiteral("2) Preencher o Anexo 26 primeiramente, pois o campo Conta Corrente deve "
                                                     "constar no arquivo de importação do anexo 14."));
}

TEST_F(Empenho, EmpenhoPagamentosNumeradosEPagamentoDeContaDeOutroBimestre)
{
    // The clock is fixed because the log's name and its lines are built from it: 21/06/2012
    // 08:15:42 gives EM210612081542.LOG.
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {empenho("2012NE0777"), pagamento("2012NE0777", "8120", "12345-6"),
                                                          pagamento("2012NE0777", "8120", "99999-9"),
                                                          pagamento("2012NE0777", "8120", "12345-6")}));
    EXPECT_EQ(linhas("SELECT BimReferencia, Tipo, Fundef, Royalties, TipoDocumento, ValorEmpenhado FROM tabAnexo14Movimento"),
              QStringList{"201204|E|0|00|0|1000"});
    EXPECT_EQ(linhas("SELECT NumeroOBCheque, idContaCorrente, idEmpenho FROM tabAnexo14Pagamentos ORDER BY idPagamento"),
              (QStringList{"8120|7|1", "81201|7|1"}));
    const QString nome = QStringLiteral("EM210612081542.LOG");
    EXPECT_EQ(log(nome), QStringList{QStringLiteral("[21/06/2012 08:15] - Arquivo : EMPENHO - Num. Linha : 4 - Erro : 437 - "
                                                    "Conta corrente do pagamento não cadastrada no bimestre (Anexo 26).")});
    EXPECT_EQ(dialogos.textos().value(1), perguntaLog(QDir(programa.caminho()).filePath(nome)));

    // The numbering goes on in the same window; the answer "Não" keeps the rows.
    dialogos.limpa();
    dialogos.nao();
    // This must run in the same window as the first import, since the counter is kept there: the
    // next 8120 becomes 81202. A new window would start the numbering again.
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {empenho("2012NE0777"), pagamento("2012NE0777", "8120", "12345-6")}));
    EXPECT_EQ(linhas("SELECT NumeroOBCheque FROM tabAnexo14Pagamentos ORDER BY idPagamento").last(), QStringLiteral("81202"));
}

// The two recommendations sit below the progress: each shows all its wrapped lines, and the
// file's first line keeps its height.
TEST_F(Empenho, RecomendacoesAparecemInteiras)
{
    for (const QLabel* l : {janela->Label1, janela->Label8}) {
        SCOPED_TRACE(l->objectName().toStdString());
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last lines.
        EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    }
    EXPECT_GE(janela->txtLinhas->height(), janela->txtLinhas->sizeHint().height());
}

// Recommendation 1 opens the configuration over the importer, modal, on the tab where the body
// switches the invoice integration on: the window's own reset to its first tab as it shows does
// not undo the choice.
TEST_F(Empenho, RecomendacaoAbreAConfiguracaoNaAbaDaIntegracao)
{
    RegistraJanela<frmConfSistema>();   // as start-up registers it
    // The starting values are ones the final checks reject, so the test cannot pass if the
    // callback never ran.
    int aba = -1;
    bool modal = false;
    // The callback is set up before the click because the modal window has to be inspected and
    // closed while it is open. It reads the tab at that moment and then leaves through reject().
    auto espera = aoAbrirModal([&](QWidget* w) {
        auto* conf = qobject_cast<frmConfSistema*>(w);
        ASSERT_TRUE(conf);
        modal = conf->isModal();
        aba = conf->TabConf->currentIndex();
        // The test body's record is not a complete configuration: leaving asks whether to go on.
        dialogos.nao();
        conf->reject();
    });
    QTest::mouseClick(janela->Label1, Qt::LeftButton);
    EXPECT_TRUE(espera.atendido());
    EXPECT_TRUE(modal);
    // Tabs are counted from 0, so this is the fifth one.
    EXPECT_EQ(aba, 4);
}

TEST_F(Empenho, ReforcoNaoPerguntaEFalhaSemTrailerDesfazTudo)
{
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {empenho("2012NE0001", "O", 80000)}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    const QStringList antes = linhas("SELECT * FROM tabAnexo14Movimento");
    // A reinforcement file asks nothing, even with "R", and goes to its first reinforcement.
    dialogos.limpa();
    // The file also holds a commitment, 2012NE0002, ahead of the reinforcement. It is passed over,
    // and no row for it may appear.
    importa(*janela, arquivoDe(QStringLiteral("REFORÇO"), {empenho("2012NE0002"), reforco("2012NE0001", 50000)}, u'R'));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    // The reinforcement's amount takes the place of the stored one: 800 becomes 500, not 1300.
    EXPECT_EQ(linhas("SELECT NumeroEmpenho, ValorEmpenhado FROM tabAnexo14Movimento"), QStringList{"2012NE0001|500"});

    // No trailer after a "Sim": the deletion and every line go.
    const QStringList reforcado = linhas("SELECT * FROM tabAnexo14Movimento");
    dialogos.limpa();
    dialogos.sim();
    // The bimester now has rows, so this import asks before replacing them. That makes three
    // boxes: the chooser, the question answered "Sim" and the fatal end.
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {empenho("2012NE0003")}, u' ', false));
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_TRUE(dialogos.caixas()[2].texto.startsWith(QStringLiteral("Erro Importando Dados do Anexo 14\r\rMotivo: o arquivo termina "
                                                                     "sem a linha final (de tipo 9)\r\r")))
        << dialogos.caixas()[2].texto.toStdString();
    EXPECT_EQ(linhas("SELECT * FROM tabAnexo14Movimento"), reforcado);
    // Shows that the reinforcement did change the row, so the comparison above proves a return to
    // the state just before the failed run and not to the first import.
    EXPECT_NE(reforcado, antes);
}

// An amount with a minus among its digits is negative, as typed amounts are read; the other lines
// of the file are written beside it. Letters in an amount still fail the run.
TEST_F(Empenho, MenosEntreOsDigitosENegativoELetrasFalhamAExecucao)
{
    QByteArray negativo = empenho("2012NE0001");
    // Index 155 counts from 0 and is column 156, where the amount starts. The replacement must
    // keep the 14 characters, or the fields after it would shift. Seven zeros, the minus and
    // 123456 are read as -1234,56.
    negativo.replace(155, 14, "0000000-123456");
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {negativo, empenho("2012NE0002", "O", 80000)}));
    EXPECT_EQ(dialogos.textos().mid(1), QStringList{sucesso()});
    EXPECT_EQ(linhas("SELECT NumeroEmpenho, ValorEmpenhado FROM tabAnexo14Movimento ORDER BY 1"),
              (QStringList{"2012NE0001|-1234,56", "2012NE0002|800"}));

    const QStringList antes = linhas("SELECT * FROM tabAnexo14Movimento ORDER BY 1");
    QByteArray letras = empenho("2012NE0003");
    letras.replace(155, 14, "0000000-12A456");
    dialogos.limpa();
    dialogos.nao();
    // The valid commitment 2012NE0004 comes before the line with the letter, so the unchanged
    // table shows that lines already handled are undone too. The "Não" is for the question about
    // the rows already there.
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {empenho("2012NE0004"), letras}));
    EXPECT_FALSE(dialogos.textos().contains(sucesso()));
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Erro Importando Dados do Anexo 14\r")))
        << dialogos.textos().last().toStdString();
    EXPECT_EQ(linhas("SELECT * FROM tabAnexo14Movimento ORDER BY 1"), antes);
}

TEST_F(Empenho, CopiaDeOutroBancoLevaTodosOsBimestresEDeixaFilhoDeOutroPai)
{
    // Makes another database by copying the program's empty-body file and running the given
    // statements on it. Each call needs its own file name, because QFile::copy does not overwrite.
    // The connection is local and ends with the call, before the importer opens the file.
    const auto outro = [&](const QString& nome, const QList<const char*>& sqls) {
        const QString caminho = QDir(programa.caminho()).filePath(nome);
        EXPECT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), caminho));
        auto b = plataforma::db::Banco::abre(caminho);
        for (const char* s : sqls) b.executa(QString::fromUtf8(s));
        return caminho;
    };
    // Without tabChave and with tabColetaChave, the copy is taken for a Tuvo 2010 database and
    // refused.
    const QString antigo = outro(QStringLiteral("antigo.mdb"), {"DROP TABLE tabChave", "CREATE TABLE tabColetaChave (x TEXT)"});
    escolhe(*janela, antigo);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("A opção para importação dos dados do Tuvo 2010 não está habilitada."));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Tuvo Ruvovi 2012"));
    EXPECT_EQ(dialogos.caixas()[1].icone, plataforma::Icone::Exclamacao);

    // Commitment 5 of this body is another one than the other database's commitment 5.
    executa(QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) VALUES (5, '201202', 'DAQUI')"));
    const QString mesmo = outro(QStringLiteral("mesmo.mdb"),
                                {"INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P004')",
                                 "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) VALUES "
                                 "(1, '201203', 'E1'), (2, '201204', 'E2'), (5, '201204', 'E5')",
                                 "INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, NumeroEmpenho) "
                                 "VALUES (1, 1, '201203', 'OB1', 'E1'), (2, 5, '201204', 'OB5', 'E5')"});
    dialogos.limpa();
    escolhe(*janela, mesmo);
    // The two records left out are commitment 5, whose id is taken here, and payment 2, which
    // belongs to it. Copying that payment would attach it to DAQUI, an unrelated commitment with
    // the same id.
    EXPECT_EQ(dialogos.textos().value(1),
              sucesso() + QStringLiteral("\r2 registro(s) já existente(s) neste banco não foi(ram) copiado(s)."));
    EXPECT_EQ(linhas("SELECT idEmpenho, BimReferencia, NumeroEmpenho FROM tabAnexo14Movimento ORDER BY 1"),
              (QStringList{"1|201203|E1", "2|201204|E2", "5|201202|DAQUI"}));
    EXPECT_EQ(linhas("SELECT idPagamento, NumeroOBCheque FROM tabAnexo14Pagamentos"), QStringList{"1|OB1"});
    // Again: nothing more.
    dialogos.limpa();
    escolhe(*janela, mesmo);
    EXPECT_EQ(linhas("SELECT count(*) FROM tabAnexo14Movimento UNION ALL SELECT count(*) FROM tabAnexo14Pagamentos"),
              (QStringList{"3", "1"}));
}

TEST_F(Empenho, ServicoDaNotaFiscalRecebeOPagamentoOuNada)
{
    ServidorHttpLocal servidor;
    plataforma::HttpQt real;
    // Only the HTTP service is exchanged for the real one; the other entries remain the fixture's
    // doubles. It is declared after the objects it points to, so it is destroyed before them.
    plataforma::ServicosInstalados comHttpReal({&dialogos, &shell, &real, &registro, &relogio, &ajuda, &instancia,
                                                &encerramento, &impressao, &validador});
    estado().EnderecoNotaFiscal = QString();
    dialogos.nao();
    // No commitment precedes this payment in the file, yet its data must still reach the service:
    // the 4455 at column 73 comes back as arg1 below.
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {pagamento("SEMEMPENHO", "1", "12345-6")}));
    janela->ChecaWebService();
    EXPECT_TRUE(servidor.requisicoes().isEmpty());

    estado().EnderecoNotaFiscal = servidor.endereco(QStringLiteral("/nfe")).toString();
    servidor.responde("/nfe", {200, "<Envelope><Body><r><arg8>CHAVE-123</arg8></r></Body></Envelope>", {}});
    janela->ChecaWebService();
    // A count of one also confirms that the earlier call, made before an address was set, sent
    // nothing. It guards the index below as well.
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const QByteArray corpo = servidor.requisicoes()[0].corpo;
    EXPECT_TRUE(corpo.contains("<arg1>4455</arg1>")) << corpo.constData();
    EXPECT_TRUE(corpo.contains("<arg2>1</arg2>")) << corpo.constData();
    // The key is taken from the arg8 element of the reply.
    EXPECT_EQ(janela->chaveAutenticadora(), QStringLiteral("CHAVE-123"));
}

// A payment annulment finds its payment by payment order and commitment, the order in whatever
// letter case the body holds it and of any bimester; an order no payment holds is logged.
TEST_F(Empenho, AnulacaoDePagamentoAchaOPagamentoPelaOrdemEPeloEmpenho)
{
    // The two payments share an order except for letter case, so the order alone cannot tell them
    // apart and the commitment number decides.
    executa(QStringLiteral("INSERT INTO tabAnexo14Pagamentos (idPagamento, BimReferencia, NumeroOBCheque, NumeroEmpenho) "
                           "VALUES (5, '201203', 'ob-1', '2012NE0001'), (6, '201203', 'OB-1', '2012NE0002')"));
    const auto anulacao = [](const char* ordem, const char* nota, const char* numero) {
        return linha(86, {{1, "4"}, {8, QString::fromLatin1(ordem)}, {38, QString::fromLatin1(nota)}, {51, centavos(700)},
                          {65, "30/04/2012"}, {75, QString::fromLatin1(numero)}});
    };
    relogio.momento = QDateTime(QDate(2012, 6, 21), QTime(8, 15, 42));
    dialogos.nao();
    importa(*janela, arquivoDe(QStringLiteral("EMPENHO"), {anulacao("OB-1", "AN-1", "2012NE0002"), anulacao("OB-1", "AN-2", "2012NE0001"),
                                                          anulacao("OB-7", "AN-3", "2012NE0001")}));
    EXPECT_EQ(linhas("SELECT idPagamento, NotaAnulacao, NumeroOBCheque FROM tabAnexo14AnulacaoPagamento ORDER BY idAnulacaoPagamento"),
              (QStringList{"6|AN-1|OB-1", "5|AN-2|OB-1"}));
    const QStringList registrado = log(QStringLiteral("EM210612081542.LOG"));
    ASSERT_EQ(registrado.size(), 1);
    EXPECT_TRUE(registrado[0].contains(QStringLiteral("EMPENHO - Num. Linha : 4 - Erro : 470 - "))) << registrado[0].toStdString();
}
