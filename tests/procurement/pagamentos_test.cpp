// The payments tab of the Anexo 14 window: what it lists and its heading, the balance that bounds
// an amount, the row rules, the payment order used once per body, and the invoice-code checks at
// the amount cell and at the insert (validator, key length, the tax authority's service).
#include "Anexo14DeTeste.h"

#include "registries/CodigosDespesa.h"
#include "core/Conversoes.h"
#include "platform/servicos/HttpQt.h"
#include "registries/BuscasLocaliza.h"
#include "support/ServidorHttpLocal.h"

namespace {

using plataforma::VerificacaoNotaFiscal;

// Exercises the payments tab from the typed cells to the stored row and the balance shown. Tests
// seed commitments and payments, open the window, enter the tab with a commitment selected, type a
// payment and call grava(). Checks run at two moments, on leaving the amount cell and at the
// insert, and digitaPagamento() stops between them so that each can be observed alone. The
// fixture's dialogs and validator record what reaches them and are cleared between steps. A
// refused line stays pending and must be cancelled before the next one is typed.
class Pagamentos : public Anexo14DeTeste {
protected:
    // The defaults describe a payment that lacks only its issue date and amount. A second payment
    // with the default 14-digit document needs another ordem, since a used order is refused for
    // it.
    struct Nota {
        QString emissao;          // typed as digits: "01042011"
        QString credor = QStringLiteral("11444777000161");
        QString valor;
        QString modelo = QStringLiteral("1");
        QString codigo = QStringLiteral("ABC123");
        QString ordem = QStringLiteral("OB-1");
    };
    // Types a payment into the new-row line, the account set as the lookup sets it, the amount
    // last (where the invoice checks run), left by a click on the row's first cell so that
    // nothing is committed yet.
    void digitaPagamento(const Nota& n)
    {
        teste::DirigeGrade g(j->GridPagamentos);
        // The spaces around 123 are typed on purpose: the validator must receive the number
        // without them.
        digitaLinhaNova(j->GridPagamentos, {{PNota, " 123 "}, {PSerie, "1"}, {PModelo, n.modelo}});
        // An empty issue date or code is skipped, not typed as a blank, so the cell stays
        // untouched.
        if (!n.emissao.isEmpty()) digitaLinhaNova(j->GridPagamentos, {{PEmissao, n.emissao}});
        if (!n.codigo.isEmpty()) digitaLinhaNova(j->GridPagamentos, {{PCodigo, n.codigo}});
        // Document and order have to be in the row before the amount, because the checks that run
        // on leaving the amount read the other cells.
        digitaLinhaNova(j->GridPagamentos, {{POrdem, n.ordem}, {PCredor, n.credor}, {PData, "02042012"}});
        g.clicar(-1, PDomicilio);
        // Puts the account key straight into its cell, without opening the lookup window.
        j->GridPagamentos->setValor(PConta, 1);
        g.clicar(-1, PValor);
        g.digitar(n.valor);
        g.clicar(-1, PNota);
    }
};

TEST_F(Pagamentos, ListaDeTodosOsBimestresMenosOsSemContaComCabecalhoESaldo)
{
    empenho(1, "201202", "NE-1", "1.000,00", "339030");
    empenho(2, "201204", "NE-2", "5,00");
    pagamento(1, 1, "201202", "NE-1", "100,00");
    pagamento(2, 1, "201204", "NE-1", "200,00");
    // Account 99 does not exist, so this payment cannot be listed, but its 50,00 still lowers the
    // balance.
    pagamento(3, 1, "201204", "NE-1", "50,00", "OB-SEM-CONTA", 99);
    pagamento(4, 2, "201204", "NE-2", "5,00");
    abreJanela();
    // NE-1 is of 201202; without the tick it would not be in the commitments grid to be selected
    // as row 1.
    clica(j->chkBimAnteriores);
    abrePagamentos(1);
    ASSERT_EQ(j->GridPagamentos->itemCount(), 2);
    EXPECT_EQ(texto(j->GridPagamentos, 1, POrdem), "OB-1");
    EXPECT_EQ(texto(j->GridPagamentos, 2, POrdem), "OB-2");
    EXPECT_EQ(texto(j->GridPagamentos, 1, PDomicilio), "0001 / 12345-6 - Banco do Povo");
    EXPECT_EQ(j->lblEmpenhoP->text(), "Empenho : NE-1 - Credor : 11.444.777/0001-61");
    // 1.000,00 - 100,00 - 200,00 - 50,00 = 650,00. The 5,00 paid under NE-2 plays no part.
    EXPECT_EQ(j->lbldespesa->text(), "339030");
    // The balance counts the payment that is not listed.
    EXPECT_EQ(j->lbSaldoP->text(), "650,00");

    // Back on tab 0 the list empties; from the new-row line nothing loads and the heading stays.
    aba(frmAnexo14::AbaEmpenhos);
    EXPECT_EQ(j->GridPagamentos->itemCount(), 0);
    // Row -1 is the new-row line, which has no commitment behind it to load payments for.
    seleciona(j->GridAnexo, -1, ECredor);
    aba(frmAnexo14::AbaPagamentos);
    EXPECT_EQ(j->GridPagamentos->itemCount(), 0);
    EXPECT_EQ(j->lblEmpenhoP->text(), "Empenho : NE-1 - Credor : 11.444.777/0001-61");
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// The payment under edit does not count against itself. With 1.000,00 committed and 500,00 paid by
// the other payment, row 2 may go up to 500,00, although the balance shown before the edit is
// 300,00.
TEST_F(Pagamentos, ValorLimitadoPeloSaldoDoEmpenho)
{
    empenho(1, "201204", "NE-1", "1.000,00");
    pagamento(1, 1, "201204", "NE-1", "500,00");
    pagamento(2, 1, "201204", "NE-1", "200,00");
    abreJanela();
    abrePagamentos();
    teste::DirigeGrade g(j->GridPagamentos);
    struct Caso {
        const char* digitado;
        const char* mensagem;
        bool aceito;
    };
    // The limit is inclusive: 500,01 is refused and 500 accepted. Zero is refused too, but without
    // a message.
    const Caso casos[] = {
        {"500,01", "Saldo insuficiente para o Valor Informado.", false},
        {"0", "", false},
        {"500", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpa();
        g.clicar(2, PValor);
        g.digitar(QString::fromLatin1(c.digitado));
        g.tab();
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.mensagem));
        if (!c.aceito) {
            // After a refusal the cell holds the former 200,00; Esc then leaves the editor so that
            // the next case starts clean.
            EXPECT_EQ(TextoCampo(j->GridPagamentos->valor(PValor)), "200,00");
            g.esc();
        }
    }
    grava();
    EXPECT_EQ(linhas("SELECT ValorPago FROM tabAnexo14Pagamentos ORDER BY idPagamento"), (QStringList{"500", "500"}));
    EXPECT_EQ(j->lbSaldoP->text(), "0,00");
}

// The first part drops one required cell at a time; the second keeps a single pending line and
// corrects it step by step, each grava() reaching the next check.
TEST_F(Pagamentos, RegrasDaLinhaEContaEscolhidaNaConsulta)
{
    empenho(1, "201204", "NE-1", "1.000,00");
    abreJanela();
    abrePagamentos();
    teste::DirigeGrade g(j->GridPagamentos);
    struct Caso {
        QList<std::pair<int, QString>> celulas;
        const char* mensagem;
    };
    // The first case has neither order nor account and expects only the order message, which
    // places the order check ahead. The account is missing in all three and is reported only once
    // order and document are present.
    const Caso casos[] = {
        {{{PCredor, "11444777000161"}, {PData, "02042012"}, {PValor, "10"}}, "Informe Ordem bancária/CHEQUE "},
        {{{POrdem, "OB-5"}, {PData, "02042012"}, {PValor, "10"}}, "Informe o Documento do Beneficiado"},
        {{{POrdem, "OB-5"}, {PCredor, "52998224725"}, {PData, "02042012"}, {PValor, "10"}}, "Informe a Conta Corrente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        digitaLinhaNova(j->GridPagamentos, c.celulas);
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.mensagem)});
        j->GridPagamentos->cancelarLinhaPendente();
    }
    // The account comes from the lookup; an impossible date and an amount still 0,00 refuse.
    digitaLinhaNova(j->GridPagamentos, {{POrdem, "OB-5"}, {PCredor, "52998224725"}, {PData, "31022012"}});
    {
        // Set before the button is clicked, because the lookup is modal and control comes back
        // only after it closes. The handler searches, takes the first account and chooses it.
        auto m = aoAbrirModal([](QWidget* w) {
            auto* d = qobject_cast<frmLocalizaContaCorrente*>(w);
            ASSERT_TRUE(d);
            d->Consultar();
            d->grade->setLinha(1);
            d->Escolhe();
        });
        // The click makes the account cell current, so that the button pressed next is that
        // cell's.
        g.clicar(-1, PDomicilio);
        g.clicarBotao();
    }
    // Right after the lookup the text runs account/agency-bank; a payment loaded from the database
    // shows agency / account - bank.
    EXPECT_EQ(g.textoExibido(-1, PDomicilio), "12345-6/0001-Banco do Povo");
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe uma Data Válida de Pagamento "});
    // The February date is stored with bimester 201204: the bimester comes from the open one, not
    // from the payment date.
    digitaLinhaNova(j->GridPagamentos, {{PData, "01022012"}});
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Valor do Pagamento. "});
    digitaLinhaNova(j->GridPagamentos, {{PValor, "10.5"}});
    dialogos.limpa();
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // The commitment's key and number were not typed; the insert takes them from the commitment
    // whose payments are open.
    EXPECT_EQ(linhas("SELECT idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, DataPagamento, ValorPago, idContaCorrente, "
                     "NumeroEmpenho, DocCredor FROM tabAnexo14Pagamentos"),
              QStringList{"1|1|201204|OB-5|01/02/2012|10,5|1|NE-1|52998224725"});
    EXPECT_EQ(g.textoExibido(1, PChave), "1") << "a chave nova já está na linha";
    // 1.000,00 - 10,50 = 989,50: the balance is refreshed by the insert.
    EXPECT_EQ(j->lbSaldoP->text(), "989,50");
}

