// Backup into one zlib stream and restore from it, with the refusals that keep the current
// database in place.
#include "AdminDeTeste.h"
#include "admin/frmBackup.h"
#include "admin/frmRestauracao.h"
#include "core/frmMenu.h"
#include "platform/base/Compressao.h"
#include "support/ArquivosDeTeste.h"
#include "support/DiscoDeTeste.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QCryptographicHash>
#include <QMdiArea>
#include <QTemporaryDir>
#include <iostream>
#include <zlib.h>

namespace {
// Drives the real backup and restore windows by clicking their buttons against one prepared body,
// P901 in folder PMA, whose open database stands at bimester 201203. Answers to file choosers and
// questions are queued in `dialogos` before the click, since the click runs the whole operation
// and the checks come after it. Messages, the files left in the body folder and rows read from the
// open database then tell what happened. The backup builders start from a compacted copy of that
// open database, so a file differs from a good backup just by the change its case makes.
class BackupRestauracao : public AdminDeTeste {
protected:
    QTemporaryDir fora;  // the place the user picks for the backup

    // The order matters: `preparaOrgao` has to leave the body's database open before the two
    // inserts go through `estado().BancoOrgao`. The base fixture comes first because the body is
    // prepared on top of it.
    void SetUp() override
    {
        AdminDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), QStringLiteral("201203"));
        // Both values are marks that later checks read. The CGC tells which database is in place,
        // and `backup` starts at 0 so that a finished backup can be seen turning it to 1.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, backup) VALUES ('P901', '11222333000181', 0)"));
        // The description is the name that the confirmation text shows and that
        // `estado().NomeOrgao` must hold after a restore.
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabOrgaos (Codigo, TipoMenu, descricao, esfera) VALUES ('P901', 'A', "
                           "'PREFEITURA DE AMORA', 'M')"));
        ASSERT_TRUE(fora.isValid());
    }
    QString destino(const QString& nome = QStringLiteral("BackupTuvo.lrf")) const { return fora.filePath(nome); }
    QString noOrgao(const QString& nome) const { return pastaOrgao(QStringLiteral("PMA/") + nome); }

    // Runs the backup window with the chosen path; the window stays alive for inspection.
    std::unique_ptr<frmBackup> fazBackup(const QString& caminho, bool fechar = false)
    {
        auto j = std::make_unique<frmBackup>();
        // Has to be set before the click: with it on, a successful backup also ends the program,
        // while a failed one must not.
        j->setEncerraAposBackup(fechar);
        j->show();
        // Queued before the click because the chooser opens inside it. By the time the window is
        // returned the backup has succeeded or failed, and its labels and result can be read.
        dialogos.escolhe(caminho);
        clica(j->cmdLocal);
        return j;
    }
    // Chooses the file and then gives the answer `resposta` queues (the confirmation), if any.
    std::unique_ptr<frmRestauracao> restaura(const QString& caminho, const std::function<void()>& resposta = {})
    {
        auto j = std::make_unique<frmRestauracao>();
        j->show();
        dialogos.escolhe(caminho);
        // The answers go in the order the window asks: first the file, then the confirmation.
        // Without `resposta` nothing is queued for the confirmation, which suits the refusals
        // expected to come before that question.
        if (resposta) resposta();
        clica(j->cmdProcurar);
        return j;
    }
    // A restore the user confirms; the annexes-due window it shows afterwards is closed and
    // what it showed is kept.
    std::unique_ptr<frmRestauracao> restauraConfirmando(const QString& caminho)
    {
        // The handler must be in place before `restaura` clicks, and `anexos` has to live until it
        // returns, because the annexes window opens while the click is still running. Its name and
        // label are joined with a bar, for example "frmAnexosdoBim|3º bimestre do ano 2012".
        auto anexos = aoAbrirModal([this](QWidget* w) {
            anexosDoBimestre = w->objectName() + u'|' + encontra<QLabel>(w, QStringLiteral("lblbimestre"))->text();
            clica(encontra<QPushButton>(w, QStringLiteral("cmdOk")));
        });
        return restaura(caminho, [this] { dialogos.sim(); });
    }
    QString anexosDoBimestre;
    // `bimestre` is in the form the window shows, month pair before year: a database whose latest
    // bimester is 201203 gives "03/2012".
    static QString confirmacao(const QString& bimestre)
    {
        return QStringLiteral("O backup é do órgão P901 - PREFEITURA DE AMORA, com movimento até o bimestre %1.\rOs "
                              "dados atuais do órgão serão substituídos pelos do backup. Deseja restaurá-lo ?")
            .arg(bimestre);
    }
    // Reads whichever database is open at the moment of the call, so the value identifies it:
    // 11222333000181 is the fixture's, 99 is one edited after the backup was made, 1 is one that
    // came from an altered backup.
    static QString cgc() { return valor(QStringLiteral("SELECT CGC FROM tabChave")); }
    // A backup file holding the bytes `dados`, in a folder of its own.
    QString arquivoDeBackup(const QByteArray& dados)
    {
        // The windows accept a single file name, so different backups can't be told apart by name
        // and each gets a folder instead. The first call on a fresh fixture gives
        // b1/BackupTuvo.lrf.
        const QString pasta = fora.filePath(QStringLiteral("b%1").arg(++backups_));
        QDir().mkpath(pasta);
        const QString a = pasta + QStringLiteral("/BackupTuvo.lrf");
        gravaArquivo(a, dados);
        return a;
    }
    // A backup made from a copy of the body database that `muda` changes as a file.
    QString backupDoArquivo(const std::function<void(const QString&)>& muda)
    {
        const QString copia = fora.filePath(QStringLiteral("copia%1.mdb").arg(++backups_));
        // Compacting writes a separate file, which leaves the open database as it was while the
        // copy is changed.
        estado().BancoOrgao.compacta(copia);
        // `muda` receives a path, not an open database, so it can cut, overwrite or replace the
        // file. It must have finished writing when it returns, because the next step compresses
        // what is on disk.
        muda(copia);
        // The counter advances twice per call: a first call uses copia1.mdb and then
        // b2/BackupTuvo.lrf. Sharing it with `arquivoDeBackup` keeps the folders of both helpers
        // distinct.
        const QString a = fora.filePath(QStringLiteral("b%1/BackupTuvo.lrf").arg(++backups_));
        QDir().mkpath(QFileInfo(a).absolutePath());
        plataforma::comprimeArquivo(copia, a);
        QFile::remove(copia);
        return a;
    }
    int backups_ = 0;
    // A backup file made from a copy of the body database changed by `sql`.
    QString backupAlterado(const QString& sql)
    {
        // Both paths here are fixed, unlike in `backupDoArquivo`: a second call writes over the
        // first one's outro/BackupTuvo.lrf. Use the returned file before asking for another.
        const QString copia = fora.filePath(QStringLiteral("copia.mdb"));
        estado().BancoOrgao.compacta(copia);
        // The database handle is a temporary that dies at the end of this statement, so it is gone
        // before the copy is compressed and removed.
        plataforma::db::Banco::abre(copia).executa(sql);
        const QString arquivo = fora.filePath(QStringLiteral("outro/BackupTuvo.lrf"));
        QDir().mkpath(fora.filePath(QStringLiteral("outro")));
        plataforma::comprimeArquivo(copia, arquivo);
        QFile::remove(copia);
        return arquivo;
    }
};
}  // namespace

