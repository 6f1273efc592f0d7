// "Copy the latest earlier bimester": the target bimester's rows (and their children) are
// replaced by copies of the latest earlier bimester's, ids numbered afresh and children pointing
// at the copies, all in one transaction.
#include "annexes/comum/CopiaBimestre.h"
#include "platform/db/ErroBanco.h"
#include "support/OrgaoDeTeste.h"

using comum::CopiaDeBimestre;

namespace {

class CopiaBimestre : public OrgaoDeTeste {
protected:
    CopiaDeBimestre obras{QStringLiteral("tabObra"), {QStringLiteral("Nome"), QStringLiteral("Valor")}, QStringLiteral("idObra")};

    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("ORG"));
        executa({"CREATE TABLE tabObra (idObra INTEGER PRIMARY KEY, BimReferencia TEXT NOT NULL, Nome TEXT NOT NULL, Valor CURRENCY)",
                 "CREATE TABLE tabMedicao (idMedicao INTEGER PRIMARY KEY, idObra INTEGER, BimReferencia TEXT, Etapa TEXT)",
                 // 201201 and 201202 have works; 201204 has one, about to be replaced.
                 "INSERT INTO tabObra VALUES (1, '201201', 'Velha', 10000), (5, '201202', 'Ponte', 20000), "
                 "(6, '201202', 'Escola', 30000), (9, '201204', 'Digitada', 40000)",
                 "INSERT INTO tabMedicao VALUES (1, 5, '201202', 'fundação'), (2, 5, '201202', 'pilares'), "
                 "(3, 6, '201202', 'paredes'), (4, 9, '201204', 'já medida'), (5, 1, '201201', 'antiga')"});
        obras.filhos = {{QStringLiteral("tabMedicao"), QStringLiteral("idObra"), {QStringLiteral("Etapa")}, QStringLiteral("idMedicao"),
                         QStringLiteral("BimReferencia")}};
    }
    static QStringList doBimestre(const char* bim)
    {
        return linhas(QStringLiteral("SELECT o.idObra, o.Nome, o.Valor, m.idMedicao, m.BimReferencia, m.Etapa FROM tabObra o "
                                     "LEFT JOIN tabMedicao m ON m.idObra = o.idObra WHERE o.BimReferencia = ? "
                                     "ORDER BY o.idObra, m.idMedicao"),
                      {QString::fromLatin1(bim)});
    }
};

TEST_F(CopiaBimestre, OUltimoBimestreAnteriorComLinhasSubstituiOAlvoComOsFilhos)
{
    const auto& banco = estado().BancoOrgao;
    struct Caso {
        const char* alvo;
        const char* origem;
    };
    // The latest earlier bimester that has rows, not merely the one before.
    for (const Caso& c : {Caso{"201204", "201202"}, Caso{"201202", "201201"}, Caso{"201201", ""}, Caso{"201203", "201202"}})
        EXPECT_EQ(comum::UltimoBimestreComLinhas(banco, obras, QString::fromLatin1(c.alvo)), QString::fromLatin1(c.origem)) << c.alvo;

    EXPECT_EQ(comum::CopiaLinhasDoBimestre(banco, obras, QStringLiteral("201202"), QStringLiteral("201204")), 2);
    // New ids after the table's largest, children copied under the new ids in the target
    // bimester; the target's own row and its child are gone; the source is untouched.
    EXPECT_EQ(doBimestre("201204"), (QStringList{"10|Ponte|2|6|201204|fundação", "10|Ponte|2|7|201204|pilares",
                                                 "11|Escola|3|8|201204|paredes"}));
    EXPECT_EQ(doBimestre("201202"), (QStringList{"5|Ponte|2|1|201202|fundação", "5|Ponte|2|2|201202|pilares",
                                                 "6|Escola|3|3|201202|paredes"}));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabMedicao WHERE idObra = 9 OR Etapa = 'já medida'"), QStringList{"0"});

    // A table whose rows have no id of their own: its rows are copied as they are.
    executa({"CREATE TABLE tabLinha (BimReferencia TEXT, Seq INTEGER, Nome TEXT)",
             "INSERT INTO tabLinha VALUES ('201201', 1, 'a'), ('201201', 2, 'b'), ('201203', 1, 'velha')"});
    const CopiaDeBimestre semId{QStringLiteral("tabLinha"), {QStringLiteral("Seq"), QStringLiteral("Nome")}};
    EXPECT_EQ(comum::CopiaLinhasDoBimestre(banco, semId, QStringLiteral("201201"), QStringLiteral("201203")), 2);
    EXPECT_EQ(linhas("SELECT BimReferencia, Seq, Nome FROM tabLinha ORDER BY 1, 2"),
              (QStringList{"201201|1|a", "201201|2|b", "201203|1|a", "201203|2|b"}));
}

TEST_F(CopiaBimestre, FalhaNoMeioDeixaOAlvoComoEstava)
{
    const auto& banco = estado().BancoOrgao;
    // A child that cannot be copied fails the whole copy: the target keeps its own row and child.
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabMedicao WHEN NEW.Etapa = 'paredes' "
             "BEGIN SELECT RAISE(ABORT, 'etapa recusada'); END"});
    EXPECT_THROW(comum::CopiaLinhasDoBimestre(banco, obras, QStringLiteral("201202"), QStringLiteral("201204")),
                 plataforma::db::ErroBanco);
    EXPECT_EQ(doBimestre("201204"), QStringList{"9|Digitada|4|4|201204|já medida"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabObra"), QStringList{"4"});
}

}  // namespace
