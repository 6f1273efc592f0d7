// "Copy the previous bimester": the target bimester's rows (and their children) are replaced by
// (or joined by) copies of an earlier bimester's, ids numbered afresh and children pointing at
// the copies, all in one transaction.
#include "annexes/comum/CopiaBimestre.h"
#include "platform/db/ErroBanco.h"
#include "support/OrgaoDeTeste.h"

using comum::CopiaDeBimestre;
using comum::ModoDaCopia;
using comum::Numeracao;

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

TEST_F(CopiaBimestre, OrigemAnteriorModoEInicioDaNumeracao)
{
    const auto& banco = estado().BancoOrgao;
    executa({"INSERT INTO tabObra VALUES (3, '201106', 'Dezembro', 0)"});
    CopiaDeBimestre anterior = obras;
    anterior.origem = comum::Origem::Anterior;
    struct Caso {
        const char* alvo;
        const char* origem;
    };
    // The bimester just before, with the year's wrap, and only when it has rows.
    for (const Caso& c : {Caso{"201203", "201202"}, Caso{"201201", "201106"}, Caso{"201204", ""}, Caso{"2012", ""}})
        EXPECT_EQ(comum::BimestreDeOrigem(banco, anterior, QString::fromLatin1(c.alvo)), QString::fromLatin1(c.origem)) << c.alvo;

    // Adding keeps the target's row and child; ids go on after the largest.
    EXPECT_EQ(comum::CopiaLinhasDoBimestre(banco, obras, QStringLiteral("201202"), QStringLiteral("201204"), ModoDaCopia::Acrescenta), 2);
    EXPECT_EQ(doBimestre("201204"), (QStringList{"9|Digitada|4|4|201204|já medida", "10|Ponte|2|6|201204|fundação",
                                                 "10|Ponte|2|7|201204|pilares", "11|Escola|3|8|201204|paredes"}));

    // Counted once the target's rows went, the ids of the replaced rows are given again.
    CopiaDeBimestre depois = obras;
    depois.numeracao = Numeracao::DepoisDaRemocao;
    depois.filhos[0].numeracao = Numeracao::DepoisDaRemocao;
    comum::CopiaLinhasDoBimestre(banco, depois, QStringLiteral("201202"), QStringLiteral("201204"));
    EXPECT_EQ(doBimestre("201204"), (QStringList{"7|Ponte|2|6|201204|fundação", "7|Ponte|2|7|201204|pilares",
                                                 "8|Escola|3|8|201204|paredes"}));
}

TEST_F(CopiaBimestre, LeiturasDasColunasEChavesDe16Bits)
{
    const auto& banco = estado().BancoOrgao;
    executa({"CREATE TABLE tabFicha (idFicha INTEGER PRIMARY KEY, BimReferencia TEXT, Nome TEXT, Admissao DATE, Salario CURRENCY)",
             "INSERT INTO tabFicha VALUES (1, '201202', NULL, 'sem data', NULL), (2, '201202', 'D''Ávila', '2012-03-01', 15000)"});
    CopiaDeBimestre fichas{QStringLiteral("tabFicha"), {QStringLiteral("Nome"), QStringLiteral("Admissao"), QStringLiteral("Salario")},
                           QStringLiteral("idFicha")};
    fichas.leituras = {{QStringLiteral("Nome"), comum::Leitura::TextoSemNulo}, {QStringLiteral("Admissao"), comum::Leitura::DataOuNulo}};
    fichas.chave16Bits = true;
    comum::CopiaLinhasDoBimestre(banco, fichas, QStringLiteral("201202"), QStringLiteral("201203"));
    EXPECT_EQ(linhas("SELECT idFicha, Nome IS NULL, Nome, Admissao IS NULL, Admissao, Salario IS NULL, Salario FROM tabFicha "
                     "WHERE BimReferencia = '201203' ORDER BY 1"),
              (QStringList{"3|0||1||1|", "4|0|D'Ávila|0|01/03/2012|0|1,5"}));

    // The second copy would take 32768: nothing of the run stays.
    executa({"UPDATE tabFicha SET idFicha = 32766 WHERE idFicha = 4"});
    const QStringList antes = linhas("SELECT * FROM tabFicha ORDER BY 1");
    try {
        comum::CopiaLinhasDoBimestre(banco, fichas, QStringLiteral("201202"), QStringLiteral("201204"));
        ADD_FAILURE() << "copiou além de 32767";
    } catch (const plataforma::db::ErroBanco& e) {
        EXPECT_EQ(e.numero(), 6);
    }
    EXPECT_EQ(linhas("SELECT * FROM tabFicha ORDER BY 1"), antes);
}

// A structure whose levels are linked by codes: units, sections under a unit's code, people
// under a section's code. Every level keeps only its own bimester's rows.
class CopiaPorCodigo : public CopiaBimestre {
protected:
    CopiaDeBimestre unidades{QStringLiteral("tabUnidade"), {QStringLiteral("Cod"), QStringLiteral("Nome")}, QStringLiteral("idUnidade")};

