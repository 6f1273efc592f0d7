// The per-annex carry-overs of the previous installation and the row-by-row ones with new
// keys, called directly as nothing in the program calls them: each asks before touching rows
// the body holds, writes its fixed periods, runs as one transaction and adds its success lines.
#include "import/CopiasAnoAnterior.h"
#include "import/InstalacaoAnteriorDeTeste.h"

#include <QLineEdit>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// Checks what the carry-overs from the previous installation's database leave in the body's
// database. A test seeds anterior and, where it matters, estado().BancoOrgao, queues any answers
// on dialogos before the call, runs an ImportaDados member on a window that knows the previous
// database's path, then compares rows, boxes and progress lines. BimReferencia is year plus
// bimester, so 201006 is the sixth of 2010. The first test differs: it runs the entries of
// MembrosCopia through ExecutaMembroCopia, without a window. The Anexo 25 and 26 tests also call
// AbreBanco2005 before the import.
class CopiasAnteriores : public InstalacaoAnteriorDeTeste {
protected:
    // Takes whole units, while Moeda is built from ten-thousandths: m(100) passes 1000000, and
    // linhas shows it as 100.
    static Moeda m(qint64 unidades) { return Moeda::deDezMilesimos(unidades * 10000); }
};

// The inserts pair these names with their values by position, so reordering the list moves the
// amounts to other columns.
const QStringList Colunas05 = {"BimReferencia", "Campo", "Em31DezAnoAnterior", "BimAnterior", "BimAtual"};
const QStringList Colunas16 = {"BimReferencia", "Campo", "SaldoExercAnt", "SaldoAte1Quad", "SaldoAte2Quad", "SaldoAte3Quad"};
}  // namespace

// Against a previous database with no rows of their periods, every member runs: its SQL fits
// the body's tables, it asks nothing of an empty body, and it adds exactly its success lines.
TEST_F(CopiasAnteriores, CadaMembroRodaSobreUmBancoAnteriorVazio)
{
    // The older Anexo 22 table of the previous installation.
    anterior.executa(QStringLiteral("CREATE TABLE tabAnexo22Movimento AS SELECT * FROM tabAnexo22bMovimento"));
    for (const MembroCopia& membro : MembrosCopia()) {
        SCOPED_TRACE(membro.procedimento.toStdString());
        QStringList linhas;
        ExecutaMembroCopia(membro, caminhoAnterior, [&](const QString& l) { linhas << l; });
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        QStringList esperadas;
        // The expected lines come from the member's own steps: the text of each step of type
        // Linha, in order, then linhaFinal if it has one. A member that stops half-way shows up as
        // a shorter list.
        for (const PassoCopia& p : membro.passos)
            if (p.tipo == PassoCopia::Tipo::Linha) esperadas << p.linha;
        if (!membro.linhaFinal.isEmpty()) esperadas << membro.linhaFinal;
        EXPECT_EQ(linhas, esperadas);
        dialogos.limpa();
    }
    // Keeps the loop from passing on an empty or shortened table; adding or removing a member
    // means changing this number.
    EXPECT_EQ(MembrosCopia().size(), 19);
}

TEST_F(CopiasAnteriores, Anexo09ComLinhasPerguntaESubstituiPelasDoSextoBimestre)
{
    const QStringList colunas = {"BimReferencia", "Seq", "Exercicio", "RecValor"};
    insere(anterior, QStringLiteral("tabAnexo09Movimento"), colunas, {"201006", 1, 2010, m(100)});
    insere(anterior, QStringLiteral("tabAnexo09Movimento"), colunas, {"201006", 2, 2011, m(200)});
    // A row of the fifth bimester, which must stay behind: only the two of 201006 are copied, with
    // their period unchanged.
    insere(anterior, QStringLiteral("tabAnexo09Movimento"), colunas, {"201005", 1, 2010, m(90)});
    // This row makes the member ask. After the yes it goes although it is of 2012, so the
    // replacement clears the table and not only the periods being copied.
    insere(estado().BancoOrgao, QStringLiteral("tabAnexo09Movimento"), colunas, {"201203", 1, 2012, m(5)});
    auto j = janelaComCaminho();
    dialogos.sim();
    j->ImportaDados_Anexo09();
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Existem dados cadastrados no Anexo 09.Todos os registros serão excluidos. Continua?"});
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Seq, Exercicio, RecValor FROM tabAnexo09Movimento ORDER BY Seq")),
              (QStringList{"201006|1|2010|100", "201006|2|2011|200"}));
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 09 importado com sucesso."});

    // "Não", and a previous database without the table, leave the body's rows as they are.
    dialogos.limpa();
    // The three boxes counted below are the question answered no, the question answered yes, and
    // the error about the dropped table.
    dialogos.nao();
    j->ImportaDados_Anexo09();
    anterior.executa(QStringLiteral("DROP TABLE tabAnexo09Movimento"));
    dialogos.sim();
    j->ImportaDados_Anexo09();
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_TRUE(dialogos.caixas()[2].texto.contains(QStringLiteral("tabAnexo09Movimento"))) << dialogos.caixas()[2].texto.toStdString();
    EXPECT_EQ(dialogos.caixas()[2].titulo, QStringLiteral("Tuvo"));
    // The last run had a yes to the deletion, so finding both rows shows that a failed run leaves
    // no deletion behind.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Seq FROM tabAnexo09Movimento ORDER BY Seq")),
              (QStringList{"201006|1", "201006|2"}));
    // This is still the line of the first run: dialogos.limpa() clears boxes, not progress, and
    // neither the refused nor the failed run adds one.
    EXPECT_EQ(progresso(*j).size(), 1);
}

