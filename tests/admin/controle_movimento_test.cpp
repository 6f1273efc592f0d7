// Bimester control: opening, closing and reopening bimesters as a user does.
#include "AdminDeTeste.h"
#include "admin/frmControleMov.h"
#include "core/frmMenu.h"
#include "support/DirigeGrade.h"
#include "support/JanelaReceitaDeTeste.h"
#include "support/RecusaDeValor.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {
// Drives the bimester window through its buttons against the test database, then checks three
// things: the dialogs shown, the stored rows and the shared BimReferencia. A test inserts its rows
// first, opens the window with abre, selects a row if needed, queues the dialog answers and only
// then clicks, because the boxes are answered while the click is running. The clock is fixed at
// 20/07/2012, so every date the window writes can be told apart from the dates the tests insert.
class ControleMovimento : public AdminDeTeste {
protected:
    std::unique_ptr<frmControleMov> janela;

    void SetUp() override
    {
        AdminDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), {});
        relogio.defineData(QDate(2012, 7, 20));
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it never outlives the state it
        // was opened on.
        if (janela) janela->hide();  // not closed: closing has its own tests
        janela.reset();
        AdminDeTeste::TearDown();
    }
    // Rows "BB:SITUACAO" of 2012 (or a full code when it has six digits).
    using Linhas = QList<std::pair<const char*, const char*>>;
    // The code is stored exactly as given, so callers pass the year and then the bimester, as in
    // "201203". Only the opening date is filled, always 02/01/2012; a test that needs a closing or
    // reopening date adds it with its own UPDATE.
    static void movimentos(const Linhas& linhas)
    {
        for (const auto& [bim, situacao] : linhas)
            estado().BancoOrgao.executa(
                QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao, DataAbertura) VALUES (?, ?, ?)"),
                {QString::fromLatin1(bim), QString::fromLatin1(situacao), QDate(2012, 1, 2)});
    }
    void abre()
    {
        // A window still held from an earlier call is destroyed here, after the new one has been
        // built.
        janela = std::make_unique<frmControleMov>();
        janela->show();
    }
    static QString situacao(const QString& bim)
    {
        // With no row for the bimester, valor answers "<sem linha>", which a test below uses to
        // prove that nothing was opened.
        return valor(QStringLiteral("SELECT Situacao FROM tabControleMovimento WHERE BimReferencia = ?"), {bim});
    }
    // Clicks the grid row that shows the bimester "BB/2012".
    void seleciona(const QString& exibido)
    {
        teste::DirigeGrade g(janela->GridMovimento);
        // Grid rows count from 1, and column 1 holds the bimester as shown, such as "01/2012".
        for (int r = 1; r <= janela->GridMovimento->itemCount(); ++r)
            if (g.textoExibido(r, 1) == exibido) return g.clicar(r, 1);
        // FAIL leaves only this helper. The calling test carries on with whichever row was current
        // before.
        FAIL() << "linha " << exibido.toStdString();
    }
};
}  // namespace

TEST_F(ControleMovimento, GradeMostraBimestresDoMaisRecenteComDatas)
{
    // Inserted oldest first, so the newest-first order checked below cannot come from insertion
    // order.
    movimentos({{"201201", "FECHADO"}, {"201202", "ABERTO"}});
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET DataFechamento = ? WHERE BimReferencia = '201201'"),
                                {QDate(2012, 3, 5)});
    abre();
    teste::DirigeGrade g(janela->GridMovimento);
    ASSERT_EQ(janela->GridMovimento->itemCount(), 2);
    EXPECT_EQ(g.textoExibido(1, 1), QStringLiteral("02/2012"));
    EXPECT_EQ(g.textoExibido(2, 4), QStringLiteral("05/03/2012"));
    // The open row is the current one and fills the boxes.
    EXPECT_EQ(janela->GridMovimento->linha(), 1);
    EXPECT_EQ(janela->txtDtAbertura->text(), QStringLiteral("02/01/2012"));
    // displayText keeps the blanks of the input mask, so a missing date reads as underscores
    // between the slashes.
    EXPECT_EQ(janela->txtDtFechamento->displayText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(janela->GridMovimento->estiloDaCelula(1, 1).toLower(), QStringLiteral("verde"));
}

