// Budget execution (Anexos 01, 02) and statement completeness (catalogue, presence and
// question rules; the net current revenue of Anexos 15 and 22B).
#include "CriticasDeTeste.h"

using plataforma::db::Valor;

namespace {
// Feeds single statements with rows and compares the complete list of problem rows each check
// returns. Most checks follow one pattern: codes outside the catalogue are listed, a bimester
// without data gives a presence row or a question, and some totals are compared with another
// statement. The despesa and registros helpers serve the budget tests, where an expenditure line
// is accepted only if its codes are registered for the same bimester.
class CriticasDemonstrativos : public CriticasDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since abre works on what it prepares.
        CriticasDeTeste::SetUp();
        abre(QStringLiteral("P001"));
    }
    // An expenditure line of the bimester: source, institutional code, sub-function,
    // programme, project and the amount liquidated (cents).
    void despesa(const char* bim, const char* fonte, const char* inst, const char* subfuncao, const char* programa,
                 const char* projeto, qint64 liquidado = 0, const char* elemento = "01")
    {
        // The projeto argument is stored in Codigo_Atividade. Function, category, group and
        // modality are constant, so lines differ only in what the caller passes.
        executa("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
                "Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, "
                "Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, ValorLiqBimestre) "
                "VALUES (?, ?, ?, '04', ?, ?, ?, '3', '3', '90', ?, ?)",
                {bim, fonte, inst, subfuncao, programa, projeto, elemento, Moeda::deCentavos(liquidado)});
    }
    // Registers the one set of codes a good line may use: source 001, unit 0101 and project 2001
    // under programme 0010. Sub-functions are not included, because they are checked against a
    // catalogue.
    void registros(const char* bim)
    {
        executa("INSERT INTO tabFonte (BimReferencia, Fonte) VALUES (?, '001')", {bim});
        executa("INSERT INTO tabInstitucional (BimReferencia, Codigo) VALUES (?, '0101')", {bim});
        executa("INSERT INTO tabProjeto (bimreferencia, Projeto, Programa) VALUES (?, '2001', '0010')", {bim});
    }
};

// With no movement at all, revenue and expenditure each give a presence row, revenue first, and
// nothing is said about codes.
TEST_F(CriticasDemonstrativos, Anexo01SemMovimentoSoAsLinhasDePresenca)
{
    EXPECT_EQ(critica(&Criticas::Critica01),
              (Linhas{linha("I - Receita", "Movimento de Receita não informado.", "Digitar informações de Receita do Anexo I."),
                      linha("I - Despesa", "Movimento não informado.", "Digitar informações de Despesa do Anexo I.")}));
}

// A code must be registered in the very bimester of the movement, and a project only together with
// its programme.
TEST_F(CriticasDemonstrativos, Anexo01CodigosNaoCadastradosNoBimestre)
{
    registros("201205");
    // Unit 0201 and, on the next line, source 009 exist in the previous bimester alone, which must
    // not satisfy the check for 201205.
    executa("INSERT INTO tabInstitucional (BimReferencia, Codigo) VALUES ('201204', '0201')");
    executa("INSERT INTO tabFonte (BimReferencia, Fonte) VALUES ('201204', '009')");
    // Of the two revenue lines, the one with source 009 fails and the one with source 001 passes.
    executa("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos) "
            "VALUES ('201205', '11120200', '009'), ('201205', '11120400', '001')");
    despesa("201205", "001", "0101", "122", "0010", "2001");  // all registered
    // Gives two rows: one for the unit, and one for project 2002, which is not registered under
    // 0010.
    despesa("201205", "001", "0201", "122", "0010", "2002");  // unit of the previous bimester only
    // Project 2001 does exist, but under programme 0010, so the pair 0020/2001 is refused.
    despesa("201205", "001", "0101", "998", "0020", "2001");  // sub-function outside the catalogue; pair not registered
    despesa("201204", "777", "0999", "999", "0999", "9999");  // another bimester: never looked at
    // Rows come rule by rule, not line by line: source, unit, sub-function, project. Project 2001
    // precedes 2002 although its faulty line was inserted later.
    EXPECT_EQ(critica(&Criticas::Critica01),
              (Linhas{linha("I - Receita", "Número da Fonte: 009 - Fonte de Recursos Não Cadastrada",
                            "Cadastrar a Fonte de Recursos : Fonte = 009"),
                      linha("I - Despesa",
                            "Número da Classificação Institucional: 0201 - Classificação Institucional Não Cadastrada",
                            "Cadastrar a Classificação Institucional :  = 0201"),
                      linha("I - Despesa", "Número da Sub Função: 998 - Sub Função Não Cadastrada",
                            "Cadastrar a Sub Função  : Sub Função = 998"),
                      linha("I - Despesa", "Número do Projeto/Atividade: 2001 - Projeto/Atividade Não Cadastrado",
                            "Cadastrar o Projeto/Atividade  : programa = 0020 e Projeto/Atividade 2001"),
                      linha("I - Despesa", "Número do Projeto/Atividade: 2002 - Projeto/Atividade Não Cadastrado",
                            "Cadastrar o Projeto/Atividade  : programa = 0010 e Projeto/Atividade 2002")}));
}

