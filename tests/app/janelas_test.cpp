// The windows of every subsystem as the menus reach them: each window the menu table names is
// registered (or known to be missing), under its class's own name; a window's own close takes
// its frame with it; choosing an item again brings the open window forward, as it was left.
#include "app/janelas/TodasAsJanelas.h"
#include "core/CatalogoAnexos.h"
#include "core/Janelas.h"
#include "core/Menus.h"
#include "core/SessaoDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {
// Windows the menu table names that no subsystem has built yet; their items answer that the
// window is not available in this version. Building one means taking it off this list.
const QStringList NaoConstruidas = {};

// Entry windows that no menu opens and no subsystem has built yet.
const QStringList NaoConstruidasForaDoMenu = {};

class JanelasDoPrograma : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        RegistraTodasAsJanelas();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        estado().BimReferencia = QStringLiteral("201203");
    }
    QMdiArea* area() const { return janela->areaTrabalho(); }
    // An item of "Registrar Informações", in its sub-menu when `subMenu` names one (-1: none).
    struct ItemDoMenu {
        int subMenu;
        const char* arranjo;
        int indice;
        const char* janela;
    };
    void escolhe(const ItemDoMenu& item)
    {
        if (item.subMenu >= 0) janela->aciona(QStringLiteral("G"), item.subMenu);
        janela->aciona(QString::fromLatin1(item.arranjo), item.indice);
    }
    // Lets closed windows go, and their frames after them.
    static void processaFechamentos()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
};
}  // namespace

TEST_F(JanelasDoPrograma, CadaJanelaDaTabelaDeMenusEstaRegistradaOuNaListaDasQueFaltam)
{
    const QStringList nomeadas = JanelasDaTabela();
    for (const QString& nome : nomeadas)
        EXPECT_TRUE(JanelaDisponivel(nome) || NaoConstruidas.contains(nome))
            << qPrintable(nome) << ": nenhuma janela registrada com esse nome";
    for (const QString& nome : NaoConstruidas) {
        EXPECT_FALSE(JanelaDisponivel(nome)) << qPrintable(nome) << " já está registrada: tire-a da lista";
        EXPECT_TRUE(nomeadas.contains(nome)) << qPrintable(nome) << " não é nomeada pela tabela";
    }
}

// The windows the annex catalogue names (those an import closes first, those the menus and the
// importers open by the body's layout) and every window a data file names exist under that name.
TEST_F(JanelasDoPrograma, CadaJanelaDoCatalogoDeAnexosEDosDadosEstaRegistrada)
{
    QStringList nomes;
    for (const AnexoCatalogo& a : CatalogoAnexos()) nomes << a.todasAsJanelas();
    // A data file names a window by the key "janela", at any depth.
    std::function<void(const QJsonValue&)> janelas = [&](const QJsonValue& v) {
        if (v.isArray()) {
            for (const QJsonValue& e : v.toArray()) janelas(e);
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (it.key() == u"janela" && it.value().isString()) nomes << it.value().toString();
                janelas(it.value());
            }
        }
    };
    QDirIterator arquivos(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data"), {QStringLiteral("*.json")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        QFile f(arquivos.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        QJsonParseError erro;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &erro);
        ASSERT_EQ(erro.error, QJsonParseError::NoError) << qPrintable(f.fileName());
        janelas(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()));
    }
    ASSERT_TRUE(nomes.contains(QStringLiteral("frmAnexo17mn")));
    for (const QString& nome : nomes)
        EXPECT_TRUE(JanelaDisponivel(nome) || NaoConstruidas.contains(nome) || NaoConstruidasForaDoMenu.contains(nome))
            << qPrintable(nome) << ": nenhuma janela registrada com esse nome";
}

TEST_F(JanelasDoPrograma, CadaJanelaRegistradaEDaClasseDoSeuNome)
{
    const QStringList nomes = JanelasRegistradas();
    ASSERT_GE(nomes.size(), 40);
    for (const QString& nome : nomes) {
        // The second wizard page asks for last year's catalogue as it loads.
        if (nome == u"frmImportaConfiguracao") dialogos.cancela();
        std::unique_ptr<QWidget> w(CriaJanela(nome, nullptr));
        ASSERT_TRUE(w) << qPrintable(nome);
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()), nome);
    }
}