TEST_F(ControleMovimento, NovoPropoeOProximoBimestreDoExercicio)
{
    // One starting table and the code the window must propose for it; nome labels a failure.
    struct Caso {
        const char* nome;
        Linhas linhas;
        QString novo;
    };
    // Rows of another year do not count, so 201106 still leads to 201201. The next number follows
    // the highest bimester and not the number of rows: 02 and 03 give 04, although there are only
    // two rows.
    const QList<Caso> casos = {
        {"tabela vazia", {}, QStringLiteral("201201")},
        {"só o ano anterior", {{"201105", "FECHADO"}, {"201106", "FECHADO"}}, QStringLiteral("201201")},
        {"depois de 03", {{"201202", "FECHADO"}, {"201203", "FECHADO"}}, QStringLiteral("201204")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        movimentos(c.linhas);
        abre();
        // Turns the stored code into the shown form: "201204" splits into "04" and "2012" and
        // becomes "04/2012".
        const QString exibido = c.novo.mid(4) + u'/' + c.novo.left(4);
        dialogos.sim();
        clica(janela->cmdNovo);
        // A single queued yes covers both boxes: the question consumes it, and the success notice
        // needs no answer.
        EXPECT_EQ(dialogos.textos(),
                  (QStringList{QStringLiteral("Confirma abertura do novo movimento (%1) ?").arg(exibido),
                               QStringLiteral("O novo bimestre %1 foi aberto com sucesso.").arg(exibido)}));
        EXPECT_EQ(situacao(c.novo), QStringLiteral("ABERTO"));
        // The opening date must come from the clock, not from the 02/01/2012 of the inserted rows.
        EXPECT_EQ(estado()
                      .BancoOrgao.consulta(QStringLiteral("SELECT DataAbertura FROM tabControleMovimento WHERE BimReferencia = ?"),
                                           {c.novo})
                      .campo(0)
                      .paraData(),
                  QDate(2012, 7, 20));
        EXPECT_EQ(estado().BimReferencia, c.novo);
        // The grid has to reload after opening. It lists earlier years too, so the second case
        // ends with 2 + 1 = 3 rows.
        EXPECT_EQ(janela->GridMovimento->itemCount(), int(c.linhas.size()) + 1);
        dialogos.limpa();
        janela->hide();
        janela.reset();
        // Opening a bimester sets this value. It is cleared so the next case must set it again
        // through its own click.
        estado().BimReferencia.clear();
    }
}

TEST_F(ControleMovimento, SeisBimestresRecusaAntesDePerguntar)
{
    // The limit of six applies whatever the state of the last bimester; even with an open one, the
    // message is about the limit.
    for (const char* ultimo : {"FECHADO", "ABERTO"}) {
        SCOPED_TRACE(ultimo);
        estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        movimentos({{"201201", "FECHADO"}, {"201202", "FECHADO"}, {"201203", "FECHADO"},
                    {"201204", "FECHADO"}, {"201205", "FECHADO"}, {"201206", ultimo}});
        abre();
        clica(janela->cmdNovo);  // a question would fail: none is queued
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                         "Impossível abrir novo bimestre, já existem 6 (seis) bimestres cadastrados")});
        EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Tuvo"));
        EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabControleMovimento")), 6);
        dialogos.limpa();
    }
}

TEST_F(ControleMovimento, NovoComBimestreAbertoPerguntaEDepoisRecusa)
{
    // The open row does not stop the proposal: the question already names 04/2012, and the open
    // bimester is checked only after a yes.
    movimentos({{"201202", "FECHADO"}, {"201203", "ABERTO"}});
    abre();
    dialogos.sim();
    clica(janela->cmdNovo);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Confirma abertura do novo movimento (04/2012) ?"),
                           QStringLiteral("Impossível abrir novo movimento: \rExiste bimestre em Aberto. Após a "
                                          "confirmação dos dados, feche-o, e então abra o novo movimento.")}));
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabControleMovimento")), 2);

    dialogos.limpa();
    // After a no there is just the question: no refusal follows and no row is added.
    dialogos.nao();
    clica(janela->cmdNovo);
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabControleMovimento")), 2);
}

TEST_F(ControleMovimento, NovoBimestreRecebeOsTresResponsaveis)
{
    movimentos({{"201201", "FECHADO"}});
    auto& b = estado().BancoOrgao;
    // Only bimester 201201 gets people, so finding ANA under 201202 proves that opening copied
    // her. The table name goes in through arg because SQL cannot bind it as a parameter.
    for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento", "tabResponsavelContabilidade"})
        b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, Nome, CPF) VALUES ('201201', 'ANA', '1')")
                      .arg(QString::fromLatin1(t)));
    abre();
    dialogos.sim();
    clica(janela->cmdNovo);
    for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento", "tabResponsavelContabilidade"})
        EXPECT_EQ(valor(QStringLiteral("SELECT Nome FROM %1 WHERE BimReferencia = '201202'").arg(QString::fromLatin1(t))),
                  QStringLiteral("ANA"))
            << t;
}

