// Commitments and payments: complete records, balance, tender-free limit, invoice numbers
// and the question on a bimester without commitments.
#include "CriticasDeTeste.h"

using plataforma::db::Valor;

namespace {
// Runs Critica14 against rows written straight into the Anexo 14 tables and compares the list of
// problem rows it returns. The two helpers write records with every required field filled, so a
// test gets a row only from what it spoils, leaves out or adds on purpose. Payments find their
// commitment by number, whereas payment annulments carry the payment's id, which is why pagamento
// returns it.
class Critica14Teste : public CriticasDeTeste {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because abre works on what it prepares.
        CriticasDeTeste::SetUp();
        abre(QStringLiteral("P003"));
    }
    // A complete commitment of the open bimester (amount in cents).
    void empenho(const char* numero, qint64 centavos, const char* elemento = "33903000", const char* processo = nullptr,
                 const char* bim = "201205")
    {
        // The id is the highest one plus 1, and COALESCE makes it 1 on an empty table. The
        // processo argument goes to ProcessoLicitacao, while NumeroProcesso is always 'P-1'. A
        // null pointer is stored as Null but "" as an empty text, and the tender rule treats the
        // two differently.
        executa("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, Tipo, "
                "ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, NomeCredor, "
                "DataEmpenho, ValorEmpenhado) VALUES ((SELECT COALESCE(MAX(idEmpenho), 0) + 1 FROM tabAnexo14Movimento), "
                "?, ?, 'P-1', 'O', ?, ?, '001', '1', '11222333000181', 'FORNECEDOR', '2012-09-03', ?)",
                {bim, numero, processo ? Valor(processo) : Valor(), elemento, Moeda::deCentavos(centavos)});
    }
    // A complete payment, with invoice number.
    int pagamento(const char* empenho, qint64 centavos, const char* bim = "201205", const char* nota = "NF-1")
    {
        // Incremented before use, so the first payment of a test has id 1 and order number OB-1;
        // expected texts and hand-written annulments count on that.
        ++ultimoPagamento;
        // Nothing here requires the commitment to exist, so a test can pay a number that was never
        // committed. A null nota is stored as Null and "" as an empty text.
        executa("INSERT INTO tabAnexo14Pagamentos (idPagamento, BimReferencia, NumeroOBCheque, DataPagamento, "
                "NumeroNotaFiscal, ValorPago, idContaCorrente, NumeroEmpenho) VALUES (?, ?, ?, '2012-09-10', ?, ?, 1, ?)",
                {ultimoPagamento, bim, QStringLiteral("OB-%1").arg(ultimoPagamento), nota ? Valor(nota) : Valor(),
                 Moeda::deCentavos(centavos), empenho});
        // Needed by a test that annuls this payment, since the annulment row refers to it through
        // idPagamento.
        return ultimoPagamento;
    }
    // Deleting the payment rows does not restart this count; a test that clears the table and then
    // relies on id 1 has to set it back to 0 itself.
    int ultimoPagamento = 0;
    // Initialised while the fixture is being constructed, before SetUp runs. The text names NE-1,
    // so it fits only tests that overdraw that commitment.
    const LinhaProblema saldo = linha("XIV - Empenhos/Pagamentos/Anulações",
                                      "Empenho: NE-1 - Soma de pagamentos e anulações maior que o valor empenhado.",
                                      "Corriga o valor pago ou o valor anulado no bimestre.");
};