// The windows the menus show in the work area: "&Fechar" leaves no empty frame behind, and the
// item chosen again brings the one window forward instead of a second copy.
TEST_F(JanelasDoPrograma, FecharNaoDeixaMolduraEMenuDeNovoTrazAMesmaJanela)
{
    struct Caso {
        const char* arranjo;
        int indice;
        const char* janela;
        const char* fechar;
    };
    const Caso casos[] = {
        {"G1", 0, "frmCadFontes", "cmdFechar"},   {"G1", 2, "frmCadInstitucional", "cmdFechar"},
        {"G1", 4, "frmAnexo1D", "cmdFechar"},     {"G1", 1, "frmAnexo1R", "cmdFechar"},
        {"G", 1, "frmAnexo02", "cmdFechar"},      {"G1", 3, "FrmClassProgramatica", "cmdFechar"},
        {"G", 12, "frmAnexo13", "cmdFechar"},     {"G", 13, "frmAnexo14", "cmdFechar"},
        {"T", 7, "ValidaSet", "cmdSair"},         {"T", 8, "frmTutorialTopicos", "Command1"},
        {"G", 2, "frmAnexo03", "cmdFechar"},      {"G", 3, "frmAnexo04", "cmdFechar"},
        {"G", 15, "frmAnexo16", "cmdFechar"},     {"G", 16, "frmAnexo17", "cmdFechar"},
        {"G", 17, "frmAnexo18", "cmdFechar"},     {"G", 14, "frmAnexo15", "cmdFechar"},
    };
    entra();
    janela->resize(900, 560);
    janela->show();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        const auto escolhe = [&] {
            if (QString::fromLatin1(c.arranjo) == u"G1") janela->aciona(QStringLiteral("G"), 0);   // the sub-menu
            janela->aciona(QString::fromLatin1(c.arranjo), c.indice);
        };
        escolhe();
        ASSERT_EQ(area()->subWindowList().size(), 1);
        QMdiSubWindow* sub = area()->subWindowList().first();
        QWidget* w = sub->widget();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.janela));
        EXPECT_TRUE(area()->viewport()->rect().contains(sub->geometry()));

        escolhe();
        ASSERT_EQ(area()->subWindowList().size(), 1);
        EXPECT_EQ(area()->subWindowList().first()->widget(), w);
        EXPECT_EQ(area()->activeSubWindow(), sub);

        clica(encontra<QPushButton>(w, QString::fromLatin1(c.fechar)));
        EXPECT_EQ(JanelaAberta(QString::fromLatin1(c.janela)), nullptr);   // closed, even before it is gone
        processaFechamentos();
        EXPECT_TRUE(area()->subWindowList().isEmpty());
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << qPrintable(dialogos.textos().join(" | "));
}

// A window opened from the menu takes typing in its grid at once, also when the grid sits on a
// tab: the keys of a keyboard user never land on the tab bar.
TEST_F(JanelasDoPrograma, JanelaAbertaPeloMenuComecaComOFocoNaGrade)
{
    struct Caso {
        ItemDoMenu item;
        const char* grade;
        const char* primeiraTecla;   // what the first key typed leaves in the new row, or nullptr
    };
    const Caso casos[] = {
        {{0, "G1", 0, "frmCadFontes"}, "GridAnexo", nullptr},
        {{0, "G1", 1, "frmAnexo1R"}, "GridReceita", nullptr},
        {{0, "G1", 3, "FrmClassProgramatica"}, "GridAnexo", nullptr},
        {{0, "G1", 4, "frmAnexo1D"}, "GridDespesas", nullptr},
        // Grids whose leading columns are hidden (the key, the bimester), one of them with frozen
        // columns after those: the first key goes into the first visible column.
        {{27, "G26", 1, "frmAnexo27"}, "GridAnexo", "Matrícula=7"},
        {{-1, "G", 26, "frmAnexo26"}, "GridAnexo", "Banco=7"},
    };
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item.janela);
        // Twice: the second opening is a new window too, after the first one's "&Fechar".
        for (int vez = 0; vez < 2; ++vez) {
            escolhe(c.item);
            QCoreApplication::processEvents();
            ASSERT_EQ(area()->subWindowList().size(), 1);
            QWidget* w = area()->subWindowList().first()->widget();
            auto* grade = encontra<plataforma::ui::GradeNaoVinculada>(w, QString::fromLatin1(c.grade));
            EXPECT_EQ(QApplication::focusWidget(), grade)
                << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->metaObject()->className() +
                                                             QStringLiteral(" ") + QApplication::focusWidget()->objectName())
                                                : "nenhum");
            if (c.primeiraTecla) {
                QTest::keyClick(grade, Qt::Key_7);
                const int col = grade->coluna();
                EXPECT_EQ(grade->definicaoColuna(col).titulo + u'=' + grade->texto(col),
                          QString::fromUtf8(c.primeiraTecla));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            clica(encontra<QPushButton>(w, QStringLiteral("cmdFechar")));
            processaFechamentos();
        }
    }
}