TEST_F(ControleMovimento, FecharPerguntaAntesDeRecusarLinhaFechada)
{
    // REABERTO counts as open for closing, so the second half of the test succeeds on that row.
    movimentos({{"201201", "FECHADO"}, {"201202", "REABERTO"}});
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET MotivoReabertura = 'ERRO', DataReabertura = ? "
                                               "WHERE BimReferencia = '201202'"),
                                {QDate(2012, 5, 1)});
    abre();
    seleciona(QStringLiteral("01/2012"));
    dialogos.sim();
    clica(janela->cmdFecharMov);
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("Confirma fechamento do bimestre 01/2012 ?"),
                                              QStringLiteral("Impossível fechar: \rO movimento já se encontra fechado.")}));

    dialogos.limpa();
    seleciona(QStringLiteral("02/2012"));
    dialogos.sim();
    clica(janela->cmdFecharMov);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Fechamento efetuado com sucesso."));
    // Closing writes the state and today's date but leaves the reopening data alone. The
    // 01/05/2012 differs from the clock, so an overwrite would show.
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabControleMovimento WHERE BimReferencia = '201202'"));
    EXPECT_EQ(rs.campo(QStringLiteral("Situacao")).paraTexto(), QStringLiteral("FECHADO"));
    EXPECT_EQ(rs.campo(QStringLiteral("DataFechamento")).paraData(), QDate(2012, 7, 20));
    EXPECT_EQ(rs.campo(QStringLiteral("DataReabertura")).paraData(), QDate(2012, 5, 1));
    EXPECT_EQ(rs.campo(QStringLiteral("MotivoReabertura")).paraTexto(), QStringLiteral("ERRO"));
}

TEST_F(ControleMovimento, ReabrirExigeMotivoEDeixaOBimestreAberto)
{
    movimentos({{"201201", "FECHADO"}, {"201202", "FECHADO"}, {"201203", "FECHADO"}});
    abre();
    seleciona(QStringLiteral("01/2012"));
    // Blanks alone count as no reason.
    janela->txtMotivo->setText(QStringLiteral("   "));
    dialogos.sim();
    clica(janela->cmdReabrir);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Impossível reabrir: \rO motivo de reabertura deve ser informado."));
    EXPECT_EQ(situacao(QStringLiteral("201201")), QStringLiteral("FECHADO"));

    dialogos.limpa();
    // The leading blanks must be stored untrimmed, and the apostrophe must survive the trip into
    // the SQL update.
    janela->txtMotivo->setText(QStringLiteral("  ajuste d'anexo"));
    dialogos.sim();
    clica(janela->cmdReabrir);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Reabertura efetuada com sucesso.\rApós correção dos dados, faça "
                                                       "nova geração do disquete para o Vesk."));
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT * FROM tabControleMovimento WHERE BimReferencia = '201201'"));
    EXPECT_EQ(rs.campo(QStringLiteral("Situacao")).paraTexto(), QStringLiteral("REABERTO"));
    // Reopening empties the closing date, and the reopened bimester becomes the current one.
    EXPECT_TRUE(rs.campo(QStringLiteral("DataFechamento")).ehNulo());
    EXPECT_EQ(rs.campo(QStringLiteral("DataReabertura")).paraData(), QDate(2012, 7, 20));
    EXPECT_EQ(rs.campo(QStringLiteral("MotivoReabertura")).paraTexto(), QStringLiteral("  ajuste d'anexo"));
    EXPECT_EQ(estado().BimReferencia, QStringLiteral("201201"));

    // With 01/2012 open again, a new bimester and a second reopening are refused.
    dialogos.limpa();
    dialogos.sim();
    clica(janela->cmdNovo);
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabControleMovimento")), 3);
    dialogos.limpa();
    seleciona(QStringLiteral("02/2012"));
    // A reason is given here, so the refusal can only come from 01/2012 being open.
    janela->txtMotivo->setText(QStringLiteral("outro"));
    dialogos.sim();
    clica(janela->cmdReabrir);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Impossível reabrir: \rJá existe movimento em aberto."));
    EXPECT_EQ(situacao(QStringLiteral("201202")), QStringLiteral("FECHADO"));
}