// Covers the choices that must end without a backup. The name is compared with its letter case, so
// "backuptuvo.lrf" is refused just like "Copia.lrf". In each case the chosen folder stays empty,
// the `backup` flag stays 0 and the window stays open for another try.
TEST_F(BackupRestauracao, CancelarOuNomeErradoNaoFazNada)
{
    struct Caso {
        const char* nome;
        QString escolha;
        QStringList textos;
    };
    const QString invalido =
        QStringLiteral("Nome do Arquivo inválido.\rNão altere o nome do arquivo, deixe-o como BackupTuvo.LRF.");
    const QList<Caso> casos = {
        {"cancelado", {}, {}},
        {"outra caixa", destino(QStringLiteral("backuptuvo.lrf")), {invalido}},
        {"outro nome", destino(QStringLiteral("Copia.lrf")), {invalido}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto j = std::make_unique<frmBackup>();
        j->show();
        // An empty `escolha` stands for the user cancelling the chooser, which must produce no
        // message at all.
        if (c.escolha.isEmpty())
            dialogos.cancela();
        else
            dialogos.escolhe(c.escolha);
        clica(j->cmdLocal);
        EXPECT_EQ(mensagens(), c.textos);
        EXPECT_TRUE(QDir(fora.path()).isEmpty());
        EXPECT_EQ(valor(QStringLiteral("SELECT backup FROM tabChave")), QStringLiteral("0"));
        EXPECT_TRUE(j->isVisible());
        // Messages accumulate in `dialogos`, so they are cleared here or the next case would also
        // see this one's.
        dialogos.limpa();
    }
}

TEST_F(BackupRestauracao, BackupEUmFluxoZlibQueQualquerFerramentaExpande)
{
    auto j = fazBackup(destino());
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Backup Realizado com Sucesso!")});
    EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Backup realizado com sucesso."));
    EXPECT_EQ(j->txtLocal->text(), destino());
    EXPECT_EQ(j->result(), QDialog::Accepted);
    // The backup and the compaction's work file are both made in the body folder. Once the copy
    // has reached the chosen place neither may remain there.
    EXPECT_FALSE(QFileInfo::exists(noOrgao(QStringLiteral("BackupTuvo.lrf"))));
    EXPECT_FALSE(QFileInfo::exists(noOrgao(QStringLiteral("tuvo2.mdb"))));
    EXPECT_FALSE(encerramento.encerrou());
    // The database is open again, its reminder switched on.
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(valor(QStringLiteral("SELECT backup FROM tabChave")), QStringLiteral("1"));

    QFile f(destino());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 0x78 is the usual first byte of a zlib stream: the low four bits, 8, mean deflate and the
    // high four, 7, a 32 KiB window.
    EXPECT_EQ(quint8(f.read(1).at(0)), 0x78);
    f.close();
    QProcess pigz;
    const QString expandido = fora.filePath(QStringLiteral("expandido.mdb"));
    pigz.setStandardOutputFile(expandido);
    // An outside tool does the expanding, so the check does not lean on the program's own
    // decompression. `-d` expands, `-z` selects the zlib format and `-c` writes to standard
    // output, which was sent to a file before the start. Without pigz installed the wait below
    // returns false and the test fails.
    pigz.start(QStringLiteral("pigz"), {QStringLiteral("-dz"), QStringLiteral("-c"), destino()});
    ASSERT_TRUE(pigz.waitForFinished(30000));
    ASSERT_EQ(pigz.exitCode(), 0);
    auto copia = plataforma::db::Banco::abre(expandido);
    EXPECT_EQ(copia.consulta(QStringLiteral("SELECT CGC FROM tabChave")).campo(0).paraTexto(),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(copia.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento")).campo(0).paraTexto(),
              QStringLiteral("201203"));
}

TEST_F(BackupRestauracao, BackupNaSaidaEncerraOPrograma)
{
    // The same run as a plain backup, but with closing asked for: the program may end only with
    // the backup already at the chosen place, hence both checks.
    auto j = fazBackup(destino(), true);
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_TRUE(QFileInfo::exists(destino()));
}

TEST_F(BackupRestauracao, CopiaRecusadaDeixaOArquivoNaPastaESemSucesso)
{
    // The copy asks before replacing the file already at the chosen place: "Não" and
    // "Cancelar" both leave it there, and the new backup stays in the body folder.
    for (const bool nao : {true, false}) {
        SCOPED_TRACE(nao ? "não" : "cancelar");
        QFile antigo(destino());
        // Opening for writing truncates, so each pass starts from a file holding exactly "antigo",
        // whatever the pass before did.
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
        antigo.close();
        auto j = std::make_unique<frmBackup>();
        j->show();
        dialogos.escolhe(destino());
        if (nao)
            dialogos.nao();
        else
            dialogos.cancela();
        clica(j->cmdLocal);
        EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Problemas na Geração do Backup. Tente novamente, de preferência "
                                                       "com outro Disquete"));
        EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("O arquivo \"BackupTuvo.lrf\" já existe.\rDeseja substituí-lo?"),
                                            QStringLiteral("Operação de cópia falhou.")}));
        EXPECT_TRUE(QFileInfo::exists(noOrgao(QStringLiteral("BackupTuvo.lrf"))));
        // The old content must come back unchanged, since a refused copy may not even have
        // truncated the file. If it can't be opened the comparison is with an empty array and
        // fails.
        EXPECT_EQ(antigo.open(QIODevice::ReadOnly) ? antigo.readAll() : QByteArray(), QByteArray("antigo"));
        antigo.close();
        EXPECT_TRUE(estado().BancoOrgao.aberto());
        // Removed so that the existence check in the second pass proves that pass's own backup was
        // kept, not the first one's.
        QFile::remove(noOrgao(QStringLiteral("BackupTuvo.lrf")));
        dialogos.limpa();
    }
}

