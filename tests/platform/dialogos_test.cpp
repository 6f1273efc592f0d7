/*
 * Checks the program's dialog boxes in two ways: through a scripted double that answers from a
 * queue and records what it was asked, and through the Qt implementation with real widgets.
 * Scripted tests queue their answers first, make the calls, then read the recorded boxes back.
 * Tests of modal Qt boxes install a handler with aoAbrirModal before the call that opens the box,
 * because that call returns only once the box has closed. The handler copies what it sees into
 * locals of the test, which are compared afterwards. The progress box is not modal in this sense
 * and is driven by timers and repeated calls instead.
 */
#include "platform/servicos/DialogosQt.h"
#include "platform/servicos/LarguraTitulo.h"
#include "platform/servicos/ProgressoQt.h"
#include "support/DialogosRoteirizado.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>

using plataforma::Icone;
using plataforma::Resposta;
using Tipo = DialogosRoteirizado::Tipo;

TEST(DialogosRoteirizado, Responde_na_ordem_e_registra_cada_caixa)
{
    DialogosRoteirizado d;
    // Five answers serve six boxes, since erro takes none: Sim goes to the first question, Maria
    // to the text entry, the cancel to the three-button question, the path to the save box and Não
    // to the last question.
    d.sim().digita("Maria").cancela().escolhe("/tmp/BackupTuvo.lrf").nao();

    d.erro("Erro ao tentar carregar formulário.\rOrigem.: x", "Mensagem do Sistema");
    // The default asked for here is Não, so a true result can only come from the queued Sim.
    EXPECT_TRUE(d.pergunta("Deseja realmente sair do programa ?", "Sair", Icone::Pergunta, false));
    EXPECT_EQ(d.entradaTexto("Nome:", "Usuário", "padrão"), std::optional<QString>("Maria"));
    EXPECT_EQ(d.perguntaComCancelar("Gravar?", "Atenção", Icone::Exclamacao, Resposta::Nao), Resposta::Cancelar);
    EXPECT_EQ(d.salvaArquivo("Salvar backup", "Backup (*.lrf)", "/tmp"), "/tmp/BackupTuvo.lrf");
    EXPECT_FALSE(d.pergunta("Substituir?", "Atenção", Icone::Nenhum, true));
    EXPECT_EQ(d.respostasPendentes(), 0);

    // The double records the carriage return as it was passed; turning it into a line break is
    // left to the Qt implementation.
    EXPECT_EQ(d.textos(), (QStringList{"Erro ao tentar carregar formulário.\rOrigem.: x",
                                       "Deseja realmente sair do programa ?", "Nome:", "Gravar?", "Salvar backup",
                                       "Substituir?"}));
    EXPECT_EQ(d.titulos(), (QStringList{"Mensagem do Sistema", "Sair", "Usuário", "Atenção", "Salvar backup", "Atenção"}));
    const auto& c = d.caixas();
    // Stops the test here if a box is missing, since the lines below index up to c[5].
    ASSERT_EQ(c.size(), 6);
    EXPECT_EQ(c[0].tipo, Tipo::Mensagem);
    EXPECT_EQ(c[0].icone, Icone::Critico);
    EXPECT_EQ(c[0].botoes, QStringList{"OK"});
    EXPECT_EQ(c[1].botoes, (QStringList{"Sim", "Não"}));
    // The default button and the answer are recorded apart: this question was offered with Não as
    // default and answered Sim.
    EXPECT_EQ(c[1].botaoPadrao, "Não");
    EXPECT_EQ(c[1].resposta, "Sim");
    EXPECT_EQ(c[2].inicial, "padrão");
    EXPECT_EQ(c[3].botoes, (QStringList{"Sim", "Não", "Cancelar"}));
    EXPECT_EQ(c[3].botaoPadrao, "Não");
    EXPECT_EQ(c[3].icone, Icone::Exclamacao);
    EXPECT_EQ(c[4].tipo, Tipo::SalvaArquivo);
    EXPECT_EQ(c[4].filtro, "Backup (*.lrf)");
    EXPECT_EQ(c[4].inicial, "/tmp");
    EXPECT_EQ(c[5].botaoPadrao, "Sim");
    EXPECT_EQ(c[5].resposta, "Não");
}