// The order was used under another commitment and in another bimester, and still counts as taken.
TEST_F(Pagamentos, OrdemBancariaUsadaSoRecusadaComDocumentoDe14)
{
    empenho(1, "201204", "NE-1", "1.000,00");
    empenho(2, "201202", "NE-2", "1.000,00");
    pagamento(1, 2, "201202", "NE-2", "10,00", "OB-9");
    abreJanela();
    abrePagamentos();
    Nota n;
    n.ordem = QStringLiteral("ob-9");   // the database compares without regard to case
    n.valor = QStringLiteral("10");
    digitaPagamento(n);
    // The order is typed before the document that decides the refusal, so the message can only
    // come later in the row, and before any grava().
    EXPECT_EQ(dialogos.textos(), QStringList{"Ordem Bancária: ob-9 Já Associada a Outro Pagamento"});
    teste::DirigeGrade(j->GridPagamentos).esc();
    j->GridPagamentos->cancelarLinhaPendente();

    dialogos.limpa();
    // Only the document changes, to one of 11 digits; the same order is then stored beside the
    // first, in the case it was typed.
    n.credor = QStringLiteral("52998224725");
    digitaPagamento(n);
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT NumeroOBCheque FROM tabAnexo14Pagamentos ORDER BY idPagamento"), (QStringList{"OB-9", "ob-9"}));
}