// Two independent results are checked. The button decides `querBackup`: true for cmdSim, false for
// cmdNao and for the close box. The check box decides the stored reminder: ticked, it becomes 0
// with either button; unticked, or with the window just closed, it stays 1.
TEST_F(BackupRestauracao, LembreteSimNaoEFechar)
{
    struct Caso {
        const char* nome;
        bool marcar;
        const char* botao;  // nullptr: the close box
        bool fMark;
        QString backup;
    };
    const QList<Caso> casos = {
        {"sim", false, "cmdSim", true, QStringLiteral("1")},
        {"sim sem perguntar de novo", true, "cmdSim", true, QStringLiteral("0")},
        {"não sem perguntar de novo", true, "cmdNao", false, QStringLiteral("0")},
        {"fechado", false, nullptr, false, QStringLiteral("1")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set back to 1 for each case because the ticked cases leave 0, which would let a later
        // case pass or fail by what it inherited.
        estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        frmDlgBackup j;
        j.show();
        EXPECT_TRUE(j.lblQuestion->text().contains(QStringLiteral("Deseja fazer uma Cópia de Segurança agora?")));
        j.chkBackup->setChecked(c.marcar);
        if (c.botao)
            clica(encontra<QPushButton>(&j, QString::fromLatin1(c.botao)));
        else
            j.close();
        EXPECT_EQ(j.querBackup(), c.fMark);
        EXPECT_EQ(valor(QStringLiteral("SELECT backup FROM tabChave")), c.backup);
    }
}

TEST_F(BackupRestauracao, RestaurarTrazDeVoltaAsLinhasDoBackup)
{
    fazBackup(destino());
    dialogos.limpa();
    // The open database now differs from the backup in two ways, a changed CGC and an added
    // bimester 201204. The restore has to undo both: the CGC returns to 11222333000181 and the
    // movement table is back to one row.
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET CGC = '99'"));
    estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES ('201204', 'ABERTO')"));

    // The working state follows the database open now: bimester 04 until the restore.
    estado().BimReferencia = QStringLiteral("201204");
    estado().BimestreAtual = QStringLiteral("04");

    auto j = restauraConfirmando(destino());
    EXPECT_EQ(mensagens(), (QStringList{confirmacao(QStringLiteral("03/2012")),
                                        QStringLiteral("Banco de Dados restaurado com Sucesso !")}));
    EXPECT_EQ(dialogos.caixas().value(1).titulo, QStringLiteral("Restaurar Banco de Dados"));
    // With "Não" as the default button, pressing Enter on the question leaves the current database
    // where it is.
    EXPECT_EQ(dialogos.caixas().value(1).botaoPadrao, QStringLiteral("Não"));
    EXPECT_EQ(j->result(), QDialog::Accepted);
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM tabControleMovimento")), 1);
    // tuvoOri.mdb is the copy of the current database kept aside during a restore. After a success
    // it must be gone, with Tuvo.mdb the sole file in the folder.
    EXPECT_FALSE(QFileInfo::exists(noOrgao(QStringLiteral("tuvoOri.mdb"))));
    EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
    // The restored database's open bimester, shown again with the annexes due.
    EXPECT_EQ(estado().BimReferencia, QStringLiteral("201203"));
    EXPECT_EQ(estado().NomeOrgao, QStringLiteral("PREFEITURA DE AMORA"));
    EXPECT_EQ(anexosDoBimestre, QStringLiteral("frmAnexosdoBim|3º bimestre do ano 2012"));
}

TEST_F(BackupRestauracao, RestauracaoNaoConfirmadaNaoMexeEmNada)
{
    fazBackup(destino());
    dialogos.limpa();
    estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET CGC = '99'"));
    // Taken after the CGC was changed to 99, so the comparison at the end covers the database as
    // the user has it now, not as it was when the backup was made.
    const QByteArray antes = leArquivo(noOrgao(QStringLiteral("Tuvo.mdb")));
    auto j = restaura(destino(), [this] { dialogos.nao(); });
    EXPECT_EQ(mensagens(), QStringList{confirmacao(QStringLiteral("03/2012"))});
    EXPECT_TRUE(j->isVisible());
    EXPECT_FALSE(j->lblStatus->isVisible());
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(cgc(), QStringLiteral("99"));
    EXPECT_EQ(leArquivo(noOrgao(QStringLiteral("Tuvo.mdb"))), antes);
    EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
}

// Each refusal must give its own reason and leave the body as it was: database open, original CGC,
// no extra file in the folder. The year is judged by the latest bimester; a backup with no
// bimester at all gets the same text as one from an earlier year.
TEST_F(BackupRestauracao, RestauracaoRecusadaDeixaOBancoAtualAbertoEIntacto)
{
    const QString nao = QStringLiteral("A restauração não foi realizada ");
    struct Caso {
        const char* nome;
        // A function and not a path, because `backupAlterado` reuses one file name. Built all at
        // once, the cases that use it would end up pointing at the last file written.
        std::function<QString()> arquivo;
        // Compared as a prefix: some reasons go on with details after the part given here, so
        // those entries stop before the closing parenthesis.
        QString inicioDoTexto;
    };
    const QList<Caso> casos = {
        {"ano anterior",
         [&] { return backupAlterado(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = '201106'")); },
         nao + QStringLiteral("(Backups de anos anteriores não podem ser restaurados no ano atual!!)")},
        // However many bimesters of the earlier year it holds.
        {"ano anterior com vários bimestres",
         [&] {
             // Two rows of 2011 and none of 2012: the latest is 201105, so the earlier-year text
             // applies instead of the one that names a bimester.
             return backupDoArquivo([](const QString& copia) {
                 const plataforma::db::Banco b = plataforma::db::Banco::abre(copia);
                 b.executa(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = '201105'"));
                 b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                          "VALUES ('201104', 'FECHADO')"));
             });
         },
         nao + QStringLiteral("(Backups de anos anteriores não podem ser restaurados no ano atual!!)")},
        // The latest bimester is this year's: an earlier one among them is told by name.
        {"bimestre do ano anterior antes dos deste",
         [&] {
             return backupAlterado(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                                  "VALUES ('201106', 'FECHADO')"));
         },
         nao + QStringLiteral("(O arquivo não é um backup do exercício 2012: ele traz o bimestre \"201106\".)")},
        {"outro órgão", [&] { return backupAlterado(QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'C902'")); },
         nao + QStringLiteral("(O arquivo é o backup de outro órgão: C902)")},
        // Plausible backups that are not this exercise's bimesters of this one body.
        {"exercício seguinte",
         [&] { return backupAlterado(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = '201301'")); },
         nao + QStringLiteral("(O arquivo não é um backup do exercício 2012: ele traz o bimestre \"201301\".)")},
        {"ano 9999",
         [&] { return backupAlterado(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = '9999'")); },
         nao + QStringLiteral("(O arquivo não é um backup do exercício 2012: ele traz o bimestre \"9999\".)")},
        {"bimestre que não é número",
         [&] { return backupAlterado(QStringLiteral("UPDATE tabControleMovimento SET BimReferencia = 'ABCD03'")); },
         nao + QStringLiteral("(O arquivo não é um backup do exercício 2012: ele traz o bimestre \"ABCD03\".)")},
        {"bimestre 07",
         [&] {
             // The year is right but the number is not: a year has six two-month periods, so 07
             // can't exist. The fixture's 201203 is still there, which shows that one good row
             // does not excuse a bad one.
             return backupAlterado(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                                  "VALUES ('201207', 'ABERTO')"));
         },
         nao + QStringLiteral("(O arquivo não é um backup do exercício 2012: ele traz o bimestre \"201207\".)")},
        {"sem bimestre", [&] { return backupAlterado(QStringLiteral("DELETE FROM tabControleMovimento")); },
         nao + QStringLiteral("(Backups de anos anteriores não podem ser restaurados no ano atual!!)")},
        {"registro de outro órgão além do seu",
         [&] { return backupAlterado(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC) VALUES ('C902', '1')")); },
         nao + QStringLiteral("(O arquivo de backup traz o registro de mais de um órgão: P901 e C902)")},
        {"truncado",
         [&] {
             const QString a = backupAlterado(QStringLiteral("UPDATE tabChave SET CGC = '1'"));
             QFile f(a);
             // Half of the compressed file is missing, including the end of the stream, so the
             // refusal is about a damaged file and not about what the database holds.
             f.resize(f.size() / 2);
             return a;
         },
         nao + QStringLiteral("(O arquivo de backup está danificado")},
        {"não é banco",
         [&] {
             const QString texto = fora.filePath(QStringLiteral("texto.txt"));
             QFile f(texto);
             f.open(QIODevice::WriteOnly);
             // These 4096 letters are compressed properly, so expanding works and the refusal has
             // to come from finding that the result is no database.
             f.write(QByteArray(4096, 'x'));
             f.close();
             const QString a = fora.filePath(QStringLiteral("lixo/BackupTuvo.lrf"));
             QDir().mkpath(fora.filePath(QStringLiteral("lixo")));
             plataforma::comprimeArquivo(texto, a);
             return a;
         },
         nao + QStringLiteral("(O arquivo não é um banco de dados do Tuvo legível")},
        {"banco sem compressão",
         [&] {
             // A body database copied under the backup's name, never compressed.
             const QString a = fora.filePath(QStringLiteral("cru/BackupTuvo.lrf"));
             QDir().mkpath(fora.filePath(QStringLiteral("cru")));
             // The compacted database goes straight to the backup's name. An SQLite file begins
             // with the letter S, 0x53, whose low four bits are 3 where a deflate stream in zlib
             // needs 8, so it is refused as damaged.
             estado().BancoOrgao.compacta(a);
             return a;
         },
         nao + QStringLiteral("(O arquivo de backup está danificado")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = c.arquivo();
        // No answer is queued: these files have to be refused before the confirmation is asked,
        // and the single message expected below confirms it.
        auto j = restaura(arquivo);
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_TRUE(mensagens().at(0).startsWith(c.inicioDoTexto)) << mensagens().at(0).toStdString();
        EXPECT_TRUE(j->isVisible());
        ASSERT_TRUE(estado().BancoOrgao.aberto());
        EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
        EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
        dialogos.limpa();
    }
}

TEST_F(BackupRestauracao, RestaurarRecusaNomeErradoEResolveASobraDeTentativaAnterior)
{
    auto j = restaura(destino(QStringLiteral("backuptuvo.LRF")));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Arquivo Inválido.")});
    dialogos.limpa();

    // What an interrupted restore left does not stop the next one: the database in use is
    // whole, so the copy kept aside goes, and the restore runs.
    const QString a = backupAlterado(QStringLiteral("UPDATE tabChave SET CGC = '1'"));
    // Killed after the copy of the closed database was made and before the rename.
    ASSERT_TRUE(QFile::copy(noOrgao(QStringLiteral("Tuvo.mdb")), noOrgao(QStringLiteral("tuvoOri.mdb"))));
    gravaArquivo(noOrgao(QStringLiteral("tuvoRestaurado.mdb")), QByteArray("meio backup"));
    restauraConfirmando(a);
    // The order is part of the check: the notice about the earlier attempt comes before the
    // confirmation of the new one. The final CGC of 1 shows that the chosen backup went in, and
    // the folder listing that both leftovers were cleared.
    EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Uma restauração do banco de dados foi interrompida antes de "
                                                       "substituir o banco de dados do órgão: os dados do órgão "
                                                       "continuam como estavam."),
                                        confirmacao(QStringLiteral("03/2012")),
                                        QStringLiteral("Banco de Dados restaurado com Sucesso !")}));
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(cgc(), QStringLiteral("1"));
    EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
}

TEST_F(BackupRestauracao, RestaurarCanceladoNaoMexeEmNada)
{
    auto j = std::make_unique<frmRestauracao>();
    j->show();
    dialogos.cancela();
    clica(j->cmdProcurar);
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_TRUE(j->isVisible());
    EXPECT_FALSE(j->lblStatus->isVisible());
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
}

TEST_F(BackupRestauracao, BackupQueParaNumErroNaoEncerraEReabreOBanco)
{
    // A folder in the place of the compaction's work file makes the compaction fail.
    ASSERT_TRUE(QDir().mkpath(noOrgao(QStringLiteral("tuvo2.mdb"))));
    // Closing was asked for with `true`, yet the program must go on running after the failure so
    // that the user does not leave believing a backup exists.
    auto j = fazBackup(destino(), true);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().at(0).startsWith(QStringLiteral("Erro ao tentar fazer Backup do Banco de Dados.")))
        << mensagens().at(0).toStdString();
    EXPECT_FALSE(encerramento.encerrou());
    EXPECT_TRUE(j->isVisible());
    EXPECT_FALSE(QFileInfo::exists(destino()));
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
}

namespace {
// Flips one bit of one byte, for example 0x78 to 0x68. The array is taken by value, so the good
// backup passed in stays intact for the other cases; `pos` must lie inside it.
QByteArray flipa(QByteArray b, qsizetype pos)
{
    b[pos] = char(b[pos] ^ 0x10);
    return b;
}
// `n` goes in as the room available, the worst case for this size, and comes back as the bytes
// really written, to which the buffer is then cut. Empty input still gives a complete stream,
// which expands to nothing.
QByteArray zlib(const QByteArray& dados)
{
    uLongf n = compressBound(uLong(dados.size()));
    QByteArray saida(qsizetype(n), '\0');
    compress2(reinterpret_cast<Bytef*>(saida.data()), &n, reinterpret_cast<const Bytef*>(dados.constData()),
              uLong(dados.size()), Z_DEFAULT_COMPRESSION);
    saida.resize(qsizetype(n));
    return saida;
}
// Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own: 16 +
// 15 = 31. One `deflate` call with Z_FINISH is enough because the output buffer is at least as
// large as `deflateBound` asks.
QByteArray gzip(const QByteArray& dados)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray saida(int(deflateBound(&z, uLong(dados.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return saida;
}
}  // namespace

TEST_F(BackupRestauracao, BackupsDanificadosOuQueNaoSaoDesteOrgaoSaoRecusadosSemTocarNoBanco)
{
    fazBackup(destino());
    dialogos.limpa();
    const QByteArray bom = leArquivo(destino());
    // The same kind of database bytes without compression, used raw and as the content of the gzip
    // case.
    const QByteArray banco = [&] {
        const QString c = fora.filePath(QStringLiteral("cru.mdb"));
        estado().BancoOrgao.compacta(c);
        return leArquivo(c);
    }();
    struct Caso {
        const char* nome;
        std::function<QString()> arquivo;
    };
    // The inner lambda keeps its own copy of the bytes, since `b` is gone by the time the loop
    // calls it. No file is written until then.
    const auto bytes = [&](QByteArray b) { return [this, b] { return arquivoDeBackup(b); }; };
    const auto sql = [&](const char* comando) {
        return [this, comando] { return backupAlterado(QString::fromUtf8(comando)); };
    };
    // A zlib stream ends with a four-byte Adler-32 sum of the expanded data. Dropping four bytes
    // therefore leaves all the data with no sum, and flipping the last byte leaves good data with
    // a wrong one. Extra bytes, or a second backup after the first, are refused too: the stream
    // has to end where the file does.
    const QList<Caso> casos = {
        {"vazio", bytes({})},
        {"só um byte", bytes(bom.left(1))},
        {"só o cabeçalho", bytes(bom.left(2))},
        {"cortado em 100 bytes", bytes(bom.left(100))},
        {"cortado ao meio", bytes(bom.left(bom.size() / 2))},
        {"sem o último byte", bytes(bom.chopped(1))},
        {"sem a soma de verificação", bytes(bom.chopped(4))},
        {"bytes ao acaso", bytes(bytesAleatorios(4096, 7))},
        {"cabeçalho zlib e bytes ao acaso", bytes(QByteArray("\x78\x9c") + bytesAleatorios(4096, 8))},
        {"zlib de um texto", bytes(zlib(QByteArray(20000, 'x')))},
        {"zlib de um arquivo vazio", bytes(zlib({}))},
        {"banco sem compressão", bytes(banco)},
        {"gzip em vez de zlib", bytes(gzip(banco))},
        {"bytes depois do fim", bytes(bom + QByteArray("resto"))},
        {"dois backups seguidos", bytes(bom + bom)},
        {"soma de verificação errada", bytes(flipa(bom, bom.size() - 1))},
        {"um bit trocado no começo", bytes(flipa(bom, 10))},
        {"um bit trocado no meio", bytes(flipa(bom, bom.size() / 2))},
        {"um bit trocado no fim", bytes(flipa(bom, bom.size() - 10))},
        {"outro órgão", sql("UPDATE tabChave SET Codigo_tabOrgaos = 'C902'")},
        // Databases that answer the year and body queries but cannot stand for the body's own.
        {"falha na verificação de integridade",
         [&] {
             return backupDoArquivo([](const QString& c) {
                 auto b = plataforma::db::Banco::abre(c);
                 const qint64 pagina = b.consulta(QStringLiteral("PRAGMA page_size")).campo(0).paraInteiro();
                 const qint64 raiz = b.consulta(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'tabMensagem'"))
                                         .campo(0)
                                         .paraInteiro();
                 // Closed before the file is written to directly, so that the damage below is not
                 // made under an open database.
                 b.fecha();
                 QFile f(c);
                 ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                 // SQLite numbers pages from 1, so page `raiz` starts at (raiz - 1) * pagina: with
                 // 4096-byte pages, page 5 starts at 16384. Overwriting the start of the root page
                 // breaks tabMensagem alone, which the year and body queries don't read.
                 f.seek((raiz - 1) * pagina);
                 f.write(QByteArray(16, '\xff'));
             });
         }},
        {"banco cortado ao meio dentro do zlib",
         [&] { return backupDoArquivo([](const QString& c) { QFile(c).resize(QFileInfo(c).size() / 2); }); }},
        {"só as duas tabelas consultadas",
         [&] {
             return backupDoArquivo([](const QString& c) {
                 // The copy is replaced by a new database holding just the two tables and values
                 // those queries need, P901 and 201203. Passing them is not enough: the rest of
                 // the body's tables must be there.
                 QFile::remove(c);
                 auto b = plataforma::db::Banco::cria(c);
                 b.executa(QStringLiteral("CREATE TABLE tabChave (Codigo_tabOrgaos TEXT)"));
                 b.executa(QStringLiteral("CREATE TABLE tabControleMovimento (BimReferencia TEXT)"));
                 b.executa(QStringLiteral("INSERT INTO tabChave VALUES ('P901')"));
                 b.executa(QStringLiteral("INSERT INTO tabControleMovimento VALUES ('201203')"));
             });
         }},
        {"sem o registro do órgão", sql("DELETE FROM tabChave")},
        {"registro do órgão sem código", sql("UPDATE tabChave SET Codigo_tabOrgaos = NULL")},
    };
    // Adding or removing a case means changing this number, so none can drop out of the list
    // unnoticed.
    ASSERT_EQ(casos.size(), 25);
    const QString arquivoBanco = noOrgao(QStringLiteral("Tuvo.mdb"));
    // Taken once, before the first case. Comparing each case with this same hash also catches a
    // change that would build up over several refusals.
    const QByteArray antes = QCryptographicHash::hash(leArquivo(arquivoBanco), QCryptographicHash::Sha256);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = c.arquivo();
        auto j = restaura(arquivo);
        ASSERT_EQ(mensagens().size(), 1);
        EXPECT_TRUE(mensagens().at(0).startsWith(QStringLiteral("A restauração não foi realizada (")))
            << mensagens().at(0).toStdString();
        // That wording belongs to failures of the disk or folder. Here the file itself is at
        // fault, so the message must not clear it.
        EXPECT_FALSE(mensagens().at(0).contains(QStringLiteral("não é a causa")));
        EXPECT_TRUE(j->isVisible());
        ASSERT_TRUE(estado().BancoOrgao.aberto());
        EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
        EXPECT_EQ(QCryptographicHash::hash(leArquivo(arquivoBanco), QCryptographicHash::Sha256), antes);
        EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
        dialogos.limpa();
    }
}

TEST_F(BackupRestauracao, BackupDeVersaoAnteriorEAtualizadoNaoRecusado)
{
    // An older version's database: a column and an index the template has are missing.
    const QString a = backupDoArquivo([](const QString& c) {
        auto b = plataforma::db::Banco::abre(c);
        b.executa(QStringLiteral("ALTER TABLE tabChave DROP COLUMN PlanoContas_1R"));
        b.executa(QStringLiteral("DROP INDEX idxReceitaCodigoNovo"));
    });
    restauraConfirmando(a);
    // Entry 0 is the confirmation, so entry 1 is the outcome.
    EXPECT_EQ(mensagens().value(1), QStringLiteral("Banco de Dados restaurado com Sucesso !"));
    EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
    // The column and the index dropped from the backup are present in the restored database, so
    // the restore brings an older structure up to date while keeping the rows, as the CGC shows.
    EXPECT_TRUE(estado().BancoOrgao.colunas(QStringLiteral("tabChave")).contains(QStringLiteral("PlanoContas_1R")));
    EXPECT_EQ(conta(QStringLiteral("SELECT * FROM sqlite_master WHERE name = 'idxReceitaCodigoNovo'")), 1);
}

TEST_F(BackupRestauracao, DiscoCheioOuSoLeituraNaPastaDoOrgaoNaoCulpaOBackup)
{
    fazBackup(destino());
    dialogos.limpa();
    const QString arquivoBanco = noOrgao(QStringLiteral("Tuvo.mdb"));
    const QByteArray dados = leArquivo(arquivoBanco);
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "pasta só de leitura");
        // The body folder on a disk of its own, just larger than the database.
        estado().BancoOrgao.fecha();
        const QString pasta = pastaOrgao(QStringLiteral("PMA"));
        QDir(pasta).removeRecursively();
        DiscoDeTeste disco;
        // The disk gets the database's size plus 256 << 10, that is 262144 bytes: room for the
        // database itself, but too little for the restore to work beside it.
        const bool montou = disco.monta(pasta, dados.size() + (256 << 10));
        // Where a disk can't be mounted the full-disk pass is skipped, not failed. The folder and
        // database are put back and reopened first, because the next pass begins by closing and
        // deleting them.
        if (!montou && cheio) {
            std::cout << "[ PULADO   ] disco cheio: " << DiscoDeTeste::motivo() << '\n';
            QDir().mkpath(pasta);
            gravaArquivo(arquivoBanco, dados);
            AbreBancoOrgao();
            continue;
        }
        // The read-only pass can do without a mounted disk and then uses an ordinary folder.
        if (!montou) QDir().mkpath(pasta);
        gravaArquivo(arquivoBanco, dados);
        // Tried after the database file has been written, since a folder already read-only would
        // not take it.
        if (!cheio && !disco.somenteLeitura(pasta)) {
            std::cout << "[ PULADO   ] pasta só de leitura: " << DiscoDeTeste::motivo() << '\n';
            continue;
        }
        AbreBancoOrgao();
        auto j = restaura(destino());
        ASSERT_EQ(mensagens().size(), 1);
        const QString esperado = cheio ? QStringLiteral("Não há espaço livre suficiente no disco da pasta do órgão")
                                       : QStringLiteral("Não há permissão para gravar na pasta do órgão");
        EXPECT_TRUE(mensagens().at(0).startsWith(QStringLiteral("A restauração não foi realizada (") + esperado))
            << mensagens().at(0).toStdString();
        // The user must be told that the backup is good, or might throw it away when the trouble
        // is in the body folder.
        EXPECT_TRUE(mensagens().at(0).endsWith(QStringLiteral("O arquivo de backup não é a causa do problema.)")));
        EXPECT_TRUE(j->isVisible());
        ASSERT_TRUE(estado().BancoOrgao.aberto());
        EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
        EXPECT_EQ(leArquivo(arquivoBanco), dados);
        EXPECT_EQ(arquivosDoOrgao(QStringLiteral("PMA")), QStringList{QStringLiteral("Tuvo.mdb")});
        // Closed before `disco` goes out of scope at the end of the pass, as the database file
        // lies in the folder it was set up for.
        estado().BancoOrgao.fecha();
        dialogos.limpa();
    }
}

namespace {
// Ignoring the close event makes Qt keep the widget open and `close()` return false, like a window
// whose user declines to leave it.
class JanelaQueNaoFecha : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};
}  // namespace

TEST_F(BackupRestauracao, JanelaQueNaoFechaImpedeBackupERestauracao)
{
    fazBackup(destino());
    dialogos.limpa();
    frmMenu menu;
    // `addSubWindow` wraps the widget in a subwindow owned by the area, so it is destroyed along
    // with `menu` and needs no delete here.
    menu.areaTrabalho()->addSubWindow(new JanelaQueNaoFecha)->show();
    const QString arquivoBanco = noOrgao(QStringLiteral("Tuvo.mdb"));
    const QByteArray antes = leArquivo(arquivoBanco);

    // The backup is a valid one with CGC 1 and the user says yes, so the open window is the one
    // thing in the way. The expected messages show that windows are dealt with after the
    // confirmation; the CGC checked at the end shows that nothing was replaced.
    auto r = restaura(backupAlterado(QStringLiteral("UPDATE tabChave SET CGC = '1'")), [this] { dialogos.sim(); });
    EXPECT_EQ(mensagens(), (QStringList{confirmacao(QStringLiteral("03/2012")),
                                        QStringLiteral("A restauração não foi realizada (Feche as janelas abertas e "
                                                       "tente novamente.)")}));
    dialogos.limpa();
    // Nothing in the test creates the folder "outra". The refusal comes before any copying, so the
    // message is about the open windows and not about the destination.
    auto b = fazBackup(fora.filePath(QStringLiteral("outra/BackupTuvo.lrf")));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O backup não foi feito: feche as janelas abertas e tente novamente.")});
    EXPECT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_EQ(cgc(), QStringLiteral("11222333000181"));
    EXPECT_EQ(leArquivo(arquivoBanco), antes);
}