TEST(DialogosRoteirizado, Caixa_sem_resposta_faz_o_teste_falhar_e_recebe_resposta_inofensiva)
{
    struct Caso {
        const char* nome;
        std::function<void(DialogosRoteirizado&)> roteiro; // what was queued beforehand
        // Opens exactly one box and turns its result into a string, so that bool, Resposta,
        // optional and path results fit one table.
        std::function<QString(DialogosRoteirizado&)> mostra;
        QString seguro;
    };
    // The first six rows queue nothing and the last three queue an answer of the wrong kind.
    // Defaults are chosen to differ from the expected result: questions offer Sim and expect Não
    // or Cancelar, and text entries start with "x" and expect nothing. A double that fell back on
    // the default would therefore be caught. The prompt is the same in all rows because the
    // failure message is searched for it.
    const Caso casos[] = {
        {"pergunta", [](auto&) {}, [](auto& d) { return d.pergunta("Excluir o registro 001 ?", "Excluir", Icone::Pergunta, true) ? "Sim" : "Não"; }, "Não"},
        {"pergunta com cancelar", [](auto&) {}, [](auto& d) { return d.perguntaComCancelar("Excluir o registro 001 ?", "t", Icone::Pergunta, Resposta::Sim) == Resposta::Cancelar ? "Cancelar" : "outra"; }, "Cancelar"},
        {"entrada de texto", [](auto&) {}, [](auto& d) { return d.entradaTexto("Excluir o registro 001 ?", "t", "x").value_or("nada"); }, "nada"},
        {"abrir arquivo", [](auto&) {}, [](auto& d) { return d.abreArquivo("Excluir o registro 001 ?", "*.txt", ""); }, ""},
        {"salvar arquivo", [](auto&) {}, [](auto& d) { return d.salvaArquivo("Excluir o registro 001 ?", "*.lrf", ""); }, ""},
        {"escolher pasta", [](auto&) {}, [](auto& d) { return d.escolhePasta("Excluir o registro 001 ?", ""); }, ""},
        {"texto na fila para uma pergunta", [](auto& d) { d.digita("abc"); }, [](auto& d) { return d.pergunta("Excluir o registro 001 ?", "t", Icone::Pergunta, true) ? "Sim" : "Não"; }, "Não"},
        {"cancelar numa pergunta Sim/Não", [](auto& d) { d.cancela(); }, [](auto& d) { return d.pergunta("Excluir o registro 001 ?", "t", Icone::Pergunta, true) ? "Sim" : "Não"; }, "Não"},
        {"sim numa entrada de texto", [](auto& d) { d.sim(); }, [](auto& d) { return d.entradaTexto("Excluir o registro 001 ?", "t", "x").value_or("nada"); }, "nada"},
    };
    for (const Caso& c : casos) {
        ::testing::TestPartResultArray falhas;
        // Declared outside the inner block because it is compared after the capture has ended,
        // when failures count for this test again.
        QString resposta;
        {
            ::testing::ScopedFakeTestPartResultReporter captura(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
            // Built after the reporter and so destroyed before it: a failure raised while the
            // double is destroyed is captured too and counts towards the single one expected.
            DialogosRoteirizado d;
            c.roteiro(d);
            resposta = c.mostra(d);
            // A failure of this check would also be captured, and would show up below as a second
            // entry in falhas.
            EXPECT_EQ(d.caixas().size(), 1); // recorded all the same
        }
        EXPECT_EQ(resposta, c.seguro) << c.nome;
        // Exactly one failure: a wrong kind of answer must not be reported again as left over. The
        // assertion also protects the reads of entry 0 below.
        ASSERT_EQ(falhas.size(), 1) << c.nome;
        // The failure must be nonfatal, so that the code under test goes on with the harmless
        // answer.
        EXPECT_TRUE(falhas.GetTestPartResult(0).nonfatally_failed()) << c.nome;
        // The message has to quote the prompt, which tells whoever reads the log which box had no
        // answer.
        EXPECT_NE(std::string(falhas.GetTestPartResult(0).message()).find("Excluir o registro 001 ?"), std::string::npos)
            << c.nome << ": " << falhas.GetTestPartResult(0).message();
    }
}

TEST(DialogosRoteirizado, Mensagens_nao_pedem_resposta_e_respostas_que_sobram_falham)
{
    // The double lives and dies inside the statement, so a failure raised when it is destroyed is
    // still captured. The text expected lists both unused answers in queue order, with typed text
    // in quotes.
    EXPECT_NONFATAL_FAILURE(
        {
            DialogosRoteirizado d;
            d.sim().digita("Maria");
            d.informacao("Registro gravado.", "Mensagem do Sistema"); // takes no answer
        },
        "respostas não usadas (nenhuma caixa as pediu): Sim, \"Maria\"");

    // Nothing is captured from here on, so a message box that asked the empty queue for an answer
    // would fail the test.
    DialogosRoteirizado d;
    d.informacao("a", "b");
    d.mensagem("c", "d", Icone::Nenhum);
    EXPECT_EQ(d.textos(), (QStringList{"a", "c"}));
}

namespace {

// Finds a button by its visible caption. Qt marks the shortcut letter with '&', which is removed
// before comparing, so "Sim" finds "&Sim". It throws when there is no match, so callers can pass
// the result straight to clica without a null check.
QPushButton* botaoComTexto(QWidget* janela, const QString& texto)
{
    for (QPushButton* b : janela->findChildren<QPushButton*>())
        if (QString(b->text()).remove(u'&') == texto) return b;
    throw std::runtime_error("sem botão " + texto.toStdString());
}

// Returns the captions with their '&' kept, sorted because the order of the buttons in a
// QMessageBox depends on the platform's layout. Expected lists must be sorted too: "&Cancelar",
// "&Não", "&Sim".
QStringList legendas(QMessageBox* caixa)
{
    QStringList l;
    for (QAbstractButton* b : caixa->buttons()) l << b->text();
    l.sort();
    return l;
}

} // namespace

TEST(DialogosQt, Mensagem_mostra_cada_retorno_de_carro_como_quebra_de_linha)
{
    plataforma::DialogosQt dialogos;
    QString texto, titulo;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    auto modal = aoAbrirModal([&](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        // A failed ASSERT inside the handler returns from the lambda only, not from the test; the
        // checks after the call still run.
        ASSERT_NE(caixa, nullptr);
        texto = caixa->text();
        titulo = caixa->windowTitle();
        icone = caixa->icon();
        botoes = legendas(caixa);
        clica(botaoComTexto(caixa, "OK"));
    });
    dialogos.erro("Erro ao tentar carregar formulário.\rOrigem.: DAO.Database\rNúmero.: 3024\r<Descrição>", "Mensagem do Sistema");
    // Tells a handler that never ran apart from a box with wrong contents, since both leave the
    // locals different from what is expected.
    EXPECT_TRUE(modal.atendido());
    // The angle brackets must come through as typed: text escaped for HTML would read
    // "&lt;Descrição&gt;" here.
    EXPECT_EQ(texto, "Erro ao tentar carregar formulário.\nOrigem.: DAO.Database\nNúmero.: 3024\n<Descrição>");
    EXPECT_EQ(titulo, "Mensagem do Sistema");
    EXPECT_EQ(icone, QMessageBox::Critical);
    EXPECT_EQ(botoes, QStringList{"OK"});
}

TEST(DialogosQt, Perguntas_em_portugues_com_o_botao_padrao_pedido)
{
    struct Caso {
        // Selects the method called: perguntaComCancelar when true, the two-button pergunta when
        // false.
        bool comCancelar;
        Resposta padrao;
        const char* clicado;
        Resposta esperada;
    };
    // Rows three and five click a button other than the default, which shows that the result
    // follows the click; the other rows click the default itself.
    const Caso casos[] = {
        {false, Resposta::Sim, "Sim", Resposta::Sim},
        {false, Resposta::Nao, "Não", Resposta::Nao},
        {false, Resposta::Nao, "Sim", Resposta::Sim},
        {true, Resposta::Cancelar, "Cancelar", Resposta::Cancelar},
        {true, Resposta::Sim, "Não", Resposta::Nao},
    };
    plataforma::DialogosQt dialogos;
    for (const Caso& c : casos) {
        QString padrao, texto;
        QStringList botoes;
        auto modal = aoAbrirModal([&](QWidget* w) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caixa, nullptr);
            // A box without a default button gives an empty string, which fails the comparison
            // below instead of dereferencing null.
            padrao = caixa->defaultButton() ? caixa->defaultButton()->text() : QString();
            texto = caixa->text();
            botoes = legendas(caixa);
            clica(botaoComTexto(caixa, QString::fromUtf8(c.clicado)));
        });
        // pergunta takes and returns bool, so its default and result are translated to and from
        // Resposta. In the second row Nao is passed as false, and the false that comes back
        // becomes Nao again.
        const Resposta r = c.comCancelar
                               ? dialogos.perguntaComCancelar("Existe uma nova versão.\rDeseja baixa-la?!", "Tuvo 2012",
                                                              Icone::Nenhum, c.padrao)
                               : (dialogos.pergunta("Existe uma nova versão.\rDeseja baixa-la?!", "Tuvo 2012",
                                                    Icone::Nenhum, c.padrao == Resposta::Sim)
                                      ? Resposta::Sim
                                      : Resposta::Nao);
        EXPECT_EQ(r, c.esperada) << c.clicado;
        EXPECT_EQ(padrao, c.padrao == Resposta::Sim ? "&Sim" : c.padrao == Resposta::Nao ? "&Não" : "&Cancelar");
        EXPECT_EQ(texto, "Existe uma nova versão.\nDeseja baixa-la?!");
        EXPECT_EQ(botoes, c.comCancelar ? (QStringList{"&Cancelar", "&Não", "&Sim"}) : (QStringList{"&Não", "&Sim"}));
    }
}

