// Anexo 42: management units (numbered over the whole table, code unique per bimester, CNPJ
// checked and masked), their deletes, budget units and managers under the unit chosen on the
// tab before.
#include "Anexo42DeTeste.h"

#include <QLabel>

namespace {

using Unidades = Anexo42DeTeste;

// Column order in the expected row is key, bimester, code, name, norm, date. The date goes in as
// eight bare digits, 01022012, and is read back as 01/02/2012.
TEST_F(Unidades, NumeradasNaTabelaInteiraComCodigoUnicoNoBimestre)
{
    abreJanela();
    teste::DirigeGrade g(j->GridAnexo);
    digitaLinhaNova(j->GridAnexo, {{UCod, "3105"}, {UNome, "Secretaria de Saúde"}, {UNat, "=Autarquia Municipal"}, {UNorma, "Lei 100"},
                                   {UData, "01022012"}});
    grava();
    // The box texts are streamed into the failure message, so an unexpected refusal shows its own
    // wording instead of just a false condition.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT IdUnidadeGestora, BimReferencia, CodInstitucional, UnidadeGestora, Norma, DataNorma "
                     "FROM tabAnexo42UnidadeGestora"),
              QStringList{"1|201204|3105|Secretaria de Saúde|Lei 100|01/02/2012"});

    // The same code again in this bimester: refused, its cell emptied, nothing written.
    dialogos.limpa();
    digitaLinhaNova(j->GridAnexo, {{UCod, "3105"}, {UNome, "Outra"}, {UNorma, "Lei 2"}, {UData, "02022012"}});
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Código Institucional já existente."});
    // Row -1 is the new row still being typed. Only the code cell was emptied and the row is still
    // pending, which is why it has to be cancelled at the end.
    EXPECT_EQ(g.textoExibido(-1, UCod), QString());
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo42UnidadeGestora"), QStringList{"1"});
    j->GridAnexo->cancelarLinhaPendente();
}

