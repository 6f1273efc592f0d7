// The carry-over of a body's previous-year rows into this year's database: period and key
// rewrites annex by annex, rows left out on a key clash (and their children with them), one
// transaction, and the question before this year's rows are replaced.
#include "admin/PersistenciaBD.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Banco.h"
#include "support/ProgramaTemporario.h"
#include "support/TesteComServicos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// Last year's and this year's databases start as copies of one template, so their tables and
// columns match. A test puts 2011 rows in `anterior` and, where it needs them, rows already on the
// machine in `novo`, runs the import on the two paths and reads the outcome back from `novo`.
class AnoAnterior : public TesteComServicos {
protected:
    ProgramaTemporario programa;
    QTemporaryDir pasta;
    QString caminhoAnterior, caminhoNovo;
    // Declared after the folders, so both are destroyed before the temporary folder that holds
    // their files.
    Banco anterior, novo;

    void SetUp() override
    {
        // The working state is reached through a global accessor, so it is reset before the
        // program folder is set here and once more in TearDown, to keep one test's settings out of
        // the next.
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
        // An apostrophe in the previous installation's path is read like any other character.
        ASSERT_TRUE(QDir(pasta.path()).mkpath(QStringLiteral("Tuvo d'2011/PMA")));
        caminhoAnterior = pasta.filePath(QStringLiteral("Tuvo d'2011/PMA/Tuvo.mdb"));
        caminhoNovo = pasta.filePath(QStringLiteral("novo.mdb"));
        // QFile::copy neither creates folders nor overwrites a file, so the body folder has to
        // exist by now. The databases are opened only after both copies are made.
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), caminhoAnterior));
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), caminhoNovo));
        anterior = Banco::abre(caminhoAnterior);
        novo = Banco::abre(caminhoNovo);
    }
    void TearDown() override { EstadoTrabalho::reinicia(); }

    // Inserts one row, with one placeholder per column: two columns a and b give "(a,b) VALUES
    // (?,?)". Values are bound, but the table and column names go into the SQL text as they are,
    // so they must be plain identifiers. `valores` must follow the order and number of `colunas`.
    static void insere(const Banco& b, const QString& tabela, const QStringList& colunas, const QList<Valor>& valores)
    {
        QStringList m;
        for (int i = 0; i < colunas.size(); ++i) m << QStringLiteral("?");
        b.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(u','), m.join(u',')), valores);
    }
    // Turns each row of a query into one string with its fields joined by "|", so a whole result
    // can be compared with a literal list. The rows keep the query's order, so a query that
    // returns several needs an ORDER BY to compare reliably.
    static QStringList linhas(const Banco& b, const QString& sql)
    {
        QStringList r;
        for (auto rs = b.consulta(sql); !rs.eof(); rs.proximo()) {
            QStringList campos;
            for (int i = 0; i < rs.numeroCampos(); ++i) {
                const auto& v = rs.campo(i);
                // Currency is printed with two fixed decimals, so 7 centavos read "0,07" and 100
                // read "1,00". Other types use their own text form.
                campos << (v.tipo() == Valor::Tipo::Moeda ? v.paraMoeda().formatadoFixo(2) : v.paraTexto());
            }
            r << campos.join(u'|');
        }
        return r;
    }
    QStringList linhasNovas(const QString& sql) const { return linhas(novo, sql); }
};

// Column order for the Annex 05 rows. The value lists passed with it must keep this order: period,
// field, last year's closing value, previous bimester, current bimester.
const QStringList Bim05{QStringLiteral("BimReferencia"), QStringLiteral("Campo"), QStringLiteral("Em31DezAnoAnterior"),
                        QStringLiteral("BimAnterior"), QStringLiteral("BimAtual")};
// Column order for the Annex 06 rows: period, field, value up to the bimester this year, and the
// same for the year before.
const QStringList Bim06{QStringLiteral("BimReferencia"), QStringLiteral("Campo"), QStringLiteral("ateBimAnoAtual"),
                        QStringLiteral("ateBimAnoAnterior")};
}  // namespace

