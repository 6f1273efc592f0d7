// The commitments grid of the Anexo 14 window: the new-row checks, the row as stored, the older
// type codes rewritten at load, the value of a saved commitment bounded by what it has used up,
// the delete asked first and refused while children exist, and the earlier bimesters' rows.
#include "Anexo14DeTeste.h"

#include "core/Conversoes.h"
#include "platform/db/Banco.h"

#include <QApplication>
#include <QSet>
#include <functional>

namespace {

class Empenhos : public Anexo14DeTeste {};

TEST_F(Empenhos, LinhaNovaRecusaNumeroRepetidoEAnoAntigoEGravaAs18Colunas)
{
    empenho(1, "201202", "2012NE0001", "100,00");
    abreJanela();
    EXPECT_EQ(j->GridAnexo->itemCount(), 0) << "só os empenhos do bimestre aberto";
    teste::DirigeGrade g(j->GridAnexo);

    digitaLinhaNova(j->GridAnexo, {{ENumero, "2012NE0001"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Número de Empenho Existente no Ano."});
    EXPECT_EQ(g.textoExibido(-1, ENumero), QString());

    dialogos.limpa();
    digitaLinhaNova(j->GridAnexo, {{EData, "10031899"}});
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe uma Data Válida "});
    EXPECT_EQ(j->GridAnexo->valor(EData).toString(), QString());
    g.esc();

    // The least a commitment needs; "." types "," in the value, an apostrophe becomes "´".
    dialogos.limpa();
    digitaLinhaNova(j->GridAnexo, {{EProcesso, "PR-9"},
                                   {ENumero, "2012NE0002"},
                                   {ETipo, "=Global"},
                                   {EData, "15042012"},
                                   {EValor, "1500.5"},
                                   {ETipoDoc, "=CNPJ"},
                                   {EDoc, "11444777000161"},
                                   {ECredor, "Fornecedor d'Água"},
                                   {ENatureza, "339030"}});
    EXPECT_EQ(g.textoExibido(-1, EDoc), "11.444.777/0001-61");
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(linhas("SELECT * FROM tabAnexo14Movimento WHERE idEmpenho = 2"),
              QStringList{"2|201204|2012NE0002|PR-9|G| |339030||0|11444777000161|Fornecedor d´Água|15/04/2012|1500,5|0|00| | | "});
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    EXPECT_EQ(g.textoExibido(1, EDoc), "11.444.777/0001-61");
    EXPECT_EQ(g.textoExibido(1, EChave), "2");
    EXPECT_EQ(j->GridAnexo->coluna(), int(EProcesso));
}

TEST_F(Empenhos, ObrigatoriosNaOrdemEDocumentoErradoSoAvisado)
{
    abreJanela();
    // Each required cell in turn: the first one missing names itself.
    const QList<std::pair<int, QString>> completa = {
        {EProcesso, "PR-1"}, {ENumero, "NE-7"},   {ETipo, "=Ordinário"}, {EData, "01042012"},
        {EValor, "10"},      {ETipoDoc, "=CPF"}, {EDoc, "52998224725"},  {ECredor, "José"}, {ENatureza, "339039"}};
    const char* mensagens[] = {"Informe o Número do Processo.", "Informe o Número do Empenho.", "Informe o Tipo.",
                               "Informe a Data do Empenho.",    "Informe o Valor Empenhado.",   "Informe o Tipo de Documento.",
                               "Informe o Número do Documento.", "Informe o Nome do Credor.",   "Informe a Natureza da Despesa."};
    for (int falta = 0; falta < completa.size(); ++falta) {
        SCOPED_TRACE(mensagens[falta]);
        QList<std::pair<int, QString>> celulas = completa;
        celulas.removeAt(falta);
        digitaLinhaNova(j->GridAnexo, celulas);
        dialogos.limpa();
        grava();
        EXPECT_EQ(dialogos.textos().value(0), QString::fromUtf8(mensagens[falta]));
        j->GridAnexo->cancelarLinhaPendente();
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Movimento"), QStringList{"0"});

    // A CPF that fails its check is reported, kept as typed, and the row is stored with it;
    // a commitment may be saved with the value 0.
    dialogos.limpa();
    QList<std::pair<int, QString>> celulas = completa;
    celulas[4].second = "0";
    celulas[6].second = "52998224726";
    digitaLinhaNova(j->GridAnexo, celulas);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o CPF Correto."});
    grava();
    EXPECT_EQ(linhas("SELECT TipoDocumento, NumeroDocumento, ValorEmpenhado, Tipo FROM tabAnexo14Movimento"),
              QStringList{"1|52998224726|0|O"});
}

TEST_F(Empenhos, TipoAntigoReescritoNaCargaEmUmaTransacao)
{
    struct Caso {
        const char* guardado;
        const char* novo;
        const char* mostrado;
    };
    const Caso casos[] = {{"0", "G", "Global"}, {"1", "O", "Ordinário"}, {"2", "E", "Por Estimativa"}, {"E", "E", "Por Estimativa"}};
    int id = 0;
    for (const auto& c : casos) {
        ++id;
        empenho(id, "201204", QStringLiteral("NE-%1").arg(id).toUtf8().constData(), "1,00", "339030", c.guardado);
    }
    // Another bimester's row is not listed, so not rewritten either.
    empenho(++id, "201202", "NE-ANTIGO", "1,00", "339030", "1");
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 4);
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(casos[r - 1].guardado);
        EXPECT_EQ(texto(j->GridAnexo, r, ETipo), QString::fromUtf8(casos[r - 1].mostrado));
    }
    EXPECT_EQ(linhas("SELECT Tipo FROM tabAnexo14Movimento ORDER BY idEmpenho"), (QStringList{"G", "O", "E", "E", "1"}));
    // Ticking the box lists the earlier row too, grey, and rewrites it.
    clica(j->chkBimAnteriores);
    ASSERT_EQ(j->GridAnexo->itemCount(), 5);
    EXPECT_EQ(linhas("SELECT Tipo FROM tabAnexo14Movimento WHERE idEmpenho = 5"), QStringList{"O"});
    EXPECT_EQ(j->GridAnexo->estiloDaCelula(5, ECredor), "BimAnterior");
    EXPECT_EQ(j->GridAnexo->estiloDaCelula(1, ECredor), QString());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Empenhos, NovoValorNaoFicaAbaixoDoQueOEmpenhoJaUsou)
{
    empenho(1, "201204", "NE-1", "500,00");
    pagamento(1, 1, "201202", "NE-1", "150,00");
    anulacao(1, 1, "201204", "NE-1", "AN-1", "80,00");
    anulacaoPagamento(1, 1, "201204", "ANP-1", "30,00");   // gives 30,00 of the payment back: 200,00 used
    abreJanela();
    teste::DirigeGrade g(j->GridAnexo);
    struct Caso {
        const char* digitado;
        const char* mensagem;   // "" : none
        bool aceito;
    };
    const Caso casos[] = {
        {"199,99", "Novo Valor Insuficiente para os Valores de Anulações e Pagamentos", false},
        {"0", "", false},
        {"-5", "", false},
        {"200,00", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpa();
        g.clicar(1, EValor);
        g.digitar(QString::fromLatin1(c.digitado));
        g.tab();
        EXPECT_EQ(dialogos.textos().join(u'|'), QString::fromUtf8(c.mensagem));
        if (!c.aceito) {
            EXPECT_EQ(TextoCampo(j->GridAnexo->valor(EValor)), "500,00") << "o valor antigo volta";
            g.esc();
        }
    }
    grava();
    EXPECT_EQ(linhas("SELECT ValorEmpenhado FROM tabAnexo14Movimento"), QStringList{"200"});
}

TEST_F(Empenhos, ExclusaoPerguntaPrimeiroERecusaComFilhos)
{
    struct Caso {
        const char* descricao;
        bool anulacao, pagamentoFilho, sim;
        QStringList caixas;
        bool excluido;
    };
    const Caso casos[] = {
        {"só pagamentos", false, true, true,
         {"Confirma a Exclusão da Linha ?", "Existem Pagamentos referentes ao Empenho :  NE-1"}, false},
        {"anulações e pagamentos", true, true, true,
         {"Confirma a Exclusão da Linha ?", "Existem Anulações referentes ao Empenho : NE-1"}, false},
        {"sem filhos, Não", false, false, false, {"Confirma a Exclusão da Linha ?"}, false},
        {"sem filhos, Sim", false, false, true, {"Confirma a Exclusão da Linha ?"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        executa({"DELETE FROM tabAnexo14Movimento", "DELETE FROM tabAnexo14Pagamentos", "DELETE FROM tabAnexo14Anulacoes"});
        empenho(1, "201204", "NE-1", "500,00");
        // Children of another bimester keep it as well.
        if (c.pagamentoFilho) pagamento(1, 1, "201206", "NE-1", "10,00");
        if (c.anulacao) anulacao(1, 1, "201202", "NE-1", "AN-1", "10,00");
        abreJanela();
        seleciona(j->GridAnexo, 1, ECredor);
        dialogos.limpa();
        c.sim ? dialogos.sim() : dialogos.nao();
        exclui();
        EXPECT_EQ(dialogos.textos(), c.caixas);
        EXPECT_EQ(dialogos.caixas().value(0).titulo, "Atenção");
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Movimento"), QStringList{c.excluido ? "0" : "1"});
        EXPECT_EQ(j->GridAnexo->itemCount(), c.excluido ? 0 : 1);
    }
}

TEST_F(Empenhos, EmpenhoDeOutroBimestreNaoSeAlteraMasSeExclui)
{
    empenho(1, "201202", "NE-1", "500,00");
    abreJanela();
    clica(j->chkBimAnteriores);
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    // The refusal, then the required cell that is also missing.
    digitaLinhaNova(j->GridAnexo, {{ECredor, ""}}, 1);
    dialogos.limpa();
    grava();
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Empenho Não Pode Ser Modificado, Pertence a Outro Bimestre", "Informe o Nome do Credor."}));
    j->GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();
    dialogos.sim();
    exclui();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Movimento"), QStringList{"0"});
    // Unticking after an earlier row was listed leaves an empty list: the open bimester has none.
    empenho(2, "201202", "NE-2", "1,00");
    clica(j->chkBimAnteriores);
    EXPECT_EQ(j->GridAnexo->itemCount(), 0);
    clica(j->chkBimAnteriores);
    EXPECT_EQ(j->GridAnexo->itemCount(), 1);
    clica(j->chkBimAnteriores);
    EXPECT_EQ(j->GridAnexo->itemCount(), 0);
}

// A long bimester is read a few rows at a time (three here): the end of the list, a row changed
// and a row deleted far down, the earlier bimesters' rows and a new commitment behave as in a
// list read whole.
TEST_F(Empenhos, ListaLongaLidaAosPoucosDoFimAoComeco)
{
    // 80 commitments whose numbers run against their keys, and among them 5 of an earlier
    // bimester.
    for (int id = 1; id <= 85; ++id) {
        const QByteArray numero = QStringLiteral("NE-%1").arg(1000 - id).toLatin1();
        empenho(id, id % 17 == 0 ? "201202" : "201204", numero.constData(), "10,00");
    }
    abreJanela();
    // 20 rows counted at each reading; the others once the grid was painted.
    const auto contaTudo = [this] {
        EXPECT_EQ(j->GridAnexo->itemCount(), 20);
        for (int i = 0; i < 200 && j->GridAnexo->itemCount() == 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    j->setTamanhoPaginaEmpenhos(3, 20);
    contaTudo();
    teste::DirigeGrade g(j->GridAnexo);
    const auto esperadas = [this](const char* condicao) {
        return linhas(QStringLiteral("SELECT NumeroEmpenho || '/' || NomeCredor FROM tabAnexo14Movimento WHERE BimReferencia ") +
                      QString::fromLatin1(condicao) + QStringLiteral(" '201204' ORDER BY NumeroEmpenho"));
    };
    const auto mostradas = [&] {
        QStringList l;
        for (int r = j->GridAnexo->itemCount(); r >= 1; --r) l.prepend(texto(j->GridAnexo, r, ENumero) + u'/' + texto(j->GridAnexo, r, ECredor));
        return l;
    };
    ASSERT_EQ(j->GridAnexo->itemCount(), 80);

    // Ctrl+End and PageUp from there reach rows never read at the opening.
    g.clicar(1, ECredor);
    g.tecla(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(j->GridAnexo->linha(), 80);
    EXPECT_EQ(texto(j->GridAnexo, 80, ENumero), "NE-999");
    g.tecla(Qt::Key_PageUp);
    EXPECT_LT(j->GridAnexo->linha(), 80);

    // A row far down changed and stored; the one below it deleted: the rows after it move up.
    digitaLinhaNova(j->GridAnexo, {{ECredor, "Credor Mudado"}}, 75);
    grava();
    EXPECT_EQ(linhas("SELECT NomeCredor FROM tabAnexo14Movimento WHERE NumeroEmpenho = ?", {texto(j->GridAnexo, 75, ENumero)}),
              QStringList{"Credor Mudado"});
    const QString excluido = texto(j->GridAnexo, 76, ENumero);
    seleciona(j->GridAnexo, 76, ECredor);
    dialogos.limpa();
    dialogos.sim();
    exclui();
    EXPECT_EQ(dialogos.textos(), QStringList{"Confirma a Exclusão da Linha ?"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabAnexo14Movimento WHERE NumeroEmpenho = ?", {excluido}), QStringList{"0"});
    ASSERT_EQ(j->GridAnexo->itemCount(), 79);
    // What the grid shows, read again from the list (its own copies forgotten), is the table's
    // order with the change and without the deleted row.
    j->GridAnexo->reler();
    EXPECT_EQ(mostradas(), esperadas("="));

    // Ticking lists the earlier bimester's rows among the others, grey wherever they fall.
    clica(j->chkBimAnteriores);
    contaTudo();
    ASSERT_EQ(j->GridAnexo->itemCount(), 84);
    EXPECT_EQ(mostradas(), esperadas("<="));
    for (int r = 84; r >= 1; --r)
        EXPECT_EQ(j->GridAnexo->estiloDaCelula(r, ECredor), j->GridAnexo->valorNaLinha(r, EBim).toString() == u"201202" ? "BimAnterior" : "")
            << r;

    // A new commitment follows the listed ones until the next reading.
    dialogos.limpa();
    digitaLinhaNova(j->GridAnexo, {{EProcesso, "PR-9"}, {ENumero, "NE-0001"}, {ETipo, "=Global"}, {EData, "15042012"},
                                   {EValor, "1"}, {ETipoDoc, "=Identidade"}, {EDoc, "123"}, {ECredor, "Novo"},
                                   {ENatureza, "339030"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    ASSERT_EQ(j->GridAnexo->itemCount(), 85);
    EXPECT_EQ(texto(j->GridAnexo, 85, ENumero), "NE-0001");
    clica(j->chkBimAnteriores);
    contaTudo();
    EXPECT_EQ(texto(j->GridAnexo, 1, ENumero), "NE-0001");
    EXPECT_EQ(mostradas(), esperadas("="));
}

// The rewrite of older type codes is skipped on a reload when no row of the database changed
// since it last ran for that list; an old code written meanwhile, through the window's own
// connection or through another one to the same file, is rewritten on the next reload all the
// same.
TEST_F(Empenhos, TipoAntigoGravadoDepoisDaAberturaReescritoNaRecarga)
{
    empenho(1, "201204", "NE-1", "1,00", "339030", "O");
    abreJanela();
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    auto outra = plataforma::db::Banco::abre(estado().BancoOrgao.caminho());
    struct Caso {
        const char* como;
        plataforma::db::Banco banco;
        const char* tipo;
        const char* mostrado;
    };
    const Caso casos[] = {{"pela mesma conexão", estado().BancoOrgao, "0", "Global"},
                          {"por outra conexão", outra, "2", "Por Estimativa"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        // A reload with nothing changed, then the old code written, then two reloads (the box
        // ticked and unticked): the row is listed with its current code.
        clica(j->chkBimAnteriores);
        clica(j->chkBimAnteriores);
        c.banco.executa(QStringLiteral("UPDATE tabAnexo14Movimento SET Tipo = ? WHERE idEmpenho = 1"), {QString::fromLatin1(c.tipo)});
        clica(j->chkBimAnteriores);
        clica(j->chkBimAnteriores);
        ASSERT_EQ(j->GridAnexo->itemCount(), 1);
        EXPECT_EQ(texto(j->GridAnexo, 1, ETipo), QString::fromUtf8(c.mostrado));
        EXPECT_EQ(linhas("SELECT Tipo FROM tabAnexo14Movimento WHERE idEmpenho = 1"),
                  QStringList{c.tipo[0] == '0' ? "G" : "E"});
    }
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// A bimester of thousands of commitments: the grid reads the rows it shows, not the list. It
// stays so once the whole list is counted after the paint, as the keys take it to the first
// column, along a row, to the last row and back, and as the focus goes to another tab and
// back. Something that makes the grid read or check every row (a column set up through
// another path, a focus move that walks the list) reads thousands of rows here.
TEST_F(Empenhos, ListaLongaLeSoAsLinhasQueMostra)
{
    constexpr int Total = 3000;
    estado().BancoOrgao.executa(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, Tipo, "
                       "ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, NomeCredor, "
                       "DataEmpenho, ValorEmpenhado, Fundef, Royalties, ClassInsitucional, ClassFuncional, "
                       "ClassProgramatica) SELECT i, '201204', printf('NE-%05d', i), 'PR-1', 'O', ' ', '339030', '100', "
                       "'0', '11444777000161', 'Credor ' || i, '2012-03-01', ?, '0', '00', ' ', ' ', ' ' FROM n"),
        {Total, reais("10,00")});
    abreJanela();
    mostra(*j);
    // Every row the grid reads passes through the level's read hook.
    auto& nivel = j->nivel(frmAnexo14::AbaEmpenhos);
    QSet<int> lidas;
    nivel.aoLer = [&lidas, antes = nivel.aoLer](int r, plataforma::ui::BufferLinha& b) {
        lidas.insert(r);
        antes(r, b);
    };
    j->setTamanhoPaginaEmpenhos(3, 100);
    for (int i = 0; i < 500 && j->GridAnexo->itemCount() < Total; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(j->GridAnexo->itemCount(), Total);
    // The first rows (a fixed first page, whatever the window's size) and those in view.
    const qsizetype naAbertura = lidas.size();
    EXPECT_GT(naAbertura, 0);
    EXPECT_LT(naAbertura, 150);

    teste::DirigeGrade g(j->GridAnexo);
    const auto passo = [&](const char* onde, const std::function<void()>& acao) {
        const qsizetype antes = lidas.size();
        acao();
        g.pintar();
        // At most a screenful or two of rows not read before.
        EXPECT_LT(lidas.size() - antes, 100) << onde;
    };
    passo("foco", [&] { j->GridAnexo->setFocus(Qt::TabFocusReason); });
    passo("Home", [&] { g.tecla(Qt::Key_Home); });
    passo("Tab", [&] {
        for (int i = 0; i < 4; ++i) g.tab();
    });
    passo("Ctrl+End", [&] { g.tecla(Qt::Key_End, Qt::ControlModifier); });
    EXPECT_EQ(j->GridAnexo->linha(), Total);
    EXPECT_EQ(texto(j->GridAnexo, Total, ENumero), QStringLiteral("NE-%1").arg(Total, 5, 10, QLatin1Char('0')));
    passo("Ctrl+Home", [&] { g.tecla(Qt::Key_Home, Qt::ControlModifier); });
    EXPECT_EQ(j->GridAnexo->linha(), 1);
    passo("outra aba e volta", [&] {
        aba(frmAnexo14::AbaPagamentos);
        aba(frmAnexo14::AbaEmpenhos);
    });
    EXPECT_LT(lidas.size(), 400);
}

TEST_F(Empenhos, NovoEmpenhoAntesDeContarTudoVemDepoisDeTodos)
{
    for (int id = 1; id <= 30; ++id) {
        const QByteArray numero = QStringLiteral("NE-%1").arg(100 + id).toLatin1();
        empenho(id, "201204", numero.constData(), "10,00");
    }
    abreJanela();
    j->setTamanhoPaginaEmpenhos(3, 10);
    digitaLinhaNova(j->GridAnexo, {{EProcesso, "PR-9"}, {ENumero, "NE-001"}, {ETipo, "=Global"}, {EData, "15042012"},
                                   {EValor, "1"}, {ETipoDoc, "=Identidade"}, {EDoc, "123"}, {ECredor, "Novo"},
                                   {ENatureza, "339030"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    ASSERT_EQ(j->GridAnexo->itemCount(), 31);
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(texto(j->GridAnexo, r, ENumero), QStringLiteral("NE-%1").arg(100 + r)) << r;
    EXPECT_EQ(texto(j->GridAnexo, 31, ENumero), "NE-001");
}

TEST_F(Empenhos, BimestreSemEmpenhosListaNadaERecebeOPrimeiro)
{
    empenho(1, "201202", "NE-1", "5,00");
    abreJanela();
    j->setTamanhoPaginaEmpenhos(3);
    EXPECT_EQ(j->GridAnexo->itemCount(), 0);
    // No commitment: the other tabs list nothing and say nothing.
    aba(frmAnexo14::AbaPagamentos);
    EXPECT_EQ(j->GridPagamentos->itemCount(), 0);
    aba(frmAnexo14::AbaEmpenhos);
    digitaLinhaNova(j->GridAnexo, {{EProcesso, "PR-1"}, {ENumero, "NE-2"}, {ETipo, "=Global"}, {EData, "15042012"},
                                   {EValor, "1"}, {ETipoDoc, "=Identidade"}, {EDoc, "123"}, {ECredor, "Primeiro"},
                                   {ENatureza, "339030"}});
    grava();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    ASSERT_EQ(j->GridAnexo->itemCount(), 1);
    EXPECT_EQ(texto(j->GridAnexo, 1, ECredor), "Primeiro");
    abrePagamentos(1);
    EXPECT_EQ(j->lblEmpenhoP->text(), "Empenho : NE-2 - Credor : 123");
}

}  // namespace
