/*
 * Runs the Qt-based platform services against the real system: the single-instance lock, the
 * installed version read from settings, starting programs, folder and file work, and the immediate
 * process exit. Files go into temporary folders, and the environment variables the lock test
 * changes are put back afterwards. The exit is tested in a child process, because it ends the
 * process that calls it.
 */
#include "platform/servicos/ShellQt.h"
#include "platform/servicos/SistemaQt.h"
#include "support/ImpressaoQt.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>

TEST(Instancia, SegundaInstanciaEncontraAPrimeiraAteElaAcabar)
{
    QTemporaryDir dir;
    const QString trava = dir.filePath("tuvo.lock");
    auto primeira = std::make_unique<plataforma::InstanciaQt>(trava);
    EXPECT_FALSE(primeira->outraEmExecucao());
    EXPECT_FALSE(primeira->outraEmExecucao()); // asking again changes nothing
    {
        // Both objects live in one process, so the lock must tell its holders apart by object and
        // not by process id alone.
        plataforma::InstanciaQt segunda(trava);
        EXPECT_TRUE(segunda.outraEmExecucao());
    }
    // Destroying the first holder gives up the lock; terceira would otherwise find it taken.
    primeira.reset();
    plataforma::InstanciaQt terceira(trava);
    EXPECT_FALSE(terceira.outraEmExecucao());
}

TEST(Instancia, TravaDeProcessoQueMorreuNaoImpedeONovo)
{
    QTemporaryDir dir;
    const QString trava = dir.filePath("tuvo.lock");
    // What a process that died leaves behind: its (long gone) pid, its application name, its host.
    QFile f(trava);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The pid is above the Linux maximum of 4194304, so no live process can own it, and the host
    // is this machine because a pid means something only on its own host.
    f.write("999999999\nteste_platform\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    f.close();
    plataforma::InstanciaQt nova(trava);
    EXPECT_FALSE(nova.outraEmExecucao());
}

// The default lock belongs to the account (its user id), in the account's runtime folder: an
// unset or different USER neither shares it with other accounts nor escapes it.
TEST(Instancia, TravaPadraoEDaContaPeloIdDoUsuario)
{
    QTemporaryDir execucao;
    const QByteArray runtimeAntes = qgetenv("XDG_RUNTIME_DIR"), userAntes = qgetenv("USER");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execucao.path()));
    qunsetenv("USER");
    {
        plataforma::InstanciaQt primeira;
        EXPECT_FALSE(primeira.outraEmExecucao());
        EXPECT_EQ(QDir(execucao.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("tuvo-%1.lock").arg(::getuid())});
        qputenv("USER", "outro");
        plataforma::InstanciaQt segunda;
        EXPECT_TRUE(segunda.outraEmExecucao());
    }
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; isNull keeps the two apart, so an unset variable is removed again instead of being
    // left empty.
    for (const auto& [nome, antes] : {std::pair{"XDG_RUNTIME_DIR", runtimeAntes}, std::pair{"USER", userAntes}}) {
        if (antes.isNull()) qunsetenv(nome);
        else qputenv(nome, antes);
    }
}

TEST(Registro, LeAVersaoGravadaPeloInstaladorParaAMaquina)
{
    QTemporaryDir dir;
    // Sends system-wide settings to the temporary folder; setPath does not affect existing
    // QSettings objects, so it runs before anything reads or writes them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path());
    plataforma::RegistroQt registro;
    EXPECT_EQ(registro.versaoInstalada(), ""); // nothing installed
    {
        // The inner block makes the QSettings destructor write the values to disk before registro
        // reads them again.
        QSettings instalador(QSettings::SystemScope, QStringLiteral("Vesk"), QStringLiteral("Tuvo Ruvovi 2012"));
        instalador.setValue(QStringLiteral("Version"), QStringLiteral("2.0.1.5"));
        instalador.setValue(QStringLiteral("Outra"), QStringLiteral("x"));
    }
    EXPECT_EQ(registro.versaoInstalada(), "2.0.1.5");
}

TEST(Shell, ProgramaIniciaSemEsperarEProgramaInexistenteDizPorque)
{
    QTemporaryDir dir;
    plataforma::ShellQt shell;
    const QString marca = dir.filePath("iniciou");
    // sh -c takes the argument after the script as $0, so the marker's path reaches the shell
    // without being spliced into its text.
    const auto r = shell.executaPrograma(QStringLiteral("/bin/sh"),
                                         {QStringLiteral("-c"), QStringLiteral("sleep 0.2; echo ok > \"$0\""), marca});
    EXPECT_TRUE(r.iniciado) << r.erro.toStdString();
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(marca)); // we did not wait for it
    const QDeadlineTimer prazo(10000);
    while (!QFileInfo::exists(marca) && !prazo.hasExpired()) QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(marca));

    const auto falta = shell.executaPrograma(dir.filePath("update"), {});
    EXPECT_FALSE(falta.iniciado);
    EXPECT_FALSE(falta.erro.isEmpty());
}

TEST(Shell, PastasEArquivos)
{
    QTemporaryDir dir;
    plataforma::ShellQt shell;
    const QString pasta = dir.filePath("P001/sub");
    EXPECT_TRUE(shell.criaPasta(pasta));
    EXPECT_TRUE(shell.criaPasta(pasta)); // already there
    QFile(pasta + "/Tuvo.mdb").open(QIODevice::WriteOnly);
    EXPECT_TRUE(shell.apagaArquivo(pasta + "/Tuvo.mdb"));
    EXPECT_FALSE(shell.apagaArquivo(pasta + "/Tuvo.mdb"));
    QFile(pasta + "/outro").open(QIODevice::WriteOnly);
    // P001 still holds sub with a file in it, so removal has to be recursive.
    EXPECT_TRUE(shell.removePasta(dir.filePath("P001")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("P001")));
}

namespace {
// Reports its close event on stderr; if closing printed after the last line, the pattern anchored
// with $ would no longer match.
struct JanelaQueAvisaAoFechar : QWidget {
    void closeEvent(QCloseEvent* e) override
    {
        std::fputs("fechamento da janela rodou\n", stderr);
        QWidget::closeEvent(e);
    }
};
} // namespace

TEST(EncerramentoDeathTest, AcabaNaHoraSemFecharJanelasEDescarregaASaida)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            JanelaQueAvisaAoFechar janela;
            janela.show();
            // A stream on a pipe is fully buffered: the text reaches the pipe only if the end
            // flushes it.
            FILE* saida = fdopen(dup(2), "w");
            std::fputs("ultima linha antes do fim", saida);
            plataforma::EncerramentoQt().encerra(7);
        },
        ::testing::ExitedWithCode(7), "ultima linha antes do fim$");
}