// Covers the annexes whose rows are totals per period. The source amounts differ within each row,
// so an expected value shows which column it was taken from.
TEST_F(AnoAnterior, PeriodosDosAnexosDeTotaisSaoReescritos)
{
    // 03: the months of 2011 replace the destination's; other years and totals stay.
    for (const auto& [campo, anoMes, valor] :
         {std::tuple{"RCL1", "012011", 100}, {"RCL1", "122011", 200}, {"RCL1", "122010", 999}})
        insere(anterior, QStringLiteral("tabAnexo03Movimento"), {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")},
               {QString::fromLatin1(campo), QString::fromLatin1(anoMes), Moeda::deCentavos(valor)});
    // Same field and month as a row coming from last year: its 0,05 must give way to 1,00.
    insere(novo, QStringLiteral("tabAnexo03Movimento"), {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")},
           {QStringLiteral("RCL1"), QStringLiteral("012011"), Moeda::deCentavos(5)});
    // A month of 2012 lies outside what is carried over, so this 0,07 has to survive the import.
    insere(novo, QStringLiteral("tabAnexo03Movimento"), {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")},
           {QStringLiteral("RCL1"), QStringLiteral("022012"), Moeda::deCentavos(7)});
    // 05: the sixth bimester's current value becomes last year's closing value.
    insere(anterior, QStringLiteral("tabAnexo05Movimento"), Bim05,
           {QStringLiteral("201106"), QStringLiteral("1"), Moeda::deCentavos(1), Moeda::deCentavos(2), Moeda::deCentavos(300)});
    // The fifth bimester is a decoy: Annex 05 takes its figures from the sixth, so 2,50 must not
    // turn up in the result.
    insere(anterior, QStringLiteral("tabAnexo05Movimento"), Bim05,
           {QStringLiteral("201105"), QStringLiteral("1"), Moeda::deCentavos(1), Moeda::deCentavos(2), Moeda::deCentavos(250)});
    // 06: all six bimesters of 2011.
    for (int b = 1; b <= 6; ++b)
        insere(anterior, QStringLiteral("tabAnexo06Movimento"), Bim06,
               {QStringLiteral("20110%1").arg(b), QStringLiteral("1"), Moeda::deCentavos(b * 100), Moeda::deCentavos(b)});
    // 16 and 17: the sixth bimester becomes the second, with the third four-month balance
    // as the previous exercise's.
    insere(anterior, QStringLiteral("tabAnexo16Movimento"),
           {QStringLiteral("BimReferencia"), QStringLiteral("Campo"), QStringLiteral("SaldoExercAnt"), QStringLiteral("SaldoAte1Quad"),
            QStringLiteral("SaldoAte2Quad"), QStringLiteral("SaldoAte3Quad")},
           {QStringLiteral("201106"), QStringLiteral("1"), Moeda::deCentavos(1), Moeda::deCentavos(2), Moeda::deCentavos(3),
            Moeda::deCentavos(4)});
    // Same shape as Annex 16 under other column names. The third balance is 5 here and 4 there, so
    // a mix-up of the two tables would show.
    insere(anterior, QStringLiteral("tabAnexo17Movimento"),
           {QStringLiteral("BimReferencia"), QStringLiteral("Campo"), QStringLiteral("SaldoAnterior"), QStringLiteral("AteQuadri1"),
            QStringLiteral("AteQuadri2"), QStringLiteral("AteQuadri3")},
           {QStringLiteral("201106"), QStringLiteral("1"), Moeda::deCentavos(1), Moeda::deCentavos(2), Moeda::deCentavos(3),
            Moeda::deCentavos(5)});

    // The import receives paths, not the fixture's open databases; its result is read back through
    // `novo`.
    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    // The destination holds a 2012 row in Annex 03, yet no box appears: that row is kept, so there
    // is nothing to confirm.
    EXPECT_TRUE(dialogos.textos().isEmpty());

    // AnoMes starts with the month, so 022012 sorts between the two months of 2011. The 9,99 of
    // 122010 is absent because its year is not 2011.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT Campo, AnoMes, Valor FROM tabAnexo03Movimento ORDER BY AnoMes")),
              (QStringList{"RCL1|012011|1,00", "RCL1|022012|0,07", "RCL1|122011|2,00"}));
    // The 3,00 of 201106 lands in both the closing value and the previous bimester of 201101, and
    // the current bimester starts at zero.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, Campo, Em31DezAnoAnterior, BimAnterior, BimAtual "
                                         "FROM tabAnexo05Movimento")),
              (QStringList{"201101|1|3,00|3,00|0,00"}));
    // Bimesters two to six arrive unchanged. The first is rewritten: it had 1,00 and 0,01, and
    // ends with the sixth bimester's 6,00 in both columns.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, ateBimAnoAtual, ateBimAnoAnterior FROM tabAnexo06Movimento "
                                         "ORDER BY BimReferencia")),
              (QStringList{"201101|6,00|6,00", "201102|2,00|0,02", "201103|3,00|0,03", "201104|4,00|0,04",
                           "201105|5,00|0,05", "201106|6,00|0,06"}));
    // Of the four balances in the source row only the last, 0,04, is used. It becomes the opening
    // balance of 201102, and the three balances of the new year start at zero.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad, SaldoAte3Quad "
                                         "FROM tabAnexo16Movimento")),
              (QStringList{"201102|0,04|0,00|0,00|0,00"}));
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, SaldoAnterior, AteQuadri1, AteQuadri2, AteQuadri3 "
                                         "FROM tabAnexo17Movimento")),
              (QStringList{"201102|0,05|0,00|0,00|0,00"}));
}

