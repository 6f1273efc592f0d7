// Registers of linked records: orphan children, the tender of each contracted firm, the
// question on an empty register and the bank accounts' empty fields.
#include "CriticasDeTeste.h"
#include "submission/BuscaTrecho.h"

namespace {
// Runs the checks of Anexos 13, 21, 23, 25 and 26 on registers filled by hand, and tests the text
// search BuscaTrecho by itself. Each test inserts parent and child records, calls critica() with
// the check to run and compares the rows it returns, order included. What counts as a parent
// differs: Anexos 13 and 21 accept one from another bimester, while Anexo 23 wants it in the same
// one. Some checks ask the user about an empty register, so the answers must be queued in dialogos
// before the call.
class CriticasRegistros : public CriticasDeTeste {
protected:
    void SetUp() override
    {
        CriticasDeTeste::SetUp();
        abre(QStringLiteral("P001"));
    }
    // Registers a tender, by default in 201203, before the 201205 of the records under test. Tests
    // that take the default therefore also show that a tender of an earlier bimester is found. A
    // null processo is stored as NULL, not as empty text.
    void licitacao(int id, const char* processo, const char* bim = "201203")
    {
        executa("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (?, ?, ?)",
                {id, bim, processo ? plataforma::db::Valor(processo) : plataforma::db::Valor()});
    }
    // Registers a contracted firm of work obra, by default in 201205. The CNPJ is the same for all
    // of them, so rows that show it do not tell one firm from another.
    void contratada(int id, int obra, const char* processo, const char* bim = "201205")
    {
        executa("INSERT INTO tabAnexo23Contratadas (idServico, idObra, BimReferencia, ProcessoLicitacao, CNPJ) "
                "VALUES (?, ?, ?, ?, '11222333000181')",
                {id, obra, bim, processo ? plataforma::db::Valor(processo) : plataforma::db::Valor()});
    }
};

TEST_F(CriticasRegistros, BuscaTrechoLiteralSemDistinguirMaiusculas)
{
    // The texts cover the hard cases: capitals with accents, and % and _ as plain characters,
    // which SQL's LIKE would take as wildcards.
    const BuscaTrecho busca({QStringLiteral("CONC 03/2012"), QStringLiteral("4-2012"), QStringLiteral("Tomada AÇÃO 7"),
                             QStringLiteral("proc 12/2012-A"), QStringLiteral("50%_x")});
    // 4_2012 must miss 4-2012, which a wildcard would match, yet 0%_ is found in 50%_x. Case is
    // ignored even in accented letters, but the accent itself counts: ação is found and acao is
    // not. Joined end to end, the first two texts would contain 20124 and the last two 2012-a50,
    // so both show that each text is searched separately.
    const struct {
        const char* trecho;
        bool achado;
    } casos[] = {
        {"3/2012", true},   {"conc 03", true},   {"4_2012", false}, {"4%2012", false}, {"ação", true},
        {"AÇÃO 7", true},   {"acao", false},     {"12/2012", true}, {"2012-A", true},  {"0%_", true},
        {"%", true},        {"20124", false},    {"2012-a50", false},  // never across two texts
        {"", true},         {"XYZ", false},
    };
    for (const auto& c : casos) EXPECT_EQ(busca.contem(QString::fromUtf8(c.trecho)), c.achado) << c.trecho;
    // Empty text is found in any list that has a text, but not in a list without one.
    EXPECT_FALSE(BuscaTrecho({}).contem(QString()));
}

TEST_F(CriticasRegistros, Anexo13OrfaosDeQualquerBimestreDoPai)
{
    // Anexo 13 has no presence test.
    EXPECT_TRUE(critica(&Criticas::Critica13).isEmpty());
    licitacao(1, "1/2012");
    // Participant 10 has its tender, although from 201203. Number 11 points to a tender that does
    // not exist and 12 to none at all; both are reported, the latter with its document and process
    // left blank.
    executa("INSERT INTO tabAnexo13ItensMovimento (idParticipante, BimReferencia, idLicitacao, NumeroDocumento, "
            "NumeroProcesso) VALUES (10, '201205', 1, 'DOC-A', '1/2012'), (11, '201205', 2, 'DOC-B', '2/2012'), "
            "(12, '201205', NULL, NULL, NULL)");
    executa("INSERT INTO tabAnexo13Contratos (idContrato, idParticipante, BimReferencia, NumeroContrato, NumeroDocumento) "
            "VALUES (20, 10, '201205', 'CT-1', 'DOC-A'), (21, 99, '201205', 'CT-2', 'DOC-Z')");
    // Only the direct parent matters: addendum 30 passes because contract 21 exists, even though
    // that contract is itself an orphan. Addendum 32 has no contract either, but it belongs to
    // 201204 and is not checked.
    executa("INSERT INTO tabAnexo13Aditivos (idAditivo, idContrato, BimReferencia, NumeroAditivo, NumeroContrato) "
            "VALUES (30, 21, '201205', 'AD-1', 'CT-2'), (31, 98, '201205', 'AD-2', 'CT-9'), (32, 98, '201204', 'AD-3', 'x')");
    EXPECT_EQ(critica(&Criticas::Critica13),
              (Linhas{linha("XIII - Participantes", "Documento do Participante: DOC-B - Licitação não cadastrada",
                            "Cadastrar a Licitação : Processo = 2/2012"),
                      linha("XIII - Participantes", "Documento do Participante:  - Licitação não cadastrada",
                            "Cadastrar a Licitação : Processo = "),
                      linha("XIII - Contratos", "Número do Contrato: CT-2 - Participante Não Cadastrado",
                            "Cadastrar o Participante : Numero do Documento = DOC-Z"),
                      linha("XIII - Aditivos", "Número do Aditivo: AD-2 - Contrato Não Cadastrado",
                            "Cadastrar o Contrato : Número do Contrato = CT-9")}));
}

TEST_F(CriticasRegistros, Anexo23LicitacaoDeCadaContratada)
{
    licitacao(1, "CONC 03/2012");
    licitacao(2, "4-2012", "201101");
    executa("INSERT INTO tabAnexo23Obras (idObra, BimReferencia) VALUES (1, '201205')");
    // A process is sound when it occurs inside the number of some tender: 3/2012 is part of CONC
    // 03/2012. The third matches the same tender only once its outer blanks are removed and case
    // is ignored. The fourth has no process and is reported with a blank number.
    contratada(1, 1, "3/2012");
    contratada(2, 1, "4_2012");
    contratada(3, 1, " conc 03 ");
    contratada(4, 1, nullptr);
    EXPECT_EQ(critica(&Criticas::Critica23),
              (Linhas{linha("XXIII - Obras e Serviços/ XIII - Licitações", "Processo 4_2012: Obra ou Serviço s/ proc. de licitação",
                            "Verif. obras e cadastrar licitação destes"),
                      linha("XXIII - Obras e Serviços/ XIII - Licitações", "Processo : Obra ou Serviço s/ proc. de licitação",
                            "Verif. obras e cadastrar licitação destes")}));
    licitacao(3, "proc xyz");
    EXPECT_EQ(critica(&Criticas::Critica23).size(), 1);
    // The work inserted for 201205 means the register is not empty, so the question is not asked.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(CriticasRegistros, Anexo23FilhosPrecisamDoPaiNoMesmoBimestre)
{
    // Both firms below use this process, so the tender check adds no rows and only the missing
    // parents remain.
    licitacao(1, "1/2012");
    executa("INSERT INTO tabAnexo23Obras (idObra, BimReferencia) VALUES (1, '201204'), (2, '201205')");
    contratada(1, 1, "1/2012");  // its work is of the previous bimester
    contratada(2, 2, "1/2012");
    // Follow-up 5 has its firm, number 2; follow-up 6 points to firm 7, which does not exist.
    executa("INSERT INTO tabAnexo23Acompanhamentos (idAcompanhamento, idServico, BimReferencia, ResponsaveisEvento) "
            "VALUES (5, 2, '201205', 'ANA'), (6, 7, '201205', 'BIA')");
    executa("INSERT INTO tabAnexo23Aditivos (idAditivo, idServico, BimReferencia, DataAditivo) VALUES (8, 9, '201205', "
            "'2012-03-07')");
    // Photo 1 has its follow-up, and photo 2 is of 201204 and is left out. Photo 3 points to
    // follow-up 77, which does not exist, and is the one reported.
    executa("INSERT INTO tabAnexo23Fotos (idfoto, idAcompanhamento, BimReferencia, Descricao) VALUES (1, 5, '201205', 'ok'), "
            "(2, 6, '201204', 'outra'), (3, 77, '201205', 'Fachada')");
    EXPECT_EQ(critica(&Criticas::Critica23),
              (Linhas{linha("XXIII - Contratadas", "CNPJ Empresa: 11222333000181 - Obra/Serviço não cadastrado",
                            "Cadastrar a Obra/Serviço"),
                      linha("XXIII - Acompanhamento do Serviço",
                            "Acompanhamento código: 6 - Responsáveis : BIA - Código nº: 7 da Contratada da Obra não cadastrado",
                            "Cadastrar a Contratada da Obra"),
                      linha("XXIII - Aditivos", "Data Aditivo: 07/03/2012 - Cód. Contratada da Obra não cadastrado",
                            "Cadastrar a Contratada da Obra"),
                      linha("XXIII - Acompanhamento do Serviço", "Descrição da Foto: Fachada - Acompanhamento não cadastrado",
                            "Cadastrar a Contratada da Obra")}));
}

TEST_F(CriticasRegistros, RegistrosVaziosPerguntam)
{
    // Anexo 23 with no work and nothing else: the question; Anexo 21 with an orphan: none.
    dialogos.sim().nao();
    // The queued answers are used in order. Yes accepts the empty register and gives no row; no
    // turns it into a problem in the second run.
    EXPECT_TRUE(critica(&Criticas::Critica23).isEmpty());
    EXPECT_EQ(critica(&Criticas::Critica23),
              Linhas{linha("XXIII - Obras e Serviços", "Movimento do Anexo 23 não informado.",
                           "Digitar informações do Anexo XXIII.")});
    executa("INSERT INTO tabAnexo21Execucao (idExecucao, BimReferencia, idMovimento) VALUES (4, '201205', 3)");
    EXPECT_EQ(critica(&Criticas::Critica21),
              Linhas{linha("XXI - Convênios", "Execução: 4 - Convênio não cadastrado", "Cadastrar o convênio para a Execução")});
    // Movement 3 is of 201101. It is enough as the parent of execution 4, so the orphan row goes,
    // but 201205 still has no movement of its own, and now the question is asked.
    executa("INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia) VALUES (3, '201101')");
    dialogos.nao();
    EXPECT_EQ(critica(&Criticas::Critica21),
              Linhas{linha("XXI - Convênios", "Movimento do Anexo 21 não informado.", "Digitar informações do Anexo XXI.")});

    // Anexo 25 asks even after finding an accounting record without its advance.
    executa("INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, BimReferencia, NumeroProcesso) VALUES "
            "(1, '201205', '9/2012'), (2, '201205', NULL)");
    // Yes accepts the missing movement but does not drop the two rows already found.
    dialogos.sim();
    const char* rotulo = "XXV - Relação de Concessão/Prestação de Contas Suprimentos e Fundos";
    EXPECT_EQ(critica(&Criticas::Critica25),
              (Linhas{linha(rotulo, ": Número do Processo 9/2012 - Processo/Elemento de Despesa não cadastrado",
                            "Cadastrar no Anexo XXV o Suprimento de Fundos do Processo 9/2012"),
                      linha(rotulo, ": Número do Processo  - Processo/Elemento de Despesa não cadastrado",
                            "Cadastrar no Anexo XXV o Suprimento de Fundos do Processo ")}));
    // Keeps the first line of each box, up to the \r. Anexo 21 ran twice but appears once, which
    // proves that the run with the orphan asked nothing.
    QStringList perguntas;
    for (const auto& c : dialogos.caixas()) perguntas << c.texto.section(u'\r', 0, 0);
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("Movimento não encontrado para o Anexo 23."),
                                      QStringLiteral("Movimento não encontrado para o Anexo 23."),
                                      QStringLiteral("Movimento não encontrado para o Anexo 21."),
                                      QStringLiteral("Movimento não encontrado para o Anexo 25.")}));
}

TEST_F(CriticasRegistros, Anexo26SemContasECamposVazios)
{
    const char* rotulo = "XXVI - Cadastro de Contas Correntes";
    // Unlike Anexos 21, 23 and 25, an empty register here is a problem at once, with no question.
    EXPECT_EQ(critica(&Criticas::Critica26),
              Linhas{linha(rotulo, "Movimento do Anexo 26 não informado.", "Digitar informações do Anexo XXVI.")});
    // The values go by position, so they depend on the column order of the table.
    executa("INSERT INTO tabAnexo26Extratos VALUES (1, '201205', '001', '0001', '12345-6', 'Movimento', 'PREFEITURA'), "
            "(2, '201205', '001', '0001', '777-7', '', NULL)");
    const auto vazio = linha(rotulo, "Conta Corrente: 777-7 - Registro com Campo vazio", "Preencher todos os Campos");
    // There is one row for each empty field, not for each account: the second account has an empty
    // text and a NULL, and both count, giving the same row twice.
    EXPECT_EQ(critica(&Criticas::Critica26), (Linhas{vazio, vazio}));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
}  // namespace