// The members that rewrite what they copy: the year-end values become the starting values of
// their fixed bimester, balances are moved and zeroed.
TEST_F(CopiasAnteriores, ReescritasDePeriodosESaldos)
{
    const auto& b = estado().BancoOrgao;
    // Only the last amount of this row is used: BimAtual 3 becomes both Em31DezAnoAnterior and
    // BimAnterior, and BimAtual is set to 0, all under 201001.
    insere(anterior, QStringLiteral("tabAnexo05Movimento"), Colunas05, {"201006", 1, m(1), m(2), m(3)});
    insere(anterior, QStringLiteral("tabAnexo05Movimento"), Colunas05, {"201005", 1, m(7), m(7), m(7)});
    insere(b, QStringLiteral("tabAnexo05Movimento"), Colunas05, {"201202", 1, m(9), m(9), m(9)});
    // SaldoAte3Quad 13 moves to SaldoExercAnt under 201002 and the other three balances become 0,
    // so 10, 11 and 12 do not come over.
    insere(anterior, QStringLiteral("tabAnexo16Movimento"), Colunas16, {"201006", 4, m(10), m(11), m(12), m(13)});
    const QStringList colunas06 = {"BimReferencia", "Campo", "ateBimAnoAtual", "ateBimAnoAnterior"};
    // This row is used twice: unchanged as 201006 with 60 and 6, and as 201001 with 60 in both
    // amounts.
    insere(anterior, QStringLiteral("tabAnexo06Movimento"), colunas06, {"201006", 1, m(60), m(6)});
    insere(anterior, QStringLiteral("tabAnexo06Movimento"), colunas06, {"201001", 1, m(10), m(1)});
    insere(anterior, QStringLiteral("tabAnexo06Movimento"), colunas06, {"201003", 1, m(30), m(3)});
    auto j = janelaComCaminho();
    // One yes is queued for three calls because only tabAnexo05Movimento has rows in the body.
    dialogos.sim();
    j->ImportaDados_Anexo05();
    j->ImportaDados_Anexo16();
    j->ImportaDados_Anexo06();
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Campo, Em31DezAnoAnterior, BimAnterior, BimAtual FROM tabAnexo05Movimento")),
              QStringList{"201001|1|3|3|0"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Campo, SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad, SaldoAte3Quad "
                                    "FROM tabAnexo16Movimento")),
              QStringList{"201002|4|13|0|0|0"});
    // The sixth bimester under the first, then the exercise's other rows as they were: the first
    // bimester's own row meets the rewritten one and stays out.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Campo, ateBimAnoAtual, ateBimAnoAnterior FROM tabAnexo06Movimento "
                                    "ORDER BY BimReferencia")),
              (QStringList{"201001|1|60|60", "201003|1|30|3", "201006|1|60|6"}));
    // Three members ran but two lines are expected: the Anexo 06 one adds none.
    EXPECT_EQ(progresso(*j), (QStringList{"Anexo 05 importado com sucesso.", "Anexo 16 importado com sucesso."}));
}