// Annex 13 is a chain of four tables: tender, participant, contract, amendment. Keys are kept as
// they are, so a child whose tender was left out would attach itself to this year's unrelated
// tender of the same number.
TEST_F(AnoAnterior, LicitacaoQueColideLevaConsigoParticipantesContratosEAditivos)
{
    // Tender 1 of 2012 already exists in the destination; last year's tender 1 clashes with it
    // and must take its whole chain with it. Tender 2 comes over with its chain intact.
    insere(novo, QStringLiteral("tabAnexo13Movimento"), {QStringLiteral("idLicitacao"), QStringLiteral("BimReferencia"), QStringLiteral("Objeto")},
           {1, QStringLiteral("201201"), QStringLiteral("DE 2012")});
    // A leftover from 2010 under a key that clashes with nothing. It is missing from the expected
    // rows, so the import clears older periods from the destination as well as those of 2011.
    insere(novo, QStringLiteral("tabAnexo13Movimento"), {QStringLiteral("idLicitacao"), QStringLiteral("BimReferencia"), QStringLiteral("Objeto")},
           {9, QStringLiteral("201005"), QStringLiteral("ANTIGA")});
    for (const auto& [id, objeto] : {std::pair{1, "VELHA 1"}, std::pair{2, "VELHA 2"}})
        insere(anterior, QStringLiteral("tabAnexo13Movimento"), {QStringLiteral("idLicitacao"), QStringLiteral("BimReferencia"), QStringLiteral("Objeto")},
               {id, QStringLiteral("201103"), QString::fromLatin1(objeto)});
    // Two parallel chains: 1, 10, 100, 1000 and 2, 20, 200, 2000. The clash is on tender 1 alone;
    // the participant, contract and amendment below it have free keys and can be dropped only
    // through their parent.
    for (const auto& [part, lic] : {std::pair{10, 1}, std::pair{20, 2}})
        insere(anterior, QStringLiteral("tabAnexo13ItensMovimento"),
               {QStringLiteral("idParticipante"), QStringLiteral("idLicitacao"), QStringLiteral("BimReferencia")},
               {part, lic, QStringLiteral("201103")});
    for (const auto& [contrato, part] : {std::pair{100, 10}, std::pair{200, 20}})
        insere(anterior, QStringLiteral("tabAnexo13Contratos"),
               {QStringLiteral("idContrato"), QStringLiteral("idParticipante"), QStringLiteral("BimReferencia")},
               {contrato, part, QStringLiteral("201103")});
    for (const auto& [aditivo, contrato] : {std::pair{1000, 100}, std::pair{2000, 200}})
        insere(anterior, QStringLiteral("tabAnexo13Aditivos"),
               {QStringLiteral("idAditivo"), QStringLiteral("idContrato"), QStringLiteral("BimReferencia")},
               {aditivo, contrato, QStringLiteral("201103")});

    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    // This year's tender 1 keeps its own text, "DE 2012", so a clash is settled in favour of the
    // destination.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idLicitacao, BimReferencia, Objeto FROM tabAnexo13Movimento ORDER BY 1")),
              (QStringList{"1|201201|DE 2012", "2|201103|VELHA 2"}));
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idParticipante, idLicitacao FROM tabAnexo13ItensMovimento")),
              QStringList{"20|2"});
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idContrato, idParticipante FROM tabAnexo13Contratos")), QStringList{"200|20"});
    // The amendment is three links away from the clash. Finding 2000 alone shows that the
    // exclusion reached the end of the chain.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idAditivo, idContrato FROM tabAnexo13Aditivos")), QStringList{"2000|200"});
}