// A window whose tabs come first and whose page holds boxes, no grid, starts in the page's first
// box: the amount a keyboard user types as the window opens goes there, not to the tab bar.
TEST_F(JanelasDoPrograma, JanelaDeAbasSemGradeComecaNaPrimeiraCaixaDaAba)
{
    const std::pair<ItemDoMenu, const char*> casos[] = {
        {{-1, "G", 21, "frmAnexo22a"}, "txt1a4"},
        {{-1, "G", 24, "frmAnexo24"}, "txtNumero_Habitantes"},
    };
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    for (const auto& [item, caixa] : casos) {
        SCOPED_TRACE(item.janela);
        escolhe(item);
        QCoreApplication::processEvents();
        ASSERT_EQ(area()->subWindowList().size(), 1);
        QWidget* w = area()->subWindowList().first()->widget();
        auto* primeira = encontra<QLineEdit>(w, QString::fromLatin1(caixa));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), primeira)
            << qPrintable(QApplication::focusWidget()->metaObject()->className() + QStringLiteral(" ") +
                          QApplication::focusWidget()->objectName());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("75"));
        EXPECT_EQ(primeira->text(), QStringLiteral("75"));
        // The amount typed is not saved: closing asks, and it is let go.
        dialogos.nao();
        clica(encontra<QPushButton>(w, QStringLiteral("cmdFechar")));
        processaFechamentos();
    }
}

// In the work area a tab clicked with the mouse hands the focus to the grid of its page: the
// click leaves it on the window's frame otherwise, where typing goes nowhere.
TEST_F(JanelasDoPrograma, AbaClicadaNaAreaDeTrabalhoDaOFocoAGradeDaAba)
{
    estado().BancoOrgao.executa(QStringLiteral(
        "INSERT INTO tabAnexo23Obras (idObra, BimReferencia, Obra, Localizacao, Latitude, Longitude, idCidade, Fonte_1, Valor_1) "
        "VALUES (1, '201203', 'Creche', 'Centro', '1', '2', 1, '01', 1)"));
    estado().BancoOrgao.executa(QStringLiteral(
        "INSERT INTO tabAnexo23Contratadas (idServico, idObra, BimReferencia, Servico, Empresa, CNPJ) "
        "VALUES (7, 1, '201203', 'Fundação', 'Sol', '71428793860')"));
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    janela->aciona(QStringLiteral("G"), 23);
    QCoreApplication::processEvents();
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QWidget* w = area()->subWindowList().first()->widget();
    auto* abas = encontra<QTabWidget>(w, QStringLiteral("SSTab1"));
    teste::DirigeGrade(encontra<plataforma::ui::GradeNaoVinculada>(w, QStringLiteral("GridAnexo"))).duploClique(1, 3);
    ASSERT_EQ(abas->currentIndex(), 1);
    // A cell of the page left open in its editor, as a click on the current cell leaves it.
    teste::DirigeGrade servicos(encontra<plataforma::ui::GradeNaoVinculada>(w, QStringLiteral("GridServicos")));
    servicos.clicar(1, 4);
    servicos.f2();
    clicaAba(abas, 3);
    ASSERT_EQ(abas->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), encontra<plataforma::ui::GradeNaoVinculada>(w, QStringLiteral("GridAcompanha")))
        << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->metaObject()->className()) : "nenhum");
}

