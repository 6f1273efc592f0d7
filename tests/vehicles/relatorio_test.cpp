// The three fleet reports as the report dialog prints them: each process of the bimester, with
// its vehicles of the report's situation under it.
#include "reports/RelatoriosDeTeste.h"

namespace {

class RelatorioFrota : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        RelatoriosDeTeste::SetUp();
        // The rows that must show up in the reports carry '201204', the bimester opened here.
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        // Both lookup tables are emptied first, so keys 1 and 3 can be inserted without a clash
        // and can only mean "Passageiro" and "Diesel".
        executa("DELETE FROM tabAnexo28Especie");
        executa("DELETE FROM tabAnexo28Combustivel");
        executa("INSERT INTO tabAnexo28Especie VALUES (1, 'Passageiro')");
        executa("INSERT INTO tabAnexo28Combustivel VALUES (3, 'Diesel')");
        // The two rows of 201204 add up to 84.500,00 + 1.000,00 = 85.500,00, the total the
        // acquisition report must show. AQ-8 has no vehicle and must still be printed. The third
        // row belongs to 201203: if it slipped in, both its number and a wrong total would give it
        // away.
        executa("INSERT INTO tabAnexo28Aquisicao VALUES (1, '201204', 'AQ-7/2012', '33000167000101', 'Veículos Norte Ltda', "
                "'2012-04-12', ?), (2, '201204', 'AQ-8/2012', '71428793860', 'Sem Veículos', '2012-04-13', ?), "
                "(3, '201203', 'AQ-VELHA', '33000167000101', 'Outro Bimestre', '2012-02-01', ?)",
                {reais("84.500,00"), reais("1.000,00"), reais("7.777,00")});
        executa("INSERT INTO tabAnexo28Locacao VALUES (1, '201204', 'LOC-1', '71428793860', 'Locadora', '2012-01-02', "
                "'2012-01-03', '2012-12-31', ?)",
                {reais("12.000,00")});
        // The lessor's document above is stored as bare digits and this one with its punctuation;
        // the cession report must still print 714.287.938-60.
        executa("INSERT INTO tabAnexo28Cessao VALUES (1, '201204', 'CES-1', '714.287.938-60', 'Prefeitura Vizinha', "
                "'2012-03-01', '2012-06-30')");
        // Vehicle 1 is the acquisition's; vehicles 2 and 3 share key number 1 with other kinds.
        executa("INSERT INTO tabAnexo28Veiculo VALUES (1, 1, '201204', 1, 'AQ-7/2012', 1, 2, 4, '2011', 'ABC1234', "
                "'00123456789', 3, 50, 5), (2, 1, '201204', 2, 'LOC-1', 1, 2, 4, '2010', 'LOC0001', '1', 3, 45, 5), "
                "(3, 1, '201204', 3, 'CES-1', 1, 2, 4, '2009', 'CES0001', '2', 3, 60, 5)");
    }
};

TEST_F(RelatorioFrota, CadaProcessoComOsVeiculosDaSuaSituacao)
{
    // Each initializer_list only points at its array, which lives as long as casos because the
    // cases are brace-initialised in place. Cases built in a function and returned would dangle.
    const struct {
        const char* relatorio;
        std::initializer_list<const char*> presentes;
        std::initializer_list<const char*> ausentes;
    } casos[] = {
        {"Anexo 28(Aquisição)",
         {"Veículos Adquiridos", "AQ-7/2012", "33.000.167/0001-01", "Veículos Norte Ltda", "12/04/2012", "84.500,00",
          "AQ-8/2012", "714.287.938-60", "85.500,00", "ABC1234", "Passageiro", "Diesel"},
         {"AQ-VELHA", "LOC0001", "CES0001"}},
        {"Anexo 28(Locação)", {"Veículos Locados", "LOC-1", "Locadora", "12.000,00", "LOC0001"}, {"ABC1234", "CES0001"}},
        {"Anexo 28(Cessão)", {"Veículos Cedidos", "CES-1", "714.287.938-60", "Prefeitura Vizinha", "CES0001"},
         {"ABC1234", "LOC0001"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.relatorio);
        // Without this, output of the acquisition report, which prints ABC1234, could count
        // against the next two, which must not show it.
        impressao.saidas.clear();
        confere(imprime(c.relatorio), c.presentes, c.ausentes);
    }
}
}  // namespace