// Unlike tenders, works get new keys, and the firms that point at them must be shifted by the same
// amount or they would end up under another work.
TEST_F(AnoAnterior, ObrasGanhamChavesAcimaDasDoDestinoEFirmasAcompanham)
{
    // The gap between 2 and 5 tells a shift from a renumbering: a shift gives 2, 3, 6, while
    // counting on from 2 would give 2, 3, 4.
    for (int id : {1, 2, 5})
        insere(anterior, QStringLiteral("tabAnexo23Obras"), {QStringLiteral("idObra"), QStringLiteral("BimReferencia"), QStringLiteral("Obra")},
               {id, QStringLiteral("201104"), QStringLiteral("OBRA %1").arg(id)});
    // The firm's own key, 7, differs from its work's key, 5, so the two rewrites can be checked
    // apart.
    insere(anterior, QStringLiteral("tabAnexo23Contratadas"),
           {QStringLiteral("idServico"), QStringLiteral("idObra"), QStringLiteral("BimReferencia"), QStringLiteral("Empresa")},
           {7, 5, QStringLiteral("201104"), QStringLiteral("CONSTRUTORA")});

    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    // With no works in the destination each key moves up by one: 1 to 2, 2 to 3, 5 to 6.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idObra, Obra FROM tabAnexo23Obras ORDER BY 1")),
              (QStringList{"2|OBRA 1", "3|OBRA 2", "6|OBRA 5"}));
    // Both keys moved: service 7 became 8, and its work 5 became 6, which is still "OBRA 5".
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idServico, idObra, Empresa FROM tabAnexo23Contratadas")),
              QStringList{"8|6|CONSTRUTORA"});
}

TEST_F(AnoAnterior, UltimoBimestreDeCadaTabelaEVeiculoSemOrigemFicaDeFora)
{
    // Bank statements and the fleet come from each table's own latest bimester.
    for (const auto& [id, bim] : {std::pair{1, "201103"}, std::pair{2, "201104"}})
        insere(anterior, QStringLiteral("tabAnexo26Extratos"), {QStringLiteral("idConta"), QStringLiteral("BimReferencia")},
               {id, QString::fromLatin1(bim)});
    // A 2011 statement already in the destination, under a key the source does not use. It is
    // removed all the same, because its period is being replaced.
    insere(novo, QStringLiteral("tabAnexo26Extratos"), {QStringLiteral("idConta"), QStringLiteral("BimReferencia")},
           {50, QStringLiteral("201102")});
    // Acquisition 3 is from 201102, earlier than the table's latest bimester, so it stays behind
    // even though its key is free.
    for (const auto& [id, bim] : {std::pair{1, "201104"}, std::pair{2, "201104"}, std::pair{3, "201102"}})
        insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {QStringLiteral("idAquisicao"), QStringLiteral("BimReferencia")},
               {id, QString::fromLatin1(bim)});
    // Acquisition 1 already exists on this machine: the vehicle bought through it stays out,
    // the one bought through acquisition 2 comes over.
    insere(novo, QStringLiteral("tabAnexo28Aquisicao"), {QStringLiteral("idAquisicao"), QStringLiteral("BimReferencia")},
           {1, QStringLiteral("201201")});
    // Each vehicle names its acquisition in idOrigem. Vehicle 1 has a free key of its own, so only
    // its acquisition can keep it out; carried over, it would point at the 201201 acquisition that
    // happens to share number 1.
    for (const auto& [id, origem] : {std::pair{1, 1}, std::pair{2, 2}})
        insere(anterior, QStringLiteral("tabAnexo28Veiculo"),
               {QStringLiteral("IdVeiculo"), QStringLiteral("idOrigem"), QStringLiteral("situacao"), QStringLiteral("bimReferencia")},
               {id, origem, 1, QStringLiteral("201104")});

    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    // Statement 1, from 201103, is not the latest, and statement 50 was cleared, which leaves only
    // the one from 201104.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idConta, BimReferencia FROM tabAnexo26Extratos")), QStringList{"2|201104"});
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT idAquisicao, BimReferencia FROM tabAnexo28Aquisicao ORDER BY 1")),
              (QStringList{"1|201201", "2|201104"}));
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT IdVeiculo, idOrigem FROM tabAnexo28Veiculo")), QStringList{"2|2"});
}

