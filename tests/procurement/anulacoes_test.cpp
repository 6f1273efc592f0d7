// The two annulment tabs of the Anexo 14 window: commitment annulments bounded by the
// commitment's balance, with their note unique per commitment over every bimester; payment
// annulments bounded by the payment's own balance, zero and negative amounts passing.
#include "Anexo14DeTeste.h"

#include "core/Conversoes.h"

namespace {

class Anulacoes : public Anexo14DeTeste {
protected:
    // Commitment row 1 current, tab 2 open.
    void abreAnulacoes()
    {
        abreJanela();
        // The row must be current before the tab changes, because the annulments and the balance
        // are loaded for the current commitment. The commitments have to be inserted before this
        // helper runs.
        seleciona(j->GridAnexo, 1, ECredor);
        aba(frmAnexo14::AbaAnulacoes);
    }
};

// Follows one new annulment from refused note to refused values, to a save that takes the whole
// balance, and then to changes of the saved row.
TEST_F(Anulacoes, NotaUnicaPorEmpenhoSaldoLimitaEMotivoVazioGuardaBranco)
{
    // NE-1 starts with 300,00 - 200,00 = 100,00 free. The annulment counts although it is from
    // 201202. AN-2 belongs to NE-2, so it is not listed here and its note stays free for NE-1.
    empenho(1, "201204", "NE-1", "300,00");
    empenho(2, "201204", "NE-2", "50,00");
    anulacao(1, 1, "201202", "NE-1", "AN-1", "200,00");
    anulacao(2, 2, "201204", "NE-2", "AN-2", "10,00");
    abreAnulacoes();
    ASSERT_EQ(j->GridAnulacoes->itemCount(), 1) << "as anulações de todos os bimestres";
    EXPECT_EQ(j->lblEmpenhoA->text(), "Empenho : NE-1 - Credor : 11.444.777/0001-61");
    EXPECT_EQ(j->lblSaldoA->text(), "100,00");
    teste::DirigeGrade g(j->GridAnulacoes);

    // The note is checked as it is typed, before any save, and against annulments of earlier
    // bimesters too: AN-1 dates from 201202. The refused cell is emptied.
    digitaLinhaNova(j->GridAnulacoes, {{ANota, "AN-1"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Nota da Anulação Existente no Empenho."});
    EXPECT_EQ(g.textoExibido(-1, ANota), QString());

    // Balance 100,00: 100,01 is refused and the cell goes back; 0 goes back without a word.
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    for (const Caso c : {Caso{"100,01", "Saldo insuficiente para o Valor Informado."}, Caso{"0", ""}, Caso{"-1", ""}}) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpa();
        g.clicar(-1, AValor);
        g.digitar(QString::fromLatin1(c.digitado));
        // Clicking another cell leaves the value cell, and leaving it is what runs the check.
        g.clicar(-1, AMotivo);
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(TextoCampo(j->GridAnulacoes->valor(AValor)), "0,00");
        g.esc();
    }
    // The row rules, in their order.
    j->GridAnulacoes->cancelarLinhaPendente();
    // A refused row stays pending, so the next calls add cells to the same row: first the reason,
    // then the note, last the value. The rules complain about the missing note before the missing
    // value.
    digitaLinhaNova(j->GridAnulacoes, {{AMotivo, "x"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe a Nota de Anulação "});
    digitaLinhaNova(j->GridAnulacoes, {{ANota, "AN-2"}, {AMotivo, ""}, {AData, "31022012"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Valor de Anulação "});
    // The same note as another commitment's is accepted; 100,00 is the whole balance.
    digitaLinhaNova(j->GridAnulacoes, {{AValor, "100"}});
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // The new key is 3, after 1 and 2. The empty reason is stored as one blank, and the impossible
    // date 31/02/2012 leaves the date null, hence the final 1.
    EXPECT_EQ(linhas("SELECT idAnulacao, BimReferencia, idEmpenho, NotaAnulacao, ValorAnulado, NumeroEmpenho, MotivoAnulacao, "
                     "DataAnulacao IS NULL FROM tabAnexo14Anulacoes WHERE idAnulacao = 3"),
              QStringList{"3|201204|1|AN-2|100|NE-1| |1"});
    EXPECT_EQ(j->lblSaldoA->text(), "0,00");
    ASSERT_EQ(j->GridAnulacoes->itemCount(), 2);

    // A saved annulment of 100,00 with balance 0: raising it is refused, lowering it accepted.
    dialogos.limpa();
    // When a saved row is changed, its own amount counts as free again: balance 0 plus its 100,00
    // allows up to 100,00. So 100,01 is refused and 60 is accepted, leaving 300,00 - 200,00 -
    // 60,00 = 40,00.
    g.clicar(2, AValor);
    g.digitar("100,01");
    g.clicar(2, AMotivo);
    EXPECT_EQ(dialogos.textos(), QStringList{"Saldo insuficiente para o Valor Informado."});
    g.esc();
    digitaLinhaNova(j->GridAnulacoes, {{AValor, "60"}, {AMotivo, "Parcial"}}, 2);
    grava();
    EXPECT_EQ(linhas("SELECT ValorAnulado, MotivoAnulacao FROM tabAnexo14Anulacoes WHERE idAnulacao = 3"),
              QStringList{"60|Parcial"});
    EXPECT_EQ(j->lblSaldoA->text(), "40,00");
}

// Three annulments of 10,00 on one commitment, the first from an earlier bimester. That one may be
// listed but not changed; one of the open bimester is deleted after a single question.
TEST_F(Anulacoes, DeOutroBimestreNaoSeAlteraExcluiSemPerguntarFilhosEDataDoAno1899)
{
    empenho(1, "201204", "NE-1", "300,00");
    anulacao(1, 1, "201202", "NE-1", "AN-1", "10,00");
    anulacao(2, 1, "201204", "NE-1", "AN-2", "10,00");
    anulacao(3, 1, "201204", "NE-1", "AN-3", "10,00");
    abreAnulacoes();
    digitaLinhaNova(j->GridAnulacoes, {{AMotivo, "Outro"}}, 1);
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Anulação do Empenho Não Pode Ser Modificada,Pertence a Outro Bimestre"});
    // The refused edit would otherwise stay pending and get in the way of the deletion that
    // follows.
    j->GridAnulacoes->cancelarLinhaPendente();
    // Deleting the second of three leaves the first and the third, in order.
    seleciona(j->GridAnulacoes, 2, AMotivo);
    dialogos.limpa();
    dialogos.sim();
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(dialogos.caixas().value(0).titulo, "Atenção");
    ASSERT_EQ(j->GridAnulacoes->itemCount(), 2);
    EXPECT_EQ(texto(j->GridAnulacoes, 1, ANota), "AN-1");
    EXPECT_EQ(texto(j->GridAnulacoes, 2, ANota), "AN-3");
    // 300,00 less the two annulments left, 10,00 each: the label is brought up to date by the
    // deletion.
    EXPECT_EQ(j->lblSaldoA->text(), "280,00");
    // 15/03/1899 on the new-row line: refused and emptied.
    dialogos.limpa();
    digitaLinhaNova(j->GridAnulacoes, {{AData, "15031899"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe uma Data Válida "});
}

class AnulacoesDePagamento : public Anexo14DeTeste {
protected:
    // Payment 7 has 800,00 - 100,00 - 250,00 = 450,00 left to annul, payment 8 its full 100,00. Of
    // the two annulments of payment 7, ANP-1 is from an earlier bimester and ANP-2 from the open
    // one, which matters for the note check.
    void SetUp() override
    {
        Anexo14DeTeste::SetUp();
        empenho(1, "201204", "NE-1", "1.000,00");
        pagamento(7, 1, "201204", "NE-1", "800,00", "OB-7");
        pagamento(8, 1, "201204", "NE-1", "100,00", "OB-8");
        anulacaoPagamento(1, 7, "201202", "ANP-1", "100,00");
        anulacaoPagamento(2, 7, "201204", "ANP-2", "250,00");
    }
    // Payment row `linha` opened by a double-click.
    void abreAnulacoesDoPagamento(int linha)
    {
        abreJanela();
        abrePagamentos();
        teste::DirigeGrade(j->GridPagamentos).duploClique(linha, PSerie);
        // A failure here ends just this helper; the test that called it carries on.
        ASSERT_EQ(j->SSTab1->currentIndex(), int(frmAnexo14::AbaAnulacoesPagamento));
    }
};

// The limit is what is left of the payment itself, not of the commitment. The balance function is
// checked on its own first, then through the grid.
TEST_F(AnulacoesDePagamento, SaldoDoPagamentoLimitaEZeroENegativoPassam)
{
    abreJanela();
    EXPECT_EQ(*j->VerificaSaldoPagt("7"), reais("450,00"));
    EXPECT_EQ(*j->VerificaSaldoPagt("8"), reais("100,00"));
    // An unknown payment counts as 0 paid, so its balance is 0, and the 5,00 annulled next brings
    // it to -5,00 without an error.
    EXPECT_EQ(*j->VerificaSaldoPagt("99"), Moeda());
    anulacaoPagamento(50, 99, "201204", "ANP-X", "5,00");
    EXPECT_EQ(*j->VerificaSaldoPagt("99"), -reais("5,00"));
    // The extra row goes so that the annulment saved later gets key 3, as expected below. The
    // window is closed because abreAnulacoesDoPagamento opens a new one.
    executa({"DELETE FROM tabAnexo14AnulacaoPagamento WHERE idAnulacaoPagamento = 50"});
    j.reset();

    abreAnulacoesDoPagamento(1);
    EXPECT_EQ(j->lblEmpenhoPG->text(), "Empenho : NE-1 - Credor : 11.444.777/0001-61\nOrdem Bancária : OB-7");
    ASSERT_EQ(j->GridAnulacoesPg->itemCount(), 2);
    // The commitment's balance: 1.000,00 - 900,00 + 350,00.
    EXPECT_EQ(j->lblSaldoAp->text(), "450,00");
    teste::DirigeGrade g(j->GridAnulacoesPg);
    digitaLinhaNova(j->GridAnulacoesPg, {{APNota, "ANP-3"}});
    g.clicar(-1, APValor);
    g.digitar("450,01");
    g.clicar(-1, APData);
    EXPECT_EQ(dialogos.textos(), QStringList{"Saldo Insuficiente No Pagamento Para Esta Anulação"});
    EXPECT_EQ(TextoCampo(j->GridAnulacoesPg->valor(APValor)), "0,00") << "o valor antigo volta";
    g.esc();
    dialogos.limpa();
    // The row still holds the note ANP-3 typed before the refusal, so the value alone completes
    // it. 450 is exactly the balance and is accepted.
    digitaLinhaNova(j->GridAnulacoesPg, {{APValor, "450"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT idAnulacaoPagamento, idPagamento, BimReferencia, NotaAnulacao, ValorAnulacao, DataAnulacao IS NULL, "
                     "NumeroOBCheque FROM tabAnexo14AnulacaoPagamento WHERE idAnulacaoPagamento = 3"),
              QStringList{"3|7|201204|ANP-3|450|1|OB-7"});
    // The annulled 450,00 returns to the commitment: 450,00 + 450,00.
    EXPECT_EQ(j->lblSaldoAp->text(), "900,00");
    // Zero and a negative amount pass; an amount that is no number does not.
    for (const char* valor : {"0", "-5"}) {
        SCOPED_TRACE(valor);
        // The notes become "Z0" and "Z-5", different so that the check for a repeated note does
        // not stop the second row.
        digitaLinhaNova(j->GridAnulacoesPg, {{APNota, QStringLiteral("Z%1").arg(valor)}, {APValor, valor}});
        grava();
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
    EXPECT_EQ(linhas("SELECT ValorAnulacao FROM tabAnexo14AnulacaoPagamento WHERE idAnulacaoPagamento > 3 "
                     "ORDER BY idAnulacaoPagamento"),
              (QStringList{"0", "-5"}));
    digitaLinhaNova(j->GridAnulacoesPg, {{APNota, "ZZ"}});
    // Set directly instead of typed, so the text reaches the save as it is and the row's own rule
    // has to refuse it.
    j->GridAnulacoesPg->setValor(APValor, QStringLiteral("1,2,3"));
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Valor Anulado"});
}

// A note may not repeat within the commitment and the open bimester, across all its payments, but
// may repeat one of an earlier bimester. Commitment annulments are stricter: there the earlier
// bimesters count too.
TEST_F(AnulacoesDePagamento, NotaUnicaPorEmpenhoNoBimestreEPagamentoNaoEscolhido)
{
    abreAnulacoesDoPagamento(2);
    EXPECT_EQ(j->GridAnulacoesPg->itemCount(), 0);
    teste::DirigeGrade g(j->GridAnulacoesPg);
    // ANP-2 was given, in this bimester, to another payment of the same commitment.
    digitaLinhaNova(j->GridAnulacoesPg, {{APNota, "ANP-2"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Nota de Anulação já cadastrada para o empenho"});
    EXPECT_EQ(g.textoExibido(-1, APNota), QString());
    // ANP-1 was given in an earlier bimester: accepted.
    dialogos.limpa();
    digitaLinhaNova(j->GridAnulacoesPg, {{APNota, "ANP-1"}, {APValor, "10"}, {APData, "15031899"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe uma Data Válida "});
    dialogos.limpa();
    // The refused date does not hold the row back: it was reported when typed, and the save goes
    // through without a message.
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT idPagamento, NotaAnulacao FROM tabAnexo14AnulacaoPagamento WHERE idAnulacaoPagamento = 3"),
              QStringList{"8|ANP-1"});

    // From the payments' new-row line, tab 3 loads nothing, keeps its heading, and refuses a row.
    const QString cabecalho = j->lblEmpenhoPG->text();
    aba(frmAnexo14::AbaPagamentos);
    // Row -1 is the new-row line, so no saved payment is current when the annulments tab opens.
    seleciona(j->GridPagamentos, -1, PSerie);
    aba(frmAnexo14::AbaAnulacoesPagamento);
    EXPECT_EQ(j->GridAnulacoesPg->itemCount(), 0);
    EXPECT_EQ(j->lblEmpenhoPG->text(), cabecalho);
    digitaLinhaNova(j->GridAnulacoesPg, {{APNota, "ANP-9"}, {APValor, "1"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Selecione um Pagamento ou Salve os dados do Pagamento que estava sendo digitado."});
}

}  // namespace
