/*
 * Exercises the commitment balance and the two revenue sums against a real test database, with
 * rows inserted by SQL and results compared as exact currency values. Each test mixes rows that
 * must count with rows that differ in one respect, such as year, bimester, source or number, so a
 * missing filter changes the total. The functions take their body, bimester and database from a
 * ContextoOrgao, and the dialog double shows which failures are reported to the user.
 */
#include "core/EstadoTrabalho.h"
#include "core/Somas.h"
#include "platform/db/ErroBanco.h"
#include "support/OrgaoDeTeste.h"

namespace {
// Texts follow Brazilian notation: "1.000,00" is one thousand and "5,50" is five and a half. The
// result is dereferenced unchecked, so pass only text that parses.
Moeda m(const char16_t* t) { return *Moeda::deTexto(t); }

class Somas : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        // 201203 is the open bimester, so for the sums of earlier bimesters only 201201 and 201202
        // lie before it.
        abreBimestre("P001", "201203");
    }
    void executa(const QString& sql, const QList<plataforma::db::Valor>& v) { estado().BancoOrgao.executa(sql, v); }
    // The two forecasts and the year's total are fixed at distinct values (100, 200, 1000), so a
    // sum shows which column was read; only the bimester's amount varies.
    void receita(const char* bim, const char* codigo, const char* fonte, const char16_t* bimestre)
    {
        executa("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
                "ValorPrevistoInicial, ValorPrevistoAtualizado, ValorRealizadoBimestre, ValorRealizadoExercicio) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {bim, codigo, fonte, m(u"100"), m(u"200"), m(bimestre), m(u"1000")});
    }
};
}  // namespace

TEST_F(Somas, SaldoEmpenhoDeTodosOsBimestres)
{
    executa("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, ValorEmpenhado) "
            "VALUES (1, '201201', '2012NE001', ?)", {m(u"1.000,00")});
    // Payment 2 falls in 201205, after the open bimester, and still counts. Payment 3 belongs to
    // another commitment and must stay out.
    executa("INSERT INTO tabAnexo14Pagamentos (idPagamento, BimReferencia, NumeroEmpenho, ValorPago) "
            "VALUES (1, '201201', '2012NE001', ?), (2, '201205', '2012NE001', ?), (3, '201201', 'OUTRO', ?)",
            {m(u"600,00"), m(u"100,00"), m(u"999")});
    executa("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, NumeroEmpenho, ValorAnulado) "
            "VALUES (1, '201202', '2012NE001', ?)", {m(u"50,00")});
    // These rows carry no commitment number and are reached through idPagamento: the first gives
    // back payment 2, the second belongs to the other commitment's payment.
    executa("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, ValorAnulacao) "
            "VALUES (1, 2, '201205', ?), (2, 3, '201201', ?)", {m(u"100,00"), m(u"5")});
    // 1000 committed - (600 + 100) paid - 50 cancelled + 100 of payment cancelled = 350.
    EXPECT_EQ(SaldoEmpenho(ContextoOrgao::atual(), "2012NE001"), m(u"350,00"));
    // An unknown commitment gives zero silently, unlike the Null amount below.
    EXPECT_EQ(SaldoEmpenho(ContextoOrgao::atual(), "NAOEXISTE"), Moeda());
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // ValorEmpenhado is left out and so is Null: the balance comes back as zero, but with a
    // message box.
    executa("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho) VALUES (2, '201201', 'NULO')", {});
    EXPECT_EQ(SaldoEmpenho(ContextoOrgao::atual(), "NULO"), Moeda());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro ao Tentar Obter Saldo.\rOrigem.: "));
}

TEST_F(Somas, SomaReceitaPorPrefixoEColuna)
{
    receita("201203", "11120200", "01", u"10,00");
    receita("201203", "11120400", "02", u"5,50");
    receita("201203", "17210000", "01", u"7");
    receita("201202", "11120200", "01", u"3");
    // Column 3 is the bimester's amount: 10 + 5.50. Code 17210000 fails the prefix and the 201202
    // row fails the bimester.
    EXPECT_EQ(SomaReceita(ContextoOrgao::atual(), "201203", "1112", 3), m(u"15,50"));
    // Column 1 is the initial forecast, 100 for each of the two matching rows.
    EXPECT_EQ(SomaReceita(ContextoOrgao::atual(), "201203", "1112", 1), m(u"200"));
    // An empty prefix takes in all three rows of the bimester, 1000 each.
    EXPECT_EQ(SomaReceita(ContextoOrgao::atual(), "201203", "", 4), m(u"3000"));
    EXPECT_EQ(SomaReceita(ContextoOrgao::atual(), "201203", "9", 3), Moeda());
    // A column number outside the known ones gives zero, not an error.
    EXPECT_EQ(SomaReceita(ContextoOrgao::atual(), "201203", "1112", 5), Moeda());
    EXPECT_EQ(SomaReceita(ContextoOrgao::atual(), "201203", "1%", 3), Moeda());  // a wildcard in the prefix is a plain character
}