// Running the import again on a database it has already filled must not add rows. The sample mixes
// a table of totals with keyed ones, since their rows are rewritten or matched in different ways.
TEST_F(AnoAnterior, SegundaExecucaoDaOMesmoResultado)
{
    insere(anterior, QStringLiteral("tabAnexo05Movimento"), Bim05,
           {QStringLiteral("201106"), QStringLiteral("1"), Moeda::deCentavos(1), Moeda::deCentavos(2), Moeda::deCentavos(3)});
    insere(anterior, QStringLiteral("tabAnexo25Movimento"), {QStringLiteral("idMovimento"), QStringLiteral("BimReferencia")},
           {4, QStringLiteral("201103")});
    insere(anterior, QStringLiteral("tabAnexo27Cargo"), {QStringLiteral("BimReferencia"), QStringLiteral("Codigo")},
           {QStringLiteral("201103"), QStringLiteral("12")});
    insere(anterior, QStringLiteral("tabAnexo13Movimento"), {QStringLiteral("idLicitacao"), QStringLiteral("BimReferencia")},
           {3, QStringLiteral("201101")});
    // Each count carries a literal tag, so a difference names the table at fault, and UNION ALL
    // returns one row per table without merging any.
    const QString todas = QStringLiteral(
        "SELECT 'a5', COUNT(*) FROM tabAnexo05Movimento UNION ALL SELECT 'a13', COUNT(*) FROM tabAnexo13Movimento "
        "UNION ALL SELECT 'a25', COUNT(*) FROM tabAnexo25Movimento UNION ALL SELECT 'a27', COUNT(*) FROM tabAnexo27Cargo");
    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    const QStringList primeira = linhasNovas(todas);
    EXPECT_EQ(primeira, (QStringList{"a5|1", "a13|1", "a25|1", "a27|1"}));
    // No answer is scripted for this run: the first one left Annex 05 at 201101, which is not a
    // 2012 period, so no question is due.
    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    EXPECT_EQ(linhasNovas(todas), primeira);
}

// An empty source is not an error. The import succeeds and still clears the periods it would have
// filled.
TEST_F(AnoAnterior, AnteriorVazioSoRemoveOQueSeriaSubstituido)
{
    insere(novo, QStringLiteral("tabAnexo06Movimento"), Bim06, {QStringLiteral("201103"), QStringLiteral("1"), Moeda(), Moeda()});
    insere(novo, QStringLiteral("tabAnexo27Cargo"), {QStringLiteral("BimReferencia"), QStringLiteral("Codigo")},
           {QStringLiteral("201103"), QStringLiteral("12")});
    // Same code as the row above but a 2012 period, so the period alone decides that this one
    // stays and the other goes.
    insere(novo, QStringLiteral("tabAnexo27Cargo"), {QStringLiteral("BimReferencia"), QStringLiteral("Codigo")},
           {QStringLiteral("201201"), QStringLiteral("12")});
    ASSERT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    EXPECT_TRUE(linhasNovas(QStringLiteral("SELECT * FROM tabAnexo06Movimento")).isEmpty());
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia FROM tabAnexo27Cargo")), QStringList{"201201"});
}

// A run that breaks off midway must leave the destination exactly as it was: rows removed are
// back, rows added are gone, and the user is told once.
TEST_F(AnoAnterior, FalhaDesfazTudoEInforma)
{
    // A 2011 period, so it raises no question, and the single box expected below can only be the
    // error.
    insere(novo, QStringLiteral("tabAnexo05Movimento"), Bim05,
           {QStringLiteral("201104"), QStringLiteral("1"), Moeda(), Moeda(), Moeda::deCentavos(42)});
    // A row a successful run would carry over, used to check that nothing written before the
    // failure remains.
    insere(anterior, QStringLiteral("tabAnexo03Movimento"), {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")},
           {QStringLiteral("RCL1"), QStringLiteral("012011"), Moeda::deCentavos(100)});
    // A table the previous database lacks makes a later step fail.
    anterior.executa(QStringLiteral("DROP TABLE tabAnexo27Lotacao"));
    EXPECT_FALSE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    // ASSERT rather than EXPECT, because first() on an empty list is not allowed and the next
    // lines rely on it.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro Importando Dados dos Anexos\r")));
    // The box passes on the cause, here the name of the missing table, after its fixed heading.
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("tabAnexo27Lotacao")));
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, BimAtual FROM tabAnexo05Movimento")),
              QStringList{"201104|0,42"});
    EXPECT_TRUE(linhasNovas(QStringLiteral("SELECT * FROM tabAnexo03Movimento")).isEmpty());
}