// Walks one commitment back and forth over its limit by a single cent, each step building on the
// rows left by the one before, so the order of the statements matters.
TEST_F(Critica14Teste, SaldoDoEmpenho)
{
    empenho("NE-1", 250000);
    pagamento("NE-1", 150000);
    // 150000 + 100000 equals the 250000 committed, and an exact match is accepted. The id is kept
    // for the annulment below.
    const int segundo = pagamento("NE-1", 100000);
    pagamento("NE-1", 999999, "201206");  // later bimester: not counted
    EXPECT_TRUE(critica(&Criticas::Critica14).isEmpty());
    // One cent more makes 250001 against 250000, which is enough for the row.
    pagamento("NE-1", 1);
    EXPECT_EQ(critica(&Criticas::Critica14), Linhas{saldo});
    // Annulling a payment takes its amount off what was paid: 250001 - 1 = 250000, back within the
    // commitment.
    executa("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, NotaAnulacao, "
            "ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES (1, ?, '201205', 'AP-1', ?, '2012-09-11', 'OB')",
            {segundo, Moeda::deCentavos(1)});
    EXPECT_TRUE(critica(&Criticas::Critica14).isEmpty());
    // Annulling part of the commitment works the other way and counts together with the payments:
    // 250000 + 1 = 250001, over the limit again.
    executa("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, NotaAnulacao, ValorAnulado, NumeroEmpenho, "
            "DataAnulacao) VALUES (1, '201205', 'AN-1', ?, 'NE-1', '2012-09-12')",
            {Moeda::deCentavos(1)});
    EXPECT_EQ(critica(&Criticas::Critica14), Linhas{saldo});
    // A payment of an earlier exercise with the same number belongs to another commitment.
    executa("DELETE FROM tabAnexo14Anulacoes");
    // On its own this amount is twice the commitment, so counting it would certainly bring the row
    // back.
    pagamento("NE-1", 500000, "201106");
    EXPECT_TRUE(critica(&Criticas::Critica14).isEmpty());
    // A commitment of an earlier bimester is not tested.
    executa("UPDATE tabAnexo14Movimento SET BimReferencia = '201204'");
    // The update leaves the bimester without commitments, the case the question exists for, so a
    // Yes is made ready. After a No the list would hold a row, as CamposObrigatoriosEPergunta
    // shows.
    dialogos.sim();
    EXPECT_TRUE(critica(&Criticas::Critica14).isEmpty());
}

// Checks the amount above which a commitment needs a tender process: how the limit depends on the
// organ code, which expenditure elements are exempt, and how a process number is matched.
TEST_F(Critica14Teste, LimiteSemLicitacao)
{
    // One commitment per case; problema is the part of the description that follows the commitment
    // number.
    struct Caso {
        const char* orgao;
        qint64 centavos;
        const char* elemento;
        const char* processo;
        const char* problema;  // nullptr: no row
    };
    // The limit itself is allowed: 800000 cents passes and 800001 is listed. I001 has twice the
    // limit of P003, but lower-case i001 gets the 8.000,00 one, so the letter's case counts. A
    // null process means no tender was given, while an empty one is contained in any number.
    // "12_2012" must not match "12/2012", so the underscore may not act as a LIKE wildcard.
    const Caso casos[] = {
        {"P003", 915075, "445042", nullptr, " - Valor do empenho (9.150,75) maior que R$8000,00 s/ processo de licitação"},
        {"P003", 800000, "445042", nullptr, nullptr},
        {"P003", 800001, "44905200", nullptr, " - Valor do empenho (8.000,01) maior que R$8000,00 s/ processo de licitação"},
        {"I001", 1600000, "44905200", nullptr, nullptr},
        {"I001", 1600001, "44905200", nullptr, " - Valor do empenho (16.000,01) maior que R$16000,00 s/ processo de licitação"},
        {"i001", 800001, "44905200", nullptr, " - Valor do empenho (8.000,01) maior que R$8000,00 s/ processo de licitação"},
        {"P003", 9000000, "33903000", nullptr, nullptr},   // element group 33
        {"P003", 9000000, "44901400", nullptr, nullptr},   // element 14
        {"P003", 9000000, "44905200", "12/2012", nullptr},  // "PROC 12/2012-A" contains it
        {"P003", 9000000, "44905200", "", nullptr},         // empty: any tender will do
        {"P003", 9000000, "44905200", "13/2012", " - Valor do empenho (90.000,00) maior que R$8000,00 s/ processo de licitação"},
        {"P003", 9000000, "44905200", "12_2012", " - Valor do empenho (90.000,00) maior que R$8000,00 s/ processo de licitação"},
    };
    // This tender belongs to 201101, not to the open bimester, and still covers the commitment, so
    // the search may not be narrowed to the bimester.
    executa("INSERT INTO tabAnexo13Movimento (idLicitacao, BimReferencia, NumeroProcesso) VALUES (1, '201101', 'PROC 12/2012-A')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orgao);
        SCOPED_TRACE(c.centavos);
        SCOPED_TRACE(c.elemento);
        // Only the organ code in the state changes; the database opened by SetUp stays in use for
        // all cases.
        estado().CodigoOrgao = QString::fromUtf8(c.orgao);
        // Otherwise the commitments of earlier cases would still be there and give rows of their
        // own.
        executa("DELETE FROM tabAnexo14Movimento");
        empenho("NE-7", c.centavos, c.elemento, c.processo);
        // The temporary string behind c_str() lives until the end of this full expression, so
        // linha can read it; keeping the pointer for later use would not work.
        const Linhas esperadas = c.problema ? Linhas{linha("XIII - Licitações / XIV - Empenhos",
                                                           (std::string("Empenho: NE-7") + c.problema).c_str(),
                                                           "Verif. empenhos e cadastrar licitação destes.")}
                                            : Linhas{};
        // Comparing the whole list also proves that no other rule complains about the commitment.
        EXPECT_EQ(critica(&Criticas::Critica14), esperadas);
    }
}

