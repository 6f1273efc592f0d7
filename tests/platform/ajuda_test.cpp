#include "platform/servicos/AjudaQt.h"
#include "support/ImpressaoQt.h"
#include "support/Interacao.h"
#include "support/ProgramaTemporario.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <functional>

#include "support/ArquivosDeTeste.h"

namespace {

QList<QTextBrowser*> visualizadores()
{
    QList<QTextBrowser*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"visualizadorAjuda" && w->isVisible())
            if (auto* b = qobject_cast<QTextBrowser*>(w)) v << b;
    return v;
}

} // namespace

TEST(Ajuda, AbreAPaginaDoContextoOuAvisaQueNaoHa)
{
    QTemporaryDir manual;
    gravaArquivo(manual.filePath("index.html"), "<html><body><p>Página inicial</p></body></html>");
    gravaArquivo(manual.filePath("anexo13.html"), "<html><body><p>Licitações e contratos</p></body></html>");
    gravaArquivo(manual.filePath("anexo01.html"), "<html><body><p>Execução orçamentária</p></body></html>");
    gravaArquivo(manual.filePath("contextos.tsv"), "# contexto\tpágina\n10013\tanexo13.html\n\n10001\tanexo01.html\r\n552\tsumiu.html\n");

    plataforma::AjudaQt ajuda(manual.path());
    struct Passo {
        std::function<void()> abre;
        const char* pagina; // file expected as the source; nullptr: the "not found" page
        const char* trecho;
    };
    const Passo passos[] = {
        {[&] { ajuda.mostraContexto(10013); }, "anexo13.html", "Licitações e contratos"},
        {[&] { ajuda.mostraContexto(10001); }, "anexo01.html", "Execução orçamentária"}, // CR LF line
        {[&] { ajuda.mostraContexto(999); }, nullptr, "contexto 999"},
        {[&] { ajuda.mostraContexto(552); }, nullptr, "contexto 552"},                    // mapped, file missing
        {[&] { ajuda.mostraContexto(10001); }, "anexo01.html", "Execução orçamentária"}, // same page again after "not found"
        {[&] { ajuda.mostraIndice(); }, "index.html", "Página inicial"},
    };
    for (const Passo& p : passos) {
        p.abre();
        const auto v = visualizadores();
        ASSERT_EQ(v.size(), 1) << p.trecho; // one viewer, reused
        EXPECT_FALSE(v[0]->isModal());
        const QString texto = v[0]->toPlainText();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(p.trecho))) << p.trecho << " em: " << texto.toStdString();
        if (p.pagina) {
            EXPECT_EQ(QFileInfo(v[0]->source().toLocalFile()).fileName(), p.pagina);
        } else {
            EXPECT_TRUE(texto.contains(QStringLiteral("não encontrado"))) << texto.toStdString();
        }
    }
}

TEST(Ajuda, PastaManualDoProgramaPreparadoTemAPaginaInicial)
{
    ProgramaTemporario programa;
    plataforma::AjudaQt ajuda(programa.arquivo("Manual"));
    ajuda.mostraIndice();
    const auto v = visualizadores();
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(QFileInfo(v[0]->source().toLocalFile()).fileName(), "index.html");
    EXPECT_FALSE(v[0]->toPlainText().contains(QStringLiteral("não encontrado")));
}

// Help asked for from a modal window opens on top of it and takes input (a window of the
// modal one is the only kind it does not block), and stays open on its own when that modal
// window closes.
TEST(Ajuda, DeUmaJanelaModalAbreAcimaEUsavel)
{
    QTemporaryDir manual;
    gravaArquivo(manual.filePath("index.html"), "<html><body><p>Página inicial</p></body></html>");
    plataforma::AjudaQt ajuda(manual.path());
    ajuda.mostraIndice();   // already open before the modal window, as from the main window

    QDialog controle;
    bool acima = false;
    bool visivel = false;
    {
        auto modal = aoAbrirModal([&](QWidget* w) {
            ajuda.mostraIndice();
            QTextBrowser* v = w->findChild<QTextBrowser*>(QStringLiteral("visualizadorAjuda"));
            acima = v && v->isWindow() && v->parentWidget() == w;
            visivel = v && v->isVisible();
            static_cast<QDialog*>(w)->reject();
        });
        controle.exec();
    }
    EXPECT_TRUE(acima);
    EXPECT_TRUE(visivel);
    const auto v = visualizadores();
    ASSERT_EQ(v.size(), 1);   // back on its own, still open
    EXPECT_EQ(v[0]->parentWidget(), nullptr);
    v[0]->close();
}

// Esc closes the viewer; the next topic opens a new one.
TEST(Ajuda, EscFechaOVisualizador)
{
    QTemporaryDir manual;
    gravaArquivo(manual.filePath("index.html"), "<html><body><p>Página inicial</p></body></html>");
    plataforma::AjudaQt ajuda(manual.path());
    ajuda.mostraIndice();
    auto v = visualizadores();
    ASSERT_EQ(v.size(), 1);
    QApplication::setActiveWindow(v[0]);
    ASSERT_TRUE(QTest::qWaitForWindowActive(v[0]));
    QPointer<QTextBrowser> visto = v[0];
    QTest::keyClick(v[0], Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visto.isNull() || !visto->isVisible());
    ajuda.mostraIndice();
    v = visualizadores();
    ASSERT_EQ(v.size(), 1);
    EXPECT_TRUE(v[0]->isVisible());
}

