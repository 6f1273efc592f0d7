#include "platform/servicos/AjudaQt.h"
#include "support/ImpressaoQt.h"
#include "support/Interacao.h"
#include "support/ProgramaTemporario.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