TEST_F(Somas, SomaBimestresAnterioresSoDoExercicio)
{
    receita("201101", "11120200", "01", u"999");  // carried over from an earlier year
    receita("201201", "11120200", "01", u"10");
    receita("201202", "11120200", "01", u"20");
    receita("201202", "11120200", "02", u"40");
    receita("201203", "11120200", "01", u"80");
    // 10 + 20: the 40 has another source, the 80 is the open bimester's own and the 999 is from
    // 2011.
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "11120200", "01", "1"), m(u"30"));
    // The last argument is compared as a number, so "01" selects the same table as "1".
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "11120200", "01", "01"), m(u"30"));
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "11120200", "01", "7"), Moeda());
    // With "11" the sum reads this table instead, and the code is matched with the numeric Campo:
    // 1.5 + 2, without the open bimester's 100.
    executa("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, NoBimestre) VALUES "
            "('201201', 5, ?), ('201202', 5, ?), ('201203', 5, ?)", {m(u"1,5"), m(u"2"), m(u"100")});
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "5", "0", "11"), m(u"3,5"));
    // In the year's first bimester nothing precedes it, and the 2011 row must not fill the gap.
    estado().BimReferencia = "201201";
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "11120200", "01", "1"), Moeda());
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // Neither a non-numeric field code nor a non-numeric last argument throws: each gives zero and
    // one message box.
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "abc", "0", "11"), Moeda());
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "5", "0", "x"), Moeda());
    ASSERT_EQ(dialogos.caixas().size(), 2);
    for (const QString& t : dialogos.textos()) EXPECT_TRUE(t.startsWith("Erro ao formatar valor.\rOrigem.: "));
}

TEST_F(Somas, SomaReceitaNaoTrataAFalhaQueChegaAoChamador)
{
    // Without the table the query must fail; the error reaches the caller as ErroBanco and no box
    // is shown.
    executa("DROP TABLE tabReceitaMovimento", {});
    EXPECT_THROW(SomaReceita(ContextoOrgao::atual(), "201203", "1112", 3), plataforma::db::ErroBanco);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Somas, SaldoEmpenhoIgnoraLinhasDeExerciciosAnteriores)
{
    // Commitment numbers start again each year: the rows of 2011 with the same number are
    // another commitment.
    executa("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, ValorEmpenhado) "
            "VALUES (1, '201106', 'NE001', ?), (2, '201202', 'NE001', ?)", {m(u"5.000"), m(u"800")});
    // Each table gets one 2011 row and one 2012 row under the same number; letting this 4.000 in,
    // for instance, would turn the balance negative.
    executa("INSERT INTO tabAnexo14Pagamentos (idPagamento, BimReferencia, NumeroEmpenho, ValorPago) "
            "VALUES (1, '201106', 'NE001', ?), (2, '201203', 'NE001', ?)", {m(u"4.000"), m(u"300")});
    executa("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, NumeroEmpenho, ValorAnulado) "
            "VALUES (1, '201105', 'NE001', ?), (2, '201204', 'NE001', ?)", {m(u"500"), m(u"20")});
    executa("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, ValorAnulacao) "
            "VALUES (1, 1, '201106', ?), (2, 2, '201204', ?)", {m(u"1.000"), m(u"30")});
    EXPECT_EQ(SaldoEmpenho(ContextoOrgao::atual(), "NE001"), m(u"510"));  // 800 - (300 + 20) + 30
    executa("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, ValorEmpenhado) "
            "VALUES (3, '201101', 'SO2011', ?)", {m(u"10")});
    // A commitment found only in an earlier year is treated like an unknown one: zero and no
    // message.
    EXPECT_EQ(SaldoEmpenho(ContextoOrgao::atual(), "SO2011"), Moeda());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// A window passes the body and bimester it opened with: the sums keep to them when the working
// state has moved to another bimester or another body's database.
TEST_F(Somas, SomasLeemOContextoDaJanelaNaoOEstadoAtual)
{
    receita("201201", "11120200", "01", u"10");
    receita("201202", "11120200", "01", u"20");
    // Taken while 201203 and the body's database are open; it must go on reading that database
    // after the state's own is replaced below.
    const ContextoOrgao janela = ContextoOrgao::atual();
    estado().BimReferencia = "201202";
    estado().BancoOrgao = plataforma::db::Banco::abre(programa.arquivo("data/Tuvo.mdb"));
    EXPECT_EQ(SomaBimestresAnteriores(janela, "11120200", "01", "1"), m(u"30"));
    EXPECT_EQ(SomaReceita(janela, "201202", "1112", 3), m(u"20"));
    // A context taken now sees the other database, hence zero. Had only the bimester moved to
    // 201202, the sum would be 10.
    EXPECT_EQ(SomaBimestresAnteriores(ContextoOrgao::atual(), "11120200", "01", "1"), Moeda());
}