namespace {

// Opens the viewer by `pede` and returns where it opened; the viewer is closed again.
QRect abertoDe(plataforma::AjudaQt& ajuda, const std::function<void()>& pede)
{
    pede();
    const auto v = visualizadores();
    if (v.size() != 1) {
        ADD_FAILURE() << "visualizadores abertos: " << v.size();
        return {};
    }
    const QRect r = v[0]->frameGeometry();
    v[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return r;
}

} // namespace

// The viewer opens over the middle of the window that asked (a window, a modal window, a window
// of the main window's work area, the main window itself), whole on the screen, never at the
// screen's corner; a viewer already open stays where the user put it.
TEST(Ajuda, AbreNoMeioDaJanelaQuePediuInteiroNaTela)
{
    QTemporaryDir manual;
    gravaArquivo(manual.filePath("index.html"), "<html><body><p>Página inicial</p></body></html>");
    plataforma::AjudaQt ajuda(manual.path());
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = tela.width(), h = tela.height();

    enum class Quem { Janela, Modal, SubJanela, Principal };
    struct Caso {
        const char* nota;
        Quem quem;
        QRect onde;     // the asking window, from the screen's top-left
        bool centrado;  // false: pushed against the screen's right and bottom edges
    };
    // A window of a fifth of the screen whose middle is (dx, dy) twentieths of the screen away
    // from the screen's middle: close enough for the viewer to fit around it.
    const auto perto = [&](int dx, int dy) {
        QRect r(0, 0, w / 5, h / 5);
        r.moveCenter(QPoint(w / 2 + dx * w / 20, h / 2 + dy * h / 20));
        return r;
    };
    const Caso casos[] = {
        {"janela no meio da tela", Quem::Janela, {w / 4, h / 4, w / 2, h / 2}, true},
        {"janela fora do meio", Quem::Janela, perto(1, 1), true},
        {"janela no canto", Quem::Janela, {w - w / 4, h - h / 4, w / 5, h / 5}, false},
        {"janela modal", Quem::Modal, perto(-1, 1), true},
        {"janela da área de trabalho", Quem::SubJanela, perto(1, -1), true},
        {"janela principal sem janela na área", Quem::Principal, perto(-1, -1).adjusted(-w / 10, -h / 10, w / 10, h / 10), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const QRect onde = c.onde.translated(tela.topLeft());
        QRect pediu, aberto;
        if (c.quem == Quem::Janela) {
            QWidget janela;
            janela.setGeometry(onde);
            janela.show();
            QApplication::setActiveWindow(&janela);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
            pediu = janela.frameGeometry();
            aberto = abertoDe(ajuda, [&] { ajuda.mostraIndice(); });
        } else if (c.quem == Quem::Modal) {
            QDialog dialogo;
            dialogo.setGeometry(onde);
            auto modal = aoAbrirModal([&](QWidget* d) {
                pediu = d->frameGeometry();
                aberto = abertoDe(ajuda, [&] { ajuda.mostraIndice(); });
                static_cast<QDialog*>(d)->reject();
            });
            dialogo.exec();
            EXPECT_TRUE(modal.atendido());
        } else {
            // The main window asks from an empty work area, or, over the whole screen, the
            // window of its work area asks.
            QMainWindow principal;
            auto* area = new QMdiArea;
            principal.setCentralWidget(area);
            principal.setGeometry(c.quem == Quem::Principal ? onde : tela);
            principal.show();
            QApplication::setActiveWindow(&principal);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
            if (c.quem == Quem::SubJanela) {
                auto* campo = new QLineEdit;
                QMdiSubWindow* sub = area->addSubWindow(campo);
                sub->setGeometry(QRect(area->mapFromGlobal(onde.topLeft()), onde.size()));
                sub->show();
                area->setActiveSubWindow(sub);
                campo->setFocus();
                QCoreApplication::processEvents();
                ASSERT_TRUE(campo->hasFocus());
                pediu = QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size());
            } else {
                pediu = principal.frameGeometry();
            }
            aberto = abertoDe(ajuda, [&] { ajuda.mostraIndice(); });
        }
        ASSERT_FALSE(aberto.isEmpty());
        EXPECT_TRUE(tela.contains(aberto)) << aberto.x() << ',' << aberto.y() << ' ' << aberto.width() << 'x' << aberto.height();
        EXPECT_NE(aberto.topLeft(), tela.topLeft()) << "no canto da tela";
        if (c.centrado) {
            EXPECT_LE((aberto.center() - pediu.center()).manhattanLength(), 2)
                << aberto.center().x() << ',' << aberto.center().y() << " x " << pediu.center().x() << ',' << pediu.center().y();
        } else {
            EXPECT_EQ(aberto.right(), tela.right());
            EXPECT_EQ(aberto.bottom(), tela.bottom());
        }
    }

    // Open already and moved by the user: another topic shows in it where it is.
    QWidget janela;
    janela.setGeometry(QRect(tela.topLeft() + QPoint(w / 4, h / 4), QSize(w / 2, h / 2)));
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ajuda.mostraIndice();
    auto v = visualizadores();
    ASSERT_EQ(v.size(), 1);
    const QPoint movido = tela.topLeft() + QPoint(w / 10, h / 10);
    v[0]->move(movido);
    QApplication::setActiveWindow(&janela);
    ajuda.mostraContexto(1);
    v = visualizadores();
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0]->pos(), movido);
    v[0]->close();
}
