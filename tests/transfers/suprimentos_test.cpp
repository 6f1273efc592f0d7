// Anexo 25: fund advances checked against the legal bases and the commitments of Anexo 14, the
// CPF kept as digits and shown in its mask, grants of earlier bimesters that cannot be changed,
// and the accounting of each grant with its limit date of application.
#include "TransferenciasDeTeste.h"

#include "annexes/transfers/frmAnexo25.h"

#include <QLabel>
#include <memory>

namespace {

using F25 = frmAnexo25;

// Grants are the parent rows, and the accounting rows belong to the grant opened from GridAnexo.
// One legal basis and one commitment are valid, so a test gets a refusal by typing any other code.
// The open bimester is 201204; grants of earlier ones appear only after chkBimAnteriores is
// clicked.
class Suprimentos : public TransferenciasDeTeste {
protected:
    std::unique_ptr<frmAnexo25> j;

    void SetUp() override
    {
        TransferenciasDeTeste::SetUp();
        // The commitment is of 201202 while grants are typed in 201204, so the check against Anexo
        // 14 must not be limited to the open bimester.
        executa({"DELETE FROM tabAnexo25BaseLegal", "INSERT INTO tabAnexo25BaseLegal (Codigo, Descricao) VALUES ('03', 'Lei 4.320')",
                 "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NomeCredor, ValorEmpenhado) "
                 "VALUES (1, '201202', '2012NE0456', 'Servidor', 50000000)"});
    }
    void TearDown() override
    {
        j.reset();
        TransferenciasDeTeste::TearDown();
    }
    void abreJanela()
    {
        j = std::make_unique<frmAnexo25>();
        j->show();
    }
    static void concessao(int id, const char* bim, const char* processo, const char* fundamento = "03")
    {
        // The process number comes before the bimester in this table, so the bound list does not
        // follow the order of the parameters.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabAnexo25Movimento VALUES (?, ?, ?, 'Secretaria', 'Viagem', ?, 'Maria', "
                           "'39053344705', 'M1', 'Agente', '2012-03-01', '2012NE0456', 10000000)"),
            {id, QString::fromLatin1(processo), QString::fromLatin1(bim), QString::fromLatin1(fundamento)});
    }
    static void prestacao(int id, int concessao, const char* bim)
    {
        // Delivered on 01/03/2012 with 30 days to apply the money, which gives a limit date of
        // 31/03/2012. The process number is always P-1, whichever grant is passed.
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabAnexo25PrestacaoContas VALUES (?, ?, ?, '2012-03-01', 30, "
                                                   "10000000, NULL, NULL, NULL, 'P-1')"),
                                    {id, concessao, QString::fromLatin1(bim)});
    }
    void digitaConcessao(const QString& fundamento, const QString& cpf, const QString& empenho)
    {
        // Fills what a save requires and leaves the registration number out, as it is optional.
        // CPF and date are typed as bare digits.
        preencheLinhaNova(j->GridAnexo, {{F25::CProcesso, "P-77"}, {F25::CUnidade, "Secretaria"}, {F25::CObjeto, "Viagem"},
                                         {F25::CFundamento, fundamento}, {F25::CNome, "Maria"}, {F25::CCpf, cpf},
                                         {F25::CData, "15032012"}, {F25::CEmpenho, empenho}, {F25::CValor, "1500"}});
    }
    static QStringList concessoes()
    {
        return linhas(QStringLiteral("SELECT idMovimento, NumeroProcesso, BimReferencia, FundamentoLegal, CPF, DataConcessao, "
                                     "NumeroEmpenho, ValorSuprimento FROM tabAnexo25Movimento ORDER BY idMovimento"));
    }
    void aba(int n) { j->SSTab1->setCurrentIndex(n); }
    void abrePrestacoes(int linha)
    {
        teste::DirigeGrade(j->GridAnexo).duploClique(linha, F25::CNome);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_EQ(j->SSTab1->currentIndex(), int(F25::AbaPrestacoes));
    }
};

