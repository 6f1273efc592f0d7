// The two works reports as the report dialog prints them: the works of the bimester with their
// sources and values, and each work with its services and, under each service, its amendments
// and follow-ups.
#include "reports/RelatoriosDeTeste.h"

namespace {

// Seeds one full chain under work 1 of bimester 201204 (a service, its amendment and its
// follow-up) and a second work that belongs to 201203, so the reports have both something to print
// and something to leave out.
class RelatorioObras : public RelatoriosDeTeste {
protected:
    void SetUp() override
    {
        RelatoriosDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        executa("INSERT INTO Cidades (idCidade, nome) VALUES (9900001, 'Vila Ruvovi')");
        // The eight amounts fill the placeholders in order, four to a work: three source values,
        // then the base budget. Creche Municipal gets 4.800,30, 1.000,00, 0,00 and 6.000,00; Ponte
        // Velha gets 777,00 and three zeros.
        executa("INSERT INTO tabAnexo23Obras VALUES (1, '201204', 'Creche Municipal', 'Educar', 'Rua A', '-23.9', '-46.3', 9900001, "
                "'01', ?, '02', ?, '', ?, ?, '', '', '1'), (2, '201203', 'Ponte Velha', '', 'Rio', '1', '2', 9900001, '01', ?, "
                "'', ?, '', ?, ?, '', '', '0')",
                {reais("4.800,30"), reais("1.000,00"), reais("0,00"), reais("6.000,00"), reais("777,00"), reais("0,00"),
                 reais("0,00"), reais("0,00")});
        // The document goes in as bare digits and the start as an ISO date, while the report is
        // expected to print 60.701.190/0001-04 and 01/03/2012.
        executa("INSERT INTO tabAnexo23Contratadas VALUES (5, 1, '201204', 'Fundação', '12/2012', 'Construtora Sol', "
                "'60701190000104', 'C-9', ?, ?, ?, '2012-03-01', NULL, '', ?, '', ?, 'João')",
                {reais("22.500,00"), reais("2.500,00"), reais("20.000,00"), reais("0,00"), reais("0,00")});
        executa("INSERT INTO tabAnexo23Aditivos VALUES (1, 5, '201204', '1', '2012-06-01', '90 dias', '30 dias', ?, ?, '', "
                "'Chuvas intensas')",
                {reais("22.500,00"), reais("1.250,00")});
        // Situation '5' has to come out as "Paralisada", and the responsible and the justification
        // joined as "Eng. Ana - Falta de material".
        executa("INSERT INTO tabAnexo23Acompanhamentos VALUES (1, 5, '201204', '2012-07-10', 'Eng. Ana', '5', 'Falta de material')");
    }
};

TEST_F(RelatorioObras, ObrasDoBimestreComFontesEComContratadasAditivosEAcompanhamentos)
{
    // The absent texts matter as much as the present ones: "Fundação" is the service's name, so
    // its absence shows that the plain report stops at the works.
    const struct {
        const char* relatorio;
        std::initializer_list<const char*> presentes;
        std::initializer_list<const char*> ausentes;
    } casos[] = {
        {"Anexo 23", {"Creche Municipal", "Vila Ruvovi", "4.800,30", "1.000,00", "6.000,00", "SIM", "Rua A"}, {"Ponte Velha", "Fundação"}},
        {"Anexo 23(Geral)",
         {"Creche Municipal", "Fundação", "Construtora Sol", "60.701.190/0001-04", "22.500,00", "01/03/2012", "Aditivo 1",
          "Chuvas intensas", "1.250,00", "Acompanhamento", "10/07/2012", "Paralisada", "Eng. Ana - Falta de material"},
         {"Ponte Velha"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.relatorio);
        // Without this, text printed by the first report could satisfy the checks made on the
        // second.
        impressao.saidas.clear();
        confere(imprime(c.relatorio), c.presentes, c.ausentes);
    }
}

}  // namespace
