// The reports of Anexos 21, 25 and 26 as the report dialog prints them, written to PDF and read
// back: the bimester's rows only, money summed, CNPJ and CPF in their masks, limit dates.
#include "reports/RelatoriosDeTeste.h"

namespace {

// Every table gets rows of 201204 next to rows of another bimester, with values of their own such
// as 999,99 or C-OLD, so that a row printed by mistake can be recognised in the text of the PDF.
// The single test then prints each report against this one set of data.
class RelatoriosTransferencias : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        RelatoriosDeTeste::SetUp();
        // The bimester must be open before the inserts, and it is the one the reports are expected
        // to print.
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        // The sources of agreement 1 add up to 2.750,25 + 100,00 = 2.850,25, the total looked for
        // in the report. Amounts are bound through reais, in the order of the question marks.
        executa("INSERT INTO tabAnexo21Movimento VALUES "
                "(1, '201204', 'C-33/2012', '11444777000161', 'Instituto Alfa', 'Reforma da escola', '0102', ?, 'F2', ?, '', 0, "
                "'2012-03-01', '2013-02-28', NULL, '2012-03-05'),"
                "(2, '201202', 'C-OLD', '11444777000161', 'Antigo', 'Antigo', '0101', ?, '', 0, '', 0, '2012-01-01', "
                "'2012-12-31', NULL, NULL)",
                {reais("2.750,25"), reais("100,00"), reais("999,99")});
        // Both amendments belong to agreement 2 of 201202. The report must choose by the bimester
        // of the amendment itself, and so prints T-1 under the heading of C-OLD.
        executa("INSERT INTO tabAnexo21Aditivos VALUES (1, '201204', 'T-1', 'Prorrogação', ?, '2012-04-01', '2012-12-31', NULL, "
                "NULL, 2), (2, '201203', 'T-OLD', 'Antigo', ?, '2012-01-01', '2012-02-01', NULL, NULL, 2)",
                {reais("300,00"), reais("88,88")});
        // An execution of the bimester for the agreement of 201202, and one of another bimester.
        executa("INSERT INTO tabAnexo21Execucao VALUES (1, '201204', 'CE-9', '2012-04-05', ?, ?, ?, NULL, NULL, 2),"
                "(2, '201203', 'CE-OLD', '2012-03-05', ?, 0, 0, NULL, NULL, 1)",
                {reais("640,00"), reais("35,50"), reais("600,00"), reais("77,77")});
        executa("DELETE FROM tabAnexo25BaseLegal");
        executa("INSERT INTO tabAnexo25BaseLegal (Codigo, Descricao) VALUES ('03', 'Lei 4.320')");
        executa("INSERT INTO tabAnexo25Movimento VALUES (1, 'P-1', '201204', 'Secretaria', 'Viagem', '03', 'Maria', "
                "'39053344705', 'M1', 'Agente', '2012-03-15', '2012NE0456', ?), (2, 'P-OLD', '201202', 'X', 'Y', '03', 'Antiga', "
                "'39053344705', '', '', '2012-01-15', 'NE', ?)",
                {reais("1.500,00"), reais("66,66")});
        // The first row reaches its limit 45 days after 10/04/2012, on 25/05/2012. The grant
        // itself is of 201202, so here too the child's bimester decides.
        executa("INSERT INTO tabAnexo25PrestacaoContas VALUES (1, 2, '201204', '2012-04-10', 45, ?, ?, NULL, '2012-06-01', 'P-OLD'),"
                "(2, 2, '201202', '2012-02-01', 10, ?, NULL, NULL, NULL, 'P-OLD')",
                {reais("60,00"), reais("6,66"), reais("44,44")});
        executa("DELETE FROM Bancos");
        executa("INSERT INTO Bancos (CodFebraban, Banco) VALUES ('237', 'Banco C')");
        // Bank 341 is not in Bancos, and its account must still be printed, with the bare code in
        // place of code and name.
        executa("INSERT INTO tabAnexo26Extratos VALUES (1, '201204', '237', '0123', '45678-9', 'Movimento', 'Prefeitura'),"
                "(2, '201204', '341', '0001', '111', 'Sem banco', 'Fundo'),"
                "(3, '201202', '237', '9999', 'OLD-1', 'Antiga', 'Antigo')");
    }
};

TEST_F(RelatoriosTransferencias, CadaRelatorioImprimeSoOBimestre)
{
    // The lists are written inside the braces of casos, which keeps their arrays alive as long as
    // casos itself. A case built elsewhere and copied in would point to arrays already gone.
    const struct {
        const char* chave;
        std::initializer_list<const char*> esperados;
        std::initializer_list<const char*> ausentes;
    } casos[] = {
        {"Anexo 21 (Convênios Firmados)",
         {"Relação de Transferências Voluntárias de Recursos a Terceiros", "C-33/2012", "11.444.777/0001-61", "Instituto Alfa",
          "2.750,25", "2.850,25", "01/03/2012", "28/02/2013", "05/03/2012"},
         {"C-OLD", "999,99"}},
        {"Anexo 21 (Aditivos)",
         {"Termos Aditivos", "Processo: C-OLD - Recebedor: Antigo", "T-1", "Prorrogação", "300,00", "01/04/2012"},
         {"T-OLD", "88,88"}},
        {"Anexo 21 (Execução)",
         {"Execução e Prestação de Contas", "Processo: C-OLD - Recebedor: Antigo", "CE-9", "640,00", "35,50", "600,00", "75,50",
          "05/04/2012"},
         {"CE-OLD", "77,77"}},
        {"Anexo 25 (Suprimento de Fundos)",
         {"Relação de Concessões de Suprimento de Fundos", "P-1", "03-Lei 4.320", "390.533.447-05", "2012NE0456", "1.500,00",
          "15/03/2012"},
         {"P-OLD", "66,66"}},
        {"Anexo 25 (Prestação de Contas)",
         {"Aplicação e Prestação de Contas", "Processo: P-OLD - Suprido: Antiga", "10/04/2012", "25/05/2012", "60,00", "6,66",
          "01/06/2012"},
         {"44,44", "01/02/2012"}},
        {"Anexo 26", {"Cadastro de Contas Correntes", "237-Banco C", "45678-9", "Movimento", "341", "Sem banco"}, {"OLD-1"}},
    };
    for (const auto& c : casos) {
        // Names the report in any failure, since all of them share the same lines of checks.
        SCOPED_TRACE(c.chave);
        // Drops the output of the previous report, so that each round starts with none.
        impressao.saidas.clear();
        confere(imprime(c.chave), c.esperados, c.ausentes);
    }
}

}  // namespace
