// The main window after a login: its menu bar, what the items open and with what, the
// receipts rule of the login, the tutorial at start-up and the close request.
#include "SessaoDeTeste.h"
#include "core/Acesso.h"
#include "core/Janelas.h"
#include "core/Versao.h"
#include "platform/ui/Controles.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QApplication>

namespace {
// A stand-in for a modal window of a later version that keeps what it is handed.
class DialogoFalso : public QDialog, public ImportadorDeAnexo {
public:
    using QDialog::QDialog;
    QString anexo;
    void setAnexo(const QString& a) override { anexo = a; }
};

// A stand-in for a window of a later version: it only carries its name and caption.
void registraJanelaFalsa(const QString& nome, bool modal, const QString& titulo = {})
{
    RegistraJanela(nome, [nome, modal, titulo](QWidget* pai) -> QWidget* {
        QWidget* w = modal ? new DialogoFalso(pai) : new QWidget(pai);
        w->setObjectName(nome);
        w->setWindowTitle(titulo);
        return w;
    });
}

void fechaJanelas(frmMenu& m)
{
    m.areaTrabalho()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList janelasAbertas(frmMenu& m)
{
    QStringList nomes;
    for (auto* sub : m.areaTrabalho()->subWindowList()) nomes << sub->widget()->objectName();
    return nomes;
}
}  // namespace

class JanelaPrincipal : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
    }
    // The focus given to a control and the events that follow handled: whether it took it.
    static bool foca(QWidget* w)
    {
        w->setFocus();
        QCoreApplication::processEvents();
        return w->hasFocus();
    }
    // What the next modal window was given: its name, caption and annex.
    ModalEsperado registraModal(QStringList& vistos)
    {
        return aoAbrirModal([&vistos](QWidget* w) {
            auto* falso = dynamic_cast<DialogoFalso*>(w);
            vistos << w->objectName() << w->windowTitle() << (falso ? falso->anexo : QStringLiteral("?"));
            static_cast<QDialog*>(w)->reject();
        });
    }
    // Logged in, the main window shown and active, as the user has it.
    void entraComAJanelaAtiva()
    {
        entra();
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
};

namespace {
// A window of the work area with a box and one button, the button's clicks counted.
void registraJanelaComBotao(const QString& nome, const QString& legenda, int& cliques, QLineEdit** caixa = nullptr)
{
    RegistraJanela(nome, [nome, legenda, &cliques, caixa](QWidget* pai) -> QWidget* {
        auto* w = new QWidget(pai);
        w->setObjectName(nome);
        auto* l = new QVBoxLayout(w);
        auto* campo = new QLineEdit(w);
        auto* botao = new QPushButton(legenda, w);
        QObject::connect(botao, &QPushButton::clicked, [&cliques] { ++cliques; });
        l->addWidget(campo);
        l->addWidget(botao);
        if (caixa) *caixa = campo;
        return w;
    });
}
}  // namespace

