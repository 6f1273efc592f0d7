/*
 * Checks start-up from the first tests of the environment to an open body database. Main looks for
 * another instance, an unsuitable system date format and a body that does not open, and in each of
 * these cases ends the program without a main window. AbreBancoDados takes the body from the
 * catalogue data.mdb, sets the folder and code in the working state and opens the database;
 * AbreBancoOrgao does the opening from a state already filled in. The tests damage or move files
 * first, then compare the boxes shown, the recorded end of the program and the files left on disk.
 */
#include "core/Inicio.h"
#include "core/frmMenu.h"
#include "platform/db/ErroBanco.h"
#include "support/ArquivosDeTeste.h"
#include "support/DiscoDeTeste.h"
#include "support/OrgaoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>
#include <unistd.h>

#include <QLocale>

namespace {
struct CasoData {
    const char* data;
    bool valida;
};

// Fixes the locale of one test and puts the previous one back.
struct LocalFixo {
    // Initialized before the constructor's body runs, so it holds the default locale from before
    // the change.
    QLocale antes;
    explicit LocalFixo(const char* nome) { QLocale::setDefault(QLocale(QString::fromLatin1(nome))); }
    ~LocalFixo() { QLocale::setDefault(antes); }
};
}  // namespace

TEST(DataCurta, SoAFormaDiaMesAnoComQuatroDigitosPassa)
{
    // Day and month need two digits and the year four. The ISO form 2012-01-30 passes too, while
    // 01/13/2012 fails for its month 13.
    const CasoData casos[] = {
        {"30/01/2012", true},  {"2012-01-30", true}, {"01/05/2012", true}, {"1/2/2012", false},
        {"01/13/2012", false}, {"32/01/2012", false}, {"6/15/12", false},  {"  30/01/12  ", false},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoDataValido(QString::fromLatin1(c.data)), c.valida) << c.data;
}

class Inicio : public OrgaoDeTeste {};

TEST_F(Inicio, DataCurtaDoSistemaForaDoFormatoEncerraSemJanelaPrincipal)
{
    // In this locale 1 February 2012 is written 2/1/12, with the month first and a short year, and
    // that text is quoted in the box.
    LocalFixo local("en_US");
    relogio.defineData(QDate(2012, 2, 1));
    Main();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos()[0], QStringLiteral("Formato de Data Inválido, 2/1/12, Utilize o painel de Controle "
                                                   "para alterar para dd/mm/yyyy"));
    EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Mensagem do Sistema"));
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_EQ(frmMenu::atual(), nullptr);
}

TEST_F(Inicio, OutraInstanciaEncerraSemNada)
{
    // The other instance is enough to end the program, and the user is shown no box about it.
    instancia.outra = true;
    Main();
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Inicio, PastaDoOrgaoAusenteMostraOsDoisAvisosEEncerra)
{
    LocalFixo local("pt_BR");
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), {}, false);
    // The folder is deleted only after the body is registered, so the catalogue still names it and
    // the failure comes when its database is opened.
    ASSERT_TRUE(QDir(programa.arquivo(QStringLiteral("AURORA"))).removeRecursively());
    Main();
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Abrir Banco de Dados.\rOrigem.: ")));
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("\rNúmero.: ")));
    EXPECT_EQ(dialogos.textos()[1],
              QStringLiteral("Ocorreu um erro na abertura do banco de dados.\r\rO sistema será fechado."));
    EXPECT_EQ(dialogos.titulos()[1], QStringLiteral("Tuvo Ruvovi 2012"));
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_EQ(frmMenu::atual(), nullptr);
}

TEST_F(Inicio, UmOrgaoComBrancosNaPastaEAberto)
{
    // The folder on disk is found without the blanks: PastaDados gets the trimmed name between
    // backslashes, while PastaOrgao keeps the name as the catalogue has it.
    preparaOrgao(QStringLiteral("P001"), QStringLiteral(" AURORA "), {}, false);
    ASSERT_TRUE(AbreBancoDados());
    const auto& e = estado();
    EXPECT_EQ(e.PastaDados, QStringLiteral("\\AURORA\\"));
    EXPECT_EQ(e.PastaOrgao, QStringLiteral(" AURORA "));
    EXPECT_EQ(e.CodigoOrgao, QStringLiteral("P001"));
    EXPECT_EQ(e.NomeBanco, QStringLiteral("Tuvo.mdb"));
    EXPECT_TRUE(e.BancoOrgao.aberto());
    EXPECT_TRUE(e.BancoCadastro.aberto());
    EXPECT_FALSE(encerramento.encerrou());
}