// The amount of Anexo 02 must equal the sum of the expenditure lines to the cent, and an absent
// Anexo 02 is reported as absent, not as a difference.
TEST_F(CriticasDemonstrativos, Anexo02ComparaOsLiquidadosExatamente)
{
    struct Caso {
        std::optional<qint64> anexo02, despesa;  // cents; nullopt: no line
        Linhas esperadas;
    };
    const auto a1 = linha("I - Despesa / II - Desp. por Função", "Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa.",
                          "Consolidar dados de Despesa com o Anexo II.");
    const auto a2 = linha("II - Desp. por Função", "Movimento do Anexo não informado.", "Digitar informações do Anexo.");
    // 3.210,55 against 3.210,56 is already a difference. With expenditure but no Anexo 02 just the
    // presence row appears, and an Anexo 02 without expenditure lines is not compared at all.
    const Caso casos[] = {
        {321055, 321056, {a1}}, {321055, 321055, {}}, {std::nullopt, 100, {a2}},
        {100, std::nullopt, {}}, {std::nullopt, std::nullopt, {a2}},
    };
    for (const Caso& c : casos) {
        // -1 marks an absent side in the trace; no case uses a negative amount.
        SCOPED_TRACE(c.anexo02.value_or(-1));
        SCOPED_TRACE(c.despesa.value_or(-1));
        executa("DELETE FROM tabDespFuncMovimento");
        executa("DELETE FROM tabDespesaMovimento");
        // The amount is split in two, for example 321056 = 321055 + 1, so a check that read a
        // single line would see a wrong value.
        if (c.despesa) {
            // Two lines, so the sum is what is compared.
            despesa("201205", "001", "0101", "122", "0010", "2001", *c.despesa - 1);
            despesa("201205", "001", "0101", "122", "0010", "2002", 1);
        }
        if (c.anexo02)
            executa("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento, Codigo_FontedeRecursos, "
                    "Codigo_ClassInstitucional, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_Programa, "
                    "Codigo_Atividade, ValorLiqBimestre) VALUES ('201205', '1', '001', '0101', '04', '122', '0010', "
                    "'2001', ?)",
                    {Moeda::deCentavos(*c.anexo02)});
        EXPECT_EQ(critica(&Criticas::Critica02), c.esperadas);
    }
}

