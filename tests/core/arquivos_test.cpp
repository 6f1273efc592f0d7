/*
 * Exercises the file helpers and the small window, help and message functions of core against real
 * temporary folders. The scripted dialogs, clock, shell and help services stand in for the user
 * and the system: a test queues answers or sets the time, calls the function, then checks both the
 * files on disk and what the services recorded. Copying gets the most attention, since its result
 * depends on wildcards, on the answer to each replace question and on leftovers in the
 * destination.
 */
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "support/ProgramaTemporario.h"
#include "support/TesteComServicos.h"
#include "platform/ui/Posicionamento.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QMainWindow>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QWidget>

namespace {
class Arquivos : public TesteComServicos {
protected:
    // The working state is global, so it is restarted here; otherwise a folder or database set by
    // one test would reach the next.
    void SetUp() override { EstadoTrabalho::reinicia(); }
    // ASSERT_TRUE leaves only this function, not the test that called it, and needs a void return
    // type.
    static void escreve(const QString& caminho, const QByteArray& dados)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }
    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike;
    // the tests compare with non-empty contents.
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
}  // namespace

TEST_F(Arquivos, GravaLogErroAcrescentaLinhasNoFormato)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("erros.log");
    // Fixing the clock makes the stamp predictable: 5 March 2012 at 14:07 is written day first, as
    // 05/03/2012 14:07. The second call must append after the first line, and each line ends in CR
    // LF.
    relogio.momento = QDateTime(QDate(2012, 3, 5), QTime(14, 7));
    GravaLogErro(log, "Anexo 03 linha 2", "Erro 12 - Campo inválido");
    GravaLogErro(log, "Anexo 03 linha 5", "Erro 13");
    EXPECT_EQ(QString::fromUtf8(le(log)),
              QStringLiteral("[05/03/2012 14:07] - Arquivo : Anexo 03 linha 2 - Erro : Erro 12 - Campo inválido\r\n"
                             "[05/03/2012 14:07] - Arquivo : Anexo 03 linha 5 - Erro : Erro 13\r\n"));
    GravaLogErro(dir.filePath("nao/existe/erros.log"), "x", "y");  // silently lost
    EXPECT_FALSE(QFile::exists(dir.filePath("nao/existe/erros.log")));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Arquivos, ExisteArquivoECopiaComCuringa)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("origem/sub");
    escreve(dir.filePath("origem/a.rpt"), "A");
    escreve(dir.filePath("origem/B.RPT"), "B");
    escreve(dir.filePath("origem/c.txt"), "C");
    escreve(dir.filePath("origem/sub/d.rpt"), "D");
    EXPECT_TRUE(ExisteArquivo(dir.filePath("origem/*.*")));
    EXPECT_TRUE(ExisteArquivo(dir.filePath("ORIGEM/A.rpt")));  // found whatever the case
    EXPECT_FALSE(ExisteArquivo(dir.filePath("origem/sub")));    // a folder is not a file
    EXPECT_FALSE(ExisteArquivo(dir.filePath("origem/*.doc")));

    QDir(dir.path()).mkpath("destino");
    // The wildcard takes the three files of the folder itself; neither "sub" nor its d.rpt is
    // copied.
    EXPECT_TRUE(CopiaArquivo(dir.filePath("origem/*.*"), dir.filePath("destino")));
    QStringList copiados = QDir(dir.filePath("destino")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The plain sort compares character codes, so "B.RPT" comes before "a.rpt".
    copiados.sort();
    EXPECT_EQ(copiados, (QStringList{"B.RPT", "a.rpt", "c.txt"}));

    // Replacing asks; "Não" keeps the old file and the copy fails, since the file was not
    // copied; "Cancelar" fails.
    escreve(dir.filePath("origem/a.rpt"), "novo");
    dialogos.nao();
    dialogos.limpa();
    EXPECT_FALSE(CopiaArquivo(dir.filePath("origem/a.rpt"), dir.filePath("destino")));
    EXPECT_EQ(le(dir.filePath("destino/a.rpt")), "A");
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Operação de cópia falhou."));
    dialogos.sim();
    // The destination may name the file itself as well as a folder; the replace question comes up
    // in both forms.
    EXPECT_TRUE(CopiaArquivo(dir.filePath("origem/a.rpt"), dir.filePath("destino/a.rpt")));
    EXPECT_EQ(le(dir.filePath("destino/a.rpt")), "novo");
    dialogos.cancela();
    // The record is emptied first, so the two boxes counted below are the replace question and the
    // failure message of this copy alone.
    dialogos.limpa();
    EXPECT_FALSE(CopiaArquivo(dir.filePath("origem/a.rpt"), dir.filePath("destino")));
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.textos()[1], QStringLiteral("Operação de cópia falhou."));
    EXPECT_EQ(dialogos.titulos()[1], QStringLiteral("Erro"));
}