// A payment without an invoice number is listed or not according to the element of its commitment,
// which may date from an earlier bimester.
TEST_F(Critica14Teste, PagamentoSemNotaFiscal)
{
    const auto semNota = linha("XIV - Empenhos", "Empenho: NE-2 - Pagamento sem número de nota fiscal",
                               "Verif. pagamentos e registrar o nº da nota fiscal.");
    struct Caso {
        const char* elemento;
        bool listado;
    };
    // Groups 33 and 44 are listed, while 31, 35 and 99 are not. Element 14 is exempt within group
    // 33, and the four-digit "4490" is too short to hold an element and gives nothing.
    const Caso casos[] = {{"33903000", true}, {"31903000", false}, {"33901400", false}, {"35903000", false},
                          {"44905200", true}, {"99903000", false}, {"4490", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elemento);
        // Both tables are emptied because each case adds four payments, and those left over would
        // raise the number of rows.
        executa("DELETE FROM tabAnexo14Movimento");
        executa("DELETE FROM tabAnexo14Pagamentos");
        empenho("NE-2", 100, c.elemento, nullptr, "201203");  // an earlier bimester's commitment
        // Without NE-3 the cases that expect an empty list would run into the question on a
        // bimester without commitments.
        empenho("NE-3", 100);                                  // the bimester has commitments
        // Null here and an empty text on the next line both count as no invoice number.
        pagamento("NE-2", 10, "201205", nullptr);
        pagamento("NE-2", 10, "201205", "");
        pagamento("NE-2", 10, "201205", "NF-9");
        pagamento("NE-9", 10, "201205", nullptr);  // no such commitment
        // One row for each of the two payments without a number, identical in text and not merged;
        // NF-9 is in order.
        EXPECT_EQ(critica(&Criticas::Critica14), c.listado ? (Linhas{semNota, semNota}) : Linhas{});
    }
}