// Two separate rules ask the validator. On leaving the amount: a 14-digit document, 300,00 or
// more, issued up to 01/04/2011. At the insert: 30.000,00 or more, issued from 01/09/2009,
// whatever the document. 35.000,00 of 10/10/2010 meets both and is asked about twice; 300,00 of
// 01/04/2011 meets only the first.
TEST_F(Pagamentos, ValidadorPerguntadoNoValorENaInclusaoConformeDataValorEElemento)
{
    // The seven payments add up to 130.899,98, so the balance does not refuse one and hide what
    // the validator does.
    empenho(1, "201204", "NE-1", "1.000.000,00", "449052");
    validador.resposta = VerificacaoNotaFiscal::Invalida;
    abreJanela();
    abrePagamentos();
    // The two texts differ only by an accent and tell the moments apart: without it the warning
    // comes from the amount cell, with it from the insert.
    const QString semAcento = QStringLiteral("Chave validadora invalida, o sistema gravará normalmente.");
    const QString comAcento = QStringLiteral("Chave validadora inválida, o sistema gravará normalmente.");
    struct Caso {
        const char* descricao;
        const char* emissao;
        const char* credor;
        const char* valor;
        int chamadas;
        QStringList avisos;
    };
    const Caso casos[] = {
        {"300,00 até 01/04/2011: no valor", "01042011", "11444777000161", "300", 1, {semAcento}},
        {"299,99", "01042011", "11444777000161", "299,99", 0, {}},
        {"emitida em 05/04/2011", "05042011", "11444777000161", "300", 0, {}},
        {"30.000,00 desde 01/09/2009, CPF: só na inclusão", "01092009", "52998224725", "30000", 1, {comAcento}},
        {"29.999,99", "01092009", "52998224725", "29999,99", 0, {}},
        {"35.000,00 em 10/10/2010 com CNPJ: duas vezes", "10102010", "11444777000161", "35000", 2, {semAcento, comAcento}},
        {"sem data de emissão", "", "11444777000161", "35000", 0, {}},
    };
    int ordem = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Calls pile up in the fake as dialogs do; without clearing, a case would count those of
        // the cases before it.
        validador.chamadas.clear();
        dialogos.limpa();
        Nota n;
        n.emissao = QString::fromLatin1(c.emissao);
        n.credor = QString::fromLatin1(c.credor);
        n.valor = QString::fromLatin1(c.valor);
        // A new order for each case, since a repeated one would be refused for the 14-digit
        // documents.
        n.ordem = QStringLiteral("OB-%1").arg(++ordem);
        digitaPagamento(n);
        grava();
        EXPECT_EQ(validador.chamadas.size(), c.chamadas);
        EXPECT_EQ(dialogos.textos(), c.avisos);
        // An invalid answer only warns; the row must still be stored, and the count after the loop
        // confirms all seven.
        EXPECT_FALSE(j->GridPagamentos->linhaPendente()) << "o pagamento é gravado mesmo assim";
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Pagamentos"), QStringList{"7"});

    // The six values, trimmed, in their order; the amount as a number.
    validador.chamadas.clear();
    Nota n;
    n.emissao = QStringLiteral("01042011");
    n.valor = QStringLiteral("300");
    n.ordem = QStringLiteral("OB-99");
    n.codigo = QStringLiteral(" CHAVE ");
    digitaPagamento(n);
    // grava() is not called here, so the single call is the one made on leaving the amount.
    ASSERT_EQ(validador.chamadas.size(), 1);
    EXPECT_EQ(validador.chamadas[0],
              (ValidadorFalso::Chamada{"123", "1", "01/04/2011", 300.0, "11444777000161", "CHAVE"}));
}

