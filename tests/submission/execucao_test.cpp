// The check run as the submission window calls it: the court's order, the blocking rule,
// a failing check, the responsible persons and the body-identity test.
#include "CriticasDeTeste.h"

namespace {
// These tests run the submission checks against a test body's database and compare the rows they
// return and the boxes they show. Each test opens a body with abre, arranges rows through SQL,
// flags annexes with devido, and then calls ExecutaCriticas for the whole run or one function on
// its own. Answers to questions are queued in dialogos before the call, and its list of boxes is
// read afterwards. A run may proceed only with no problem rows and no failed check, so the tests
// look at both.
class ExecucaoCriticas : public CriticasDeTeste {};

TEST_F(ExecucaoCriticas, SemProblemasASubmissaoSegue)
{
    abre(QStringLiteral("P001"));
    // PREFEITO is the office required of a body whose code starts with P, so the
    // responsible-person check adds no row here.
    responsaveisEmOrdem(QStringLiteral("PREFEITO"));
    // Anexos 07 and 11 examine nothing, and Anexo 28's check is not part of the run.
    devido(7);
    devido(11);
    // The index is a flag position, not always the annex number: 2, 7, 11 and 16 match their
    // annexes, but 25, 26, 29 and 43 stand for Anexos 24, 25, 28 and 42.
    devido(29);
    int chamadas = 0;
    // Counting the callback shows which steps ran even when they report nothing; flag 29 is set
    // and still adds no call.
    const ResultadoCriticas r = ExecutaCriticas([&] { ++chamadas; });
    EXPECT_TRUE(r.problemas.isEmpty());
    EXPECT_FALSE(r.falhou);
    EXPECT_TRUE(r.podeProsseguir());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(chamadas, 3);  // Anexos 07 and 11, then the responsible persons
}

TEST_F(ExecucaoCriticas, LinhasNaOrdemDaCorteEResponsaveisPorUltimo)
{
    abre(QStringLiteral("P001"));
    responsaveisEmOrdem(QStringLiteral("PREFEITO"));
    // The CNPJ ends in 93 where its check digits are 92. For the last digit the weighted sum is
    // 75, 75 mod 11 is 9, and 11 - 9 gives 2, not 3. That produces the "Órgão" row, which must
    // come last.
    executa("UPDATE tabChave SET CGC = '27000001000193'");
    for (int i : {43, 25, 2, 16}) devido(i);  // Anexos 42, 24, 02, 16: flag order is not call order
    const ResultadoCriticas r = ExecutaCriticas();
    QStringList anexos;
    for (const auto& l : r.problemas) anexos << l.anexo;
    EXPECT_EQ(anexos, (QStringList{QStringLiteral("II - Desp. por Função"), QStringLiteral("XVI - Dívida Cons. Líquida"),
                                   QStringLiteral("XXIV - Desp. Legislativo"),
                                   QStringLiteral("XLII - Unidades Administrativas Estrutura/Dirigentes"),
                                   QStringLiteral("Órgão")}));
    EXPECT_FALSE(r.podeProsseguir());
}

TEST_F(ExecucaoCriticas, CriticaQueFalhaMostraSeuErroAsSeguintesCorremEASubmissaoPara)
{
    abre(QStringLiteral("P001"));
    responsaveisEmOrdem(QStringLiteral("PREFEITO"));
    // With a movement row in the open bimester, Anexo 04 passes silently and the boxes below
    // belong to the later annexes alone.
    executa("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo) VALUES ('201205', 1)");
    // A missing table makes the query of Anexo 24 raise an error, which is different from finding
    // no rows.
    executa("DROP TABLE tabAnexo24Movimento");
    devido(4);
    devido(25);  // Anexo 24
    devido(26);  // Anexo 25, after it: asks, since it has no data
    // Queued for the question of Anexo 25. Answering yes accepts the missing data, so that annex
    // adds no problem row.
    dialogos.sim();
    const ResultadoCriticas r = ExecutaCriticas();
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao Criticar Anexo 24\rOrigem.: ")));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(dialogos.caixas()[1].texto,
              QStringLiteral("Movimento não encontrado para o Anexo 25.\rDeseja prosseguir com a geração dos dados ?"));
    // The list is empty although a check broke down, so falhou alone has to stop the submission.
    EXPECT_TRUE(r.problemas.isEmpty());
    EXPECT_TRUE(r.falhou);
    EXPECT_FALSE(r.podeProsseguir());
}