// Two scopes are told apart here: the code has to be unique within one bimester only, while the
// key is counted over all of them.
TEST_F(Unidades, MesmoCodigoEmOutroBimestreTomaAChaveSeguinteDeTodos)
{
    // This row belongs to 201205 while the window works on 201204. The grid therefore lists
    // nothing, but the largest key in the table is already 7, so the new row gets 7 + 1 = 8.
    unidade(7, "201205", "3105");
    abreJanela();
    EXPECT_EQ(j->GridAnexo->itemCount(), 0);
    digitaLinhaNova(j->GridAnexo, {{UCod, "3105"}, {UNome, "Secretaria"}, {UNorma, "Lei 1"}, {UData, "01022012"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas("SELECT IdUnidadeGestora, BimReferencia FROM tabAnexo42UnidadeGestora ORDER BY 1"),
              (QStringList{"7|201205", "8|201204"}));
}

TEST_F(Unidades, CelulasObrigatoriasNaOrdem)
{
    abreJanela();
    struct Caso {
        QList<std::pair<int, QString>> celulas;
        const char* caixa;
    };
    // Each case names the first thing found missing, in the order code, name, norm and date. The
    // second case lacks both name and date and must complain of the name alone; the last two show
    // that norm and date share one message, whichever is absent.
    const Caso casos[] = {
        {{{UNome, "Secretaria"}, {UNorma, "Lei"}, {UData, "01022012"}}, "Digite o código Institucional."},
        {{{UCod, "31"}, {UNorma, "Lei"}}, "Digite o nome da Unidade Gestora."},
        {{{UCod, "31"}, {UNome, "Secretaria"}, {UData, "01022012"}}, "Digite a Norma/Data de regulamentação."},
        {{{UCod, "31"}, {UNome, "Secretaria"}, {UNorma, "Lei"}}, "Digite a Norma/Data de regulamentação."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        dialogos.limpa();
        digitaLinhaNova(j->GridAnexo, c.celulas);
        grava();
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.caixa)});
        // Without the cancel, the cells typed for this case would still be in the pending row when
        // the next one is typed, and the cell that case leaves out could be filled already.
        j->GridAnexo->cancelarLinhaPendente();
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo42UnidadeGestora"), QStringList{"0"});
}

// A norm date typed short or impossible is refused where it was typed, in both unit grids,
// instead of the row being stored without its required date.
TEST_F(Unidades, DataNormaQueNaoEDataRecusaALinhaNasDuasGrades)
{
    // The budget grid needs a management unit to hang its rows on; without this one its cases
    // would be refused for the missing unit and never get as far as the date.
    unidade(4, "201204", "3105", "Saúde");
    abreJanela();
    struct Caso {
        int aba;
        // A pointer to member lets the table name a grid without a window instance; it is applied
        // to the open window inside the loop.
        plataforma::ui::GradeNaoVinculada* frmAnexo42::*grade;
        QList<std::pair<int, QString>> linha;
        int colunaData;
        const char* tabela;
    };
    const Caso casos[] = {
        {frmAnexo42::AbaUnidades, &frmAnexo42::GridAnexo, {{UCod, "3106"}, {UNome, "Obras"}, {UNorma, "Lei 1"}}, UData,
         "tabAnexo42UnidadeGestora"},
        {frmAnexo42::AbaOrcamentarias, &frmAnexo42::GridOrcamentaria, {{OCod, "1001"}, {ONome, "Fundo"}, {ONorma, "Dec 1"}},
         OData, "tabAnexo42UnidadeOrcamentaria"},
    };
    for (const auto& c : casos) {
        auto* g = (*j).*c.grade;
        // One date is too short to be one, the other has eight digits but means 31 February, so
        // both the length and the calendar are exercised.
        for (const char* data : {"7", "31022012"}) {
            SCOPED_TRACE(testing::Message() << c.tabela << " " << data);
            // The unit is chosen again on every pass because the budget tab takes its parent from
            // the row selected on the units tab.
            aba(frmAnexo42::AbaUnidades);
            seleciona(j->GridAnexo, 1);
            aba(c.aba);
            // The count is taken beforehand because the tables start differently: the units table
            // already holds the seeded row, the budget table none.
            const QString antes = linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.tabela)).value(0);
            dialogos.limpa();
            digitaLinhaNova(g, c.linha + QList<std::pair<int, QString>>{{c.colunaData, data}});
            grava();
            EXPECT_EQ(dialogos.textos(), QStringList{"Data Inválida."});
            EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(c.tabela)), QStringList{antes});
            // The row waits for the correction with the cursor on the date.
            EXPECT_TRUE(g->linhaPendente());
            EXPECT_EQ(g->coluna(), c.colunaData);
            g->cancelarLinhaPendente();
        }
        dialogos.limpa();
        // The same cells with a real date are stored without a box, which shows that the date
        // alone caused the two refusals.
        digitaLinhaNova(g, c.linha + QList<std::pair<int, QString>>{{c.colunaData, "01022012"}});
        grava();
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        // Each table can hold only one of the two codes, so a single query serves both cases, and
        // the seeded unit 3105 stays out of the result.
        EXPECT_EQ(linhas(QStringLiteral("SELECT DataNorma FROM %1 WHERE CodInstitucional IN ('3106', '1001')").arg(c.tabela)),
                  QStringList{"01/02/2012"});
    }
}