TEST_F(JanelaPrincipal, BarraDeMenusTemOsSeisMenusNaOrdem)
{
    entra();
    QStringList legendas, nomes;
    for (QAction* a : janela->menuBar()->actions()) {
        legendas << a->text();
        nomes << a->menu()->objectName();
    }
    EXPECT_EQ(legendas, (QStringList{"&Arquivo", "Re&gistrar Informações", "&Relatórios", "&Importação de Dados",
                                     "U&tilitários", "Aj&uda"}));
    EXPECT_EQ(nomes, (QStringList{"mnuArq", "mnuReg", "mnuRel", "mnuImp", "mnuUtil", "mnuAju"}));
    EXPECT_EQ(janela->item(QStringLiteral("U"), 0)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(janela->item(QStringLiteral("a"), 11)->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(janela->item(QStringLiteral("G"), 27)->text(), QStringLiteral("Anexo 27 - Informações do FUNDEF"));
    EXPECT_EQ(janela->submenu(QStringLiteral("G26"))->actions().size(), 6);  // separator included
    // Items switched off at design stay off.
    for (const auto& [arranjo, indice] : {QPair<const char*, int>{"T", 5}, {"T", 6}, {"T", 9}, {"i", 38}})
        EXPECT_FALSE(janela->item(QString::fromLatin1(arranjo), indice)->isEnabled()) << arranjo << indice;
}

TEST_F(JanelaPrincipal, Anexo11EAnexos16E17AbremOLeiauteDoOrgao)
{
    for (const char* nome : {"frmAnexo11", "frmAnexo11_mun", "frmAnexo16", "frmAnexo16mn", "frmAnexo17", "frmAnexo17mn"})
        registraJanelaFalsa(QString::fromLatin1(nome), false);
    entra();
    auto& e = estado();
    struct Caso {
        const char* codigo;
        int indice;
        const char* tipoMenu;  // nullptr: NULL
        const char* janela;
    };
    const Caso casos[] = {
        {"G001", 10, "F", "frmAnexo11"},    {"G001 ", 10, "F", "frmAnexo11_mun"}, {"P001", 10, "A", "frmAnexo11_mun"},
        {"P001", 15, "A", "frmAnexo16"},    {"P001", 16, "F", "frmAnexo17"},      {"P001", 15, "C", "frmAnexo16mn"},
        {"P001", 16, "", "frmAnexo17mn"},   {"P001", 15, nullptr, "frmAnexo16"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.indice));
        e.CodigoOrgao = QString::fromLatin1(c.codigo);
        e.BancoOrgao.executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE Codigo = 'P001'"),
                             {c.tipoMenu ? plataforma::db::Valor(QString::fromLatin1(c.tipoMenu)) : plataforma::db::Valor()});
        fechaJanelas(*janela);
        janela->aciona(QStringLiteral("G"), c.indice);
        EXPECT_EQ(janelasAbertas(*janela), QStringList{QString::fromLatin1(c.janela)});
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // A body without its row cannot tell the layout: nothing opens.
    fechaJanelas(*janela);
    e.CodigoOrgao = QStringLiteral("NAOHA");
    janela->aciona(QStringLiteral("G"), 15);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar abrir formulário.\rOrigem.: ")));
    EXPECT_TRUE(janelasAbertas(*janela).isEmpty());
}

TEST_F(JanelaPrincipal, ImportadorGenericoRecebeTagELegendaSoDosAnexos03A11)
{
    registraJanelaFalsa(QStringLiteral("frmImpAnexoGenerico"), true, QStringLiteral("Importação"));
    entra();
    QStringList vistos;
    {
        auto m = registraModal(vistos);
        janela->aciona(QStringLiteral("i"), 3);
    }
    {
        auto m = registraModal(vistos);
        janela->aciona(QStringLiteral("i"), 10);
    }
    {
        auto m = registraModal(vistos);
        janela->aciona(QStringLiteral("i"), 42);
    }
    EXPECT_EQ(vistos, (QStringList{"frmImpAnexoGenerico", "Anexo 03 - Dem. da Receita Corrente Liquida", "3",
                                   "frmImpAnexoGenerico", "Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos",
                                   "10", "frmImpAnexoGenerico", "Importação", "42"}));

    janela->aciona(QStringLiteral("i"), 97);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(
        QStringLiteral("Os layouts de importação estão disponíveis no site do Vesk - ")));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
}

TEST_F(JanelaPrincipal, RelatoriosDaoALegendaAoDialogoEPaisNaoMostramNada)
{
    registraJanelaFalsa(QStringLiteral("frmRelatorios"), true, QStringLiteral("Relatório"));
    entra();
    QStringList vistos;
    {
        auto m = registraModal(vistos);
        janela->aciona(QStringLiteral("r"), 22);
    }
    {
        auto m = registraModal(vistos);
        emit janela->submenu(QStringLiteral("R28"))->aboutToShow();
        janela->aciona(QStringLiteral("R28"), 1);
    }
    {
        auto m = registraModal(vistos);
        emit janela->submenu(QStringLiteral("r29"))->aboutToShow();
        janela->aciona(QStringLiteral("r29"), 9);
    }
    EXPECT_EQ(vistos, (QStringList{"frmRelatorios", "Relatório - Anexo 22", "", "frmRelatorios",
                                   "Relatório - Anexo 28(Cessão)", "", "frmRelatorios", "Relatório - Anexo 37", ""}));
    // A parent item only opens its sub-menu.
    janela->aciona(QStringLiteral("r"), 12);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(JanelaPrincipal, SemP03Anexo39AbreEFundebRecusaSeusItens)
{
    for (const char* nome : {"frmAnexo39", "frmAnexo27"}) registraJanelaFalsa(QString::fromLatin1(nome), false);
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabGrupos VALUES ('02', 'RELATORIOS', 'P05;')"));
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabUsuarios VALUES ('002', 'LIA', 'LIA', ?, '02')"),
                                {CodificaSenha(QStringLiteral("lia12345"))});
    entra(QStringLiteral("LIA"), QStringLiteral("lia12345"));

    janela->aciona(QStringLiteral("G"), 30);
    EXPECT_EQ(janelasAbertas(*janela), QStringList{QStringLiteral("frmAnexo39")});
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    // The refusal comes once the opening menu is out of the way; its items do not act.
    emit janela->submenu(QStringLiteral("G26"))->aboutToShow();
    QCoreApplication::processEvents();
    janela->aciona(QStringLiteral("G26"), 1);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O usuário 'LIA' não tem acesso a esta operação.")});
    EXPECT_EQ(janelasAbertas(*janela), QStringList{QStringLiteral("frmAnexo39")});

    // The layouts message is behind the import permission too.
    dialogos.limpa();
    janela->aciona(QStringLiteral("i"), 97);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O usuário 'LIA' não tem acesso a esta operação.")});
}