// Moves from an empty bimester to one where each of the four record types has faults, checking
// which fields are named and that the question comes up just once.
TEST_F(Critica14Teste, CamposObrigatoriosEPergunta)
{
    // Nothing at all: the question; No gives the one row.
    dialogos.nao();
    EXPECT_EQ(critica(&Criticas::Critica14),
              Linhas{linha("XIV - Licitações", "Movimento do Anexo 14 não informado.", "Digitar informações do Anexo XIV.")});
    // ASSERT rather than EXPECT, because the next check indexes the first box.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto,
              QStringLiteral("Movimento não encontrado para o Anexo 14.\rDeseja prosseguir com a geração dos dados ?"));

    // A payment without its account: one row, and no question.
    pagamento("NE-5", 10);
    executa("UPDATE tabAnexo14Pagamentos SET idContaCorrente = NULL");
    // The payment is examined although NE-5 was never committed, so this rule does not depend on
    // finding the commitment.
    EXPECT_EQ(critica(&Criticas::Critica14),
              Linhas{linha("XIV - Pagamentos", "Pagamento: OB-1*Conta Corrente", "Preencha os Dados do Pagamento Corretamente ")});

    empenho("NE-15", 100);
    // A process number made of blanks counts as not filled in, just like the Null creditor.
    executa("UPDATE tabAnexo14Movimento SET NumeroProcesso = '  ', NomeCredor = NULL");
    // DataAnulacao is left out of the column list and so is Null; together with the Null amount
    // that makes two complaints in one row.
    executa("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, NotaAnulacao, ValorAnulado, NumeroEmpenho) "
            "VALUES (1, '201205', 'AN-3', NULL, 'NE-15')");
    // The order number is left out and 30 February is not a real date, so both are reported. The
    // amount 0 is not: it is a readable value.
    executa("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, NotaAnulacao, "
            "ValorAnulacao, DataAnulacao) VALUES (1, 1, '201205', 'AP-4', 0, '2012-02-30')");
    // Each record gives one row that joins its faulty fields with \r, in the order commitments,
    // payments, commitment annulments, payment annulments. The payment from above still has no
    // account and appears again.
    EXPECT_EQ(critica(&Criticas::Critica14),
              (Linhas{linha("XIV - Empenhos", "Empenho: NE-15*Número do Processo.\r*Nomer do Credor",
                            "Preencha os Dados do Empenho Corretamente "),
                      linha("XIV - Pagamentos", "Pagamento: OB-1*Conta Corrente", "Preencha os Dados do Pagamento Corretamente "),
                      linha("XIV - Anulação de Empenhos", "Anulação: AN-3*Valor Anulado.\r*Data de Anulações.\r",
                            "Preencha os Dados da Anulação Corretamente "),
                      linha("XIV - Anulação de Pagamentos", "Anulação: AP-4*Número da Ordem Bancária.\r*Data de Anulação",
                            "Preencha os Dados da Anulação Corretamente ")}));
    // Still the one box from the first call: once there are records to complain about, nothing
    // more is asked.
    EXPECT_EQ(dialogos.caixas().size(), 1);
}

