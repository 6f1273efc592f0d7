// The payroll's "&Importar do Bimestre Anterior".
#include "FolhaDeTeste.h"
#include "annexes/payroll/frmAnexo27.h"

namespace {
// The question asked before the copy, whose answer decides whether it goes on. The '\r' are the
// box's line breaks and belong to the text compared.
const char* const Lembrete = "Antes de Importar a Folha de Pagamento,\rfaça a importação de Pessoal, Cargo, Lotação e Nível "
                             "Funcional do Bimestre Anterior.\rDeseja Continuar ?";

// Gives the import a source two bimesters back and rows awkward to copy: a quote in the matrícula,
// null fields and a date that is no date.
class ImportaFolha : public FolhaDeTeste {
protected:
    // The source must be 201202, the latest earlier bimester with rows, since 201203 has none. New
    // keys follow the largest of the whole table: 40 sits in 201201, so the copies start at 41 and
    // not at 10, after the source's own 9.
    void SetUp() override
    {
        FolhaDeTeste::SetUp();
        // Largest key 40 (201201); three rows in 201202, none in 201203.
        executa({"INSERT INTO tabAnexo27Movimento VALUES "
                 "(40, '201201', 'M0', '52998224725', '1', '1990-01-01', NULL, 'X', '0001', 'E', '01', '', '1', 10000, 0, 0, 0, 0), "
                 "(7, '201202', 'M1', '86288366757', '1', '1999-02-01', NULL, 'PROF', '0001', 'ESC1', '01', '', '1', "
                 "32107000, 10000, 20000, 30000, 40000), "
                 "(9, '201202', 'M2', '11144477735', '2', '2001-03-15', '2012-02-28', 'DIR', '0002', 'ESC2', '02', '04', '2', "
                 "15000000, 0, 0, 0, 0), "
                 "(8, '201202', 'M''3', '52998224725', '1', 'sem data', NULL, NULL, '0001', 'ESC1', '01', NULL, '3', "
                 "5000000, NULL, 0, 0, 0)"});
    }
    // Null and empty text read the same here; the test that cares about the difference counts them
    // apart.
    QStringList copias()
    {
        return linhas(QStringLiteral("SELECT idAnexo27, Matricula, CPF, Vinculo, DataAdmissao, DataAfastamento, CodCargo, "
                                     "CodFormaAfastamento, SituacaoFuncional, VencimentoBase, TotalOutrasVantagens, "
                                     "TotalOutrosDescontos FROM tabAnexo27Movimento WHERE BimReferencia = '201204' "
                                     "ORDER BY idAnexo27"));
    }
};

// The copies follow the order of the source keys, 7, 8 and 9, not the order of insertion: M'3 (key
// 8) becomes 42 and M2 (key 9) becomes 43. Amounts come out in units, so 40000 reads 4.
const QStringList Copiadas = {"41|M1|86288366757|1|01/02/1999||PROF||1|3210,7|1|4",
                              "42|M'3|52998224725|1|||||3|500||0",
                              "43|M2|11144477735|2|15/03/2001|28/02/2012|DIR|04|2|1500|0|0"};

TEST_F(ImportaFolha, CopiaOUltimoBimestreComLinhasComChavesNovas)
{
    frmAnexo27 j;
    j.show();
    // Answers are queued before the click, as the boxes come up during it. 201204 is still empty,
    // so only the reminder is asked.
    dialogos.sim();
    clica(j.cmdImportar);
    EXPECT_EQ(dialogos.textos(), (QStringList{Lembrete, "Importação realizada com Sucesso."}));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(copias(), Copiadas);
    // Shown at once, with what the bimester's registers say of them.
    EXPECT_EQ(mostradas(j.GridAnexo, {frmAnexo27::ColId, frmAnexo27::ColMatricula, frmAnexo27::ColNome}),
              (QStringList{"41|M1|", "42|M'3|", "43|M2|"}));
    // A null text is copied as the empty text; a date that is none as Null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo27Movimento WHERE idAnexo27 = 42 AND CodCargo = '' AND "
                                    "CodFormaAfastamento = '' AND DataAdmissao IS NULL")),
              QStringList{"1"});
    // The import copies and does not move: the source bimester keeps its three rows.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo27Movimento WHERE BimReferencia = '201202'")),
              QStringList{"3"});
}

TEST_F(ImportaFolha, SegundaVezComNaoAoLembreteMantemAsCopias)
{
    frmAnexo27 j;
    j.show();
    dialogos.sim();
    clica(j.cmdImportar);
    ASSERT_EQ(copias(), Copiadas);
    dialogos.limpa();
    // Now that 201204 has rows, the question about replacing them comes before the reminder. Yes
    // and then No must still leave the copies alone, so nothing may be deleted before both are
    // answered.
    dialogos.sim().nao();
    clica(j.cmdImportar);
    EXPECT_EQ(dialogos.textos(), (QStringList{PerguntaSubstitui, Lembrete}));
    EXPECT_EQ(copias(), Copiadas);
    EXPECT_EQ(j.GridAnexo->itemCount(), 3);

    // Yes to both: a fresh copy under new keys, never a duplicate.
    dialogos.limpa();
    dialogos.sim().sim();
    clica(j.cmdImportar);
    // The keys are 41 to 43 again: with the old copies gone the largest key is back to 40. Had
    // they stayed, the count would be 6.
    EXPECT_EQ(linhas(QStringLiteral("SELECT min(idAnexo27) || '-' || max(idAnexo27) || ':' || count(*) FROM tabAnexo27Movimento "
                                    "WHERE BimReferencia = '201204'")),
              QStringList{"41-43:3"});
}

TEST_F(ImportaFolha, FalhaNaUltimaCopiaDeixaOBimestreComoEstava)
{
    // The trigger refuses M2, the last row copied. By then the bimester's own row 50 has been
    // replaced and two copies made, so the whole import has to be undone for 'JA' to survive.
    executa({"INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, Matricula, CPF, Vinculo) VALUES "
             "(50, '201204', 'JA', '86288366757', '9')",
             "CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo27Movimento WHEN NEW.Matricula = 'M2' "
             "BEGIN SELECT RAISE(ABORT, 'recusada'); END"});
    frmAnexo27 j;
    j.show();
    dialogos.sim().sim();
    clica(j.cmdImportar);
    // The two questions and then the error; an assert, since the third text is read next.
    ASSERT_EQ(dialogos.textos().size(), 3);
    // Only the beginning is compared, because what follows depends on the error raised.
    EXPECT_TRUE(dialogos.textos()[2].startsWith(QStringLiteral("Erro ao tentar Importar Dados.\rOrigem.: ")))
        << dialogos.textos()[2].toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT idAnexo27, Matricula FROM tabAnexo27Movimento WHERE BimReferencia = '201204'")),
              QStringList{"50|JA"});
    // The grid must agree with the table after the failure and show the old row.
    EXPECT_EQ(mostradas(j.GridAnexo, {frmAnexo27::ColMatricula}), QStringList{"JA"});
}
}  // namespace