// Goes through several statements that share the catalogue and presence rules, each with its own
// table, so the parts do not disturb one another.
TEST_F(CriticasDemonstrativos, LinhasForaDoCatalogoEPresenca)
{
    // Expected row for a field outside the catalogue; only the statement's label and the field
    // number vary.
    const auto invalido = [](const char* rotulo, const char* campo) {
        return LinhaProblema{QString::fromUtf8(rotulo),
                             QStringLiteral("Campo: %1 - Foi digitado um movimento para um campo inválido.").arg(campo),
                             QStringLiteral("Excluir o(s) registro(s) com este campo.")};
    };
    const auto ausente = [](const char* rotulo) {
        return LinhaProblema{QString::fromUtf8(rotulo), QStringLiteral("Movimento do Anexo não informado."),
                             QStringLiteral("Digitar informações do Anexo.")};
    };
    // Fields 98 and 99 are not in the catalogue and field 1 is. Each bad field gives its own row,
    // and since movement exists there is no presence row.
    executa("INSERT INTO tabAnexo16Movimento (BimReferencia, Campo) VALUES ('201205', 98), ('201205', 99), ('201205', 1)");
    EXPECT_EQ(critica(&Criticas::Critica16),
              (Linhas{invalido("XVI - Dívida Cons. Líquida", "98"), invalido("XVI - Dívida Cons. Líquida", "99")}));

    executa("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo) VALUES ('201205', 1)");
    EXPECT_TRUE(critica(&Criticas::Critica04).isEmpty());
    // Rows of another bimester are not this bimester's data.
    executa("INSERT INTO tabAnexo05Movimento (BimReferencia, Campo) VALUES ('201204', 999)");
    // Field 999 is not reported as invalid either: the row of 201204 is ignored altogether, and
    // 201205 counts as empty.
    EXPECT_EQ(critica(&Criticas::Critica05), Linhas{ausente("V - Resultado Nominal")});
    // Statements of rows only need one, whatever its values.
    executa("INSERT INTO tabAnexo24Movimento (BimReferencia) VALUES ('201205')");
    // Every other column of the row was left unset, and the row alone is enough.
    EXPECT_TRUE(critica(&Criticas::Critica24).isEmpty());
    EXPECT_EQ(critica(&Criticas::Critica33),
              Linhas{ausente("XXXIII - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos")});
    EXPECT_EQ(critica(&Criticas::Critica22a), Linhas{ausente("XXII - RREO")});
    // Absence in these statements is reported directly, without asking the user.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(CriticasDemonstrativos, Anexo03PerdeALinha222EProcuraOMesDoBimestre)
{
    // Puts the line back into the catalogue, as a database that still has it would hold it.
    executa("INSERT INTO tabAnexo03Campos (campo, Descricao, esfera) VALUES ('222', 'ANTIGA', 'EM')");
    executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('222', '052012', 1), ('222', 'TOT05', 1), "
            "('1', '042012', 5)");
    const auto invalido = linha("III - Rec. Corrente Líquida", "Campo: 222 - Foi digitado um movimento para um campo inválido.",
                                "Excluir o(s) registro(s) com este campo.");
    EXPECT_EQ(critica(&Criticas::Critica03), (Linhas{invalido, invalido}));
    // eof on a fresh query means no record was found: the check itself has deleted the catalogue
    // entry.
    EXPECT_TRUE(estado().BancoOrgao.consulta(QStringLiteral("SELECT 1 FROM tabAnexo03Campos WHERE campo = '222'")).eof());

    // Without the bad line, May 2012 must hold data: April's does not count.
    executa("DELETE FROM tabAnexo03Movimento WHERE Campo = '222'");
    EXPECT_EQ(critica(&Criticas::Critica03),
              Linhas{linha("III - Rec. Corrente Líquida", "Movimento do Anexo não informado.", "Digitar informações do Anexo.")});
    executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('1', '052012', 5)");
    EXPECT_TRUE(critica(&Criticas::Critica03).isEmpty());

    // A line code stored with blanks (an earlier import's): the advice is the new import,
    // which replaces the row.
    executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('111 ', '052012', 5)");
    // The two spaces after 111 are intended: one belongs to the stored code, the other to the
    // separator. This case has its own advice in place of the usual request to delete.
    EXPECT_EQ(critica(&Criticas::Critica03),
              Linhas{linha("III - Rec. Corrente Líquida", "Campo: 111  - Foi digitado um movimento para um campo inválido.",
                           "Importar novamente o arquivo do Anexo 03: o campo gravado com espaços é substituído.")});
}