TEST_F(CopiasAnteriores, Anexo21DoUltimoBimestreDoAnoAnteriorParaOPrimeiroDeste)
{
    const QStringList colunas = {"idMovimento", "BimReferencia", "NumeroProcesso"};
    const auto& b = estado().BancoOrgao;
    // CONV-1 comes over as 201201 and keeps its key 1; CONV-2, of 201105, stays behind.
    insere(anterior, QStringLiteral("tabAnexo21Movimento"), colunas, {1, "201106", "CONV-1"});
    insere(anterior, QStringLiteral("tabAnexo21Movimento"), colunas, {2, "201105", "CONV-2"});
    // The body's rows meet different ends: VELHO of 201004 is deleted, DO ORGAO of 201106 is moved
    // to 201201 just like the copied row, and ATUAL of 201202 is untouched.
    insere(b, QStringLiteral("tabAnexo21Movimento"), colunas, {10, "201004", "VELHO"});
    insere(b, QStringLiteral("tabAnexo21Movimento"), colunas, {11, "201106", "DO ORGAO"});
    insere(b, QStringLiteral("tabAnexo21Movimento"), colunas, {12, "201202", "ATUAL"});
    auto j = janelaComCaminho();
    dialogos.sim();
    j->ImportaDados_Anexo21();
    EXPECT_EQ(dialogos.textos(), QStringList{"Os dados existentes serão excluídos antes da importação do Anexo 21."
                                             "Todos os registros serão excluídos. Continua?"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT idMovimento, BimReferencia, NumeroProcesso FROM tabAnexo21Movimento ORDER BY 1")),
              (QStringList{"1|201201|CONV-1", "11|201201|DO ORGAO", "12|201202|ATUAL"}));
    EXPECT_TRUE(progresso(*j).isEmpty());
}

TEST_F(CopiasAnteriores, Anexo03PerguntaDuasVezesECopiaSoOsMesesDe2010)
{
    const QStringList colunas = {"Campo", "AnoMes", "Valor"};
    const auto& b = estado().BancoOrgao;
    // AnoMes is month then year, so 012010 and 122010 are copied, while TOT06 and 012009 are not.
    // The first element spells out std::tuple to fix the list's type; the others convert to it.
    for (const auto& [campo, anoMes, valor] : {std::tuple{"1", "012010", 10}, {"1", "122010", 20}, {"1", "TOT06", 99}, {"1", "012009", 5}})
        insere(anterior, QStringLiteral("tabAnexo03Movimento"), colunas, {campo, anoMes, m(valor)});
    insere(b, QStringLiteral("tabAnexo03Movimento"), colunas, {"1", "012010", m(1)});
    insere(b, QStringLiteral("tabAnexo03Movimento"), colunas, {"1", "012012", m(2)});
    auto j = janelaComCaminho();
    // Two answers are needed: one because the table has rows, one because 012010 is a month of
    // 2010.
    dialogos.sim().sim();
    j->ImportaDados_Anexo03();
    EXPECT_EQ(dialogos.textos(), (QStringList{"Existem dados cadastrados no Anexo 03.Todos os registros serão excluidos. Continua?",
                                              "Atenção! Já existem registros cadastrados para o ano de 2010.\r\n"
                                              "Deseja substituir as informações já cadastradas?"}));
    // 012010 changes from 1 to 10 while 012012 keeps its 2, so only the months of 2010 are
    // replaced.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, AnoMes, Valor FROM tabAnexo03Movimento ORDER BY AnoMes")),
              (QStringList{"1|012010|10", "1|012012|2", "1|122010|20"}));
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 03 importado com sucesso."});

    // Its own error box, and nothing written.
    anterior.executa(QStringLiteral("DROP TABLE tabAnexo03Movimento"));
    dialogos.limpa();
    dialogos.sim().sim();
    j->ImportaDados_Anexo03();
    ASSERT_EQ(dialogos.caixas().size(), 3);
    EXPECT_TRUE(dialogos.caixas()[2].texto.startsWith(QStringLiteral("Erro ao tentar importar dados do Anexo 3.\r")));
    // Both answers agreed to the replacement, yet the two months of 2010 and 012012 are still
    // there.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo03Movimento")), QStringList{"3"});
}

