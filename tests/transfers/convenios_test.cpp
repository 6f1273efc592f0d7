// Anexo 21: agreements typed as a user would (CNPJ digits shown in their mask, dates completed,
// the total of the sources), earlier bimesters' agreements that cannot be changed, deletes kept
// while children exist, and the amendments and execution records of the current agreement.
#include "TransferenciasDeTeste.h"

#include "annexes/transfers/frmAnexo21.h"

#include <QLabel>
#include <memory>

namespace {

using F21 = frmAnexo21;

// Agreements are the parent rows, and the amendments and execution records belong to whichever
// agreement is current in GridAnexo21. The tests therefore select an agreement first and then
// change tab, which loads its children. The open bimester is 201204; agreements of earlier ones
// are listed only after chkBim is clicked.
class Convenios : public TransferenciasDeTeste {
protected:
    std::unique_ptr<frmAnexo21> j;

    void TearDown() override
    {
        // Same order as in the other fixtures: the window first, then the state it works on.
        j.reset();
        TransferenciasDeTeste::TearDown();
    }
    void abreJanela()
    {
        j = std::make_unique<frmAnexo21>();
        j->show();
    }
    // Changes tab without touching the selection, which also lets a test reach a child tab with no
    // agreement chosen.
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
    static void convenio(int id, const char* bim, const char* processo)
    {
        // Only key, bimester and process number vary; the second and third sources are blank with
        // zero values and the last two dates are Null. The values are positional, so a change to
        // the columns of the table must be followed here.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo21Movimento VALUES (?, ?, ?, '11444777000161', 'Instituto', 'Obra', '0102', "
                           "10000000, '', 0, '', 0, '2012-01-01', '2012-12-31', NULL, NULL)"),
            {id, QString::fromLatin1(bim), QString::fromLatin1(processo)});
    }
    static QStringList convenios()
    {
        // The date of signature is read as a Null test, so a final 1 means that no date was
        // stored.
        return linhas(QStringLiteral("SELECT idMovimento, BimReferencia, NumeroProcesso, CNPJRecebedor, NomeRecebedor, "
                                     "ValorFonte01, FonteRecurso02, ValorFonte02, ValorFonte03, InicioVigencia, TerminoVigencia, "
                                     "DataAssinatura IS NULL FROM tabAnexo21Movimento ORDER BY idMovimento"));
    }
    void abreAba(int linha, int aba)
    {
        // The click makes the row current and has to come before the tab change, because the child
        // grid is filled for the current agreement.
        teste::DirigeGrade(j->GridAnexo21).clicar(linha, F21::VNome);
        j->SSTab1->setCurrentIndex(aba);
    }
};

TEST_F(Convenios, ConvenioNovoComCnpjMascaradoETotalDasFontes)
{
    // Twelve keys take the highest one past a single digit: the next must be 13, while a
    // comparison as text would put 9 above 12 and give 10. All are of 201202, so the grid opens
    // empty.
    for (int id = 1; id <= 12; ++id) convenio(id, "201202", "C-1");
    abreJanela();
    EXPECT_EQ(j->GridAnexo21->itemCount(), 0);
    // The CNPJ has to be typed as bare digits. The same number typed with its punctuation is
    // refused, and the cell keeps what was typed.
    digitaLinhaNova(j->GridAnexo21, {{F21::VProcesso, "C-33/2012"}, {F21::VCnpj, "11.444.777/0001-61"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"CNPJ Inválido"});
    EXPECT_EQ(texto(j->GridAnexo21, -1, F21::VCnpj), "11.444.777/0001-61");

    dialogos.limpa();
    digitaLinhaNova(j->GridAnexo21, {{F21::VCnpj, "11444777000161"}, {F21::VNome, "Instituto"},
                                     {F21::VObjeto, "Reforma"}, {F21::VFonte1, "0102"}, {F21::VValor1, "2750,25"},
                                     {F21::VInicio, "01032012"}, {F21::VTermino, "28022013"}});
    EXPECT_EQ(texto(j->GridAnexo21, -1, F21::VCnpj), "11.444.777/0001-61");
    EXPECT_EQ(texto(j->GridAnexo21, -1, F21::VInicio), "01/03/2012");
    EXPECT_EQ(texto(j->GridAnexo21, -1, F21::VTermino), "28/02/2013");
    // Only the first source has a value, so the total equals it.
    EXPECT_EQ(texto(j->GridAnexo21, -1, F21::VTotal), "2.750,25");
    clica(j->cmdgravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The mask is for display only, as the table holds the 14 digits. The sources left untyped
    // have zero as their value, and the missing date of signature is Null.
    EXPECT_EQ(convenios().value(12), "13|201204|C-33/2012|11444777000161|Instituto|2750,25||0|0|01/03/2012|28/02/2013|1");
    ASSERT_EQ(j->GridAnexo21->itemCount(), 1);
    EXPECT_EQ(texto(j->GridAnexo21, 1, F21::VChave), "13");
    EXPECT_EQ(texto(j->GridAnexo21, 1, F21::VTotal), "2.750,25");
}

TEST_F(Convenios, LinhaVaziaListaTodasAsFaltas)
{
    abreJanela();
    // One optional cell is enough to start the row. Every missing field is then named in a single
    // message, and a second source without a value is not among them.
    digitaLinhaNova(j->GridAnexo21, {{F21::VFonte2, "X"}});
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Por favor, Informe corretamente: \r*Número do Processo.\r*CNPJ do Recebedor.\r*Nome do Recebedor.\r"
                          "*Objeto da Formalização.\r*Fonte de Recursos 01.\r*Valor da Fonte 01.\r"
                          "*Data de Início da Vigência.\r*Data de Término da Vigência.\r"});
    EXPECT_TRUE(convenios().isEmpty());
}