// Date, amount and document are those of the case asked about twice above; only the expense
// element differs, and no call is made.
TEST_F(Pagamentos, ElementoSemVerificacaoNaoPerguntaEChaveEletronicaDe44)
{
    empenho(1, "201204", "NE-1", "100.000,00", "339039");
    abreJanela();
    abrePagamentos();
    Nota n;
    n.emissao = QStringLiteral("10102010");
    n.valor = QStringLiteral("35000");
    digitaPagamento(n);
    grava();
    EXPECT_TRUE(validador.chamadas.isEmpty());

    // Model 55: the key must have 44 characters, whatever the date and the amount.
    n.modelo = QStringLiteral("55");
    n.ordem = QStringLiteral("OB-2");
    n.valor = QStringLiteral("10");
    // 45 characters, one too many; the accepted key below has exactly 44.
    n.codigo = QString(45, u'1');
    dialogos.limpa();
    digitaPagamento(n);
    EXPECT_EQ(dialogos.textos(), QStringList{"Tamanho da Chave da Nota Fiscal Eletrônica Invalida"});
    // Unlike a refusal for lack of balance, this one does not bring the former amount back.
    EXPECT_EQ(TextoCampo(j->GridPagamentos->valor(PValor)), "10") << "o valor fica como digitado";
    teste::DirigeGrade(j->GridPagamentos).esc();
    j->GridPagamentos->cancelarLinhaPendente();
    dialogos.limpa();
    n.codigo = QString(44, u'1');
    digitaPagamento(n);
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT Modelo, length(CodValidacaoNotaFiscal) FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = 'OB-2'"),
              QStringList{"55|44"});
    // With an 11-digit document the key is not measured.
    n.codigo = QStringLiteral("123");
    n.ordem = QStringLiteral("OB-3");
    // The model is still 55, so the 11-digit document alone lifts the length check for the
    // 3-character code.
    n.credor = QStringLiteral("52998224725");
    digitaPagamento(n);
    grava();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Pagamentos"), QStringList{"3"});
}