// For these two statements an absence may be accepted by the user: Yes goes on without a row and
// No reports the absence.
TEST_F(CriticasDemonstrativos, PerguntaDosAnexos09E20)
{
    const QString pergunta09 = QStringLiteral("Movimento não encontrado para o Anexo 09.\rDeseja prosseguir com a geração dos dados ?");
    // Answers are used in order, Yes by the first call below and No by the second.
    dialogos.sim().nao();
    EXPECT_TRUE(critica(&Criticas::Critica09).isEmpty());
    EXPECT_EQ(critica(&Criticas::Critica09),
              Linhas{linha("IX - Regime de Previdência", "Movimento do Anexo não informado.", "Digitar informações do Anexo.")});
    dialogos.nao();
    EXPECT_EQ(critica(&Criticas::Critica20),
              Linhas{linha("XX - Dem.Restos a Pagar", "Movimento do Anexo 20 não informado.", "Digitar informações do Anexo XX")});
    // Two questions for Anexo 09 and one for Anexo 20; the ASSERT protects the indexing that
    // follows.
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_EQ(dialogos.caixas()[0].texto, pergunta09);
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Pergunta);
    EXPECT_EQ(dialogos.caixas()[0].botaoPadrao, QStringLiteral("Sim"));

    // With data nothing is asked.
    dialogos.limpa();
    executa("INSERT INTO tabAnexo20Movimento (ID, bimreferencia) VALUES (1, '201205')");
    EXPECT_TRUE(critica(&Criticas::Critica20).isEmpty());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// The catalogue row comes before the comparison of the net current revenue, and that comparison
// takes place only while Anexo 03 is due.
TEST_F(CriticasDemonstrativos, Anexo22bCatalogoDepoisRcl)
{
    estado().BimReferencia = QStringLiteral("201204");
    devido(3);
    // TOT04 is the total that belongs to 201204. The TOT05 value of 1 would show up in the message
    // if the wrong month were read.
    executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', 'TOT04', ?), ('3', 'TOT05', 1)",
            {Moeda::deCentavos(98765430)});
    // Field 1 holds the stored revenue, 987.654,32, two cents above the total of Anexo 03; field
    // 999 is outside the catalogue.
    executa("INSERT INTO tabAnexo22bMovimento (BimReferencia, Campo, Valor) VALUES ('201204', 1, ?), ('201204', 999, 0)",
            {Moeda::deCentavos(98765432)});
    EXPECT_EQ(critica(&Criticas::Critica22b),
              (Linhas{linha("XXII - Limites", "Campo: 999 - Foi digitado um movimento para um campo inválido.",
                            "Excluir o(s) registro(s) com este campo."),
                      linha("XXII - Limites / III - RCL",
                            "Valor da RCL gravada (987.654,32) não confere com o Anexo 3 (987.654,30). ",
                            "Atualizar valor da RCL no Anexo XXII.")}));
    // Anexo 03 not due: no comparison.
    estado().AnexosObrigatorios[3] = 0;
    // Just the row for field 999 is left, since it does not depend on Anexo 03.
    EXPECT_EQ(critica(&Criticas::Critica22b).size(), 1);
}