// The rows that the responsible-person check adds, by body, office and CNPJ.
TEST_F(ExecucaoCriticas, ResponsaveisPorFuncaoECnpj)
{
    const char* informacao = "Resp. pela Informação";
    const char* cnpj = "CGC inválido para o órgão.";
    struct Caso {
        const char* orgao;
        const char* funcao;  // nullptr: stored as Null
        const char* cgc;     // nullptr: stored as Null
        Linhas esperadas;
    };
    // The stored office is trimmed but otherwise compared exactly: "  PRESIDENTE DE CÂMARA "
    // passes, while mixed case or a missing accent does not. The CNPJ passes with or without
    // punctuation, but 13 digits, all zeros or Null are refused. G001 shows a body whose office is
    // not examined. When both rules fail, the office row precedes the CNPJ row.
    const Caso casos[] = {
        {"C001", "Presidente de Câmara", "27.000.001/0001-92",
         {linha(informacao,
                "A função no cadastro de Dirigente do Orgão deve ser Presidente de Câmara e os dados devem ser do mesmo.")}},
        {"C001", "  PRESIDENTE DE CÂMARA ", "27.000.001/0001-92", {}},
        {"C001", "PRESIDENTE DE CAMARA", "27000001000192",
         {linha(informacao,
                "A função no cadastro de Dirigente do Orgão deve ser Presidente de Câmara e os dados devem ser do mesmo.")}},
        {"P001", " PREFEITO ", "27000001000193", {linha("Órgão", cnpj, "Retornar à tela de Configuração do Sistema.")}},
        {"P001", nullptr, "27000001000192",
         {linha(informacao, "A função no cadastro de Dirigente do Orgão deve ser Prefeito e os dados devem ser do mesmo.")}},
        {"I001", "PRESIDENTE DE ÓRGÃO", "00000000000000", {linha("Órgão", cnpj, "Retornar à tela de Configuração do Sistema.")}},
        {"I001", "Presidente de Órgão", "2700000100019",
         {linha(informacao,
                "A função no cadastro de Dirigente do Orgão deve ser Presidente de Órgão e os dados devem ser do mesmo."),
          linha("Órgão", cnpj, "Retornar à tela de Configuração do Sistema.")}},
        {"G001", "QUALQUER", nullptr, {linha("Órgão", cnpj, "Retornar à tela de Configuração do Sistema.")}},
    };
    abre(QStringLiteral("P001"));
    // The rows must exist before the loop, because its UPDATE statements would change nothing in
    // empty tables. The blank office is overwritten by every case.
    responsaveisEmOrdem(QString());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orgao);
        SCOPED_TRACE(c.funcao ? c.funcao : "(nulo)");
        // Only the first letter of the open body's code tells the office required.
        estado().CodigoOrgao = QString::fromUtf8(c.orgao);
        executa("UPDATE tabResponsavelInformacao SET Funcao = ?",
                {c.funcao ? plataforma::db::Valor(c.funcao) : plataforma::db::Valor()});
        executa("UPDATE tabChave SET CGC = ?", {c.cgc ? plataforma::db::Valor(c.cgc) : plataforma::db::Valor()});
        EXPECT_EQ(critica(&Criticas::CriticaResponsaveis), c.esperadas);
    }
}

TEST_F(ExecucaoCriticas, ResponsaveisAusentesNaOrdemDasRegras)
{
    abre(QStringLiteral("P001"));
    // Persons of an earlier bimester: the information row must be of the open one, the other
    // two may be of any.
    executa("INSERT INTO tabResponsavelInformacao (BimReferencia, Funcao) VALUES ('201204', 'PREFEITO')");
    executa("INSERT INTO tabChave (CGC) VALUES ('123')");
    const char* nao = "Registro não encontrado para o cadastro de responsável.";
    const Linhas todas{linha("Resp. pela Informação", nao), linha("Resp. pelo Preenchimento", nao),
                       linha("Resp. pela Contabilidade", nao),
                       linha("Órgão", "CGC inválido para o órgão.", "Retornar à tela de Configuração do Sistema.")};
    EXPECT_EQ(critica(&Criticas::CriticaResponsaveis), todas);

    executa("INSERT INTO tabResponsavelPreenchimento (BimReferencia) VALUES ('201201')");
    executa("INSERT INTO tabResponsavelContabilidade (BimReferencia) VALUES ('201202')");
    // Without a body record the CNPJ step fails with an error box, and the row already gathered
    // for the information person is still returned.
    executa("DELETE FROM tabChave");
    EXPECT_EQ(critica(&Criticas::CriticaResponsaveis), Linhas{todas[0]});
    EXPECT_TRUE(falhou);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao Criticar Responsável.\r")));
}

TEST_F(ExecucaoCriticas, VerificaOrgaoComparaOCodigoLetraPorLetra)
{
    abre(QStringLiteral("P001"));
    executa("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')");
    // True means that the body record belongs to another body; matching codes give false.
    EXPECT_FALSE(VerificaOrgao());
    executa("UPDATE tabChave SET Codigo_tabOrgaos = 'X999'");  // unknown to tabOrgaos
    EXPECT_FALSE(VerificaOrgao());
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // Only the case of the first letter differs from the open code, and that is enough to count as
    // a mismatch.
    executa("UPDATE tabChave SET Codigo_tabOrgaos = 'p001'");
    EXPECT_TRUE(VerificaOrgao());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto,
              QStringLiteral("Ha incompatibilida dos dados do orgão, pois o mesmo esta sendo gerado para PREFEITURA "
                             "MUNICIPAL DE AURORA DO LESTE entre em contato com Vesk para maiores informações, pois o "
                             "disquete não poderá ser gerado."));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);

    // Empties the list so that the next size check counts only the box of the Null code.
    dialogos.limpa();
    executa("UPDATE tabChave SET Codigo_tabOrgaos = NULL");
    // A failed reading also returns false, so the error box is what distinguishes it from matching
    // codes.
    EXPECT_FALSE(VerificaOrgao());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro Carregando Anexos\r")));
}
}  // namespace