// An appending member keeps the body's rows; a failure half-way keeps the line already added
// but none of the member's rows.
TEST_F(CopiasAnteriores, Anexo01AcrescentaEFalhaSemDeixarNada)
{
    const auto& b = estado().BancoOrgao;
    const QStringList receita = {"BimReferencia", "Codigo_tabReceitaCodigo", "FonteRecursos"};
    insere(anterior, QStringLiteral("tabReceitaMovimento"), receita, {"201003", "11120200", "001"});
    insere(anterior, QStringLiteral("tabReceitaMovimento"), receita, {"200906", "11120200", "001"});
    insere(b, QStringLiteral("tabReceitaMovimento"), receita, {"201202", "11120200", "001"});
    auto j = janelaComCaminho();
    // Makes the run fail late: the revenue part has already added its row and its line when the
    // expenditure part finds no table to read.
    anterior.executa(QStringLiteral("DROP TABLE tabDespesaMovimento"));
    dialogos.sim();
    j->ImportaDados_Anexo01();
    EXPECT_EQ(dialogos.caixas().first().texto,
              QStringLiteral("Existem dados cadastrados no Anexo 1(Receita).Todos os registros serão adcionados. Continua?"));
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.caixas()[1].texto.contains(QStringLiteral("tabDespesaMovimento")));
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 1(Receita)Importado com sucesso."});
    // The row of 201003 was appended before the failure and is gone again, leaving the body's own.
    // The progress line is not part of the transaction, so it stays.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia FROM tabReceitaMovimento")), QStringList{"201202"});
}

TEST_F(CopiasAnteriores, Anexo22BVemDaTabelaAntigaDoAnexo22)
{
    anterior.executa(QStringLiteral("CREATE TABLE tabAnexo22Movimento AS SELECT * FROM tabAnexo22bMovimento"));
    insere(anterior, QStringLiteral("tabAnexo22Movimento"), {"BimReferencia", "Campo", "Valor"}, {"201006", 3, m(33)});
    auto j = janelaComCaminho();
    // No answer is queued, because tabAnexo22bMovimento is empty in the body and the member has
    // nothing to ask about.
    j->ImportaDados_Anexo22B();
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Campo, Valor FROM tabAnexo22bMovimento")), QStringList{"201006|3|33"});
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 22B Importado com sucesso."});
}

TEST_F(CopiasAnteriores, LicitacoesGanhamChavesNovasEApostrofoVira)
{
    const QStringList colunas = {"idLicitacao", "BimReferencia", "NumeroProcesso", "Objeto", "DataPublicacao"};
    // Keys 40 and 77 become 1 and 2 in the empty body. The apostrophe in D'ÁGUA arrives as an
    // acute accent, and the null fields of the second row stay empty.
    insere(anterior, QStringLiteral("tabAnexo13Movimento"), colunas, {40, "201003", "1/2010", "OBRA D'ÁGUA", QDate(2010, 3, 5)});
    insere(anterior, QStringLiteral("tabAnexo13Movimento"), colunas, {77, "201005", "2/2010", Valor(), Valor()});
    // A row of 2009 is left out and uses up no new key.
    insere(anterior, QStringLiteral("tabAnexo13Movimento"), colunas, {78, "200906", "9/2009", "VELHA", Valor()});
    auto j = janelaComCaminho();
    j->ImportaDados_Anexo13();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT idLicitacao, BimReferencia, NumeroProcesso, Objeto, DataPublicacao "
                                    "FROM tabAnexo13Movimento ORDER BY 1")),
              (QStringList{"1|201003|1/2010|OBRA D´ÁGUA|05/03/2010", "2|201005|2/2010||"}));
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 13 importado com sucesso."});
}