// A catalogue whose body folder reaches outside the program folder (carried over from another
// machine, or edited by hand) is refused at start-up with a plain box: the database out there is
// neither opened nor touched.
TEST_F(Inicio, PastaDoOrgaoForaDaPastaDoProgramaNaoEAbertaNemTocada)
{
    // The temporary program folder's own name is part of this one, which keeps it from clashing
    // with another run's folder beside it.
    const QString fora = QStringLiteral("FORA-") + QFileInfo(programa.caminho()).fileName();
    const QString bancoFora = QDir(programa.caminho()).filePath(QStringLiteral("../") + fora + QStringLiteral("/Tuvo.mdb"));
    // Both spellings lead to the same folder: the second enters AURORA, climbs two levels and so
    // also ends beside the program folder.
    for (const QString& pasta : {QStringLiteral("../") + fora, QStringLiteral("AURORA/../../") + fora}) {
        SCOPED_TRACE(pasta.toStdString());
        dialogos.limpa();
        // Without this the second round would find two bodies in the catalogue and would ask for a
        // choice instead of opening one.
        plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data.mdb"))).executa(QStringLiteral("DELETE FROM OrgaosCad"));
        QFile::remove(bancoFora);
        preparaOrgao(QStringLiteral("P001"), pasta, {}, false);
        QFile f(bancoFora);
        // The database must really exist outside, so that the refusal comes from the folder's name
        // and not from a missing file.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        EXPECT_FALSE(AbreBancoDados());
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_EQ(dialogos.textos()[0],
                  QStringLiteral("A pasta de dados do órgão (\"%1\") não é o nome de uma pasta dentro da pasta do "
                                 "programa (não pode ter barras, \"..\" nem unidade de disco). O órgão não foi aberto.")
                      .arg(pasta));
        EXPECT_FALSE(estado().BancoOrgao.aberto());
        EXPECT_TRUE(estado().PastaDados.isEmpty());
        EXPECT_TRUE(encerramento.encerrou());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Comparing the bytes shows that the refusal came before anything was written to the
        // database.
        EXPECT_EQ(f.readAll(), antes);
    }
    // The folder lies beside the program folder, not inside it, so it is removed separately.
    QDir(QFileInfo(bancoFora).absolutePath()).removeRecursively();
}

// Opening a body checks its folder name too, whoever set it (the list of bodies, the
// configuration window): a database out there is never opened nor given report definitions.
TEST_F(Inicio, AbrirOrgaoComPastaForaDaPastaDoProgramaERecusado)
{
    const QString fora = QStringLiteral("FORA-") + QFileInfo(programa.caminho()).fileName();
    const QString pastaFora = QDir(programa.caminho()).filePath(QStringLiteral("../") + fora);
    ASSERT_TRUE(QDir().mkpath(pastaFora));
    // A complete body database is placed there, so a missing or damaged file cannot be what makes
    // the opening fail.
    ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), pastaFora + QStringLiteral("/Tuvo.mdb")));
    const QStringList antes = QDir(pastaFora).entryList(QDir::Files);
    auto& e = estado();
    e.PastaPrograma = programa.caminho();
    e.NomeBanco = QStringLiteral("Tuvo.mdb");
    for (const QString& pasta : {QStringLiteral("..\\") + fora, QStringLiteral("AURORA\\..\\..\\") + fora}) {
        SCOPED_TRACE(pasta.toStdString());
        // The same form that AbreBancoDados gives the field, a folder name between backslashes.
        // Setting it directly skips that function, so AbreBancoOrgao has to refuse the folder by
        // itself, which it does by throwing.
        e.PastaDados = u'\\' + pasta + u'\\';
        EXPECT_THROW(AbreBancoOrgao(), plataforma::db::ErroBanco);
        EXPECT_FALSE(e.BancoOrgao.aberto());
        // An unchanged list of names shows that no report definition or journal was added to the
        // folder.
        EXPECT_EQ(QDir(pastaFora).entryList(QDir::Files), antes);
    }
    QDir(pastaFora).removeRecursively();
}

