// The shared test kit's own behaviour: every other test binary relies on it.
#include "platform/servicos/Servicos.h"
#include "support/Interacao.h"
#include "support/ProgramaTemporario.h"
#include "support/TesteComServicos.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(ProgramaTemporario, CopiaOModeloParaUmaPastaPropria)
{
    // Two copies alive at once, to show that they share neither folder nor files.
    ProgramaTemporario a, b;
    const QString modelo = ProgramaTemporario::modelo();
    EXPECT_NE(a.caminho(), b.caminho());
    // Canonical paths resolve symbolic links, so a link to the model would not pass for a copy.
    EXPECT_NE(QDir(a.caminho()).canonicalPath(), QDir(modelo).canonicalPath());
    for (const char* arquivo : {"data.mdb", "data/Tuvo.mdb", "data/export.mdb", "Manual/index.html", "Manual/contextos.tsv"}) {
        EXPECT_TRUE(QFileInfo(a.arquivo(arquivo)).isFile()) << arquivo;
        // Equal sizes catch a file that was created but left empty or cut short.
        EXPECT_EQ(QFileInfo(a.arquivo(arquivo)).size(), QFileInfo(QDir(modelo).filePath(arquivo)).size()) << arquivo;
    }
    EXPECT_FALSE(QFileInfo::exists(a.arquivo("tuvo"))); // executables stay out

    // Each test changes its own copy only.
    QFile f(a.arquivo("data/Tuvo.mdb"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    // Closing flushes the added byte to disk before any size is read.
    f.close();
    EXPECT_EQ(QFileInfo(b.arquivo("data/Tuvo.mdb")).size(), QFileInfo(QDir(modelo).filePath("data/Tuvo.mdb")).size());
}

TEST(ProgramaTemporario, SemModeloOTesteFalhaDizendoPorque)
{
    // The environment belongs to the whole process, so the value is kept and put back at the end
    // for the tests that run later.
    const QByteArray antes = qgetenv("TUVO_PROGRAMA_MODELO");
    for (const QByteArray& valor : {QByteArray(), QByteArray("/nao/existe/program")}) {
        qputenv("TUVO_PROGRAMA_MODELO", valor);
        try {
            ProgramaTemporario p;
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "nenhum erro para '" << valor.toStdString() << "'";
        } catch (const std::runtime_error& e) {
            // The message must name what has to be corrected: the variable when it is empty, the
            // folder when it does not exist.
            EXPECT_NE(std::string(e.what()).find(valor.isEmpty() ? "TUVO_PROGRAMA_MODELO" : "/nao/existe/program"),
                      std::string::npos)
                << e.what();
        }
    }
    qputenv("TUVO_PROGRAMA_MODELO", antes);
}

TEST(Servicos, DublesValemSoEnquantoInstaladosEOAnteriorVolta)
{
    auto& s = plataforma::servicos();
    // Installing null empties the slot and returns the previous pointer, which is put back at the
    // end. The test needs the empty slot to see that asking for a missing service throws.
    plataforma::Dialogos* antes = s.instalaDialogos(nullptr);
    EXPECT_THROW(s.dialogos(), std::logic_error);
    {
        // Constructing the set installs its doubles and destroying it brings back the earlier
        // ones, so sets must nest like scopes.
        ServicosFalsos externos;
        externos.registro.versao = "1.0";
        {
            ServicosFalsos internos;
            internos.registro.versao = "2.0";
            EXPECT_EQ(s.registro().versaoInstalada(), "2.0");
            EXPECT_EQ(&s.dialogos(), &internos.dialogos);
            s.relogio(); // every service is reachable
            // The double only records the exit code, so the test process keeps running.
            s.encerramento().encerra(3);
            EXPECT_EQ(internos.encerramento.codigos, QList<int>{3});
        }
        // The inner set is gone, and the outer one answers again with its own "1.0".
        EXPECT_EQ(s.registro().versaoInstalada(), "1.0");
        EXPECT_EQ(&s.ajuda(), &externos.ajuda);
    }
    // With both sets destroyed the slot is back to the null installed above, not to the last
    // double used.
    EXPECT_THROW(s.dialogos(), std::logic_error);
    EXPECT_THROW(s.http(), std::logic_error);
    s.instalaDialogos(antes);
}

namespace {

// A dialog with a button that opens another modal dialog, as a form calling a lookup does.
struct Janela : QDialog {
    QPushButton* abre = new QPushButton(QStringLiteral("Abrir"), this);
    QString resultado;
    // comFilha is false for the child, whose button then does nothing; this limits the nesting to
    // two levels.
    explicit Janela(const QString& nome, bool comFilha)
    {
        setObjectName(nome);
        setWindowTitle(nome);
        abre->setObjectName(QStringLiteral("cmdAbrir"));
        if (comFilha)
            connect(abre, &QPushButton::clicked, this, [this] {
                // The child runs its own event loop inside the click, so the click on the parent's
                // button returns only after the child has closed.
                Janela filha(QStringLiteral("filha"), false);
                resultado = filha.exec() == QDialog::Accepted ? QStringLiteral("aceita") : QStringLiteral("recusada");
            });
    }
};

} // namespace

TEST(AoAbrirModal, ServeJanelasAninhadasNaOrdem)
{
    Janela mae(QStringLiteral("mae"), true);
    QStringList vistas;
    // Handlers take windows in the order they were installed. This one gets the parent and is
    // still waiting in clica when the second gets the child; only then does it accept the parent.
    auto primeira = aoAbrirModal([&](QWidget* w) {
        vistas << w->objectName();
        clica(encontra<QPushButton>(w, "cmdAbrir")); // opens the child and waits for it
        static_cast<QDialog*>(w)->accept();
    });
    // Must be installed before exec, because the child opens while the first handler is still
    // running.
    auto segunda = aoAbrirModal([&](QWidget* w) {
        vistas << w->objectName();
        static_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(mae.exec(), QDialog::Accepted);
    EXPECT_EQ(vistas, (QStringList{"mae", "filha"}));
    // Set by the parent after the child's exec returned, so it shows that the second handler's
    // accept reached the child.
    EXPECT_EQ(mae.resultado, "aceita");
    EXPECT_TRUE(primeira.atendido());
    EXPECT_TRUE(segunda.atendido());
}

// A faulty script must end in one clear failure instead of a hang. In the last two cases the
// window is closed for the script, so exec returns Rejected. That check sits inside the captured
// statement, where its own failure would be a second one and break the expectation of exactly one.
TEST(AoAbrirModal, FalhasDoRoteiroNaoTravamOTeste)
{
    // No modal window ever opens.
    EXPECT_NONFATAL_FAILURE({ auto m = aoAbrirModal([](QWidget*) {}); }, "nenhuma janela modal abriu");

    // The action leaves the window open: it is closed after the limit.
    EXPECT_NONFATAL_FAILURE(
        {
            Janela j(QStringLiteral("esquecida"), false);
            auto m = aoAbrirModal([](QWidget*) {}, 200);
            EXPECT_EQ(j.exec(), QDialog::Rejected);
        },
        "continuou aberta");

    // The action looks for a control that is not there.
    EXPECT_NONFATAL_FAILURE(
        {
            Janela j(QStringLiteral("frmTeste"), false);
            auto m = aoAbrirModal([](QWidget* w) { clica(encontra<QPushButton>(w, "cmdgravar")); });
            EXPECT_EQ(j.exec(), QDialog::Rejected);
        },
        "controle \"cmdgravar\" (QPushButton) não encontrado em frmTeste");
}
