// The Anexo 14 reports as the report dialog prints them: the bimester's commitments, its
// payments under their commitment with the paying account, and the two kinds of annulment,
// written to PDF and read back. Rows of another bimester never print.
#include "reports/RelatoriosDeTeste.h"

namespace {

// Prints each report by its title in the dialog and searches the text read back from the PDF. One
// set of rows, seeded before each test, feeds all the reports: rows of 201204 that must appear,
// beside rows of 201202 with their own numbers and amounts that must not. confere() takes the
// expected fragments first and the forbidden ones second, so a lost bimester filter shows up as a
// forbidden fragment.
class RelatoriosAnexo14 : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since opening the body and inserting rows rest on it. The
        // bimester opened here decides which of the rows below may print.
        RelatoriosDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        // The account row is of 201201, yet the payments of 201204 must print it: it is reached by
        // its key, without regard to the bimester.
        executa("INSERT INTO tabAnexo26Extratos (idConta, BimReferencia, Banco, Agencia, Conta_Corrente, Titular_Conta) "
                "VALUES (1, '201201', 'Banco do Povo', '0001', '12345-6', 'Prefeitura')");
        // NE-20 has the lower key and NE-03 the lower number, so printing by key and printing by
        // number give different orders. The amounts are bound to the ? marks in row order.
        executa("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, Tipo, "
                "ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, NomeCredor, DataEmpenho, "
                "ValorEmpenhado, Fundef, Royalties, ClassInsitucional, ClassFuncional, ClassProgramatica) VALUES "
                "(1, '201204', 'NE-20', 'PR-7', 'O', 'PA-10/2012', '339030', '100', '0', '11444777000161', 'Alimentos Ltda', "
                "'2012-07-03', ?, '40', 'FE', '02.01', '12361', '0001'),"
                "(2, '201204', 'NE-03', 'PR-8', 'G', ' ', '449052', '200', '1', '52998224725', 'Maria da Silva', "
                "'2012-08-15', ?, '0', '00', ' ', ' ', ' '),"
                "(3, '201202', 'NE-01', 'PR-1', 'E', ' ', '339039', '100', '2', 'MG-12.345', 'Empenho Antigo', "
                "'2012-03-01', ?, '0', '00', ' ', ' ', ' ')",
                {reais("10.000,00"), reais("2.500,50"), reais("777,77")});
        // OB-2 has no invoice data at all and must still print and enter the total.
        executa("INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, DataPagamento, "
                "SerieNotaFiscal, Modelo, NumeroNotaFiscal, DataEmissaoNFiscal, CodValidacaoNotaFiscal, ValorPago, "
                "idContaCorrente, NumeroEmpenho, DocCredor) VALUES "
                "(1, 1, '201204', 'OB-1', '2012-07-20', 'A', '1', 'NF-500', '2012-07-10', 'ABC123', ?, 1, 'NE-20', '11444777000161'),"
                "(2, 1, '201204', 'OB-2', '2012-08-20', NULL, NULL, NULL, NULL, NULL, ?, 1, 'NE-20', '11444777000161'),"
                "(3, 3, '201202', 'OB-OLD', '2012-03-20', NULL, NULL, NULL, NULL, NULL, ?, 1, 'NE-01', 'MG-12.345')",
                {reais("4.000,00"), reais("1.000,25"), reais("55,55")});
        executa("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, idEmpenho, NotaAnulacao, ValorAnulado, "
                "NumeroEmpenho, MotivoAnulacao, DataAnulacao) VALUES "
                "(1, '201204', 1, 'AN-1', ?, 'NE-20', 'Serviço não prestado', '2012-08-01'),"
                "(2, '201202', 3, 'AN-OLD', ?, 'NE-01', 'Antiga', NULL)",
                {reais("300,00"), reais("11,11")});
        // An annulment holds only the payment's key and order number; the commitment has to be
        // reached through the payment.
        executa("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, NotaAnulacao, "
                "ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES "
                "(1, 1, '201204', 'AP-1', ?, '2012-08-02', 'OB-1'),"
                "(2, 3, '201202', 'AP-OLD', ?, NULL, 'OB-OLD')",
                {reais("150,00"), reais("22,22")});
    }
};

// 10.000,00 + 2.500,50 = 12.500,50; with the row of 201202 the total would be 13.278,27. The
// stored codes print as words: O as Ordinário, G as Global, 40 as 40%, FE as FEP.
TEST_F(RelatoriosAnexo14, EmpenhosDoBimestreComCredorMascaradoETotal)
{
    const QString t = imprime("Anexo 14 (Empenhos)");
    confere(t,
            {"Relação de Empenhos Executados", "NE-03", "NE-20", "PA-10/2012", "Ordinário", "Global", "03/07/2012", "339030",
             "11.444.777/0001-61", "529.982.247-25", "Alimentos Ltda", "40%", "FEP", "10.000,00", "2.500,50", "12.500,50"},
            {"NE-01", "Empenho Antigo", "777,77"});
    // In the order of the number.
    EXPECT_LT(t.indexOf(u"NE-03"), t.indexOf(u"NE-20"));
}

TEST_F(RelatoriosAnexo14, PagamentosSobSeuEmpenhoComContaENota)
{
    // Both payments stand under one NE-20 heading and total 4.000,00 + 1.000,25 = 5.000,25. The
    // invoice text is put together from number, series and model.
    const QString t = imprime("Anexo 14 (Pagamentos)");
    confere(t,
            {"Relação de Pagamentos Efetuados", "Empenho: NE-20 - Credor: Alimentos Ltda", "OB-1", "OB-2",
             "12345-6 / 0001 - Banco do Povo", "20/07/2012", "NF-500 série A mod. 1", "10/07/2012", "ABC123", "4.000,00",
             "1.000,25", "5.000,25"},
            {"OB-OLD", "55,55"});
}

TEST_F(RelatoriosAnexo14, AnulacoesDeEmpenhoEDePagamentoDoBimestre)
{
    confere(imprime("Anexo 14 (Anulações)"),
            {"Relação de Empenhos Anulados", "NE-20", "Alimentos Ltda", "AN-1", "01/08/2012", "Serviço não prestado", "300,00"},
            {"AN-OLD", "11,11", "NE-01"});
    // Drops the first report's output, so that the second is judged by its own text.
    impressao.saidas.clear();
    // The payment's own date and amount, 20/07/2012 and 4.000,00, print beside those of the
    // annulment, 02/08/2012 and 150,00.
    confere(imprime("Anexo 14 (Anulações de Pagamentos)"),
            {"Relação de Pagamentos Anulados", "NE-20", "OB-1", "20/07/2012", "4.000,00", "AP-1", "02/08/2012", "150,00"},
            {"AP-OLD", "22,22", "OB-OLD"});
}

}  // namespace