TEST_F(Suprimentos, ConcessaoNovaGuardadaComOsDigitosDoCpfESobAProximaChave)
{
    concessao(5, "201202", "P-5");
    abreJanela();
    digitaConcessao("03", "39053344705", "2012NE0456");
    EXPECT_EQ(texto(j->GridAnexo, -1, F25::CCpf), "390.533.447-05");
    EXPECT_EQ(texto(j->GridAnexo, -1, F25::CData), "15/03/2012");
    EXPECT_EQ(texto(j->GridAnexo, -1, F25::CValor), "1.500,00");
    clica(j->cmdgravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // Key 6 follows key 5 of 201202. The table has the bare digits of the CPF, while the grid
    // shows them in the mask both before and after the save.
    EXPECT_EQ(concessoes().value(1), "6|P-77|201204|03|39053344705|15/03/2012|2012NE0456|1500");
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    EXPECT_EQ(texto(j->GridAnexo, 1, F25::CChave), "6");
    EXPECT_EQ(texto(j->GridAnexo, 1, F25::CCpf), "390.533.447-05");
}

TEST_F(Suprimentos, FundamentoOuEmpenhoInexistentesDescartamOQueFoiDigitado)
{
    abreJanela();
    // Each code is wrong once alone and once together with the other; with both wrong, one message
    // carries the two lines, legal basis first.
    const struct {
        const char* fundamento;
        const char* empenho;
        const char* aviso;
    } casos[] = {
        {"99", "2012NE0456", "*Fundamento Legal Não Cadastrado.\r"},
        {"03", "NE-NENHUM", "*Empenho Não Cadastro no Anexo 14.\r"},
        {"99", "NE-NENHUM", "*Fundamento Legal Não Cadastrado.\r*Empenho Não Cadastro no Anexo 14.\r"},
    };
    for (const auto& c : casos) {
        dialogos.limpa();
        // The whole row is typed again in each round because the refusal before it has emptied the
        // row.
        digitaConcessao(QString::fromLatin1(c.fundamento), "39053344705", QString::fromLatin1(c.empenho));
        clica(j->cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.aviso)}) << c.fundamento << c.empenho;
        EXPECT_EQ(texto(j->GridAnexo, -1, F25::CNome), "") << c.fundamento << c.empenho;
    }
    EXPECT_TRUE(concessoes().isEmpty());
}

TEST_F(Suprimentos, CpfComDigitosErradosEsvaziaACelulaEFaltasSaoListadas)
{
    abreJanela();
    // Only the last check digit differs from the valid 39053344705. The cell is emptied, whereas a
    // refused CNPJ in Anexo 21 stays as typed.
    digitaLinhaNova(j->GridAnexo, {{F25::CCpf, "39053344706"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});
    EXPECT_EQ(texto(j->GridAnexo, -1, F25::CCpf), "");

    dialogos.limpa();
    // The registration number alone starts the row, and the nine required fields are reported in
    // one message.
    digitaLinhaNova(j->GridAnexo, {{F25::CMatricula, "M-9"}});
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Por favor, Informe corretamente: \r*Número do Processo.\r*Órgão/Unidade Beneficiada.\r*Solicitação.\r"
                          "*Fundamento Legal.\r*Nome do Suprido.\r*CPF do Suprido.\r*Data de Concessão.\r*Número do Empenho.\r"
                          "*Valor do Suprimento.\r"});
    // The row stays in edit with what was typed.
    EXPECT_EQ(texto(j->GridAnexo, -1, F25::CMatricula), "M-9");
}