// Only records that could fail are handed to the validation rules: every field a rule
// examines, blank or unreadable in any form, still gives the record's row.
TEST_F(Critica14Teste, TodoCampoExaminadoEmFaltaEAchado)
{
    const Valor nulo;
    // A no-break space and an ideographic space: blank to a reader, but content to a filter that
    // strips only ASCII blanks.
    const QString nbsp = QString(QChar(0x00A0)) + QChar(0x3000);
    // Each case spoils one column of one table; anexo is the label of the rule that must notice
    // and trecho the fragment its message must contain.
    struct Caso {
        const char* tabela;
        const char* coluna;
        Valor valor;
        const char* anexo;
        const char* trecho;  // what the validation message says
    };
    const char* emp = "XIV - Empenhos";
    const char* pag = "XIV - Pagamentos";
    const char* anE = "XIV - Anulação de Empenhos";
    const char* anP = "XIV - Anulação de Pagamentos";
    // Null, empty, blank and unreadable values are spread over the columns. Dates such as
    // 2012-02-30 and 31/04/2012 look well formed but name days that do not exist, and "1,2,3" is
    // not a readable amount.
    const Caso casos[] = {
        {"tabAnexo14Movimento", "NumeroEmpenho", nulo, emp, "*Número do Empenho."},
        {"tabAnexo14Movimento", "NumeroProcesso", QStringLiteral("   "), emp, "*Número do Processo."},
        {"tabAnexo14Movimento", "Tipo", nbsp, emp, "*Tipo do Empenho."},
        {"tabAnexo14Movimento", "ElementoDespesa", QStringLiteral("\t"), emp, "*Elemento de Despesa."},
        {"tabAnexo14Movimento", "FonteRecurso", QString(), emp, "*Fonte dos Recursos."},
        {"tabAnexo14Movimento", "TipoDocumento", nulo, emp, "*Tipo do Documento"},
        {"tabAnexo14Movimento", "NumeroDocumento", QStringLiteral(" \r\n"), emp, "*Número do Documento"},
        {"tabAnexo14Movimento", "NomeCredor", nulo, emp, "*Nomer do Credor"},
        {"tabAnexo14Movimento", "DataEmpenho", QStringLiteral("2012-02-30"), emp, "*Data do Empenho"},
        {"tabAnexo14Movimento", "DataEmpenho", QStringLiteral("ontem"), emp, "*Data do Empenho"},
        {"tabAnexo14Movimento", "ValorEmpenhado", nulo, emp, "*Valor do Empenho"},
        {"tabAnexo14Movimento", "ValorEmpenhado", QStringLiteral("abc"), emp, "*Valor do Empenho"},
        {"tabAnexo14Pagamentos", "NumeroEmpenho", QString(), pag, "*Número do Empenho."},
        {"tabAnexo14Pagamentos", "NumeroOBCheque", nulo, pag, "*Número da Ordem Bancária."},
        {"tabAnexo14Pagamentos", "DataPagamento", nulo, pag, "*Data de Pagamento."},
        {"tabAnexo14Pagamentos", "ValorPago", QStringLiteral("x"), pag, "*Valor do Pagamento."},
        {"tabAnexo14Pagamentos", "idContaCorrente", nulo, pag, "*Conta Corrente"},
        {"tabAnexo14Anulacoes", "NumeroEmpenho", QStringLiteral(" "), anE, "*Número do Empenho."},
        {"tabAnexo14Anulacoes", "NotaAnulacao", nulo, anE, "*Nota da Anulação."},
        {"tabAnexo14Anulacoes", "ValorAnulado", nulo, anE, "*Valor Anulado."},
        {"tabAnexo14Anulacoes", "DataAnulacao", QStringLiteral("31/04/2012"), anE, "*Data de Anulações."},
        {"tabAnexo14AnulacaoPagamento", "NumeroOBCheque", nulo, anP, "*Número da Ordem Bancária."},
        {"tabAnexo14AnulacaoPagamento", "NotaAnulacao", QString(), anP, "*Nota da Anulação."},
        {"tabAnexo14AnulacaoPagamento", "ValorAnulacao", QStringLiteral("1,2,3"), anP, "*Valor Anulado."},
        {"tabAnexo14AnulacaoPagamento", "DataAnulacao", nulo, anP, "*Data de Anulação"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        SCOPED_TRACE(c.coluna);
        // A Null has no text of its own, so it gets a visible mark in the failure message.
        SCOPED_TRACE(c.valor.ehNulo() ? std::string("(nulo)") : c.valor.paraTexto().toStdString());
        // The previous case left a spoiled record behind; all four tables start empty again.
        for (const char* t : {"tabAnexo14Movimento", "tabAnexo14Pagamentos", "tabAnexo14Anulacoes",
                              "tabAnexo14AnulacaoPagamento"})
            executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The payment annulment below names idPagamento 1, so the new payment must receive that id
        // again.
        ultimoPagamento = 0;
        empenho("NE-1", 100000);
        pagamento("NE-1", 100);
        executa("INSERT INTO tabAnexo14Anulacoes (idAnulacao, BimReferencia, NotaAnulacao, ValorAnulado, NumeroEmpenho, "
                "DataAnulacao) VALUES (1, '201205', 'AN-1', 100, 'NE-1', '2012-09-12')");
        executa("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, NotaAnulacao, "
                "ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES (1, 1, '201205', 'AP-1', 100, '2012-09-13', 'OB-1')");
        // Proves that the four records pass before one is touched, so a row found later comes from
        // the changed column. A failure here ends the whole test, not just this case.
        ASSERT_TRUE(critica(&Criticas::Critica14).isEmpty());
        // Written as SQL text, so that a text can stand in a money column as an older database may hold it.
        const QString literal = c.valor.ehNulo() ? QStringLiteral("NULL")
                                                 : u'\'' + c.valor.paraTexto().replace(u'\'', QStringLiteral("''")) + u'\'';
        // Table and column names cannot be bound as parameters, so they go into the text. The
        // single arg call with three arguments replaces them in one pass, and a % in a value is
        // not expanded again.
        executa(QStringLiteral("UPDATE %1 SET %2 = %3").arg(QLatin1String(c.tabela), QLatin1String(c.coluna), literal));
        // (An unreadable amount may also unbalance the commitment: that row has its own label.)
        Linhas daRegra;
        // Keeps just the rows of the rule under test, told apart by their label.
        for (const auto& l : critica(&Criticas::Critica14))
            if (l.anexo == QString::fromUtf8(c.anexo)) daRegra << l;
        // Exactly one row per faulty record; the ASSERT also protects the index below.
        ASSERT_EQ(daRegra.size(), 1);
        EXPECT_TRUE(daRegra[0].descricao.contains(QString::fromUtf8(c.trecho))) << daRegra[0].descricao.toStdString();
    }
}
}  // namespace