    void SetUp() override
    {
        CopiaBimestre::SetUp();
        executa({"CREATE TABLE tabUnidade (idUnidade INTEGER PRIMARY KEY, BimReferencia TEXT, Cod TEXT COLLATE NOCASE, Nome TEXT)",
                 "CREATE TABLE tabSecao (idSecao INTEGER PRIMARY KEY, BimReferencia TEXT, idUnidade INTEGER, "
                 "CodUnidade TEXT COLLATE NOCASE, Cod TEXT COLLATE NOCASE, Tipo INTEGER)",
                 "CREATE TABLE tabPessoa (idPessoa INTEGER PRIMARY KEY, BimReferencia TEXT, idSecao INTEGER, CodSecao TEXT, Nome TEXT)",
                 // 201202: two units share code "a"; section s1 writes it "A"; s2 is of a code no unit
                 // has; s3 is of another kind; 201201 has a section of "a" too.
                 "INSERT INTO tabUnidade VALUES (1, '201202', 'a', 'Um'), (2, '201202', 'a', 'Dois'), (3, '201202', 'b', 'Três')",
                 "INSERT INTO tabSecao VALUES (1, '201202', 1, 'A', 's1', 1), (2, '201202', 9, 'z', 's2', 1), "
                 "(3, '201202', 3, 'b', 's3', 2), (4, '201201', 1, 'a', 'velha', 1)",
                 "INSERT INTO tabPessoa VALUES (1, '201202', 1, 's1', 'Ana'), (2, '201202', 2, 's2', 'Rui')",
                 // 201204 is about to be replaced.
                 "INSERT INTO tabUnidade VALUES (7, '201204', 'a', 'Atual')",
                 "INSERT INTO tabSecao VALUES (8, '201204', 0, '', 'solta', 1)",
                 "INSERT INTO tabPessoa VALUES (9, '201204', 0, '', 'Zé')"});
        CopiaDeBimestre::Filho secoes{QStringLiteral("tabSecao"), QStringLiteral("idUnidade"), {QStringLiteral("Cod"), QStringLiteral("Tipo")},
                                      QStringLiteral("idSecao"), QStringLiteral("BimReferencia")};
        secoes.ligacao = {QStringLiteral("Cod"), QStringLiteral("CodUnidade")};
        secoes.doPai = {{QStringLiteral("CodUnidade"), QStringLiteral("Cod")}};
        secoes.soDaOrigem = true;
        secoes.filtros = {{QStringLiteral("Tipo"), qint64(1)}};
        CopiaDeBimestre::Filho pessoas{QStringLiteral("tabPessoa"), QStringLiteral("idSecao"),
                                       {QStringLiteral("CodSecao"), QStringLiteral("Nome")}, QStringLiteral("idPessoa"),
                                       QStringLiteral("BimReferencia")};
        pessoas.ligacao = {QStringLiteral("Cod"), QStringLiteral("CodSecao")};
        pessoas.soDaOrigem = true;
        secoes.filhos = {pessoas};
        unidades.filhos = {secoes};
    }
    static QStringList doBimestre(const char* bim)
    {
        const QList<plataforma::db::Valor> b{QString::fromLatin1(bim)};
        return linhas("SELECT 'U', idUnidade, Cod, Nome FROM tabUnidade WHERE BimReferencia = ? ORDER BY 2", b) +
               linhas("SELECT 'S', idSecao, idUnidade, CodUnidade, Cod FROM tabSecao WHERE BimReferencia = ? ORDER BY 2", b) +
               linhas("SELECT 'P', idPessoa, idSecao, Nome FROM tabPessoa WHERE BimReferencia = ? ORDER BY 2", b);
    }
};

TEST_F(CopiaPorCodigo, CadaPaiDoCodigoGanhaSuaCopiaComOCodigoDoPai)
{
    EXPECT_EQ(comum::CopiaLinhasDoBimestre(estado().BancoOrgao, unidades, QStringLiteral("201202"), QStringLiteral("201204")), 3);
    // Section s1 under each unit of code "a", written as the unit writes it; s2 (no unit of its
    // code), s3 (another kind) and the other bimester's section stay behind; Ana follows each
    // copy of s1, Rui stays with s2. The target's own rows of the three tables are gone.
    EXPECT_EQ(doBimestre("201204"), (QStringList{"U|8|a|Um", "U|9|a|Dois", "U|10|b|Três", "S|9|8|a|s1", "S|10|9|a|s1",
                                                 "P|10|9|Ana", "P|11|10|Ana"}));
    EXPECT_EQ(doBimestre("201202").size(), 8);
}

TEST_F(CopiaPorCodigo, FalhaAoLerOsFilhosAvisaAntesDeDesistir)
{
    unidades.filhos[0].filtros = {{QStringLiteral("SemTal"), qint64(1)}};
    int avisos = 0;
    unidades.filhos[0].aoFalharLeitura = [&avisos](const std::exception&) { ++avisos; };
    const QStringList antes = doBimestre("201204");
    EXPECT_THROW(comum::CopiaLinhasDoBimestre(estado().BancoOrgao, unidades, QStringLiteral("201202"), QStringLiteral("201204"),
                                              ModoDaCopia::Acrescenta),
                 plataforma::db::ErroBanco);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(doBimestre("201204"), antes);
}

}  // namespace