// Start-up removes what the program's steps left when they were killed half-way, in the program
// folder and in the body's, and nothing else.
TEST_F(Inicio, SobrasDeEtapasInterrompidasSaemNaPartida)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), {}, false);
    // All the files get the same single byte, so only their names can decide which are removed.
    const auto cria = [&](const QString& nome) {
        QFile f(programa.arquivo(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // Two kinds of names go: a hidden one made of the target's name, twelve hexadecimal digits and
    // .tmp, and the fixed names export2.mdb and Tuvo2.mdb in whatever case. Their -journal
    // companions go with them.
    const QStringList sobras{".data.mdb.0123456789ab.tmp", "AURORA/.tuvoOri.mdb.0123456789ab.tmp",
                             "AURORA/.tuvoOri.mdb.0123456789ab.tmp-journal", "AURORA/.Anexo03.rpt.fedcba987654.tmp",
                             "AURORA/export2.mdb", "AURORA/export2.mdb-journal", "AURORA/TUVO2.MDB"};
    // Each of these comes close to a removed name: no leading dot, no hexadecimal part, no 2 in
    // the name, or a journal of some other database.
    const QStringList ficam{"notas.tmp", "AURORA/.oculto.tmp", "AURORA/export.mdb", "AURORA/relatorio.txt",
                            "AURORA/copia.mdb-journal"};
    for (const QString& n : sobras + ficam) cria(n);
    ASSERT_TRUE(AbreBancoDados());
    for (const QString& n : sobras) EXPECT_FALSE(QFile::exists(programa.arquivo(n))) << n.toStdString();
    for (const QString& n : ficam) EXPECT_TRUE(QFile::exists(programa.arquivo(n))) << n.toStdString();
    EXPECT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Inicio, VariosOrgaosSemListaDeOrgaosEncerraSemAvisoDeErro)
{
    // With a single body in the catalogue it is opened directly; two of them require the list.
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), {}, false);
    preparaOrgao(QStringLiteral("P002"), QStringLiteral("LUZIA"), {}, false);
    EXPECT_FALSE(AbreBancoDados());
    // The body list belongs to a later version: its box, then the silent end.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("não está disponível")));
    EXPECT_TRUE(encerramento.encerrou());
}

namespace {
// The body database of the body folder AURORA, as start-up would open it.
class InicioBancoDanificado : public Inicio {
protected:
    QString banco() const { return programa.arquivo(QStringLiteral("AURORA/Tuvo.mdb")); }
    QStringList textos() const { return dialogos.textos(); }
};
}  // namespace