TEST_F(JanelaPrincipal, ComprovanteRREOSegueAPastaQuandoAnexo15NaoEDevido)
{
    // Kind A delivers Anexo 15 in the even bimesters; the third is open.
    struct Caso {
        const char* pasta;
        bool habilitado;
    };
    const Caso casos[] = {{"AURORA", false}, {"PMAURORA", true}, {"AU", true}, {"AUR", false}};
    for (const auto& c : casos) {
        estado().PastaOrgao = QString::fromLatin1(c.pasta);
        entra();
        EXPECT_FALSE(janela->item(QStringLiteral("G"), 14)->isEnabled());
        EXPECT_EQ(janela->item(QStringLiteral("a"), 9)->isEnabled(), c.habilitado) << c.pasta;
        janela.reset();
    }
    // With Anexo 15 due the item keeps its state whatever the folder.
    estado().PastaOrgao = QStringLiteral("AURORA");
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = '201204'"));
    entra();
    EXPECT_TRUE(janela->item(QStringLiteral("G"), 14)->isEnabled());
    EXPECT_TRUE(janela->item(QStringLiteral("a"), 9)->isEnabled());
}

TEST_F(JanelaPrincipal, TutorialAbreNaEntradaSoQuandoORegistroPede)
{
    auto& b = estado().BancoOrgao;
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, NaoMostraTutorial) VALUES ('P001', 1)"));
    entra();
    EXPECT_TRUE(janelasAbertas(*janela).isEmpty());
    janela.reset();

    b.executa(QStringLiteral("UPDATE tabChave SET NaoMostraTutorial = 0"));
    entra();
    ASSERT_EQ(janelasAbertas(*janela), QStringList{QStringLiteral("frmTutorialTopicos")});
    auto* topicos = janela->areaTrabalho()->subWindowList()[0]->widget();
    EXPECT_EQ(encontra<QPushButton>(topicos, QStringLiteral("cmdMostraTela"))->text(),
              QStringLiteral("&Não Mostrar mais essa tela ao iniciar o programa"));

    // From the utilities menu the open window comes forward, and its button now offers to
    // show it at start-up again.
    janela->aciona(QStringLiteral("T"), 8);
    ASSERT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);
    EXPECT_EQ(janela->areaTrabalho()->subWindowList()[0]->widget(), topicos);
    EXPECT_EQ(encontra<QPushButton>(topicos, QStringLiteral("cmdMostraTela"))->text(),
              QStringLiteral("&Mostrar essa tela ao iniciar o programa"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(JanelaPrincipal, PedidoDeFecharPerguntaENaoMantemTudo)
{
    entra();
    janela->show();
    dialogos.nao();
    EXPECT_FALSE(janela->close());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    const auto& caixa = dialogos.caixas()[0];
    EXPECT_EQ(caixa.texto, QStringLiteral("Deseja realmente sair do programa ?"));
    EXPECT_EQ(caixa.titulo, QStringLiteral("Sair"));
    EXPECT_EQ(caixa.icone, plataforma::Icone::Pergunta);
    EXPECT_FALSE(encerramento.encerrou());
    EXPECT_TRUE(janela->isVisible());

    // Backup reminder off: Yes ends the program.
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, backup) VALUES ('P001', 0)"));
    dialogos.sim();
    janela->close();
    EXPECT_TRUE(encerramento.encerrou());
}

TEST_F(JanelaPrincipal, LembreteDeBackupLigadoSemRegistroOuVazio)
{
    auto& b = estado().BancoOrgao;
    EXPECT_TRUE(frmMenu::BackupAtivo());  // no row
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('P001')"));
    EXPECT_TRUE(frmMenu::BackupAtivo());  // empty value
    b.executa(QStringLiteral("UPDATE tabChave SET backup = 0"));
    EXPECT_FALSE(frmMenu::BackupAtivo());
    b.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
    EXPECT_TRUE(frmMenu::BackupAtivo());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// "Manual do Sistema": the manual made from the help pages ships in the program folder and
// the desktop's default application opens it.
TEST_F(JanelaPrincipal, ManualDoSistemaAbreOPdfDaPastaDoPrograma)
{
    entra();
    const QString manual = programa.arquivo(QStringLiteral("Manuais/Manual Tuvo 2012.pdf"));
    ASSERT_TRUE(QFileInfo(manual).size() > 0) << qPrintable(manual);
    QFile f(manual);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    janela->aciona(QStringLiteral("U"), 1);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << qPrintable(dialogos.textos().join(" | "));
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(shell.chamadas[0].operacao, QStringLiteral("abreDocumento"));
    EXPECT_EQ(QFileInfo(shell.chamadas[0].argumentos.value(0)).canonicalFilePath(), QFileInfo(manual).canonicalFilePath());
}

// Alt+letter in a window of the work area: the window's own button or labelled field answers
// before the menu bar letter it shares ("&Gravar" against "Re&gistrar Informações"); a letter
// the window does not use still opens its menu.
TEST_F(JanelaPrincipal, AltDaJanelaAtivaVenceOMenuComAMesmaLetra)
{
    int gravou = 0;
    QLineEdit* campo = nullptr;
    QLineEdit* valor = nullptr;
    RegistraJanela(QStringLiteral("frmAtalhos"), [&](QWidget* pai) -> QWidget* {
        auto* w = new QWidget(pai);
        w->setObjectName(QStringLiteral("frmAtalhos"));
        auto* l = new QVBoxLayout(w);
        campo = new QLineEdit(w);
        valor = new QLineEdit(w);
        auto* rotulo = new QLabel(QStringLiteral("&Valor:"), w);
        rotulo->setBuddy(valor);
        auto* gravar = new QPushButton(QStringLiteral("&Gravar"), w);
        QObject::connect(gravar, &QPushButton::clicked, [&gravou] { ++gravou; });
        for (QWidget* c : {static_cast<QWidget*>(campo), static_cast<QWidget*>(rotulo), static_cast<QWidget*>(valor),
                           static_cast<QWidget*>(gravar)})
            l->addWidget(c);
        return w;
    });
    entraComAJanelaAtiva();
    ASSERT_NE(AbreNaoModal(QStringLiteral("frmAtalhos"), janela.get(), QStringLiteral("Atalhos")), nullptr);
    ASSERT_TRUE(foca(campo));

    QTest::keyClick(campo, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(gravou, 1);
    EXPECT_EQ(janela->menuBar()->activeAction(), nullptr);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(valor->hasFocus());

    // "&Arquivo": the window has no A of its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    ASSERT_NE(janela->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(janela->menuBar()->activeAction()->text(), QStringLiteral("&Arquivo"));
    janela->menuBar()->activeAction()->menu()->close();
    EXPECT_EQ(gravou, 1);
}

// A letter of the menu bar that the window in front does not show goes to the menu bar, even
// when a window behind it shows a control with that letter: the windows of the work area share
// one top-level window, so "&Ajuda" of a window behind would otherwise take Alt+A from "&Arquivo".
TEST_F(JanelaPrincipal, AltDoMenuNaoVaiParaUmaJanelaDeTras)
{
    int ajudas = 0, gravou = 0;
    QLineEdit* campo = nullptr;
    registraJanelaComBotao(QStringLiteral("frmComAjuda"), QStringLiteral("&Ajuda"), ajudas);
    registraJanelaComBotao(QStringLiteral("frmSemAjuda"), QStringLiteral("&Gravar"), gravou, &campo);
    entraComAJanelaAtiva();
    ASSERT_NE(AbreNaoModal(QStringLiteral("frmComAjuda"), janela.get(), QStringLiteral("Com ajuda")), nullptr);
    ASSERT_NE(AbreNaoModal(QStringLiteral("frmSemAjuda"), janela.get(), QStringLiteral("Sem ajuda")), nullptr);
    ASSERT_TRUE(foca(campo));

    // The window's own letter, shared with "Re&gistrar Informações", is the window's.
    QTest::keyClick(campo, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(gravou, 1);
    EXPECT_EQ(janela->menuBar()->activeAction(), nullptr);

    foca(campo);
    QTest::keyClick(campo, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(ajudas, 0) << "a janela de trás levou a letra";
    ASSERT_NE(janela->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(janela->menuBar()->activeAction()->text(), QStringLiteral("&Arquivo"));
    janela->menuBar()->activeAction()->menu()->close();
}

// Which Alt letters the window in front keeps and which reach the menu bar. The window's help
// button gives its letter up to "&Arquivo" (nearly every window shows "&Ajuda"); every other
// letter the window shows is the window's, a letter it does not show opens its menu.
TEST_F(JanelaPrincipal, AltDoMenuOuDaJanelaDaFrenteCasoACaso)
{
    struct Caso {
        const char* nota;
        QStringList frente;   // the front window's buttons, beside a field labelled "&Valor:"
        QStringList tras;     // the buttons of a window behind it
        Qt::Key tecla;
        const char* clicado;  // the button the key presses ("": none)
        const char* menu;     // the menu it opens ("": none)
        bool focoNoValor;
    };
    const QStringList comum{QStringLiteral("&Gravar"), QStringLiteral("&Ajuda")};
    const Caso casos[] = {
        {"a ajuda cede o A ao Arquivo", comum, {}, Qt::Key_A, "", "&Arquivo", false},
        {"só a ajuda, na frente e atrás", {QStringLiteral("&Ajuda")}, {QStringLiteral("&Ajuda")}, Qt::Key_A, "", "&Arquivo", false},
        {"outro A da janela vence", {QStringLiteral("&Anterior"), QStringLiteral("&Ajuda")}, {}, Qt::Key_A, "&Anterior", "", false},
        {"G da janela vence Registrar", comum, {}, Qt::Key_G, "&Gravar", "", false},
        {"rótulo com campo", comum, {}, Qt::Key_V, "", "", true},
        {"letra que a frente não mostra", comum, {QStringLiteral("&Recalcular")}, Qt::Key_R, "", "&Relatórios", false},
        {"letra do menu sem controle algum", comum, {}, Qt::Key_T, "", "U&tilitários", false},
    };
    entraComAJanelaAtiva();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        QStringList clicados;
        QLineEdit* campo = nullptr;
        QLineEdit* valor = nullptr;
        const auto registra = [&](const QString& nome, const QStringList& botoes, bool daFrente) {
            RegistraJanela(nome, [&, nome, botoes, daFrente](QWidget* pai) -> QWidget* {
                auto* w = new QWidget(pai);
                w->setObjectName(nome);
                auto* l = new QVBoxLayout(w);
                auto* caixa = new QLineEdit(w);
                auto* outra = new QLineEdit(w);
                auto* rotulo = new QLabel(daFrente ? QStringLiteral("&Valor:") : QStringLiteral("Nota:"), w);
                rotulo->setBuddy(outra);
                for (QWidget* x : {static_cast<QWidget*>(caixa), static_cast<QWidget*>(rotulo), static_cast<QWidget*>(outra)})
                    l->addWidget(x);
                for (const QString& legenda : botoes) {
                    auto* b = plataforma::ui::criaBotao(w, QStringLiteral("cmd%1").arg(l->count()), legenda);
                    QObject::connect(b, &QPushButton::clicked, [&clicados, legenda, daFrente] {
                        clicados << (daFrente ? legenda : QStringLiteral("atrás ") + legenda);
                    });
                    l->addWidget(b);
                }
                if (daFrente) campo = caixa, valor = outra;
                return w;
            });
        };
        const QString tras = QStringLiteral("frmTras%1").arg(n), frente = QStringLiteral("frmFrente%1").arg(n);
        ++n;
        if (!c.tras.isEmpty()) {
            registra(tras, c.tras, false);
            ASSERT_NE(AbreNaoModal(tras, janela.get(), QStringLiteral("Atrás")), nullptr);
        }
        registra(frente, c.frente, true);
        QWidget* daFrente = AbreNaoModal(frente, janela.get(), QStringLiteral("Frente"));
        ASSERT_NE(daFrente, nullptr);
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        ASSERT_TRUE(foca(campo));

        QTest::keyClick(campo, c.tecla, Qt::AltModifier);
        EXPECT_EQ(clicados, *c.clicado ? QStringList{QString::fromUtf8(c.clicado)} : QStringList());
        QAction* aberto = janela->menuBar()->activeAction();
        if (*c.menu) {
            ASSERT_NE(aberto, nullptr);
            EXPECT_EQ(aberto->text(), QString::fromUtf8(c.menu));
            EXPECT_TRUE(aberto->menu()->isVisible());
            QTest::keyClick(aberto->menu(), Qt::Key_Down);   // and goes on by keyboard
            EXPECT_NE(aberto->menu()->activeAction(), nullptr);
            aberto->menu()->close();
        } else {
            EXPECT_EQ(aberto, nullptr) << qPrintable(aberto->text());
        }
        EXPECT_EQ(valor->hasFocus(), c.focoNoValor);

        // The help button that gave its letter up is still pressed by Tab and Enter.
        if (c.frente.contains(QStringLiteral("&Ajuda")) && !*c.clicado) {
            QWidget* antes = c.frente.size() > 1 ? static_cast<QWidget*>(daFrente->findChild<QPushButton*>(QStringLiteral("cmd3"))) : valor;
            ASSERT_NE(antes, nullptr);
            antes->setFocus();
            QTest::keyClick(antes, Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(), QStringLiteral("&Ajuda"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(clicados.value(clicados.size() - 1), QStringLiteral("&Ajuda"));
        }
        fechaJanelas(*janela);
    }
}

// Every window shows the program's icon in its frame, the windows of the work area too; Qt's
// own logo appears nowhere.
TEST_F(JanelaPrincipal, JanelasMostramOIconeDoPrograma)
{
    registraJanelaFalsa(QStringLiteral("frmIcone"), false, QStringLiteral("Ícone"));
    entra();
    janela->show();
    ASSERT_NE(AbreNaoModal(QStringLiteral("frmIcone"), janela.get(), QStringLiteral("Ícone")), nullptr);
    const QColor azul(0x1f, 0x4e, 0x79);
    const auto cor = [](const QIcon& icone) { return icone.pixmap(32, 32).toImage().pixelColor(3, 16); };
    EXPECT_EQ(cor(janela->windowIcon()), azul);
    ASSERT_EQ(janela->areaTrabalho()->subWindowList().size(), 1);
    EXPECT_EQ(cor(janela->areaTrabalho()->subWindowList().first()->windowIcon()), azul);
}

// The caption follows a change of body made in a window opened from the menu as soon as that
// window closes, without waiting for the main window to be activated again.
TEST_F(JanelaPrincipal, TituloSegueATrocaDeOrgaoAoFecharAJanela)
{
    RegistraJanela(QStringLiteral("frmConfSistema"), [](QWidget* pai) -> QWidget* {
        auto* w = new DialogoFalso(pai);
        w->setObjectName(QStringLiteral("frmConfSistema"));
        return w;
    });
    entra();
    janela->show();
    auto modal = aoAbrirModal([](QWidget* w) {
        estado().NomeOrgao = QStringLiteral("CÂMARA MUNICIPAL DE OUTRA");
        estado().BimReferencia = QStringLiteral("201205");
        static_cast<QDialog*>(w)->accept();
    });
    janela->aciona(QStringLiteral("a"), 4);
    EXPECT_TRUE(modal.atendido());
    EXPECT_EQ(janela->windowTitle(),
              QStringLiteral("Tuvo Ruvovi 2012 - Versão : ") + VersaoPrograma() + QStringLiteral(" - CÂMARA MUNICIPAL DE OUTRA - 05/2012"));
}