// A grid whose first column holds the line captions opens in the work area showing them from
// their start, its cursor waiting on the first value column.
TEST_F(JanelasDoPrograma, GradeComLegendasAbreNaAreaSemRolarParaOLado)
{
    estado().BimReferencia = QStringLiteral("201201");
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    janela->aciona(QStringLiteral("G"), 29);
    janela->aciona(QStringLiteral("g29"), 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QWidget* w = area()->subWindowList().first()->widget();
    ASSERT_EQ(w->objectName(), QStringLiteral("frmAnexo31"));
    for (const char* nome : {"GridMeta1", "GridMeta2"}) {
        SCOPED_TRACE(nome);
        auto* grade = encontra<plataforma::ui::GradeNaoVinculada>(w, QString::fromLatin1(nome));
        EXPECT_EQ(grade->coluna(), 2);
        EXPECT_EQ(grade->horizontalScrollBar()->value(), 0);
    }
}

// A window chosen in the menus by keyboard alone takes the keyboard: while the menu bar holds
// the focus (Alt, the arrows, Enter), the window it opens or brings forward gets it, so the keys
// typed next go into the window and its own Alt letters ("&Fechar") act.
TEST_F(JanelasDoPrograma, JanelaEscolhidaPeloTecladoNoMenuRecebeOTeclado)
{
    const ItemDoMenu casos[] = {
        {29, "g29", 4, "frmAnexo33"},   // boxes only
        {-1, "G", 26, "frmAnexo26"},    // a grid
        {-1, "G", 30, "frmAnexo39"},    // tabs
    };
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    QCoreApplication::processEvents();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.janela);
        // Opened, then chosen again while it is open: both times from the menu bar.
        for (int vez = 0; vez < 2; ++vez) {
            janela->menuBar()->setFocus(Qt::ShortcutFocusReason);
            escolhe(c);
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            ASSERT_EQ(area()->subWindowList().size(), 1);
            QWidget* w = area()->subWindowList().first()->widget();
            ASSERT_EQ(w->objectName(), QString::fromLatin1(c.janela));
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_TRUE(w->isAncestorOf(QApplication::focusWidget()))
                << "vez " << vez << ": " << qPrintable(QApplication::focusWidget()->metaObject()->className());
        }
        clica(encontra<QPushButton>(area()->subWindowList().first()->widget(), QStringLiteral("cmdFechar")));
        processaFechamentos();
    }
}

// A window whose controls sit on tabs takes what is typed in the first control of its tab: the
// work area, activating it, may leave the focus on the window itself or on its row of tabs,
// where the first amount typed was lost (Anexo 05).
TEST_F(JanelasDoPrograma, JanelaComAbasRecebeODigitadoNoPrimeiroControleDaAba)
{
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    QCoreApplication::processEvents();
    const ItemDoMenu item{-1, "G", 4, "frmAnexo05"};
    escolhe(item);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QWidget* w = area()->subWindowList().first()->widget();
    ASSERT_EQ(w->objectName(), QStringLiteral("frmAnexo05"));
    auto* abas = encontra<QTabWidget>(w, QStringLiteral("SSTab1"));
    for (QWidget* onde : {static_cast<QWidget*>(abas->tabBar()), w}) {
        SCOPED_TRACE(qPrintable(onde->metaObject()->className()));
        onde->setFocus(Qt::ActiveWindowFocusReason);
        janela->menuBar()->setFocus(Qt::ShortcutFocusReason);
        escolhe(item);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        auto* caixa = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(caixa) << qPrintable(QApplication::focusWidget()->metaObject()->className());
        EXPECT_TRUE(w->isAncestorOf(caixa));
        caixa->selectAll();
        QTest::keyClicks(caixa, QStringLiteral("500000"));
        EXPECT_EQ(caixa->text(), QStringLiteral("500000"));
    }
}

// A window narrower than its caption opens in a frame wide enough to show the caption whole,
// beside the frame's icon and buttons (Anexo 36 read "… Das Despesa Obrigatórias De ...").
TEST_F(JanelasDoPrograma, JanelaEstreitaAbreComALegendaInteiraNaMoldura)
{
    entra();
    janela->resize(1366, 745);
    janela->show();
    QApplication::setActiveWindow(janela.get());
    escolhe({29, "g29", 7, "frmAnexo36"});
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QMdiSubWindow* sub = area()->subWindowList().first();
    ASSERT_EQ(sub->widget()->objectName(), QStringLiteral("frmAnexo36"));
    QFont negrito = sub->font();
    negrito.setBold(true);
    // The caption, then room for the icon and the three buttons of the title bar.
    EXPECT_GE(sub->width(), QFontMetrics(negrito).horizontalAdvance(sub->widget()->windowTitle()) + 100)
        << qPrintable(sub->widget()->windowTitle());
}