// Each case spoils the body's database in its own way, runs Main and expects the same two boxes,
// the first with the path and the reason, and the file unchanged byte for byte.
TEST_F(InicioBancoDanificado, BancoQueNaoSeLeOuGravaParaNaPartidaSemTocarNele)
{
    struct Caso {
        const char* nome;
        // Returns false when the case cannot be set up on this machine; the loop then reports it
        // as skipped and goes on.
        std::function<bool(const QString& banco, DiscoDeTeste& disco)> estraga;
        // Looked for inside the first box, so it may be just the fixed start of a reason that goes
        // on with details.
        QString motivo;
    };
    const QList<Caso> casos = {
        {"arquivo vazio", [](const QString& b, DiscoDeTeste&) { gravaArquivo(b, {}); return true; },
         QStringLiteral("o arquivo está vazio ou não é o banco de dados de um órgão")},
        {"não é banco",
         [](const QString& b, DiscoDeTeste&) {
             // SQLite recognizes its files by their header, which a run of x does not have, so
             // this fails in another way than the empty file.
             gravaArquivo(b, QByteArray(8192, 'x'));
             return true;
         },
         QStringLiteral("O banco de dados do órgão não pode ser aberto: ")},
        {"só duas tabelas",
         [](const QString& b, DiscoDeTeste&) {
             QFile::remove(b);
             // This is a valid SQLite file that opens without error; only a look at its tables can
             // tell that it is not a body's database.
             auto n = plataforma::db::Banco::cria(b);
             n.executa(QStringLiteral("CREATE TABLE tabChave (Codigo_tabOrgaos TEXT)"));
             n.executa(QStringLiteral("CREATE TABLE tabControleMovimento (BimReferencia TEXT)"));
             return true;
         },
         QStringLiteral("faltam-lhe tabelas do banco de dados de um órgão: ")},
        {"pasta somente leitura",
         [](const QString& b, DiscoDeTeste& disco) {
             const QString pasta = QFileInfo(b).absolutePath();
             // The contents are read before the mount, because a disc mounted on the folder hides
             // the files it held.
             const QByteArray dados = leArquivo(b);
             QFile::remove(b);
             // Asks for a disc of 8 << 20 bytes, that is 8 MiB. Without it, permissions are the
             // other way to make the folder read-only, but they do not bind root, so for root the
             // case is skipped.
             if (!disco.monta(pasta, 8 << 20) && geteuid() == 0) return false;
             // The database has to be back in place before the folder becomes read-only.
             gravaArquivo(b, dados);
             return disco.somenteLeitura(pasta);
         },
         QStringLiteral("o arquivo não pode ser gravado: o arquivo ou a sua pasta só permite leitura")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The state, the boxes, the exit codes, the folder and the catalogue row are all cleared
        // in each round, since Main and preparaOrgao leave their traces there.
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = programa.caminho();
        dialogos.limpa();
        encerramento.codigos.clear();
        QDir(programa.arquivo(QStringLiteral("AURORA"))).removeRecursively();
        auto cadastro = plataforma::db::Banco::abre(programa.arquivo(QStringLiteral("data.mdb")));
        cadastro.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), {}, false);
        // Declared inside the loop so that it is destroyed before the next round deletes the
        // folder.
        DiscoDeTeste disco;
        if (!c.estraga(banco(), disco)) {
            std::cout << "[ PULADO   ] " << c.nome << ": " << DiscoDeTeste::motivo() << '\n';
            continue;
        }
        // Taken after the damage: what must be preserved is the spoiled file, not the good one.
        const QByteArray antes = leArquivo(banco());
        Main();
        ASSERT_EQ(textos().size(), 2) << textos().join(u'|').toStdString();
        EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("Erro ao tentar Abrir Banco de Dados.\r")));
        EXPECT_TRUE(textos()[0].contains(QDir::toNativeSeparators(banco()))) << textos()[0].toStdString();
        EXPECT_TRUE(textos()[0].contains(c.motivo)) << textos()[0].toStdString();
        EXPECT_EQ(textos()[1], QStringLiteral("Ocorreu um erro na abertura do banco de dados.\r\rO sistema será fechado."));
        EXPECT_TRUE(encerramento.encerrou());
        EXPECT_EQ(frmMenu::atual(), nullptr);
        // The database is closed before the file is read, so the comparison is made with no
        // connection holding it.
        estado().BancoOrgao.fecha();
        EXPECT_EQ(leArquivo(banco()), antes);
    }
}

TEST_F(InicioBancoDanificado, BancoQueFaltaComACopiaDaRestauracaoNaPastaEColocadoDeVolta)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), QStringLiteral("201203"), false);
    const QString guardado = programa.arquivo(QStringLiteral("AURORA/tuvoOri.mdb"));
    // Leaves the folder as a restore stopped half-way would: the database is gone and only the
    // copy set aside under the other name remains.
    ASSERT_TRUE(QFile::rename(banco(), guardado));
    ASSERT_TRUE(AbreBancoDados());
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("O banco de dados do órgão (Tuvo.mdb) não foi encontrado, mas a "
                                                      "cópia guardada por uma restauração que não terminou (tuvoOri.mdb)")));
    EXPECT_TRUE(QFileInfo::exists(banco()));
    EXPECT_FALSE(QFileInfo::exists(guardado));
    // Reading back the bimester given above shows that the saved copy was put in place, not a new
    // empty database.
    EXPECT_EQ(estado().BancoOrgao.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento")).campo(0).paraTexto(),
              QStringLiteral("201203"));
}
