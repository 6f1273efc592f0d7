// Anexo 42's carry-over of the previous bimester: new keys above each table's largest, children
// relinked by institutional code, the open bimester replaced only after "Sim", all or nothing.
#include "Anexo42DeTeste.h"

namespace {

class Importacao42 : public Anexo42DeTeste {
protected:
    // 201203: units 1 ("10") and 2 ("20"), budget unit 1 ("2001") under the second, a manager of
    // the first unit and one of the budget unit.
    void anterior()
    {
        unidade(1, "201203", "10", "Gabinete");
        unidade(2, "201203", "20", "Saúde");
        orcamentaria(1, "201203", 2, "20", "2001", "Fundo de Saúde");
        responsavel(1, "201203", 1, "10", 0, "", "Ana");
        responsavel(2, "201203", 0, "", 1, "2001", "Rui");
    }
    static QStringList estrutura(const char* bim)
    {
        const QList<plataforma::db::Valor> b{QString::fromLatin1(bim)};
        return linhas("SELECT 'UG', IdUnidadeGestora, CodInstitucional, UnidadeGestora, DataNorma, IdNatureza "
                      "FROM tabAnexo42UnidadeGestora WHERE BimReferencia = ? ORDER BY 2",
                      b) +
               linhas("SELECT 'UO', IdUnidadeOrcamentaria, IdUnidadeGestora, CodInstitucionalUG, CodInstitucional "
                      "FROM tabAnexo42UnidadeOrcamentaria WHERE BimReferencia = ? ORDER BY 2",
                      b) +
               linhas("SELECT 'R', IdResponsavelGestor, Nome, IdUnidadeGestora, CodInstitucionalUG, IdUnidadeOrcamentaria, "
                      "CodInstitucionalUO FROM tabAnexo42ResponsavelGestor WHERE BimReferencia = ? ORDER BY 2",
                      b);
    }
};

TEST_F(Importacao42, CopiaComChavesNovasEFilhosReligadosPeloCodigo)
{
    anterior();
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 0);
    clica(j->Command4);
    EXPECT_EQ(dialogos.textos(), QStringList{"Importação realizada com Sucesso."});
    EXPECT_EQ(estrutura("201204"), (QStringList{"UG|3|10|Gabinete|01/03/2010|1", "UG|4|20|Saúde|01/03/2010|1",
                                                "UO|2|4|20|2001", "R|3|Ana|3|10||", "R|4|Rui|||2|2001"}));
    EXPECT_EQ(estrutura("201203").size(), 5);
    EXPECT_EQ(j->GridAnexo->itemCount(), 2);
}

TEST_F(Importacao42, ComLinhasNoBimestrePerguntaAntesDeSubstituir)
{
    anterior();
    unidade(9, "201204", "99", "Atual");
    abreJanela();
    dialogos.nao();
    clica(j->Command4);
    EXPECT_EQ(dialogos.textos(), QStringList{"Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\r"
                                             "Deseja Continuar ?"});
    EXPECT_EQ(estrutura("201204"), QStringList{"UG|9|99|Atual|01/03/2010|1"});

    // "Sim": the bimester's units go; keys continue after the largest there was (9).
    dialogos.limpa();
    dialogos.sim();
    clica(j->Command4);
    EXPECT_EQ(dialogos.textos().value(1), "Importação realizada com Sucesso.");
    EXPECT_EQ(linhas("SELECT IdUnidadeGestora FROM tabAnexo42UnidadeGestora WHERE BimReferencia = '201204' ORDER BY 1"),
              (QStringList{"10", "11"}));
}

// Management units go on after the largest key there was; budget units and managers after the
// largest left once the open bimester's rows went, so the keys just deleted are given again.
TEST_F(Importacao42, SoAsUnidadesGestorasNaoReusamChavesApagadas)
{
    anterior();
    unidade(9, "201204", "99", "Atual");
    orcamentaria(5, "201204", 9, "99", "9901");
    responsavel(7, "201204", 9, "99", 0, "", "Zé");
    abreJanela();
    dialogos.sim();
    clica(j->Command4);
    EXPECT_EQ(dialogos.textos().value(1), "Importação realizada com Sucesso.");
    EXPECT_EQ(estrutura("201204"), (QStringList{"UG|10|10|Gabinete|01/03/2010|1", "UG|11|20|Saúde|01/03/2010|1",
                                                "UO|2|11|20|2001", "R|3|Ana|10|10||", "R|4|Rui|||2|2001"}));
}

TEST_F(Importacao42, FalhaNoMeioDeixaOBimestreComoEstava)
{
    anterior();
    unidade(9, "201204", "99", "Atual");
    responsavel(7, "201204", 9, "99", 0, "", "Zé");
    const QStringList antes = estrutura("201204");
    executa({"CREATE TRIGGER falha BEFORE INSERT ON tabAnexo42ResponsavelGestor BEGIN SELECT RAISE(ABORT, 'recusado'); END"});
    abreJanela();
    dialogos.sim();
    clica(j->Command4);
    EXPECT_EQ(dialogos.textos().value(1).section(u'\r', 0, 0), "Erro ao tentar Importar Dados.");
    EXPECT_EQ(estrutura("201204"), antes);
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
}

TEST_F(Importacao42, SemUnidadesNoBimestreAnteriorNadaMuda)
{
    orcamentaria(1, "201203", 2, "20", "2001");
    abreJanela();
    clica(j->Command4);
    EXPECT_EQ(dialogos.textos(), QStringList{"Não há Registro no Bimestre Anterior."});
    EXPECT_TRUE(estrutura("201204").isEmpty());
}

}  // namespace