// Alt+S, Alt+N and Alt+C answer a question from the keyboard, whichever button is the default.
TEST(DialogosQt, Perguntas_respondidas_pelas_letras_dos_botoes)
{
    struct Caso {
        Qt::Key tecla;
        Resposta esperada;
    };
    const Caso casos[] = {{Qt::Key_S, Resposta::Sim}, {Qt::Key_N, Resposta::Nao}, {Qt::Key_C, Resposta::Cancelar}};
    plataforma::DialogosQt dialogos;
    for (const Caso& c : casos) {
        // The key goes to the box rather than to a button, so only the '&' shortcut can pick the
        // answer.
        auto modal = aoAbrirModal([&](QWidget* w) { QTest::keyClick(w, c.tecla, Qt::AltModifier); });
        // Sim is the default in all three rows, so the N and C rows cannot pass by way of the
        // default button.
        EXPECT_EQ(dialogos.perguntaComCancelar("Gravar?", "Tuvo", Icone::Pergunta, Resposta::Sim), c.esperada);
    }
}

TEST(DialogosQt, Entrada_de_texto_devolve_o_digitado_ou_nada_quando_cancelada)
{
    plataforma::DialogosQt dialogos;
    // Both rounds type the same text, so the cancelled one shows that what was typed is dropped.
    for (const bool confirma : {true, false}) {
        QString rotulo;
        auto modal = aoAbrirModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            rotulo = dlg->labelText();
            auto* campo = encontra<QLineEdit>(dlg, QString());
            EXPECT_EQ(campo->text(), "001");
            // With the initial "001" selected, typing replaces it; otherwise the result would mix
            // both texts.
            campo->selectAll();
            digita(campo, "Ze");
            clica(botaoComTexto(dlg, confirma ? "OK" : "Cancelar"));
        });
        const auto r = dialogos.entradaTexto("Linha 1\rLinha 2", "Título", "001");
        EXPECT_EQ(rotulo, "Linha 1\nLinha 2");
        // Cancelling gives nullopt, which is distinct from confirming an empty text.
        EXPECT_EQ(r, confirma ? std::optional<QString>("Ze") : std::nullopt);
    }
}