TEST_F(Suprimentos, ConcessaoDeOutroBimestreNaoMudaEComPrestacaoNaoEExcluida)
{
    concessao(1, "201202", "P-1");
    concessao(2, "201204", "P-2");
    // The accounting row is of 201201, neither the bimester of its grant nor the open one, and
    // still counts as a child.
    prestacao(1, 2, "201201");
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    clica(j->chkBimAnteriores);
    ASSERT_EQ(j->GridAnexo->itemCount(), 2);

    teste::DirigeGrade g(j->GridAnexo);
    g.clicar(1, F25::CNome);
    g.f2();
    // Typed after F2, this goes on the end of the name and would make it "Mariana"; the refusal
    // puts "Maria" back in the cell.
    g.digitar("na");
    g.tab();
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Concessão Não Pode Ser Modificada,Pertence a Outro Bimestre"});
    EXPECT_EQ(texto(j->GridAnexo, 1, F25::CNome), "Maria");
    EXPECT_EQ(linhas(QStringLiteral("SELECT Nome FROM tabAnexo25Movimento WHERE idMovimento = 1")), QStringList{"Maria"});

    // An accounting row of any bimester keeps the grant; without one it goes after the question.
    dialogos.limpa();
    g.clicar(2, F25::CNome);
    clica(j->cmdExcluir);
    // The children are checked before the question here, so no confirmation appears. In Anexos 21
    // and 26 the question comes first.
    EXPECT_EQ(dialogos.textos(), QStringList{"Existem Prestações de Contas Referentes ao Registro."});
    dialogos.limpa();
    dialogos.sim();
    // Grant 1 is of 201202: its bimester forbids changing it but not deleting it.
    g.clicar(1, F25::CNome);
    clica(j->cmdExcluir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(concessoes().size(), 1);
}

TEST_F(Suprimentos, PrestacaoComDataLimiteGuardadaComOProcessoDaConcessao)
{
    concessao(1, "201202", "P-1");
    // This row of 201203 is listed while 201204 is open; the amendments of Anexo 21 leave out such
    // rows.
    prestacao(1, 1, "201203");
    abreJanela();
    clica(j->chkBimAnteriores);
    abrePrestacoes(1);
    EXPECT_EQ(j->lblSuprimento->text(), "Nº do Processo : P-1 - Beneficiado : Secretaria");
    ASSERT_EQ(j->GridPrestacoes->itemCount(), 1);
    EXPECT_EQ(texto(j->GridPrestacoes, 1, F25::PLimite), "31/03/2012");

    digitaLinhaNova(j->GridPrestacoes, {{F25::PEntrega, "10042012"}, {F25::PPrazo, "45"}, {F25::PValor, "900"}});
    // The limit is the delivery date plus the days of the term: 10/04/2012 plus 45 days is
    // 25/05/2012.
    EXPECT_EQ(texto(j->GridPrestacoes, -1, F25::PLimite), "25/05/2012");
    clica(j->cmdgravar);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // An empty balance and empty dates are stored as Null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT idPrestacao, idMovimento, BimReferencia, DataEntrega, dataprazo, valor, "
                                    "saldoNaoAplicado IS NULL, dataRecolhimento IS NULL, NumeroProcesso "
                                    "FROM tabAnexo25PrestacaoContas WHERE idPrestacao = 2")),
              QStringList{"2|1|201204|10/04/2012|45|900|1|1|P-1"});

    // Leaving the tab empties the grid and returning reads both rows from the table, so the limit
    // date checked last is that of the stored row.
    aba(F25::AbaConcessoes);
    EXPECT_EQ(j->GridPrestacoes->itemCount(), 0);
    aba(F25::AbaPrestacoes);
    ASSERT_EQ(j->GridPrestacoes->itemCount(), 2);
    EXPECT_EQ(texto(j->GridPrestacoes, 2, F25::PLimite), "25/05/2012");
}

TEST_F(Suprimentos, PrestacaoSemConcessaoEFaltasSaoRecusadas)
{
    concessao(1, "201204", "P-1");
    abreJanela();
    // With the new-entry row current, no stored grant is selected even though P-1 is in the grid,
    // so the label shows no process.
    teste::DirigeGrade(j->GridAnexo).clicar(-1, F25::CNome);
    aba(F25::AbaPrestacoes);
    EXPECT_EQ(j->lblSuprimento->text(), "Processo : ");
    digitaLinhaNova(j->GridPrestacoes, {{F25::PValor, "1"}});
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione uma Concessão, Ou salve os dados que estava sendo digitados."});

    dialogos.limpa();
    // The refused row is dropped before going back to choose a grant, so the next typing starts
    // from a clean row.
    j->GridPrestacoes->cancelarLinhaPendente();
    aba(F25::AbaConcessoes);
    abrePrestacoes(1);
    // A balance alone is not enough: delivery date, term and applied value are required, and
    // nothing is stored without them.
    digitaLinhaNova(j->GridPrestacoes, {{F25::PSaldo, "5"}});
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Por favor, Informe corretamente: \r*Data de Entrega dos Recursos.\r"
                                             "*Prazo de Aplicação.\r*Valor Aplicado.\r"});
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo25PrestacaoContas")).isEmpty());
}

}  // namespace