TEST_F(Convenios, ConvenioDeOutroBimestreCinzaNaoMudaENaoSaiComFilhos)
{
    convenio(1, "201202", "C-1");
    convenio(2, "201204", "C-2");
    // Agreement 1 has only an execution of 201201, which is neither its own bimester nor the open
    // one, and that must still block its delete. Agreement 2 has one child of each kind.
    executa({"INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, idMovimento, ValorExecutado) VALUES (1, '201201', 1, 0)",
             "INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, idMovimento, ValorAditivo) VALUES (1, '201204', 2, 0)",
             "INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, idMovimento, ValorExecutado) VALUES (2, '201204', 2, 0)"});
    abreJanela();
    clica(j->chkBim);
    ASSERT_EQ(j->GridAnexo21->itemCount(), 2);
    EXPECT_EQ(j->GridAnexo21->estiloDaCelula(1, F21::VNome), "BimAnterior");
    EXPECT_NE(j->GridAnexo21->estiloDaCelula(2, F21::VNome), "BimAnterior");

    teste::DirigeGrade g(j->GridAnexo21);
    g.clicar(1, F21::VNome);
    g.f2();
    g.digitar(" Novo");
    // Moving to another row is what tries to save the edit of row 1, so the refusal appears
    // without cmdgravar.
    g.clicar(2, F21::VNome);
    EXPECT_EQ(dialogos.textos(), QStringList{"Transferência Não Pode Ser Modificada,Pertence a Outro Bimestre"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT NomeRecebedor FROM tabAnexo21Movimento WHERE idMovimento = 1")),
              QStringList{"Instituto"});

    const struct {
        int linha;
        const char* aviso;
    } casos[] = {{1, "*Existem Execuções referentes ao registro.\r"},
                 {2, "*Existem Aditivos referentes ao registro.\r*Existem Execuções referentes ao registro.\r"}};
    for (const auto& c : casos) {
        // Drops the refused edit of row 1; left pending, it could bring its own message into the
        // list checked below.
        j->GridAnexo21->cancelarLinhaPendente();
        dialogos.limpa();
        dialogos.sim();
        g.clicar(c.linha, F21::VObjeto);
        clica(j->cmdExcluir);
        // The question is asked first and the children are looked up after the yes. All reasons
        // come in one message, so row 2 gives both in a single text.
        EXPECT_EQ(dialogos.textos(), (QStringList{"Confirma a Exclusão da Linha ?", QString::fromUtf8(c.aviso)})) << c.linha;
        EXPECT_EQ(dialogos.titulos().value(0), "Atenção");
    }
    EXPECT_EQ(convenios().size(), 2);
    EXPECT_EQ(j->GridAnexo21->itemCount(), 2);
}

TEST_F(Convenios, ExecucaoMostraOSaldoNaoAplicado)
{
    convenio(1, "201204", "C-1");
    abreJanela();
    abreAba(1, F21::AbaExecucao);
    EXPECT_EQ(j->lblProcessoExe->text(), "Processo: C-1 Recebedor: Instituto");
    digitaLinhaNova(j->GridExecucao, {{F21::EEntrega, "05042012"}, {F21::ERepasse, "640"}, {F21::EAplicacao, "35,5"}});
    // Transfer plus earnings less the executed value: 640 + 35,50 = 675,50, and 75,50 once the 600
    // is typed below.
    EXPECT_EQ(texto(j->GridExecucao, -1, F21::ESaldo), "675,50");
    // This goes on with the same pending row, so the transfer and the earnings typed before still
    // count.
    digitaLinhaNova(j->GridExecucao, {{F21::EExecutado, "600"}});
    EXPECT_EQ(texto(j->GridExecucao, -1, F21::ESaldo), "75,50");
    clica(j->cmdgravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The bimester and the agreement key are not typed: they come from the open bimester and the
    // current agreement.
    EXPECT_EQ(linhas(QStringLiteral("SELECT idExecucao, BimReferencia, CodigoContaEspecifica, DataEntregaRecurso, ValoRepasse, "
                                    "RecApliFinanceira, ValorExecutado, DataRecSaldo IS NULL, idMovimento FROM tabAnexo21Execucao")),
              QStringList{"1|201204||05/04/2012|640|35,5|600|1|1"});

    // Leaving the tab empties the child grid and coming back loads it from the table, so the
    // balance seen afterwards belongs to the stored row.
    aba(F21::AbaFormalizacao);
    EXPECT_EQ(j->GridExecucao->itemCount(), 0);
    aba(F21::AbaExecucao);
    ASSERT_EQ(j->GridExecucao->itemCount(), 1);
    EXPECT_EQ(texto(j->GridExecucao, 1, F21::ESaldo), "75,50");
    // While the executed value is empty the balance is what was transferred and earned.
    digitaLinhaNova(j->GridExecucao, {{F21::EExecutado, ""}}, 1);
    EXPECT_EQ(texto(j->GridExecucao, 1, F21::ESaldo), "675,50");
}

TEST_F(Convenios, AditivoDoConvenioDeOutroBimestreNoBimestreAberto)
{
    convenio(1, "201202", "C-1");
    // Key 4 belongs to an amendment of 201203 that the grid will not list, yet it counts when the
    // next key is chosen.
    executa({"INSERT INTO tabAnexo21Aditivos (idAditivo, BimReferencia, idMovimento, NumeroTermo, ValorAditivo) "
             "VALUES (4, '201203', 1, 'T-0', 0)"});
    abreJanela();
    // With no agreement selected nothing is listed and a row is refused.
    aba(F21::AbaAditivos);
    digitaLinhaNova(j->GridAditivos, {{F21::AObjetivo, "Prazo"}});
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Selecione uma Transferência ou Salve os dados da Transferência que estava sendo digitada."});
    // The refused row stays pending, so it is dropped before the tab is left.
    j->GridAditivos->cancelarLinhaPendente();
    aba(F21::AbaFormalizacao);

    clica(j->chkBim);
    abreAba(1, F21::AbaAditivos);
    EXPECT_EQ(j->GridAditivos->itemCount(), 0);   // the earlier bimester's amendment is not listed
    dialogos.limpa();
    digitaLinhaNova(j->GridAditivos, {{F21::ATermo, " T-1 "}, {F21::AObjetivo, "Prazo"}, {F21::AValor, "100"},
                                      {F21::AInicio, "01042012"}, {F21::ATermino, "31122012"}});
    clica(j->cmdgravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The new key is 5, and the row is stored under 201204 although its agreement is of 201202. "
    // T-1 " loses its outer blanks here, unlike the agency and account of Anexo 26.
    EXPECT_EQ(linhas(QStringLiteral("SELECT idAditivo, BimReferencia, NumeroTermo, ValorAditivo, DataAssinatura IS NULL, "
                                    "DataPublicacao IS NULL, idMovimento FROM tabAnexo21Aditivos WHERE idAditivo = 5")),
              QStringList{"5|201204|T-1|100|1|1|1"});
    EXPECT_EQ(texto(j->GridAditivos, 1, F21::AChave), "5");
}

}  // namespace
