// The bank accounts of Anexo 26: bank codes checked against Bancos, one account once per
// bimester, rows found by their key (a bank missing from Bancos included), accounts that
// payments point to kept, and the import from the latest earlier bimester as one change.
#include "TransferenciasDeTeste.h"

#include "annexes/transfers/frmAnexo26.h"

#include <QLabel>
#include <memory>

namespace {

using C26 = frmAnexo26::Coluna;

// Each test writes its starting rows straight into the tables, opens the window on them, works the
// grid and buttons as a user would, and then reads back both the dialogs and the table. The open
// bimester is 201204, the one new rows are stored under. In the grid, stored rows count from 1 and
// -1 is the row for a new entry.
class Contas : public TransferenciasDeTeste {
protected:
    std::unique_ptr<frmAnexo26> j;

    void SetUp() override
    {
        // The base setup comes first because the statements below need the database it prepares.
        TransferenciasDeTeste::SetUp();
        // Only 237 and 001 are left as known codes, so 341 or 999 in a test is a bank missing from
        // Bancos.
        executa({"DELETE FROM Bancos", "INSERT INTO Bancos (CodFebraban, Banco) VALUES ('237', 'Banco C')",
                 "INSERT INTO Bancos (CodFebraban, Banco) VALUES ('001', 'Banco A')"});
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown, so it does not outlive the state it
        // works on.
        j.reset();
        TransferenciasDeTeste::TearDown();
    }
    void abreJanela()
    {
        j = std::make_unique<frmAnexo26>();
        j->show();
    }
    static void conta(int id, const char* bim, const char* banco, const char* agencia, const char* numero,
                      const char* descricao = "Movimento")
    {
        // Going past the window skips its checks, which is how a test gets a row of another
        // bimester or of an unknown bank. The values are positional and must follow the column
        // order of the table. Only the description is read as UTF-8, for texts such as "D'Água";
        // keep the other arguments to ASCII.
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo26Extratos VALUES (?, ?, ?, ?, ?, ?, 'Prefeitura')"),
                                    {id, QString::fromLatin1(bim), QString::fromLatin1(banco), QString::fromLatin1(agencia),
                                     QString::fromLatin1(numero), QString::fromUtf8(descricao)});
    }
    static void pagamento(int id, int conta)
    {
        // idContaCorrente is the link that blocks deleting or replacing the account.
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, "
                                                   "NumeroOBCheque, ValorPago, idContaCorrente) VALUES (?, 1, '201204', 'OB', 0, ?)"),
                                    {id, conta});
    }
    // Leaves the new row filled but not saved, so a test can overwrite single cells before it
    // presses cmdGravar.
    void digitaConta(const QString& banco, const QString& agencia, const QString& numero)
    {
        preencheLinhaNova(j->GridAnexo, {{C26::ColBanco, banco}, {C26::ColAgencia, agencia}, {C26::ColConta, numero},
                                         {C26::ColDescricao, QStringLiteral("Movimento")},
                                         {C26::ColTitular, QStringLiteral("Prefeitura")}});
    }
    static QStringList contas()
    {
        // Sorted by key, so value(n) here need not be row n + 1 of the grid.
        return linhas(QStringLiteral("SELECT idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Descricao_Conta, "
                                     "Titular_Conta FROM tabAnexo26Extratos ORDER BY idConta"));
    }
};