// A short text does not make a box too narrow for its title: the frame shows the title whole.
TEST(DialogosQt, Caixa_curta_e_larga_como_o_seu_titulo)
{
    plataforma::DialogosQt dialogos;
    int largura = 0, titulo = 0;
    auto modal = aoAbrirModal([&](QWidget* w) {
        largura = w->width();
        // Measured with the box's own font while the box is still open.
        titulo = w->fontMetrics().horizontalAdvance(w->windowTitle());
        clica(botaoComTexto(w, "OK"));
    });
    dialogos.mensagem("Ok.", "Mensagem do Sistema de Coleta de Dados", Icone::Nenhum);
    EXPECT_TRUE(modal.atendido());
    // Keeps the next check meaningful: with a title width of 0, a box 100 pixels wide would pass
    // it.
    EXPECT_GT(titulo, 0);
    EXPECT_GE(largura, titulo + 100);
}

// The window under a box gets the keyboard back when the box closes, so what the user types
// next reaches the control the box interrupted (with no window manager nobody else gives it back).
TEST(DialogosQt, Janela_sob_a_caixa_volta_a_receber_o_teclado)
{
    QWidget janela;
    auto* caixaDeTexto = new QLineEdit(&janela);
    janela.show();
    janela.activateWindow();
    // Focus and typing depend on an active window, so the test stops here if the window never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    caixaDeTexto->setFocus();
    plataforma::DialogosQt dialogos;
    auto modal = aoAbrirModal([&](QWidget* w) { clica(botaoComTexto(w, "OK")); });
    dialogos.mensagem("Saldo insuficiente para o Valor Informado.", "Mensagem do Sistema", Icone::Informacao);
    EXPECT_TRUE(modal.atendido());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&janela, 500));
    // The keys go to whatever widget has the focus, not to caixaDeTexto by name, so finding "500"
    // there proves that the focus came back.
    QTest::keyClicks(QApplication::focusWidget(), "500");
    EXPECT_EQ(caixaDeTexto->text(), "500");
}

