// Education-fund payroll (Anexo 27), vehicle fleet (Anexo 28, called directly), internal
// control (Anexo 40) and administrative units (Anexo 42).
#include "CriticasDeTeste.h"

using plataforma::db::Valor;

namespace {
// These tests call the checks of Anexos 27, 28, 40 and 42 one at a time and compare the exact
// rows, in order, that each returns. The fixture opens body P001 and supplies a clean payroll for
// Anexo 27: folha writes records whose codes exist only once registros27 has registered them.
// Tests then spoil chosen columns through SQL and call the check again on the same database. Later
// steps therefore build on the rows left by earlier ones, and moving a statement can change the
// expected list.
class CriticasOutras : public CriticasDeTeste {
protected:
    void SetUp() override
    {
        CriticasDeTeste::SetUp();
        abre(QStringLiteral("P001"));
    }
    // A complete payroll row of the open bimester; its codes are registered by registros27().
    void folha(int id, const QString& cpf = QStringLiteral("111"))
    {
        // The Null leave code and the base salary of 0 are deliberate: neither is reported, so the
        // record still counts as complete. The default CPF 111 is the one that registros27
        // registers.
        executa("INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo, DataAdmissao, "
                "CodCargo, CodNivelFuncional, CodLotacao, CodFormaIngresso, CodFormaAfastamento, SituacaoFuncional, "
                "VencimentoBase) VALUES (?, '201205', 'M1', ?, '1', '2010-02-01', 'C1', 'N1', 'L1', ?, NULL, 'A', 0)",
                {id, cpf, primeiroCodigo(QStringLiteral("tabAnexo27FormaIngresso"))});
    }
    // Registers CPF 111, post C1, unit L1 and level N1, the codes that folha writes. Schooling and
    // post type come from the fixed tables, so these rows pass their own lookups too.
    void registros27(const char* bim = "201205")
    {
        executa("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, CodGrauInstrucao) VALUES (?, '111', ?)",
                {bim, primeiroCodigo(QStringLiteral("tabAnexo27GrauInstrucao"))});
        executa("INSERT INTO tabAnexo27Cargo (BimReferencia, Codigo, CodTipoCargo) VALUES (?, 'C1', ?)",
                {bim, primeiroCodigo(QStringLiteral("tabAnexo27TipoCargo"))});
        executa("INSERT INTO tabAnexo27Lotacao (BimReferencia, Codigo) VALUES (?, 'L1')", {bim});
        executa("INSERT INTO tabAnexo27NivelFuncional (BimReferencia, Codigo) VALUES (?, 'N1')", {bim});
    }
    // Returns whichever code the database yields first, since no order is asked for; callers need
    // only a code that exists. The table name is spliced into the text because SQL cannot bind a
    // table name as a parameter.
    QString primeiroCodigo(const QString& tabela)
    {
        return estado().BancoOrgao.consulta(QStringLiteral("SELECT Codigo FROM %1 LIMIT 1").arg(tabela)).campo(0).paraTexto();
    }
};

// Heading of the payroll rows only; problems in the registers of persons and posts carry their own
// suffix.
const char* const Folha = "XXVII - Informações do FUNDEF - Folha de Pagamento";

TEST_F(CriticasOutras, Anexo27SemFolha)
{
    // With neither registers nor payroll, the check returns one row for the annex as a whole.
    EXPECT_EQ(critica(&Criticas::Critica27),
              Linhas{linha("XXVII - Informações do FUNDEF", "Movimento do Anexo 27 não informado.",
                           "Digitar informações do Anexo XXVII.")});
    // A person with an unknown schooling code is found, and then the empty payroll is not.
    executa("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, CodGrauInstrucao) VALUES ('201205', '9', 'ZZ')");
    EXPECT_EQ(critica(&Criticas::Critica27),
              Linhas{linha("XXVII - Informações do FUNDEF - Pessoal",
                           "Cód. Grau Instrução: ZZ - Grau de Instrução não encontrado no cadastro.",
                           "Cadastrar o Grau de Instrução.")});
}

TEST_F(CriticasOutras, Anexo27CodigosDoBimestreETabelasFixas)
{
    registros27();
    folha(1);
    // Confirms that the starting data is clean, so every row expected below comes from the changes
    // that follow.
    EXPECT_TRUE(critica(&Criticas::Critica27).isEmpty());

    // Registers of an earlier bimester do not count; the fixed tables are read whole.
    executa("DELETE FROM tabAnexo27Lotacao");
    // L1 now exists only in 201204. Both payroll records use it, which is why the same Lotação row
    // is expected twice.
    executa("INSERT INTO tabAnexo27Lotacao (BimReferencia, Codigo) VALUES ('201204', 'L1')");
    executa("UPDATE tabAnexo27Cargo SET CodTipoCargo = 'TT'");
    // Runs before record 2 exists, so it touches record 1 alone. The empty leave code and the Null
    // level are passed over, but an empty form of admission is looked up and reported with nothing
    // after its label.
    executa("UPDATE tabAnexo27Movimento SET CodFormaAfastamento = '', CodFormaIngresso = '', CodNivelFuncional = NULL");
    // An empty CPF is reported twice: as absent from the register of persons, and later as a blank
    // field.
    folha(2, QStringLiteral(""));
    executa("UPDATE tabAnexo27Movimento SET CodFormaAfastamento = 'QQ' WHERE idAnexo27 = 2");
    // Lookup problems are grouped by rule, not by record: posts, CPF (record 2), Lotação (records
    // 1 and 2), admission (record 1), leave (record 2). Blank fields follow after all the lookups.
    EXPECT_EQ(critica(&Criticas::Critica27),
              (Linhas{linha("XXVII - Informações do FUNDEF - Cargos",
                            "Cód. Tipo Cargo: TT - Tipo de Cargo não encontrado no cadastro.", "Cadastrar o Tipo de Cargo."),
                      linha(Folha, "CPF:  - CPF não existente no cadastro de Pessoal.", "Incluir o CPF no cadastro de pessoal."),
                      linha(Folha, "Cód. Lotação: L1 - Código Lotação não existente no cadastro de Lotações.",
                            "Incluir a Lotação no cadastro de Lotações."),
                      linha(Folha, "Cód. Lotação: L1 - Código Lotação não existente no cadastro de Lotações.",
                            "Incluir a Lotação no cadastro de Lotações."),
                      linha(Folha, "Forma Ingresso:  - Código Forma Ingresso não existente no cadastro de Formas Ingresso.",
                            "Incluir a Forma Ingresso no cadastro de Formas Ingresso."),
                      linha(Folha,
                            "Forma Afastamento: QQ - Código Forma Afastamento não existente no cadastro de Formas Afastamento.",
                            "Incluir a Forma Afastamento no cadastro de Formas Afastamento."),
                      linha(Folha, "CPF  em Branco.", "Preencher o CPF na Tabela.")}));
}

TEST_F(CriticasOutras, Anexo27CamposEmBrancoPorRegistro)
{
    registros27();
    folha(1);
    folha(2);
    // 2012 is a leap year, but February still ends on the 29th, so the 30th is refused as a date.
    // The empty Matrícula and the Null salary count as blank.
    executa("UPDATE tabAnexo27Movimento SET Matricula = '', DataAdmissao = '2012-02-30', VencimentoBase = NULL "
            "WHERE idAnexo27 = 1");
    // Null counts as blank for Vínculo just as an empty string does for Situação Funcional. A
    // salary of 0 is a value, so record 2 gets three rows and none for the salary.
    executa("UPDATE tabAnexo27Movimento SET Vinculo = NULL, DataAdmissao = NULL, SituacaoFuncional = '', "
            "VencimentoBase = 0 WHERE idAnexo27 = 2");
    // A date that is no date in a record complete otherwise.
    folha(3);
    // 2011 is not a leap year, so 29 February does not exist in it.
    executa("UPDATE tabAnexo27Movimento SET DataAdmissao = '2011-02-29' WHERE idAnexo27 = 3");
    // Blank-field rows go record by record, unlike the lookups: three for record 1, three for
    // record 2, then one for record 3.
    EXPECT_EQ(critica(&Criticas::Critica27),
              (Linhas{linha(Folha, "Matrícula Branco.", "Preencher a Matrícula na Tabela."),
                      linha(Folha, "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela."),
                      linha(Folha, "Vencimento Base em Branco.", "Preencher o VencimentoBase na Tabela."),
                      linha(Folha, "Vínculo  em Branco.", "Preencher o Vínculo na Tabela."),
                      linha(Folha, "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela."),
                      linha(Folha, "Situação Funcional em Branco.", "Preencher a Situação Funcional na Tabela."),
                      linha(Folha, "Data de Admissão Inválida.", "Preencher Data de Admissão na Tabela.")}));
}

TEST_F(CriticasOutras, Anexo28ChamadaDiretamente)
{
    const char* frota = "XXVIII - Relação da Frota de Veículos Automotores";
    // Answers the question asked when the annex has no data. Refusing to go on is what turns the
    // missing movement into a problem row.
    dialogos.nao();
    EXPECT_EQ(critica(&Criticas::Critica28),
              Linhas{linha(frota, "Movimento do Anexo 28 não informado.", "Digitar informações do Anexo XXVIII.")});

    // These inserts name no columns, so their values must follow the column order of the tables.
    executa("INSERT INTO tabAnexo28Aquisicao VALUES (1, '201205', '33/2012', '11222333000181', 'LOJA', '2012-09-01', 1000000)");
    executa("INSERT INTO tabAnexo28Cessao VALUES (5, '201204', '40/2012', '11222333000181', 'ORGAO', '2012-01-01', "
            "'2012-12-31')");
    // Vehicle 1: fuel 77 unregistered. Vehicle 2: cession of another bimester, empty species.
    executa("INSERT INTO tabAnexo28Veiculo VALUES (1, 1, '201205', 1, '33/2012', 1, 1, 1, '2012', 'AAA1111', '123', 77, "
            "50, 1), (2, 5, '201205', 3, '40/2012', NULL, 1, 1, '2011', 'BBB2222', '456', 1, 40, 1)");
    // Vehicle 2 yields three of the four rows. Its empty species appears first as a missing field
    // and then as an unregistered code with nothing after the label; its cession 5 comes last. The
    // fuel row between them is that of vehicle 1.
    EXPECT_EQ(critica(&Criticas::Critica28),
              (Linhas{linha(frota,
                            "IdVeiculo=2 Processo Origem:40/2012Por favor, Informe corretamente: \r"
                            "*Código de Identificação (id) da Espécie do Veículo.\r"),
                      linha(frota, "Situação do Veículo: Cessão - Processo Origem : 40/2012 - Código da especie:  não cadastrado",
                            "Selecionar uma Espécie de Veículo cadastrada"),
                      linha(frota, "Situação do Veículo: Aquisição - Processo Origem : 33/2012 - Código do Combustível: 77 não cadastrado",
                            "Selecionar um Combustivel de Veículo cadastrado"),
                      linha(frota, "Situação do Veículo: CESSÃO - Processo Origem : 40/2012 - Código da Cessão: 5 não cadastrado",
                            "Cadastrar corretamente os Dados do Veículo")}));
    // The single box is the question from the first call; once vehicles exist, nothing is asked.
    EXPECT_EQ(dialogos.caixas().size(), 1);
}

TEST_F(CriticasOutras, Anexo40SoParaMunicipios)
{
    const auto linha40 = linha("XL - Comissão de Controle Interno",
                               " - Não existe as considerações das providências para a criação da Comissão de Controle Interno",
                               "Preencher em considerações as providências tomadas para criação da Comissão de Controle Interno");
    EXPECT_EQ(critica(&Criticas::Critica40), Linhas{linha40});
    executa("INSERT INTO tabAnexo40ConsideracaoCI VALUES ('201204', 'Em andamento')");
    EXPECT_EQ(critica(&Criticas::Critica40), Linhas{linha40});
    // Two characters are too few to count as a consideration, while the three of 'abc' below are
    // enough.
    executa("INSERT INTO tabAnexo40ConsideracaoCI VALUES ('201205', 'ab')");
    EXPECT_EQ(critica(&Criticas::Critica40), Linhas{linha40});
    executa("UPDATE tabAnexo40ConsideracaoCI SET Consideracao = 'abc'");
    EXPECT_TRUE(critica(&Criticas::Critica40).isEmpty());
    executa("DELETE FROM tabAnexo40ConsideracaoCI");
    // The law dates from 201101 and is accepted in 201205: a law of any bimester does, whereas
    // considerations must be of the open one.
    executa("INSERT INTO tabAnexo40LeiCriacaoCI (Lei, BimReferencia) VALUES ('L 1/2010', '201101')");
    EXPECT_TRUE(critica(&Criticas::Critica40).isEmpty());
    // Both tables are empty again, the state that gave the row at the start, so only the value of
    // esfera can explain the empty lists in the loop. Lower-case "m" is not taken for a
    // municipality.
    executa("DELETE FROM tabAnexo40LeiCriacaoCI");
    for (const char* esfera : {"m", "E"}) {
        executa("UPDATE tabOrgaos SET esfera = ? WHERE Codigo = 'P001'", {esfera});
        EXPECT_TRUE(critica(&Criticas::Critica40).isEmpty()) << esfera;
    }
    // The lookup of the body fails here, which gives an error box and sets falhou instead of
    // adding a problem row.
    estado().CodigoOrgao = QStringLiteral("X001");  // unknown to the catalogue
    EXPECT_TRUE(critica(&Criticas::Critica40).isEmpty());
    EXPECT_TRUE(falhou);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar críticar Informações do Anexo 40.\r")));
}

TEST_F(CriticasOutras, Anexo42PorTipoDeOrgao)
{
    struct Caso {
        const char* tipo;
        Linhas esperadas;
    };
    // The two variants differ in small ways, such as the space after "Dirigentes" here and the
    // leading " - " in the other. Rows are compared exactly, so these details must stay.
    const auto comItem = linha("XLII - Unidades Administrativas Estrutura/Dirigentes ",
                               "Anexo XLII - Unidades Administrativas não cadastradas.", "Preencher Anexo XLII.");
    const auto semItem = linha("XLII - Unidades Administrativas Estrutura/Dirigentes",
                               " - Unidades Administrativas não cadastradas.", "Preencher Anexo XLII.");
    const Caso casos[] = {{"H", {comItem}}, {"D", {comItem}}, {"I", {comItem}}, {"J", {comItem}}, {"F", {semItem}},
                          {"A", {semItem}}, {"C", {semItem}}, {"G", {}},         {"B", {}},        {"a", {}}};
    // Units of an earlier bimester do not count.
    executa("INSERT INTO tabAnexo42UnidadeGestora (BimReferencia, IdUnidadeGestora) VALUES ('201204', 1)");
    for (const Caso& c : casos) {
        executa("UPDATE tabOrgaos SET TipoMenu = ? WHERE Codigo = 'P001'", {c.tipo});
        EXPECT_EQ(critica(&Criticas::Critica42), c.esperadas) << c.tipo;
    }
    // Kind H gave a row in the loop with only the unit of 201204; a unit of the open bimester is
    // what clears it.
    executa("INSERT INTO tabAnexo42UnidadeGestora (BimReferencia, IdUnidadeGestora) VALUES ('201205', 2)");
    executa("UPDATE tabOrgaos SET TipoMenu = 'H' WHERE Codigo = 'P001'");
    EXPECT_TRUE(critica(&Criticas::Critica42).isEmpty());
    // Covers every call above: this annex reports missing units as a row without asking whether to
    // go on.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
}  // namespace