// The older layout of fund advances: every period comes, each under a new key; an amount that
// is not one stops the run with none of its rows written.
TEST_F(CopiasAnteriores, SuprimentosDoLayoutAntigo)
{
    // The same table name with another layout: every column is text, there is no idMovimento, and
    // names differ from the body's, such as data_concessao for DataConcessao.
    anterior.executa(QStringLiteral("DROP TABLE tabAnexo25Movimento"));
    anterior.executa(QStringLiteral("CREATE TABLE tabAnexo25Movimento (bimreferencia TEXT, numero_processo TEXT, cpf TEXT, "
                                    "nome TEXT, funcao TEXT, data_concessao TEXT, valor TEXT, beneficiado TEXT, "
                                    "fundamento_legal TEXT, numero_empenho TEXT)"));
    const QStringList colunas = {"bimreferencia", "numero_processo", "nome", "data_concessao", "valor", "numero_empenho"};
    // The amount is text with a dot for thousands and a comma for decimals: 1.234,56 must arrive
    // as 1234,56.
    insere(anterior, QStringLiteral("tabAnexo25Movimento"), colunas, {"200804", "P1", "ANA", "10/04/2008", "1.234,56", "E1"});
    insere(anterior, QStringLiteral("tabAnexo25Movimento"), colunas, {"201002", "P2", "JOÃO D'ARC", Valor(), "10", Valor()});
    const auto& b = estado().BancoOrgao;
    // Key 7 sets where the numbering goes on, so the two copied rows become 8 and 9.
    insere(b, QStringLiteral("tabAnexo25Movimento"), {"idMovimento", "BimReferencia", "NumeroProcesso"}, {7, "201201", "X"});
    auto j = janelaComCaminho();
    ASSERT_TRUE(j->AbreBanco2005());
    dialogos.sim();
    j->ImportaDados_Anexo25();
    EXPECT_EQ(dialogos.textos(), QStringList{"Todos os registros serão adicionados. Continua?"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT idMovimento, BimReferencia, NumeroProcesso, Nome, DataConcessao, ValorSuprimento, "
                                    "NumeroEmpenho FROM tabAnexo25Movimento ORDER BY 1")),
              (QStringList{"7|201201|X||||", "8|200804|P1|ANA|10/04/2008|1234,56|E1", "9|201002|P2|JOÃO D´ARC||10|"}));
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 25 Importado com sucesso."});

    // P1 and P2 are still in the source. Had this failing run kept new copies of them, the count
    // at the end would be 5 and not 3.
    insere(anterior, QStringLiteral("tabAnexo25Movimento"), colunas, {"201003", "P3", "X", Valor(), "muito", Valor()});
    dialogos.limpa();
    dialogos.sim();
    j->ImportaDados_Anexo25();
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.caixas()[1].texto.contains(QStringLiteral("muito")));
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo25Movimento")), QStringList{"3"});
}

TEST_F(CopiasAnteriores, ContasDe2005SubstituidasComChavesNovas)
{
    const QStringList colunas = {"idConta", "BimReferencia", "Banco", "Conta_Corrente", "Descricao_Conta"};
    // The null Descricao_Conta arrives as 0, and so does Titular_Conta, which the source rows
    // leave unset.
    insere(anterior, QStringLiteral("tabAnexo26Extratos"), colunas, {3, "200506", "001", "123-4", Valor()});
    insere(anterior, QStringLiteral("tabAnexo26Extratos"), colunas, {4, "200506", "104", "55-0", "MOVIMENTO"});
    // Only the accounts of 200506 are copied, so this one of the bimester before stays out.
    insere(anterior, QStringLiteral("tabAnexo26Extratos"), colunas, {5, "200505", "104", "66-0", "OUTRO"});
    const auto& b = estado().BancoOrgao;
    // The account of 200503 is deleted as one of 2005. The one of 201201 below stays, and its key
    // 6 makes the new keys 7 and 8.
    insere(b, QStringLiteral("tabAnexo26Extratos"), colunas, {1, "200503", "237", "9-9", "DE 2005"});
    insere(b, QStringLiteral("tabAnexo26Extratos"), colunas, {6, "201201", "237", "8-8", "DE 2012"});
    auto j = janelaComCaminho();
    ASSERT_TRUE(j->AbreBanco2005());
    dialogos.sim();
    j->ImportaDados_Anexo26();
    EXPECT_EQ(dialogos.textos(), QStringList{"Existem dados cadastrados no Anexo 26.Todos os registros referentes a 2005 serão "
                                             "excluidos. Continua?"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT idConta, BimReferencia, Banco, Conta_Corrente, Descricao_Conta, Titular_Conta "
                                    "FROM tabAnexo26Extratos ORDER BY 1")),
              (QStringList{"6|201201|237|8-8|DE 2012|", "7|200506|001|123-4|0|0", "8|200506|104|55-0|MOVIMENTO|0"}));
    EXPECT_EQ(progresso(*j), QStringList{"Anexo 26 Importado com sucesso."});

    // Without the previous database open, reading its accounts fails with the member's own box.
    frmImpDados2003 semBanco;
    dialogos.limpa();
    dialogos.sim();
    semBanco.ImportaDados_Anexo26();
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.caixas()[1].texto.startsWith(QStringLiteral("Erro Importando Anexo 26\r")));
    // The accounts 7 and 8 survive the deletion agreed to, since the failed run leaves the table
    // as it was.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo26Extratos")), QStringList{"3"});
}