// One long step that tells nothing new (a query SQLite is still working on): the progress box
// still comes up after its delay, repaints and takes the click on "Cancelar".
TEST(ProgressoQt, Passo_longo_mostra_a_caixa_e_aceita_Cancelar)
{
    plataforma::ProgressoQt progresso(QStringLiteral("Relatório"));
    // A true result means carry on; nobody can have cancelled yet.
    ASSERT_TRUE(progresso.avanca(QStringLiteral("Lendo os dados do relatório..."), 0, 0));
    bool clicou = false;
    // Declared before it is assigned so that the lambda can refer to itself and schedule its next
    // run.
    std::function<void()> clicaQuandoVisivel;
    clicaQuandoVisivel = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caixa = qobject_cast<QProgressDialog*>(w); caixa && caixa->isVisible()) {
                for (auto* b : caixa->findChildren<QPushButton*>())
                    if (b->text() == u"Cancelar") {
                        QTest::mouseClick(b, Qt::LeftButton);
                        clicou = true;
                        // Leaves without scheduling another run, so Cancelar is clicked once.
                        return;
                    }
            }
        // Looks again in 10 ms until the box is visible. The timer fires only when Qt processes
        // events, which during the loop below happens inside responde.
        QTimer::singleShot(10, clicaQuandoVisivel);
    };
    QTimer::singleShot(0, clicaQuandoVisivel);
    QElapsedTimer desde;
    desde.start();
    // The loop ends when responde reports the cancellation, or after 30 seconds so that a box that
    // never appears fails the test rather than hanging it.
    bool segue = true;
    while (segue && desde.elapsed() < 30000) segue = progresso.responde();
    EXPECT_TRUE(clicou) << "a caixa não apareceu durante o passo";
    EXPECT_FALSE(segue);
    // A later step must be refused as well: the cancellation is not forgotten when new progress is
    // reported.
    EXPECT_FALSE(progresso.avanca(QStringLiteral("Preparando a página 1 do relatório..."), 1, 0)) << "cancelada continua cancelada";
}

// A box opens centred on the window the user works in, also when no window is active.
TEST(DialogosQt, Caixa_abre_centrada_na_janela_mesmo_sem_janela_ativa)
{
    QWidget janela;
    janela.setGeometry(20, 40, 460, 300);   // inside the screen, away from its centre
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // With no active window, the box cannot find its owner by asking Qt for the active one.
    QApplication::setActiveWindow(nullptr);
    plataforma::DialogosQt dialogos;
    QWidget* dono = nullptr;
    QPoint centro;
    auto modal = aoAbrirModal([&](QWidget* w) {
        dono = w->parentWidget();
        QApplication::processEvents();   // the box as the user sees it, shown and sized
        centro = w->frameGeometry().center();
        clica(botaoComTexto(w, "OK"));
    });
    dialogos.mensagem("Valores gravados com sucesso!", "Mensagem do Sistema", Icone::Informacao);
    ASSERT_TRUE(modal.atendido());
    EXPECT_EQ(dono, &janela);
    const QPoint meio = janela.frameGeometry().center();
    // The distance adds both axes: a centre 25 pixels across and 15 down gives 40 and still
    // passes. The slack leaves room for rounding and frame differences.
    EXPECT_LE((centro - meio).manhattanLength(), 40) << centro.x() << "," << centro.y() << " / " << meio.x() << "," << meio.y();
}

// A short question under a long title: the box is as wide as the window manager draws the
// title, in the desktop's title font when that is the wider, beside the frame's buttons.
TEST(DialogosQt, Caixa_tao_larga_quanto_o_titulo_na_barra)
{
    QWidget janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    plataforma::DialogosQt dialogos;
    const QString titulo = QStringLiteral("Anexo 22 - Relatório Resumido da Execução Orçamentária");
    int largura = 0, minima = 0;
    auto modal = aoAbrirModal([&](QWidget* w) {
        QApplication::processEvents();
        largura = w->width();
        // Has to be computed inside the handler, because it measures the title against the open
        // box.
        minima = plataforma::LarguraDoTitulo(*w, titulo) + 140;
        clica(botaoComTexto(w, "Cancelar"));
    });
    dialogos.perguntaComCancelar(QStringLiteral("Gravar?"), titulo, Icone::Pergunta, Resposta::Sim);
    ASSERT_TRUE(modal.atendido());
    EXPECT_GE(largura, minima);
}