TEST_F(Arquivos, CuringaComUmArquivoRecusadoCopiaOsOutrosEFalha)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("origem");
    QDir(dir.path()).mkpath("destino");
    escreve(dir.filePath("origem/a.rpt"), "novo A");
    escreve(dir.filePath("origem/b.rpt"), "novo B");
    escreve(dir.filePath("destino/a.rpt"), "velho A");
    dialogos.nao();
    // One refusal makes the whole call return false, yet the copy goes on to b.rpt. The failure
    // message appears once, after the question.
    EXPECT_FALSE(CopiaArquivo(dir.filePath("origem/*.*"), dir.filePath("destino")));
    EXPECT_EQ(le(dir.filePath("destino/a.rpt")), "velho A");
    EXPECT_EQ(le(dir.filePath("destino/b.rpt")), "novo B");
    EXPECT_EQ(dialogos.textos(), (QStringList{QStringLiteral("O arquivo \"a.rpt\" já existe.\rDeseja substituí-lo?"),
                                              QStringLiteral("Operação de cópia falhou.")}));
}

// The progress window comes up on its own after a moment; had it been made before a replace
// question, it would cover that question and the user could answer neither.
TEST_F(Arquivos, PerguntaDeSubstituicaoAntesDaJanelaDeProgresso)
{
    // Notes, each time a replace question is asked, whether a QProgressDialog exists among the
    // top-level widgets, then lets the scripted answer through.
    struct DialogosQueOlham : DialogosRoteirizado {
        QList<bool> progressoExistia;
        plataforma::Resposta perguntaComCancelar(const QString& texto, const QString& titulo, plataforma::Icone icone,
                                                 plataforma::Resposta padrao) override
        {
            bool existe = false;
            for (QWidget* w : QApplication::topLevelWidgets()) existe = existe || qobject_cast<QProgressDialog*>(w);
            progressoExistia << existe;
            return DialogosRoteirizado::perguntaComCancelar(texto, titulo, icone, padrao);
        }
    } olhando;
    // Declared after olhando, so it is destroyed first and the installed services never outlive
    // the dialogs object they point to.
    plataforma::ServicosInstalados instalados({.dialogos = &olhando});
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("origem");
    QDir(dir.path()).mkpath("destino");
    for (const char* f : {"a.rpt", "b.rpt", "c.rpt"}) escreve(dir.filePath(QStringLiteral("origem/") + f), "novo");
    for (const char* f : {"b.rpt", "c.rpt"}) escreve(dir.filePath(QStringLiteral("destino/") + f), "velho");
    // The answers are used in order: a.rpt is new and asks nothing, b.rpt gets the yes and c.rpt
    // the no. That gives two questions, hence two entries in progressoExistia.
    olhando.sim().nao();
    EXPECT_FALSE(CopiaArquivo(dir.filePath("origem/*.rpt"), dir.filePath("destino")));
    EXPECT_EQ(olhando.progressoExistia, (QList<bool>{false, false}));
    EXPECT_EQ(le(dir.filePath("destino/a.rpt")), "novo");
    EXPECT_EQ(le(dir.filePath("destino/b.rpt")), "novo");
    EXPECT_EQ(le(dir.filePath("destino/c.rpt")), "velho");
}

TEST_F(Arquivos, CopiaParaDestinoInacessivelFalha)
{
    QTemporaryDir dir;
    escreve(dir.filePath("a.txt"), "A");
    // On Linux no ordinary folder or file can be created under /proc, even by root, so the copy
    // fails whatever user runs the tests.
    EXPECT_FALSE(CopiaArquivo(dir.filePath("a.txt"), "/proc/nao-gravavel/a.txt"));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Operação de cópia falhou.")});
}

TEST_F(Arquivos, AbreDocumentoAjudaEMensagemDeErro)
{
    QTemporaryDir dir;
    escreve(dir.filePath("Manual.doc"), "x");
    EXPECT_TRUE(AbreDocumento(dir.filePath("Manual.doc"), true));
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(shell.chamadas[0].operacao, "abreDocumento");
    // The document does not exist, so the call returns false and shows an error box instead of
    // throwing to the caller.
    EXPECT_FALSE(AbreDocumento(dir.filePath("falta.doc"), true));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro ao tentar Abrir Documento.\rOrigem.: "));
    EXPECT_EQ(dialogos.titulos()[0], "Mensagem do Sistema");

    MostraAjuda(10013);
    MostraAjudaIndice();
    // Opening the index is recorded as an empty optional, which keeps it apart from any context
    // number.
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10013, std::nullopt}));
    // The root folder already ends in a slash and must not get a second one; "/opt/tuvo" below has
    // none and needs it added.
    estado().PastaPrograma = "/";
    IniciaAjuda();
    EXPECT_EQ(estado().ArquivoAjuda, "/Manual.chm");
    estado().PastaPrograma = "/opt/tuvo";
    IniciaAjuda();
    EXPECT_EQ(estado().ArquivoAjuda, "/opt/tuvo/Manual.chm");
}