// Compares the revenue stored in Anexo 15 with the total of Anexo 03, including absent values,
// amounts held as text, the older line number and a total that cannot be used.
TEST_F(CriticasDemonstrativos, Anexo15ComparaARclGravada)
{
    // Anexo 03 has to be due, otherwise the comparison might not run, as the test of Anexo 22B
    // shows.
    devido(3);
    // Builds the expected row from amounts already formatted. The bytes behind constData() are
    // temporary and last only until linha returns.
    const auto rcl = [](const char* gravada, const char* anexo03) {
        return linha("XV - Despesa com Pessoal / III - RCL",
                     QStringLiteral("Valor da RCL gravada (%1) não confere com o Anexo 3 (%2). ")
                         .arg(QString::fromUtf8(gravada), QString::fromUtf8(anexo03))
                         .toUtf8()
                         .constData(),
                     "Atualizar valor da RCL no Anexo XV.");
    };
    const auto p15 = linha("XV - Despesa com Pessoal", "Movimento do Anexo não informado.", "Digitar informações do Anexo.");
    struct Caso {
        std::optional<qint64> anexo03, linha14;  // ten-thousandths; nullopt: no row / Null
        Linhas esperadas;
    };
    // 12345678900 ten-thousandths are 1.234.567,89. With 12345678949 both amounts print alike but
    // differ by 0,0049, so the comparison must use the stored values, not the rounded text. No
    // total row counts as zero: 0,50 is reported and 0 is not. A negative total is compared like
    // any other.
    const Caso casos[] = {
        {12345678900, 12000000000, {rcl("1.200.000,00", "1.234.567,89")}},
        {12345678900, 12345678900, {}},
        {12345678900, 12345678949, {rcl("1.234.567,89", "1.234.567,89")}},  // differs in the fourth decimal
        {std::nullopt, 5000, {rcl("0,50", "0,00")}},
        {std::nullopt, 0, {}},
        {12345678900, std::nullopt, {}},  // stored copy without a value
        {-10000, 0, {rcl("0,00", "-1,00")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.anexo03.value_or(-1));
        SCOPED_TRACE(c.linha14.value_or(-1));
        executa("DELETE FROM tabAnexo03Movimento");
        executa("DELETE FROM tabAnexo15Movimento");
        if (c.anexo03)
            executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', 'TOT05', ?)",
                    {Moeda::deDezMilesimos(*c.anexo03)});
        // The row is inserted even when the value is absent, so that case tests a Null copy and
        // not an empty statement.
        executa("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES ('201205', 14, ?)",
                {c.linha14 ? Valor(Moeda::deDezMilesimos(*c.linha14)) : Valor()});
        EXPECT_EQ(critica(&Criticas::Critica15), c.esperadas);
    }
    // A copy held as a money text is read as an amount.
    executa("UPDATE tabAnexo03Movimento SET Valor = ?", {Moeda::deDezMilesimos(12345678900)});
    // Dots separate the thousands and the comma the decimals; read that way, the text equals the
    // total.
    executa("UPDATE tabAnexo15Movimento SET Ult12Mes = '1.234.567,89'");
    EXPECT_TRUE(critica(&Criticas::Critica15).isEmpty());
    // One cent less, to show that the text is really compared and not merely accepted.
    executa("UPDATE tabAnexo15Movimento SET Ult12Mes = '1.234.567,88'");
    EXPECT_EQ(critica(&Criticas::Critica15), Linhas{rcl("1.234.567,88", "1.234.567,89")});
    // With no movement only the presence row is expected, even though a total exists to compare
    // with.
    executa("DELETE FROM tabAnexo15Movimento");
    EXPECT_EQ(critica(&Criticas::Critica15), Linhas{p15});
    // The 2009 layout of the second bimester kept the revenue on line 11.
    estado().BimReferencia = QStringLiteral("200902");
    // The raw 10000 is 1,00 in ten-thousandths.
    executa("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES ('3', 'TOT02', 10000)");
    executa("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES ('200902', 14, 10000), "
            "('200902', 11, 20000)");
    EXPECT_EQ(critica(&Criticas::Critica15), Linhas{rcl("2,00", "1,00")});
    estado().BimReferencia = QStringLiteral("201205");
    // A total row that holds nothing stops the check.
    executa("UPDATE tabAnexo03Movimento SET Valor = NULL");
    // The empty list does not mean success here: the check was broken off. A total row holding
    // Null is an error, whereas no total row at all counts as zero.
    EXPECT_TRUE(critica(&Criticas::Critica15).isEmpty());
    // Tells this empty list apart from that of a check that passed.
    EXPECT_TRUE(falhou);
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    // Only the start of the message is compared, so the details after the line break are free to
    // vary.
    EXPECT_TRUE(dialogos.caixas().last().texto.startsWith(QStringLiteral("Erro ao Criticar Anexo 15\r")));
}
}  // namespace