// In the work area too, Ctrl+Tab pressed in a grid changes the tab the grid sits on.
TEST_F(JanelasDoPrograma, CtrlTabNaGradeTrocaAAbaDentroDaAreaDeTrabalho)
{
    entra();
    janela->show();
    QApplication::setActiveWindow(janela.get());
    janela->aciona(QStringLiteral("G"), 0);
    janela->aciona(QStringLiteral("G1"), 1);
    QWidget* w = area()->subWindowList().first()->widget();
    auto* abas = encontra<QTabWidget>(w, QStringLiteral("SSTab1"));
    auto* grade = encontra<plataforma::ui::GradeNaoVinculada>(w, QStringLiteral("GridReceita"));
    ASSERT_EQ(QApplication::focusWidget(), grade);
    QTest::keyClick(grade, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(abas->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(abas->currentIndex(), 0);
}

TEST_F(JanelasDoPrograma, MenuDeNovoTrazAJanelaComOQueElaGuarda)
{
    entra();
    janela->show();
    janela->aciona(QStringLiteral("G"), 0);
    janela->aciona(QStringLiteral("G1"), 0);
    auto* grade = encontra<plataforma::ui::GradeNaoVinculada>(area()->subWindowList().first()->widget(),
                                                               QStringLiteral("GridAnexo"));
    teste::DirigeGrade g(grade);
    g.clicar(-1, 1);
    g.digitar(QStringLiteral("9"));
    g.tab();
    janela->aciona(QStringLiteral("G"), 0);
    janela->aciona(QStringLiteral("G1"), 0);
    ASSERT_EQ(area()->subWindowList().size(), 1);
    EXPECT_TRUE(grade->linhaPendente());
    EXPECT_EQ(grade->valor(1).toString(), QStringLiteral("9"));
}

// Windows of the work area stay inside what the area shows, however many are open.
TEST_F(JanelasDoPrograma, JanelasAbremDentroDaAreaDeTrabalho)
{
    entra();
    janela->resize(760, 520);
    janela->show();
    janela->aciona(QStringLiteral("G"), 0);
    for (int indice : {0, 2, 1, 4}) janela->aciona(QStringLiteral("G1"), indice);
    ASSERT_EQ(area()->subWindowList().size(), 4);
    for (QMdiSubWindow* sub : area()->subWindowList())
        EXPECT_TRUE(area()->viewport()->rect().contains(sub->geometry()))
            << qPrintable(sub->widget()->objectName()) << " " << sub->x() << "," << sub->y() << " "
            << sub->width() << "x" << sub->height();
}

TEST_F(JanelasDoPrograma, Anexo13EscolhidoDeNovoFicaNaAbaENaCaixaComoEstavam)
{
    entra();
    janela->show();
    janela->aciona(QStringLiteral("G"), 12);
    QWidget* w = area()->subWindowList().first()->widget();
    auto* abas = encontra<QTabWidget>(w, QStringLiteral("SSTab1"));
    auto* caixa = encontra<QCheckBox>(w, QStringLiteral("chkBim"));
    clica(caixa);
    abas->setCurrentIndex(2);
    janela->aciona(QStringLiteral("G"), 12);
    ASSERT_EQ(area()->subWindowList().size(), 1);
    EXPECT_EQ(area()->subWindowList().first()->widget(), w);
    EXPECT_EQ(abas->currentIndex(), 2);
    EXPECT_TRUE(caixa->isChecked());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << qPrintable(dialogos.textos().join(" | "));
}

TEST_F(JanelasDoPrograma, Anexo14EscolhidoDeNovoFicaComAbaListasECaixaEFechadoLimpaAChave)
{
    executa({"INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroDocumento, TipoDocumento, "
             "ValorEmpenhado) VALUES (1, '201201', 'NE-1', '52998224725', '1', 0)"});
    entra();
    janela->show();
    janela->aciona(QStringLiteral("G"), 13);
    QWidget* w = area()->subWindowList().first()->widget();
    auto* abas = encontra<QTabWidget>(w, QStringLiteral("SSTab1"));
    auto* caixa = encontra<QCheckBox>(w, QStringLiteral("chkBimAnteriores"));
    auto* grade = encontra<plataforma::ui::GradeNaoVinculada>(w, QStringLiteral("GridAnexo"));
    clica(caixa);
    ASSERT_EQ(grade->itemCount(), 1);
    teste::DirigeGrade(grade).duploClique(1, 11);
    EXPECT_EQ(abas->currentIndex(), 1);
    estado().ChaveSelecionada = QStringLiteral("PA-1");
    janela->aciona(QStringLiteral("G"), 13);
    ASSERT_EQ(area()->subWindowList().size(), 1);
    EXPECT_EQ(area()->subWindowList().first()->widget(), w);
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_TRUE(caixa->isChecked());
    EXPECT_EQ(grade->itemCount(), 1);
    clica(encontra<QPushButton>(w, QStringLiteral("cmdFechar")));
    EXPECT_EQ(estado().ChaveSelecionada, QString());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << qPrintable(dialogos.textos().join(" | "));
}