TEST_F(Contas, NovaContaGuardaOCodigoDoBancoEAgenciaEContaComoDigitadas)
{
    conta(7, "201202", "001", "1", "1");
    abreJanela();
    EXPECT_EQ(j->Label1->text(), "OBS: O Campo Conta Corrente é o que deve constar no arquivo de importação para o anexo 14.");
    digitaConta("237", " 0123 ", "45.678-9 ");
    EXPECT_EQ(texto(j->GridAnexo, -1, C26::ColBanco), "237-Banco C");
    clica(j->cmdGravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The new key is the highest key of any bimester plus one: account 7 belongs to 201202 and
    // still leads to 8. The blanks around agency and account are stored too.
    EXPECT_EQ(contas().value(1), "8|201204|237| 0123 |45.678-9 |Movimento|Prefeitura");
    // Account 7 is of 201202 and is not listed, so the new row is the only one.
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    EXPECT_EQ(texto(j->GridAnexo, 1, C26::ColChave), "8");
}

TEST_F(Contas, CodigoDeBancoQueNaoEstaEmBancosEsvaziaACelula)
{
    abreJanela();
    // Compared with the stored three-character code: "1" is not "001".
    for (const char* codigo : {"23", "1", "999"}) {
        // Cleared in each round, so the expected list holds the one message of the current code.
        dialogos.limpa();
        // "23" is the start of "237" and "1" equals "001" as a number, so a match by prefix or by
        // value would let them through.
        digitaLinhaNova(j->GridAnexo, {{C26::ColBanco, QString::fromLatin1(codigo)}});
        EXPECT_EQ(dialogos.textos(), QStringList{"Código do banco Inválido."}) << codigo;
        EXPECT_EQ(texto(j->GridAnexo, -1, C26::ColBanco), "") << codigo;
    }
}

TEST_F(Contas, CamposVaziosEContaRepetidaNoBimestreSaoRecusados)
{
    conta(1, "201202", "237", "0123", "45678");   // an earlier bimester does not count
    conta(2, "201204", "237", "0123", "99999");
    abreJanela();
    digitaConta("237", "0123", "45678");
    // A description made of blanks counts as empty.
    preencheLinhaNova(j->GridAnexo, {{C26::ColDescricao, "   "}});
    clica(j->cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});

    // The refused row is still pending with its other cells, so filling the description is enough.
    // The save brings the table from two rows to three, although account 1 has the same bank,
    // agency and number in 201202.
    preencheLinhaNova(j->GridAnexo, {{C26::ColDescricao, "Movimento"}});
    clica(j->cmdGravar);
    ASSERT_EQ(contas().size(), 3);

    dialogos.limpa();
    digitaConta("237", "0123", "45678");
    clica(j->cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Conta Corrente,Agência  e Banco Já Cadastrados no Bimestre Corrente."});
    EXPECT_EQ(contas().size(), 3);
    // The same numbers with a blank more are another account (as typed).
    dialogos.limpa();
    // Only the account cell is typed again; the refused duplicate kept the rest of the row.
    preencheLinhaNova(j->GridAnexo, {{C26::ColConta, "45678 "}});
    clica(j->cmdGravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(contas().size(), 4);
}

TEST_F(Contas, ContaDeBancoForaDeBancosPodeSerAlteradaEExcluida)
{
    conta(3, "201204", "341", "0001", "111");
    conta(4, "201204", "237", "0002", "222");
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 2);
    // The grid does not follow the key here: account 4 is row 1 and account 3, whose bank has no
    // name to show, is row 2.
    EXPECT_EQ(texto(j->GridAnexo, 1, C26::ColBanco), "237-Banco C");
    EXPECT_EQ(texto(j->GridAnexo, 2, C26::ColBanco), "");

    // Bank, agency and account of a stored row cannot be typed; the description can.
    teste::DirigeGrade g(j->GridAnexo);
    g.clicar(2, C26::ColAgencia);
    // This keystroke must have no effect, and the agency is still 0001 in the row read back below.
    g.digitar("9");
    g.clicar(2, C26::ColDescricao);
    g.f2();
    g.digitar(" nova");
    g.tab();
    clica(j->cmdGravar);
    // The bank is still 341 after the save although its cell shows nothing, so the empty cell must
    // not be written over the stored code.
    EXPECT_EQ(contas().value(0), "3|201204|341|0001|111|Movimento nova|Prefeitura");

    // The answer is set before the click, because the question comes up while cmdExcluir is being
    // handled.
    dialogos.sim();
    g.clicar(2, C26::ColTitular);
    clica(j->cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(dialogos.titulos(), QStringList{"Atenção"});
    EXPECT_EQ(contas(), QStringList{"4|201204|237|0002|222|Movimento|Prefeitura"});
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
}

TEST_F(Contas, ContaComPagamentoNaoEExcluida)
{
    conta(4, "201204", "237", "0002", "222");
    pagamento(1, 4);
    abreJanela();
    dialogos.sim();
    teste::DirigeGrade(j->GridAnexo).clicar(1, C26::ColTitular);
    clica(j->cmdExcluir);
    // The question comes first and the payments are checked only after the yes, hence two messages
    // in this order.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Confirma a Exclusão da Linha ?", "Existem pagamentos do Anexo 14 vinculados a esta conta corrente."}));
    EXPECT_EQ(contas().size(), 1);
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
}

// Adds two earlier bimesters with accounts to choose from, while 201204 starts empty. A test that
// needs accounts to be replaced adds its own account 12.
class ImportacaoDeContas : public Contas {
protected:
    void SetUp() override
    {
        Contas::SetUp();
        // Accounts 4 and 9 in 201202, none in 201203: 201202 is the source of 201204.
        conta(4, "201202", "237", "0002", "222", "D'Água");
        conta(9, "201202", "001", "0001", "111");
        conta(2, "201201", "001", "0009", "999");
    }
    static QStringList doBimestre()
    {
        return linhas(QStringLiteral("SELECT idConta, Banco, Agencia, Conta_Corrente, Descricao_Conta FROM tabAnexo26Extratos "
                                     "WHERE BimReferencia = '201204' ORDER BY idConta"));
    }
};

TEST_F(ImportacaoDeContas, CopiaOUltimoBimestreComContasSemPerguntarQuandoVazio)
{
    abreJanela();
    clica(j->cmdImportar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Importação realizada com Sucesso."});
    // Keys go on from the highest one, 9, in the order of the source keys: 4 becomes 10 and 9
    // becomes 11. The apostrophe in the description must survive the copy.
    EXPECT_EQ(doBimestre(), (QStringList{"10|237|0002|222|D'Água", "11|001|0001|111|Movimento"}));
    EXPECT_EQ(j->GridAnexo->itemCount(), 2);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo26Extratos WHERE BimReferencia = '201202'")),
              QStringList{"2"});
}

TEST_F(ImportacaoDeContas, NaoDeixaTudoComoEstava)
{
    conta(12, "201204", "237", "0003", "333");
    abreJanela();
    dialogos.nao();
    clica(j->cmdImportar);
    // One box only: after a no, neither a success nor an error message follows.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos().value(0),
              "Todas as atuais Contas Correntes serão substituidas pelas do Bimestre Anterior.\rDeseja Continuar ?");
    EXPECT_EQ(dialogos.titulos().value(0), "Atenção");
    EXPECT_EQ(doBimestre(), QStringList{"12|237|0003|333|Movimento"});
}

TEST_F(ImportacaoDeContas, FalhaNaSegundaCopiaDeixaAsContasComoEstavam)
{
    // With account 12 in place the import has something to replace, so it asks first. The trigger
    // counts the rows of 201204 before each insert: none after the delete, so the first copy
    // passes, then one, so the second aborts.
    conta(12, "201204", "237", "0003", "333");
    // Once account 12 is deleted, the second copy into 201204 cannot be written.
    executa({"CREATE TRIGGER falha BEFORE INSERT ON tabAnexo26Extratos WHEN NEW.BimReferencia = '201204' AND "
             "(SELECT COUNT(*) FROM tabAnexo26Extratos WHERE BimReferencia = '201204') = 1 "
             "BEGIN SELECT RAISE(ABORT, 'falha induzida'); END"});
    abreJanela();
    dialogos.sim();
    clica(j->cmdImportar);
    ASSERT_EQ(dialogos.textos().size(), 2);
    // Only the start is compared, as the text may go on with details of the error.
    EXPECT_TRUE(dialogos.textos().value(1).startsWith("Erro ao tentar Importar Dados.")) << dialogos.textos().value(1).toStdString();
    // Account 12 is back and the first copy is gone, so the delete and the copies must share one
    // transaction.
    EXPECT_EQ(doBimestre(), QStringList{"12|237|0003|333|Movimento"});
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
}

TEST_F(ImportacaoDeContas, RecusadaQuandoPagamentosApontamParaAsContasDoBimestre)
{
    conta(12, "201204", "237", "0003", "333");
    pagamento(1, 12);
    abreJanela();
    dialogos.sim();
    clica(j->cmdImportar);
    // Message 0 is the question about replacing the accounts; the refusal comes after the yes.
    EXPECT_EQ(dialogos.textos().value(1), "Existem pagamentos do Anexo 14 vinculados a esta conta corrente.");
    EXPECT_EQ(doBimestre(), QStringList{"12|237|0003|333|Movimento"});
}

TEST_F(Contas, ImportacaoSemBimestreAnteriorComContas)
{
    conta(1, "201205", "237", "0003", "333");   // a later bimester is no source
    abreJanela();
    clica(j->cmdImportar);
    // No question is asked, since 201204 has no accounts to lose.
    EXPECT_EQ(dialogos.textos(), QStringList{"Não há Registro de Conta Corrente no Bimestre Anterior."});
    EXPECT_EQ(contas().size(), 1);
}

}  // namespace