// A validator that fails is not treated like one that answers "invalid": the failure stops the
// amount or the insert instead of warning.
TEST_F(Pagamentos, FalhaDoValidadorRecusaOValorOuAInclusao)
{
    empenho(1, "201204", "NE-1", "100.000,00", "339030");
    validador.falha = true;
    abreJanela();
    abrePagamentos();
    // At the amount cell: the amount is refused, and the balance is never passed by.
    Nota n;
    n.emissao = QStringLiteral("01042011");
    n.valor = QStringLiteral("300");
    digitaPagamento(n);
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the start is compared, as the rest of the message carries the details of the error.
    EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro a Verificar Dados. \rOrigem.: ")) << dialogos.textos()[0].toStdString();
    teste::DirigeGrade(j->GridPagamentos).esc();
    j->GridPagamentos->cancelarLinhaPendente();
    // At the insert: nothing is stored.
    dialogos.limpa();
    // The 11-digit document passes the amount cell without a question, so with 30.000,00 the
    // failure first strikes at the insert.
    n.credor = QStringLiteral("52998224725");
    n.valor = QStringLiteral("30000");
    digitaPagamento(n);
    grava();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro na Inclusão dados no Anexo\r")) << dialogos.textos()[0].toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Pagamentos"), QStringList{"0"});
    EXPECT_EQ(j->GridPagamentos->itemCount(), 0);
    EXPECT_TRUE(j->GridPagamentos->linhaPendente()) << "a linha digitada fica para ser corrigida";
}