TEST_F(ControleMovimento, ReabrirLinhaAbertaRecusa)
{
    movimentos({{"201201", "ABERTO"}});
    abre();
    // With the reason filled in, the state of the row is the only ground left for refusing.
    janela->txtMotivo->setText(QStringLiteral("x"));
    dialogos.sim();
    clica(janela->cmdReabrir);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Impossível reabrir: \rO movimento já se encontra aberto."));
}

TEST_F(ControleMovimento, SelecionarLinhaMostraMotivoAnterior)
{
    movimentos({{"201201", "FECHADO"}, {"201202", "ABERTO"}});
    // Only the closed row has a reason, so the text in the box must come from the row selected by
    // the click.
    estado().BancoOrgao.executa(
        QStringLiteral("UPDATE tabControleMovimento SET MotivoReabertura = 'CORRECAO' WHERE BimReferencia = '201201'"));
    abre();
    seleciona(QStringLiteral("01/2012"));
    EXPECT_EQ(janela->txtMotivo->text(), QStringLiteral("CORRECAO"));
}

TEST_F(ControleMovimento, FecharJanelaMostraAnexosSoQuandoOBimestreMudou)
{
    movimentos({{"201201", "ABERTO"}});
    // Set before the window opens, so that it already matches the only bimester.
    estado().BimReferencia = QStringLiteral("201201");
    abre();
    dialogos.sim();
    // cmdFecharMov closes the bimester, while cmdFechar closes the window.
    clica(janela->cmdFecharMov);  // closing keeps BimReferencia: nothing to show
    clica(janela->cmdFechar);
    EXPECT_FALSE(janela->isVisible());

    // 201201 is closed by now, so a new bimester can open; BimReferencia moves to 201202 and
    // closing the window has something to show.
    abre();
    dialogos.sim();
    clica(janela->cmdNovo);
    int mostrados = 0;
    {
        // The handler must be in place before the click, because a modal dialog holds the click
        // until it is accepted. The block keeps the handler alive just for that click.
        auto anexos = aoAbrirModal([&](QWidget* w) {
            ++mostrados;
            static_cast<QDialog*>(w)->accept();
        });
        clica(janela->cmdFechar);
    }
    EXPECT_EQ(mostrados, 1);
}

// An entry window must close before the bimester changes, storing its pending row first. A row
// it refuses keeps it open, and then the new bimester waits: nothing changes under the window.
TEST_F(ControleMovimento, NovoBimestreEsperaAJanelaQueRecusaSuaLinha)
{
    movimentos({{"201202", "FECHADO"}});
    estado().BimReferencia = QStringLiteral("201202");
    frmMenu menu;
    auto* receita = new JanelaReceitaDeTeste;
    // The area takes ownership of the entry window, so the test never deletes it.
    menu.areaTrabalho()->addSubWindow(receita)->setAttribute(Qt::WA_DeleteOnClose);
    menu.show();
    receita->show();
    teste::DirigeGrade g(receita->grade);
    g.clicar(-1, 1);
    g.digitar(QStringLiteral("11120200"));
    g.tab();
    g.digitar(QStringLiteral("001"));
    g.tab();
    // Two commas make this no valid number. The row stays pending in the grid until something
    // tries to store it.
    g.digitar(QStringLiteral("1,2,3"));
    g.tab();
    abre();
    dialogos.sim();
    clica(janela->cmdNovo);
    // Stops the test here if a box is missing, since the next line reads the second one: the
    // question comes first, then the refused value.
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[1], QStringLiteral("1,2,3")));
    EXPECT_EQ(situacao(QStringLiteral("201203")), QStringLiteral("<sem linha>"));
    EXPECT_EQ(menu.areaTrabalho()->subWindowList().size(), 1);

    // Corrected, the row is stored in the window's own bimester and the new one opens.
    dialogos.limpa();
    g.clicar(-1, 3);
    g.digitar(QStringLiteral("1,5"));
    g.tab();
    dialogos.sim();
    clica(janela->cmdNovo);
    EXPECT_EQ(situacao(QStringLiteral("201203")), QStringLiteral("ABERTO"));
    // The typed 1,5 is stored as 15000, that is 1.5 times 10000. The row must carry 201202, the
    // bimester it was typed in, and not the newly opened 201203.
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabReceitaMovimento WHERE BimReferencia = '201202' "
                                   "AND ValorPrevistoInicial = 15000")),
              1);
    // Delete-on-close only posts the deletion, and no event loop runs here to carry it out.
    // Without this call the closed window could still be in the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(menu.areaTrabalho()->subWindowList().isEmpty());
}