TEST_F(Unidades, CnpjValidoMascaradoInvalidoMantidoComoDigitado)
{
    abreJanela();
    teste::DirigeGrade g(j->GridAnexo);
    digitaLinhaNova(j->GridAnexo, {{UCnpj, "60701190000104"}});
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(g.textoExibido(-1, UCnpj), "60.701.190/0001-04");
    // These cells complete the row begun with the CNPJ alone, which is still pending; the stored
    // CNPJ further down proves that it is one row and not two.
    digitaLinhaNova(j->GridAnexo, {{UCod, "1"}, {UNome, "A"}, {UNorma, "L"}, {UData, "01022012"}});
    grava();
    // Only the last check digit differs from the valid number, 5 instead of 4. The box warns, but
    // the cell keeps the fourteen digits without a mask.
    digitaLinhaNova(j->GridAnexo, {{UCnpj, "60701190000105"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CNPJ Correto."});
    EXPECT_EQ(g.textoExibido(-1, UCnpj), "60701190000105");
    // A wrong CNPJ does not hold the row back: it is stored just as typed, and the final query
    // expects one masked and one bare number.
    digitaLinhaNova(j->GridAnexo, {{UCod, "2"}, {UNome, "B"}, {UNorma, "L"}, {UData, "01022012"}});
    grava();
    EXPECT_EQ(linhas("SELECT CNPJ FROM tabAnexo42UnidadeGestora ORDER BY IdUnidadeGestora"),
              (QStringList{"60.701.190/0001-04", "60701190000105"}));
}

// The units cover the three outcomes: budget units block the delete, managers go along with the
// unit after a notice, and a unit with neither brings a question.
TEST_F(Unidades, ExclusaoConformeOsFilhos)
{
    unidade(1, "201204", "10", "Com Orçamentária");
    unidade(2, "201204", "20", "Com Responsável");
    unidade(3, "201204", "30", "Sozinha");
    orcamentaria(1, "201204", 1, "10", "1001");
    responsavel(1, "201204", 2, "20", 0, "", "Ana");
    responsavel(2, "201204", 2, "20", 0, "", "Bia");
    // Caio hangs on unit 1, which has a budget unit as well. Only the blocking message may appear
    // for that unit, and he must outlive the delete of unit 2, so the managers removed are those
    // of the deleted unit alone.
    responsavel(3, "201204", 1, "10", 0, "", "Caio");
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 3);

    seleciona(j->GridAnexo, 1);
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Existem Unidades orçamentárias vinculadas a essa Unidade Gestora!"});
    dialogos.limpa();

    seleciona(j->GridAnexo, 2);
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Essa exclusão implicará na exclusão dos dados do Responsável por essa unidade!"});
    EXPECT_EQ(linhas("SELECT IdUnidadeGestora FROM tabAnexo42UnidadeGestora ORDER BY 1"), (QStringList{"1", "3"}));
    EXPECT_EQ(linhas("SELECT Nome FROM tabAnexo42ResponsavelGestor"), QStringList{"Caio"});
    dialogos.limpa();

    // The last unit now is the second row; "Não" keeps it.
    seleciona(j->GridAnexo, 2);
    // The answer is scripted before the delete is started, since the question opens and is
    // answered inside that call.
    dialogos.nao();
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo42UnidadeGestora"), QStringList{"2"});
}

TEST_F(Unidades, ExclusaoQueFalhaMantemOsResponsaveis)
{
    unidade(2, "201204", "20");
    responsavel(1, "201204", 2, "20", 0, "", "Ana");
    // The trigger makes SQLite abort the delete of the unit itself, while deleting managers would
    // still work. If that part were kept on its own, Ana would be gone with her unit still there.
    executa({"CREATE TRIGGER falha BEFORE DELETE ON tabAnexo42UnidadeGestora BEGIN SELECT RAISE(ABORT, 'recusado'); END"});
    abreJanela();
    seleciona(j->GridAnexo, 1);
    exclui();
    // The error is the second box. Only its text up to the first carriage return is compared, and
    // a missing box yields an empty string, so the check fails instead of reading past the list.
    EXPECT_EQ(dialogos.textos().value(1).section(u'\r', 0, 0), "Erro na Exclusão da Unidade Gestora.");
    EXPECT_EQ(linhas("SELECT Nome FROM tabAnexo42ResponsavelGestor"), QStringList{"Ana"});
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
}

using Filhos = Anexo42DeTeste;

TEST_F(Filhos, OrcamentariaSemUnidadeRecusadaComUnidadeLigadaAEla)
{
    abreJanela();
    aba(frmAnexo42::AbaOrcamentarias);
    digitaLinhaNova(j->GridOrcamentaria, {{OCod, "1001"}, {ONome, "Fundo"}, {ONorma, "Dec"}, {OData, "01022012"}});
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"É preciso selecionar a Unidade Gestora Primeiro."});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo42UnidadeOrcamentaria"), QStringList{"0"});
    j->GridOrcamentaria->cancelarLinhaPendente();

    // The first window is closed before the rows are written, so that the next one loads them as
    // it opens.
    j.reset();
    unidade(4, "201204", "3105", "Saúde");
    // The row has the code about to be typed, but in the bimester before, so it is no duplicate.
    // Its key still counts: the new budget unit gets 9 + 1 = 10.
    orcamentaria(9, "201203", 1, "3105", "1001");
    abreJanela();
    dialogos.limpa();
    aba(frmAnexo42::AbaOrcamentarias);
    // No row was selected by the test: opening the window is enough for the only unit to become
    // the parent of this tab.
    EXPECT_EQ(j->Label4->text(), "Unidade Gestora: Saúde - 3105");
    digitaLinhaNova(j->GridOrcamentaria, {{OCod, "1001"}, {ONome, "Fundo"}, {ONorma, "Dec"}, {OData, "01022012"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The link is stored twice, as the unit's key (4) and as its institutional code (3105).
    EXPECT_EQ(linhas("SELECT IdUnidadeOrcamentaria, IdUnidadeGestora, CodInstitucionalUG FROM tabAnexo42UnidadeOrcamentaria "
                     "WHERE BimReferencia = '201204'"),
              QStringList{"10|4|3105"});
    // The same code in this bimester under any unit is refused.
    digitaLinhaNova(j->GridOrcamentaria, {{OCod, "1001"}, {ONome, "Outro"}, {ONorma, "Dec"}, {OData, "01022012"}});
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Código Institucional já existente."});
    EXPECT_EQ(mostrado(j->GridOrcamentaria, -1, OCod), QString());
}

// A budget unit goes with its managers after the information box and without a question; one
// without managers is asked for; a look-up that fails keeps the unit and its managers.
TEST_F(Filhos, ExclusaoDaOrcamentariaConformeOsResponsaveis)
{
    const QString juntos = QStringLiteral("Essa exclusão implicará na exclusão dos dados do Responsável por essa unidade!");
    const QString pergunta = QStringLiteral("Confirma a Exclusão da Linha ?");
    const struct {
        const char* caso;
        bool comResponsavel;
        bool consultaFalha;
        bool resposta;
        QStringList caixas;   // the first line of each box
        QStringList restam;   // budget units | managers, the management unit's own included
    } casos[] = {
        {"com responsável: informa e leva", true, false, true, {juntos}, {"0|1"}},
        {"sem responsável, sim", false, false, true, {pergunta}, {"0|1"}},
        {"sem responsável, não", false, false, false, {pergunta}, {"1|1"}},
        {"consulta que falha", true, true, true, {"Erro na Exclusão dados da Unidade orçamentária."}, {"1|2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one database, so each pass starts by emptying the three tables;
        // otherwise the fixed keys and the counts would be disturbed by the pass before.
        executa({"DELETE FROM tabAnexo42UnidadeGestora", "DELETE FROM tabAnexo42UnidadeOrcamentaria",
                 "DELETE FROM tabAnexo42ResponsavelGestor"});
        unidade(1, "201204", "10", "Gabinete");
        orcamentaria(1, "201204", 1, "10", "1001");
        // This manager belongs to the management unit and to no budget unit. It must survive in
        // every case, hence the 1 left after the budget unit and its own manager are gone.
        responsavel(5, "201204", 1, "10", 0, "", "Da Gestora");
        if (c.comResponsavel) responsavel(6, "201204", 0, "", 1, "1001", "Da Orçamentária");
        abreJanela();
        aba(frmAnexo42::AbaOrcamentarias);
        ASSERT_EQ(j->GridOrcamentaria->itemCount(), 1);
        seleciona(j->GridOrcamentaria, 1);
        dialogos.limpa();
        // An answer is scripted only where the question is expected; in the other cases `resposta`
        // has no effect.
        if (c.caixas.contains(pergunta)) {
            if (c.resposta)
                dialogos.sim();
            else
                dialogos.nao();
        }
        // Renaming the table away makes the look-up of managers fail. It is done after the window
        // has loaded and the row is selected, so that only the delete meets the missing table.
        if (c.consultaFalha) executa({"ALTER TABLE tabAnexo42ResponsavelGestor RENAME TO tabGuardada"});
        exclui();
        // The name has to come back before the counts below and before the next pass empties the
        // table.
        if (c.consultaFalha) executa({"ALTER TABLE tabGuardada RENAME TO tabAnexo42ResponsavelGestor"});
        QStringList caixas;
        for (const QString& t : dialogos.textos()) caixas << t.section(u'\r', 0, 0);
        EXPECT_EQ(caixas, c.caixas);
        EXPECT_EQ(linhas("SELECT (SELECT COUNT(*) FROM tabAnexo42UnidadeOrcamentaria) || '|' || "
                         "(SELECT COUNT(*) FROM tabAnexo42ResponsavelGestor)"),
                  c.restam);
    }
}

TEST_F(Filhos, ResponsaveisPorAbaComCpfMascaradoEChavesDeUmaSequencia)
{
    unidade(1, "201204", "10", "Gabinete");
    orcamentaria(1, "201204", 1, "10", "1001", "Fundo");
    // A manager of the earlier bimester stays out of the grid but holds the largest key, 10, so
    // the first one stored here becomes 11.
    responsavel(10, "201203", 1, "10", 0, "", "Antigo");
    abreJanela();
    aba(frmAnexo42::AbaResponsaveis);
    EXPECT_EQ(j->Label2->text(), "Unidade Gestora: Gabinete  -  10");
    EXPECT_EQ(j->GridResponsavel->itemCount(), 0);

    struct Caso {
        const char* digitado;
        const char* mostrado;
    };
    // Eleven equal digits satisfy the check-digit sum and are accepted and masked. Ten digits, or
    // the fourteen of a CNPJ, leave the cell empty.
    const Caso casos[] = {{"52998224725", "529.982.247-25"}, {"11111111111", "111.111.111-11"}, {"5299822472", ""},
                          {"11444777000161", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        digitaLinhaNova(j->GridResponsavel, {{RCpf, c.digitado}});
        EXPECT_EQ(mostrado(j->GridResponsavel, -1, RCpf), QString::fromLatin1(c.mostrado));
    }
    dialogos.limpa();
    // The last case above left the CPF cell of the pending row empty, so this save is stopped for
    // the CPF although name and post are filled.
    digitaLinhaNova(j->GridResponsavel, {{RNome, "Maria"}, {RCargo, "Secretária"}});
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Digite o CPF do responsável."});
    dialogos.limpa();
    // The box for 31 February comes while typing, before any save. The row stays pending and only
    // the start date is typed again.
    digitaLinhaNova(j->GridResponsavel, {{RCpf, "52998224725"}, {RFuncao, "=Gestor"}, {RInicio, "31022012"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Data Inválida."});
    digitaLinhaNova(j->GridResponsavel, {{RInicio, "01032012"}});
    grava();
    // The empty fields are the end date, which was never typed, and the budget unit, which a
    // manager entered on this tab does not have.
    EXPECT_EQ(linhas("SELECT IdResponsavelGestor, BimReferencia, CPF, Nome, Funcao, DataInicio, DataFim, IdUnidadeGestora, "
                     "CodInstitucionalUG, IdUnidadeOrcamentaria FROM tabAnexo42ResponsavelGestor WHERE BimReferencia = '201204'"),
              QStringList{"11|201204|529.982.247-25|Maria|Gestor|01/03/2012||1|10|"});

    // Tab 1 emptied the budget units, so tab 3 finds no budget unit.
    aba(frmAnexo42::AbaResponsaveisUO);
    EXPECT_EQ(j->GridResponsavelUO->itemCount(), 0);
    dialogos.limpa();
    digitaLinhaNova(j->GridResponsavelUO, {{RCpf, "52998224725"}, {RNome, "Rui"}, {RCargo, "Diretor"}, {RFuncao, "=Gestor"},
                                           {RInicio, "01032012"}});
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"É preciso selecionar a Unidade Orçamentária Primeiro."});
    j->GridResponsavelUO->cancelarLinhaPendente();

    // Selecting the row on the budget tab gives the last tab its parent; the label there then
    // names it.
    aba(frmAnexo42::AbaOrcamentarias);
    seleciona(j->GridOrcamentaria, 1);
    aba(frmAnexo42::AbaResponsaveisUO);
    EXPECT_EQ(j->Label5->text(), "Unidade Orçamentária: Fundo  -  1001");
    dialogos.limpa();
    digitaLinhaNova(j->GridResponsavelUO, {{RCpf, "52998224725"}, {RNome, "Rui"}, {RCargo, "Diretor"},
                                           {RFuncao, "=Ordenador de despesa"}, {RInicio, "01032012"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // Both manager tabs write to one table and share its keys: Maria took 11, so Rui gets 12, and
    // the refused attempt used up none. His management unit stays empty, as only the budget unit
    // is linked.
    EXPECT_EQ(linhas("SELECT IdResponsavelGestor, IdUnidadeGestora, IdUnidadeOrcamentaria, CodInstitucionalUO "
                     "FROM tabAnexo42ResponsavelGestor WHERE Nome = 'Rui'"),
              QStringList{"12||1|1001"});
}

}  // namespace