// A window asked to centre itself opens inside the screen, frame included, over the main
// window when one is on screen, and never larger than the screen.
TEST_F(Arquivos, CentralizaFormDentroDaTelaSobreAJanelaPrincipal)
{
    const QRect tela = plataforma::ui::areaUtilDaTela(nullptr);
    QMainWindow principal;
    // Half the screen's size and placed near its top left corner, so its centre normally differs
    // from the screen's and the last case can tell which one was used.
    principal.setGeometry(tela.x() + 40, tela.y() + 60, tela.width() / 2, tela.height() / 2);
    struct Caso {
        const char* nome;
        QSize tamanho;
        bool comPrincipal;
    };
    const Caso casos[] = {
        {"mais larga que a tela", QSize(100000, 200), false},
        {"mais alta que a tela", QSize(300, tela.height() + 400), false},
        {"pequena, sem janela principal", QSize(300, 200), false},
        {"pequena, com janela principal", QSize(200, 100), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        principal.setVisible(c.comPrincipal);
        QWidget janela;
        janela.resize(c.tamanho);
        CentralizaForm(&janela);
        const QMargins m = plataforma::ui::molduraDaJanela(&janela);
        // The position of a top-level widget includes its frame but its size does not, so the
        // margins are added to the size to get the full outer rectangle.
        const QRect comMoldura(janela.pos(), janela.size().grownBy(m));
        EXPECT_TRUE(tela.contains(comMoldura)) << comMoldura.x() << "," << comMoldura.y() << " "
                                               << comMoldura.width() << "x" << comMoldura.height();
        const QPoint centro = c.comPrincipal ? principal.frameGeometry().center() : tela.center();
        // A window as large as the screen or larger has to be shrunk or shifted, so only the
        // smaller ones are checked for centring. Up to 2 pixels of difference are allowed because
        // QRect centres are whole numbers.
        if (c.tamanho.width() < tela.width() && c.tamanho.height() < tela.height())
            EXPECT_LE((comMoldura.center() - centro).manhattanLength(), 2);
    }
}

TEST_F(Arquivos, BuscaMensagemDeCodigoSemLinha)
{
    ProgramaTemporario programa;
    // The lookup reads tabMensagem through the shared state, so a database must be open there
    // before the first call. A code without a row gives a fixed text instead of an error.
    estado().BancoOrgao = plataforma::db::Banco::abre(programa.arquivo("data/Tuvo.mdb"));
    EXPECT_EQ(BuscaMensagem(987654), QStringLiteral("Erro não cadastrado"));
    estado().BancoOrgao.executa("INSERT INTO tabMensagem (codigo, descricao) VALUES (?, ?)", {987654, "Texto"});
    EXPECT_EQ(BuscaMensagem(987654), QStringLiteral("Texto"));
}

TEST_F(Arquivos, CuringaPontoAsteriscoAtendeTambemNomesSemExtensao)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("origem");
    QDir(dir.path()).mkpath("destino");
    escreve(dir.filePath("origem/LEIAME"), "L");
    escreve(dir.filePath("origem/a.rpt"), "A");
    escreve(dir.filePath("origem/.oculto"), "O");  // hidden files are not considered
    // LEIAME has no dot, yet "LEI*.*" finds it: a trailing ".*" also accepts names without an
    // extension, which a plain glob would not.
    EXPECT_TRUE(ExisteArquivo(dir.filePath("origem/LEI*.*")));
    EXPECT_FALSE(ExisteArquivo(dir.filePath("origem/.oculto")));
    EXPECT_TRUE(CopiaArquivo(dir.filePath("origem/*.*"), dir.filePath("destino")));
    // Hidden files are listed here so that .oculto would show up if the copy had taken it.
    QStringList copiados = QDir(dir.filePath("destino")).entryList(QDir::Files | QDir::Hidden);
    copiados.sort();
    EXPECT_EQ(copiados, (QStringList{"LEIAME", "a.rpt"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// A copy that was killed between writing its temporary file and renaming it left that file in
// the destination; the next copy of the same name removes it. Nothing else there is touched.
TEST_F(Arquivos, DestinoGuardaSoArquivosInteirosComSeusNomes)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("destino");
    escreve(dir.filePath("data0112.lrf"), QByteArray(300000, 'x'));
    // Leftovers carry the target's name between a leading dot and a 12-digit hexadecimal part
    // ending in .tmp. The two files created below fall outside that pattern for data0112.lrf, one
    // by its name and one by its form, so they must survive.
    const QStringList sobras{".data0112.lrf.0123456789ab.tmp", ".data0112.lrf.ba9876543210.tmp"};
    for (const QString& s : sobras) escreve(dir.filePath("destino/" + s), "meio arquivo");
    escreve(dir.filePath("destino/.outro.lrf.0123456789ab.tmp"), "de outro arquivo");
    escreve(dir.filePath("destino/notas.tmp"), "do usuário");
    ASSERT_TRUE(CopiaArquivo(dir.filePath("data0112.lrf"), dir.filePath("destino")));
    EXPECT_EQ(QDir(dir.filePath("destino")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{".outro.lrf.0123456789ab.tmp", "data0112.lrf", "notas.tmp"}));
    // The full size shows that the renamed file holds all 300000 bytes, not just a first part.
    EXPECT_EQ(le(dir.filePath("destino/data0112.lrf")).size(), 300000);
}