// The same data is imported twice, first answering no and then yes, to show that a refusal leaves
// everything in place for a later attempt.
TEST_F(AnoAnterior, DadosDoExercicioAtualSoSaoSubstituidosComConfirmacao)
{
    insere(anterior, QStringLiteral("tabAnexo05Movimento"), Bim05,
           {QStringLiteral("201106"), QStringLiteral("1"), Moeda(), Moeda(), Moeda::deCentavos(300)});
    insere(anterior, QStringLiteral("tabAnexo03Movimento"), {QStringLiteral("Campo"), QStringLiteral("AnoMes"), QStringLiteral("Valor")},
           {QStringLiteral("RCL1"), QStringLiteral("012011"), Moeda::deCentavos(100)});
    insere(novo, QStringLiteral("tabAnexo05Movimento"), Bim05,
           {QStringLiteral("201202"), QStringLiteral("1"), Moeda(), Moeda(), Moeda::deCentavos(42)});
    // Last year's database has no Annex 16 rows here, yet the question still names the annex: what
    // counts is what the destination already holds.
    insere(novo, QStringLiteral("tabAnexo16Movimento"), {QStringLiteral("BimReferencia"), QStringLiteral("Campo")},
           {QStringLiteral("201202"), QStringLiteral("1")});
    const QString pergunta = QStringLiteral(
        "Os Anexos 05 e 16 deste órgão já possuem informações de 2012, que serão substituídas pelas informações de "
        "2011.\rDeseja substituí-las?");

    // The answer has to be scripted before the call, because the question is asked and answered
    // inside it.
    dialogos.nao();
    EXPECT_FALSE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, BimAtual FROM tabAnexo05Movimento")),
              QStringList{"201202|0,42"});
    // Annex 03 is not named in the question, but a refusal stops the whole import, so its row is
    // not carried over either.
    EXPECT_TRUE(linhasNovas(QStringLiteral("SELECT * FROM tabAnexo03Movimento")).isEmpty());

    // Clears the recorded boxes, so that the comparison after the second run sees that run's
    // question alone.
    dialogos.limpa();
    dialogos.sim();
    EXPECT_TRUE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    EXPECT_EQ(dialogos.textos(), QStringList{pergunta});
    // After the yes, the 201202 row with 0,42 is gone and 201101 opens with last year's 3,00.
    EXPECT_EQ(linhasNovas(QStringLiteral("SELECT BimReferencia, Em31DezAnoAnterior FROM tabAnexo05Movimento")),
              QStringList{"201101|3,00"});
}

// With one annex affected the sentence turns singular, "O Anexo 17 ... possui", where two give "Os
// Anexos 05 e 16 ... possuem".
TEST_F(AnoAnterior, PerguntaNomeiaSoOAnexoQueTemDadosDoExercicio)
{
    // Any bimester of 2012 triggers the question, here the fourth, even though the previous
    // database is empty.
    insere(novo, QStringLiteral("tabAnexo17Movimento"), {QStringLiteral("BimReferencia"), QStringLiteral("Campo")},
           {QStringLiteral("201204"), QStringLiteral("1")});
    dialogos.nao();
    EXPECT_FALSE(ImportaDadosAnoAnterior(caminhoAnterior, caminhoNovo));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "O Anexo 17 deste órgão já possui informações de 2012, que serão substituídas pelas "
                                     "informações de 2011.\rDeseja substituí-las?")});
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo"));
}

// A destination that cannot be opened ends the import with a false result and one box, without an
// exception reaching the caller.
TEST_F(AnoAnterior, DestinoQueNaoAbreMostraADescricaoENaoEscreve)
{
    EXPECT_FALSE(ImportaDadosAnoAnterior(caminhoAnterior, pasta.filePath(QStringLiteral("nao-existe.mdb"))));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    // The box text includes the file name, so the user can tell which database failed to open.
    EXPECT_TRUE(dialogos.caixas().first().texto.contains(QStringLiteral("nao-existe.mdb")));
    EXPECT_EQ(dialogos.caixas().first().icone, plataforma::Icone::Nenhum);
    // The failed attempt must not leave a new, empty database at that path, which a later run
    // could take for a real one.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("nao-existe.mdb"))));
}