// Uses real HTTP against a local server and the built-in validator. The reply carries no code, so
// it must not overwrite the one typed.
TEST_F(Pagamentos, ServicoDaFazendaConsultadoSemApagarOCodigoDigitado)
{
    empenho(1, "201204", "NE-1", "1.000,00", "339030");
    executa({"UPDATE tabChave SET IntegradoSet = 1"});
    ServidorHttpLocal servidor;
    servidor.responde("/nfe", {200, "<resposta/>", {}, 0, false});
    plataforma::HttpQt real;
    plataforma::ValidadorChaveAcesso embutido;
    // Keeps the fixture's services except HTTP and the validator. It is declared after the objects
    // it points to, so it is destroyed before them.
    plataforma::ServicosInstalados comRede(
        {&dialogos, &shell, &real, &registro, &relogio, &ajuda, &instancia, &encerramento, &impressao, &embutido});
    estado().EnderecoNotaFiscal = servidor.endereco("/nfe").toString();
    abreJanela();
    abrePagamentos();
    // The built-in validator: a key whose check digit fails is invalid…
    Nota n;
    n.emissao = QStringLiteral("01042011");
    n.valor = QStringLiteral("300");
    n.codigo = QStringLiteral("35110411444777000161550010000001231123456780");
    digitaPagamento(n);
    // The request has gone out before grava(): the service is consulted when the amount is left.
    EXPECT_EQ(servidor.requisicoes().size(), 1);
    EXPECT_EQ(TextoCampo(j->GridPagamentos->valor(PCodigo)), n.codigo) << "o código digitado fica";
    EXPECT_EQ(dialogos.textos(), QStringList{"Chave validadora invalida, o sistema gravará normalmente."});
    grava();
    EXPECT_EQ(linhas("SELECT CodValidacaoNotaFiscal FROM tabAnexo14Pagamentos"), QStringList{n.codigo});
    // …one that holds together is not verified: no warning.
    dialogos.limpa();
    n.ordem = QStringLiteral("OB-2");
    // Only the last digit differs from the key above. Weights 2 to 9 from the right over the first
    // 43 digits sum to 564; 564 mod 11 is 3, and 11 - 3 gives the check digit 8.
    n.codigo = QStringLiteral("35110411444777000161550010000001231123456788");
    digitaPagamento(n);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // One request per payment typed; the grava() in between added none.
    EXPECT_EQ(servidor.requisicoes().size(), 2);
    // With no code typed the service is not asked.
    j->GridPagamentos->cancelarLinhaPendente();
    n.ordem = QStringLiteral("OB-3");
    n.codigo = QString();
    digitaPagamento(n);
    EXPECT_EQ(servidor.requisicoes().size(), 2);
}

// The earlier bimester bars changing a payment but not deleting it; annulments bar the delete.
TEST_F(Pagamentos, ExclusaoEOutroBimestre)
{
    empenho(1, "201202", "NE-1", "1.000,00");
    pagamento(1, 1, "201202", "NE-1", "100,00");
    pagamento(2, 1, "201204", "NE-1", "100,00");
    anulacaoPagamento(1, 2, "201206", "ANP-1", "1,00");
    abreJanela();
    clica(j->chkBimAnteriores);
    abrePagamentos();
    digitaLinhaNova(j->GridPagamentos, {{PSerie, "9"}}, 1);
    grava();
    EXPECT_EQ(dialogos.textos(), QStringList{"Pagamento Não Pode Ser Modificado,Pertence a Outro Bimestre"});
    j->GridPagamentos->cancelarLinhaPendente();

    seleciona(j->GridPagamentos, 2, PSerie);
    dialogos.limpa();
    dialogos.sim();
    exclui();
    // The question comes first and the annulments are looked up only after the Yes, the reverse of
    // the tenders' delete, where a linked row refuses without asking.
    EXPECT_EQ(dialogos.textos(), (QStringList{"Confirma a Exclusão da Linha ?", "Existem anulações referentes ao pagamento : OB-2"}));
    seleciona(j->GridPagamentos, 1, PSerie);
    dialogos.limpa();
    dialogos.sim();
    exclui();
    EXPECT_EQ(linhas("SELECT idPagamento FROM tabAnexo14Pagamentos"), QStringList{"2"});
    // 1.000,00 - 100,00 + 1,00 = 901,00: the remaining payment counts, and its annulment, though
    // of 201206, gives 1,00 back.
    EXPECT_EQ(j->lbSaldoP->text(), "901,00");
}

}  // namespace
