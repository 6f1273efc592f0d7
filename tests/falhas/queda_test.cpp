// Kill sweeps over the operations that replace or rewrite a body's data: backup, restore,
// configuration save and the first-run set-up from last year's installation. Whatever point
// the program dies at, the body database passes integrity_check, holds the old state or the
// new one and never a mix, and the program starts again up to its login (or, with no body
// set up yet, up to the first-run wizard, whose next run completes the set-up).
#include "admin/JanelasAdmin.h"
#include "admin/PreencheConfiguracao.h"
#include "admin/frmAssistentePag3.h"
#include "admin/frmBackup.h"
#include "admin/frmConfSistema.h"
#include "admin/frmRestauracao.h"
#include "annexes/health/frmAnexo12mun.h"
#include "annexes/payroll/frmAnexo27.h"
#include "annexes/structure/frmAnexo42.h"
#include "annexes/summary/FolhaAnexo22a.h"
#include "annexes/summary/frmAnexo22a.h"
#include "annexes/summary/frmAnexo22b.h"
#include "annexes/targets/DemonstrativosMetas.h"
#include "annexes/vehicles/frmAnexo28.h"
#include "annexes/transfers/frmAnexo26.h"
#include "annexes/works/frmAnexo23.h"
#include "core/EstadoTrabalho.h"
#include "core/Inicio.h"
#include "falhas/Queda.h"
#include "import/BancoAnterior.h"
#include "import/frmImpDados2003.h"
#include "import/frmImpAnexo13.h"
#include "import/frmImpAnexo1D.h"
#include "platform/base/Compressao.h"
#include "platform/base/PontosDeFalha.h"
#include "platform/db/Banco.h"
#include "platform/db/PontosDeFalhaSqlite.h"
#include "platform/report/DefinicaoRelatorio.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/Interacao.h"
#include "support/TesteComServicos.h"
#include "updater/frmAtualiza.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>
#include <unistd.h>

using namespace queda;
using plataforma::db::Banco;

// ---------------------------------------------------------------------------------------
// The child: runs one operation, ended by the hook at the point it was given.

namespace {
int pontoFatal = 0;
int pontosPassados = 0;
QStringList* pontosRegistrados = nullptr;

void gancho(const char* ponto)
{
    ++pontosPassados;
    if (pontosRegistrados) pontosRegistrados->append(QString::fromLatin1(ponto));
    if (pontosPassados == pontoFatal) ::kill(::getpid(), SIGKILL);
}

Operacao operacaoPorNome(const QString& n)
{
    for (Operacao op : {Operacao::Backup, Operacao::Restauracao, Operacao::Configuracao, Operacao::Assistente,
                        Operacao::CopiaFolha, Operacao::Anexo22a, Operacao::Anexo22b, Operacao::Definicoes,
                        Operacao::Atualizacao, Operacao::ImportaConfiguracao, Operacao::ImportaVeiculos,
                        Operacao::ImportaVeiculosVazia,
                        Operacao::CopiaFrota, Operacao::CopiaContas, Operacao::Anexo33, Operacao::Importacao,
                        Operacao::CopiaBanco, Operacao::CopiaObras, Operacao::Estrutura42, Operacao::Anexo12mun})
        if (nome(op) == n) return op;
    throw std::runtime_error("operação desconhecida: " + n.toStdString());
}
}  // namespace

class Filho : public TesteComServicos {};

TEST_F(Filho, DISABLED_Executa)
{
    const QString execucao = qEnvironmentVariable(VarPasta);
    ASSERT_FALSE(execucao.isEmpty());
    const Operacao op = operacaoPorNome(qEnvironmentVariable(VarOperacao));
    QStringList registrados;
    if (!qEnvironmentVariable(VarRegistro).isEmpty()) pontosRegistrados = &registrados;
    pontoFatal = qEnvironmentVariableIntValue(VarPonto);
    ASSERT_TRUE(plataforma::db::instalaPontosDeFalhaNoSqlite());
    plataforma::falhas::defineGancho(gancho);
    relogio.defineData(QDate(2012, 1, 16));

    EstadoTrabalho::reinicia();
    if (op == Operacao::Atualizacao) {
        // The updater is a program of its own: it reads nothing of the main program's state.
        frmAtualiza j(programa(execucao));
        j.Timer1->stop();
        j.Timer1_Timer();
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("A atualização do Tuvo 2012 foi concluída.\rÓrgãos "
                                                                "atualizados: P901, C902.")});
        EXPECT_EQ(encerramento.codigos, QList<int>{0});
    }
    auto& e = estado();
    e.PastaPrograma = programa(execucao);
    e.NomeBanco = QStringLiteral("Tuvo.mdb");
    e.BancoCadastro = Banco::abre(QDir(e.PastaPrograma).filePath(QStringLiteral("data.mdb")));
    if (op != Operacao::Assistente && op != Operacao::Atualizacao) {
        e.PastaDados = QStringLiteral("\\PMA\\");
        e.PastaOrgao = QStringLiteral("PMA");
        e.CodigoOrgao = QStringLiteral("P901");
        e.BimReferencia = op == Operacao::ImportaConfiguracao ? QStringLiteral("201101") : QStringLiteral("201203");
        AbreBancoOrgao();
    }
    switch (op) {
    case Operacao::Atualizacao: break;
    case Operacao::ImportaConfiguracao: {
        frmConfSistema j;
        j.bancoAnterior().definePastaPadrao(instalacaoAnterior(execucao));
        j.show();
        clica(j.cmdImportar);
        EXPECT_TRUE(dialogos.textos().value(0).startsWith(QStringLiteral("Dados do Órgão Importados com Sucesso.")))
            << dialogos.textos().join(u'|').toStdString();
        j.hide();
        break;
    }
    case Operacao::ImportaVeiculos: {
        frmImpDados2003 j;
        j.bancoAnterior().definePastaPadrao(instalacaoAnterior(execucao));
        j.show();
        QCoreApplication::processEvents();
        dialogos.sim();
        clica(j.cmdImportar);
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação executada com sucesso"))
            << dialogos.textos().join(u'|').toStdString();
        break;
    }
    case Operacao::ImportaVeiculosVazia: {
        frmImpDados2003 j;
        j.bancoAnterior().definePastaPadrao(instalacaoAnterior(execucao));
        j.show();
        QCoreApplication::processEvents();
        dialogos.sim();
        clica(j.cmdImportar);
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("O banco de dados selecionado não traz veículos do 6º bimestre "
                                                             "de 2011 que possam ser importados.\rNada foi apagado nem importado."))
            << dialogos.textos().join(u'|').toStdString();
        break;
    }
    case Operacao::Backup: {
        frmBackup j;
        j.show();
        dialogos.escolhe(QDir(execucao).filePath(QStringLiteral("fora/novo/BackupTuvo.lrf")));
        QDir().mkpath(QDir(execucao).filePath(QStringLiteral("fora/novo")));
        clica(j.cmdLocal);
        break;
    }
    case Operacao::Restauracao: {
        frmRestauracao j;
        j.show();
        dialogos.escolhe(backupFora(execucao));
        dialogos.sim();
        auto anexos = aoAbrirModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        clica(j.cmdProcurar);
        EXPECT_EQ(j.result(), QDialog::Accepted) << dialogos.textos().join(u'|').toStdString();
        break;
    }
    case Operacao::Configuracao: {
        frmConfSistema j;
        j.show();
        PreencheConfiguracao(j);
        j.chkSet->setChecked(true);
        clica(j.cmdAplicarConf);
        EXPECT_EQ(dialogos.textos().value(0), QStringLiteral("Configurações Salvas com Sucesso."));
        j.hide();
        break;
    }
    case Operacao::CopiaFolha: {
        frmAnexo27 j;
        j.show();
        dialogos.sim().sim();
        clica(j.cmdImportar);
        EXPECT_EQ(dialogos.textos().value(2), QStringLiteral("Importação realizada com Sucesso."));
        break;
    }
    case Operacao::CopiaFrota: {
        frmAnexo28 j;
        j.show();
        j.SSTab1->setCurrentIndex(frmAnexo28::AbaAquisicao);
        // The bimester holds an acquisition already: the copy asks before it adds.
        dialogos.sim();
        clica(j.cmdImportar);
        EXPECT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(j.GridAquisicao->itemCount(), 60);
        j.hide();
        break;
    }
    case Operacao::CopiaObras: {
        frmAnexo23 j;
        j.show();
        dialogos.sim();
        clica(j.cmdOutroBim);
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação realizada com Sucesso."));
        EXPECT_EQ(j.GridAnexo->itemCount(), 60);
        j.hide();
        break;
    }
    case Operacao::Estrutura42: {
        frmAnexo42 j;
        j.show();
        dialogos.sim();
        clica(j.Command4);
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação realizada com Sucesso."))
            << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(j.GridAnexo->itemCount(), 30);
        j.hide();
        break;
    }
    case Operacao::Definicoes:
        // Opening the body (above) is the whole operation: it repairs and updates definitions.
        break;
    case Operacao::CopiaContas: {
        frmAnexo26 j;
        j.show();
        dialogos.sim();
        clica(j.cmdImportar);
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação realizada com Sucesso."));
        break;
    }
    case Operacao::Importacao: {
        frmImpAnexo1D j;
        j.show();
        dialogos.escolhe(arquivoImportacao(execucao));
        clica(j.cmdAbrir);
        dialogos.sim();
        clica(j.cmdOk);
        EXPECT_EQ(dialogos.textos().value(2), QStringLiteral("Importação efetuada com sucesso.")) << dialogos.textos().join(u'|').toStdString();
        break;
    }
    case Operacao::CopiaBanco: {
        frmImpAnexo13 j;
        j.show();
        dialogos.escolhe(outroBanco(execucao));
        clica(j.cmdAbrir);
        EXPECT_EQ(dialogos.textos().value(1), QStringLiteral("Importação efetuada com sucesso.")) << dialogos.textos().join(u'|').toStdString();
        break;
    }
    case Operacao::Assistente: {
        e.PrimeiraExecucao = true;
        frmAssistentePag3 j;
        j.CopiaMatriz({{}, {QVariant(), true, QStringLiteral("P901"), QStringLiteral("PREFEITURA DE AMORA"), QStringLiteral("PMA")}});
        j.setFile(cadastroAnterior(execucao));
        j.DoImport();
        EXPECT_EQ(dialogos.caixas().size(), 0) << dialogos.textos().join(u'|').toStdString();
        break;
    }
    case Operacao::Anexo22a: {
        frmAnexo22a j;
        j.show();
        j.txt1a4->setText(QStringLiteral("987,60"));
        clica(j.cmdgravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        j.hide();
        break;
    }
    case Operacao::Anexo22b: {
        frmAnexo22b j;
        j.show();
        j.txtb(8)->setText(QStringLiteral("19,5"));
        clica(j.cmdGravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        j.hide();
        break;
    }
    case Operacao::Anexo12mun: {
        frmAnexo12mun j;
        j.show();
        j.caixaA(5)->setText(QStringLiteral("2.000,00"));
        clica(j.cmdGravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        j.hide();
        break;
    }
    case Operacao::Anexo33: {
        frmAnexo33 j;
        j.show();
        j.txt2005(3)->setText(QStringLiteral("55,5"));
        clica(j.cmdGravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.hide();
        break;
    }
    }
    EstadoTrabalho::reinicia();
    plataforma::falhas::defineGancho(nullptr);
    if (pontosRegistrados) {
        QFile f(qEnvironmentVariable(VarRegistro));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(registrados.join(u'\n').toUtf8());
    }
}

// ---------------------------------------------------------------------------------------
// The parent: the sweeps.

namespace {
struct Resultado {
    bool morto = false;  // ended by SIGKILL
    int codigo = 0;
    QString saida;
};

QProcess* iniciaFilho(Operacao op, const QString& execucao, int ponto, const QString& registro = {})
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VarOperacao), nome(op));
    env.insert(QString::fromLatin1(VarPasta), execucao);
    env.insert(QString::fromLatin1(VarPonto), QString::number(ponto));
    if (!registro.isEmpty()) env.insert(QString::fromLatin1(VarRegistro), registro);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=Filho.DISABLED_Executa")});
    return p;
}

Resultado esperaFilho(QProcess* p)
{
    Resultado r;
    if (!p->waitForFinished(120000)) {
        p->kill();
        p->waitForFinished();
        r.saida = QStringLiteral("o processo filho não terminou a tempo");
    }
    r.morto = p->exitStatus() == QProcess::CrashExit;
    r.codigo = p->exitCode();
    r.saida += QString::fromUtf8(p->readAll());
    delete p;
    return r;
}

Resultado executaFilho(Operacao op, const QString& execucao, int ponto, const QString& registro = {})
{
    return esperaFilho(iniciaFilho(op, execucao, ponto, registro));
}

class Varredura : public ::testing::Test {
protected:
    QTemporaryDir raiz;
    QLocale localAntes;

    void SetUp() override
    {
        if (!plataforma::falhas::disponivel()) GTEST_SKIP() << "compilado sem TUVO_INJECAO_FALHAS";
        ASSERT_TRUE(raiz.isValid());
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        RegistraJanelasAdmin();
    }
    void TearDown() override
    {
        QLocale::setDefault(localAntes);
        EstadoTrabalho::reinicia();
    }

    // The first window start-up shows, with every box it showed before it: the login
    // ("Identify") when a body is set up, the first-run wizard when none is.
    static QString partida(const QString& pastaPrograma)
    {
        EstadoTrabalho::reinicia();
        estado().PastaPrograma = pastaPrograma;
        ServicosFalsos sv;
        sv.relogio.defineData(QDate(2012, 1, 16));
        QString primeira;
        {
            auto janela = aoAbrirModal([&](QWidget* w) {
                primeira = w->objectName();
                static_cast<QDialog*>(w)->reject();
            });
            Main();
        }
        EstadoTrabalho::reinicia();
        QStringList r{primeira};
        r << sv.dialogos.textos();
        return r.join(u'|');
    }

    struct Sweep {
        QString base;                // the run folder before the operation
        QString completa;            // the run folder after a run to the end
        QStringList pontos;          // every point a run to the end passes
    };

    Sweep prepara(Operacao op)
    {
        Sweep s;
        s.base = raiz.filePath(QStringLiteral("base"));
        queda::prepara(op, s.base);
        s.completa = raiz.filePath(QStringLiteral("completa"));
        copiaPasta(s.base, s.completa);
        const QString registro = raiz.filePath(QStringLiteral("pontos.txt"));
        const Resultado r = executaFilho(op, s.completa, 0, registro);
        EXPECT_FALSE(r.morto);
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        QFile f(registro);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        s.pontos = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return s;
    }

    // Runs the operation once per chosen point, two children at a time, and hands each run
    // folder to `verifica` in order; the next children run while the parent verifies.
    void varre(Operacao op, const Sweep& s, const std::function<void(int ponto, const QString& execucao)>& verifica)
    {
        const QList<int> pontos = escolhePontos(s.pontos, 20);
        std::cout << "[ VARREDURA] " << nome(op).toStdString() << ": " << s.pontos.size() << " pontos, " << pontos.size()
                  << " quedas\n";
        // Twenty points spread over the run, or every point of a run that passes fewer.
        ASSERT_GE(pontos.size(), std::min<qsizetype>(20, s.pontos.size()));
        ASSERT_FALSE(pontos.isEmpty());
        QElapsedTimer relogio;
        relogio.start();
        struct EmCurso {
            int ponto;
            QString execucao;
            QProcess* filho;
        };
        QList<EmCurso> emCurso;
        qsizetype proximo = 0;
        const auto inicia = [&] {
            while (emCurso.size() < 2 && proximo < pontos.size()) {
                const int ponto = pontos[proximo++];
                const QString execucao = raiz.filePath(QStringLiteral("queda%1").arg(ponto));
                copiaPasta(s.base, execucao);
                emCurso.append({ponto, execucao, iniciaFilho(op, execucao, ponto)});
            }
        };
        qint64 esperando = 0, verificando = 0;
        QElapsedTimer parcial;
        inicia();
        while (!emCurso.isEmpty()) {
            const EmCurso atual = emCurso.takeFirst();
            parcial.start();
            const Resultado r = esperaFilho(atual.filho);
            esperando += parcial.restart();
            inicia();
            SCOPED_TRACE(QStringLiteral("queda no ponto %1 de %2 (%3)")
                             .arg(atual.ponto)
                             .arg(s.pontos.size())
                             .arg(s.pontos.value(atual.ponto - 1))
                             .toStdString());
            EXPECT_TRUE(r.morto) << r.saida.toStdString();
            verifica(atual.ponto, atual.execucao);
            QDir(atual.execucao).removeRecursively();
            verificando += parcial.elapsed();
        }
        std::cout << "[ VARREDURA] " << nome(op).toStdString() << ": " << relogio.elapsed() << " ms (à espera dos filhos "
                  << esperando << " ms, verificando " << verificando << " ms)\n";
    }

    // The old and the new state of a body database, read only in the tables a body's own
    // data or the operation touch: the catalogues shipped in the template never change.
    static std::pair<Retrato, Retrato> estados(const QString& antigo, const QString& novo, const QStringList& sem = {})
    {
        const Retrato modelo =
            retrato(QDir::cleanPath(QFileInfo(antigo).absolutePath() + QStringLiteral("/../data/Tuvo.mdb")), sem);
        const QStringList tabelas = tabelasProprias(modelo, retrato(antigo, sem), retrato(novo, sem));
        return {retrato(antigo, sem, tabelas), retrato(novo, sem, tabelas)};
    }

    // The body database is sound and holds one of the two states.
    static void umDosDois(const QString& banco, const Retrato& antigo, const Retrato& novo, const QStringList& sem = {})
    {
        ASSERT_TRUE(QFileInfo::exists(banco)) << banco.toStdString();
        EXPECT_EQ(integridade(banco), QStringLiteral("ok"));
        const Retrato agora = retrato(banco, sem, antigo.keys());
        if (agora == antigo || agora == novo) return;
        QStringList doAntigo, doNovo;
        for (auto it = agora.begin(); it != agora.end(); ++it) {
            if (antigo.value(it.key()) != it.value()) doAntigo << it.key();
            if (novo.value(it.key()) != it.value()) doNovo << it.key();
        }
        ADD_FAILURE() << "nem o estado antigo nem o novo; difere do antigo em " << doAntigo.join(u',').toStdString()
                      << " e do novo em " << doNovo.join(u',').toStdString();
    }

    // Start-up removed what the killed step left beside its files (temporaries, work databases).
    static void semSobras(const QString& execucao)
    {
        EXPECT_EQ(sobras(programa(execucao)), QStringList());
        EXPECT_EQ(sobras(QFileInfo(bancoDoOrgao(execucao)).absolutePath()), QStringList());
    }

    // The sweep of an operation that is one change of the body database: a run to the end
    // changes it, and killed at any point the program starts again up to its login (leaving
    // no temporaries behind when `semSobrasNaPartida`) with the old state or the new one.
    // `sem` names the columns left out of both states.
    void varreMudanca(Operacao op, const QStringList& sem = {}, bool semSobrasNaPartida = false)
    {
        SCOPED_TRACE(nome(op).toStdString());
        const Sweep s = prepara(op);
        const auto [antigo, novo] = estados(bancoDoOrgao(s.base), bancoDoOrgao(s.completa), sem);
        ASSERT_NE(antigo, novo);
        varre(op, s, [&](int, const QString& execucao) {
            EXPECT_EQ(partida(programa(execucao)), QStringLiteral("Identify"));
            if (semSobrasNaPartida) semSobras(execucao);
            umDosDois(bancoDoOrgao(execucao), antigo, novo, sem);
        });
        // The next sweep of the same test prepares its own folders.
        QDir(s.base).removeRecursively();
        QDir(s.completa).removeRecursively();
    }
};
}  // namespace

TEST_F(Varredura, Backup)
{
    const Sweep s = prepara(Operacao::Backup);
    // The backup sets the reminder on and compacts: the rows stay the same.
    const QStringList semLembrete{QStringLiteral("tabChave.backup")};
    const auto [antes, depois] = estados(bancoDoOrgao(s.base), bancoDoOrgao(s.completa), semLembrete);
    ASSERT_EQ(depois, antes);
    varre(Operacao::Backup, s, [&](int, const QString& execucao) {
        umDosDois(bancoDoOrgao(execucao), antes, antes, semLembrete);
        // A backup at the chosen place is a whole one.
        const QString feito = QDir(execucao).filePath(QStringLiteral("fora/novo/BackupTuvo.lrf"));
        if (QFileInfo::exists(feito)) {
            const QString expandido = QDir(execucao).filePath(QStringLiteral("expandido.mdb"));
            plataforma::expandeArquivo(feito, expandido);
            EXPECT_EQ(retrato(expandido, semLembrete, antes.keys()), antes);
        }
        EXPECT_EQ(partida(programa(execucao)), QStringLiteral("Identify"));
        semSobras(execucao);
    });
}

TEST_F(Varredura, Restauracao)
{
    const Sweep s = prepara(Operacao::Restauracao);
    const auto [antigo, novo] = estados(bancoDoOrgao(s.base), bancoDoOrgao(s.completa));
    ASSERT_NE(antigo, novo);
    varre(Operacao::Restauracao, s, [&](int, const QString& execucao) {
        // Start-up settles what the restore left, says so, and goes on to the login.
        static const QRegularExpression inicio(QStringLiteral(
            "^Identify(\\|Uma restauração do banco de dados foi interrompida [^|]*|\\|O banco de dados do órgão [^|]*)?$"));
        const QString partiu = partida(programa(execucao));
        EXPECT_TRUE(inicio.match(partiu).hasMatch()) << partiu.toStdString();
        semSobras(execucao);
        umDosDois(bancoDoOrgao(execucao), antigo, novo);
        // Nothing is left in the body folder for the user to remove, and the next restore works.
        const QDir orgao = QFileInfo(bancoDoOrgao(execucao)).absoluteDir();
        for (const char* sobra : {"tuvoOri.mdb", "tuvoRestaurado.mdb", "tuvoRestaurado.mdb-journal"})
            EXPECT_FALSE(orgao.exists(QString::fromLatin1(sobra))) << sobra;
        const Resultado r = executaFilho(Operacao::Restauracao, execucao, 0);
        EXPECT_FALSE(r.morto);
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        umDosDois(bancoDoOrgao(execucao), novo, novo);
    });
}

TEST_F(Varredura, Configuracao)
{
    varreMudanca(Operacao::Configuracao, {}, /*semSobrasNaPartida=*/ true);
}

// The payroll's carry-over replaces the open bimester's rows by the earlier bimester's: killed
// anywhere, the bimester holds its old rows or the whole copy.
TEST_F(Varredura, CopiaDaFolhaDoBimestreAnterior)
{
    varreMudanca(Operacao::CopiaFolha);
}

// The fleet's copy of the previous bimester: the acquisitions and their vehicles arrive together
// or not at all, whatever point the copy died at.
TEST_F(Varredura, CopiaDaFrotaDoBimestreAnterior)
{
    varreMudanca(Operacao::CopiaFrota);
}

// The bank accounts' import replaces the open bimester's accounts by the earlier bimester's:
// killed anywhere, the bimester holds its old accounts or the whole copy.
TEST_F(Varredura, CopiaDasContasDoBimestreAnterior)
{
    varreMudanca(Operacao::CopiaContas);
}

// A dedicated import (the replace deletion, the registries, the lines and the Anexo 02 rebuild)
// and a copy from another body database are each one change: the old rows or the new ones.
TEST_F(Varredura, ImportacaoECopiaDeOutroBanco)
{
    for (Operacao op : {Operacao::Importacao, Operacao::CopiaBanco}) varreMudanca(op);
}

// The works' carry-over: the copied works and their services arrive together or not at all,
// whatever point the copy died at.
TEST_F(Varredura, CopiaDasObrasDoBimestreAnterior)
{
    varreMudanca(Operacao::CopiaObras);
}

// Anexo 42's carry-over replaces the open bimester's structure: killed anywhere, the bimester
// holds its own units and managers or the whole copy, never a part of it.
TEST_F(Varredura, EstruturaDoBimestreAnterior)
{
    varreMudanca(Operacao::Estrutura42);
}

TEST_F(Varredura, PrimeiraExecucaoComDadosDoAnoAnterior)
{
    const Sweep s = prepara(Operacao::Assistente);
    const Retrato novo = estados(bancoDoOrgao(s.completa), bancoDoOrgao(s.completa)).second;
    const auto cadastrado = [](const QString& execucao) {
        return !Banco::abre(QDir(programa(execucao)).filePath(QStringLiteral("data.mdb")))
                    .consulta(QStringLiteral("SELECT * FROM OrgaosCad"))
                    .eof();
    };
    ASSERT_TRUE(cadastrado(s.completa));
    int naoCadastrados = 0;
    varre(Operacao::Assistente, s, [&](int, const QString& execucao) {
        if (cadastrado(execucao)) {
            // Registered only with its whole database in place.
            EXPECT_EQ(partida(programa(execucao)), QStringLiteral("Identify"));
            umDosDois(bancoDoOrgao(execucao), novo, novo);
            return;
        }
        // Nothing registered: the wizard comes back, and its next run sets the body up whole
        // (tried after one stop in three, which spreads over the whole set-up).
        EXPECT_EQ(partida(programa(execucao)), QStringLiteral("frmAssistentePag01"));
        if (naoCadastrados++ % 3 != 0) return;
        const Resultado r = executaFilho(Operacao::Assistente, execucao, 0);
        ASSERT_FALSE(r.morto);
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        EXPECT_TRUE(cadastrado(execucao));
        umDosDois(bancoDoOrgao(execucao), novo, novo);
    });
}

// The summary statements' saves: the bimester's balances of Anexo 22A and the thirteen lines of
// Anexo 22B are the old ones or the new ones, whatever point the save died at. The sheet's
// scratch row for the report is written on its own, before the balances, and is left out.
TEST_F(Varredura, GravacaoDoAnexo22a)
{
    QStringList semRascunho{QStringLiteral("tabAnexo22aTemp.BimReferencia")};
    for (const auto& c : resumo::ColunasTemp22a()) semRascunho << QStringLiteral("tabAnexo22aTemp.") + c.coluna;
    varreMudanca(Operacao::Anexo22a, semRascunho);
}

TEST_F(Varredura, GravacaoDoAnexo22b)
{
    varreMudanca(Operacao::Anexo22b);
}

// Opening a body repairs its broken report definitions and updates the older ones: killed
// anywhere, the start-up that follows leaves none of the program's temporary files in the
// program and body folders, and every definition of the body loads again (start-up opens the
// body before the login).
TEST_F(Varredura, ReparoDasDefinicoesDeRelatorio)
{
    const Sweep s = prepara(Operacao::Definicoes);
    const QDir orgaoCompleto(QDir(programa(s.completa)).filePath(QStringLiteral("PMA")));
    for (const QString& n : DefinicoesQuebradas())
        EXPECT_TRUE(orgaoCompleto.exists(n + QStringLiteral(".invalido"))) << n.toStdString();
    varre(Operacao::Definicoes, s, [&](int, const QString& execucao) {
        const QString prog = programa(execucao);
        const QString pastaOrgao = QDir(prog).filePath(QStringLiteral("PMA"));
        EXPECT_EQ(partida(prog), QStringLiteral("Identify"));
        semSobras(execucao);
        const QDir orgao(pastaOrgao);
        for (const QString& n : QDir(QDir(prog).filePath(QStringLiteral("data"))).entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
            SCOPED_TRACE(n.toStdString());
            EXPECT_NO_THROW(plataforma::relatorio::DefinicaoRelatorio::le(orgao.filePath(n)));
        }
    });
}

// The updater: the catalogue's list of bodies, each template copy and each body database is
// the old one or the new one whatever point the run stops at, and a run started afterwards
// brings everything to what a run that was never stopped gives.
TEST_F(Varredura, Atualizacao)
{
    const Sweep s = prepara(Operacao::Atualizacao);
    const QStringList bancos = {QStringLiteral("data.mdb"), QStringLiteral("PMA/Tuvo.mdb"), QStringLiteral("CMB/Tuvo.mdb")};
    const QStringList copias = {QStringLiteral("PMA/export.mdb"), QStringLiteral("PMA/Anexo12Mun.rpt"),
                                QStringLiteral("CMB/export.mdb"), QStringLiteral("CMB/Anexo12Mun.rpt")};
    const auto bytes = [](const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QList<Retrato> antes, depois;
    for (const QString& b : bancos) {
        antes << retrato(arquivoDoPrograma(s.base, b));
        depois << retrato(arquivoDoPrograma(s.completa, b));
        ASSERT_NE(antes.last(), depois.last()) << b.toStdString();
    }
    // Read by the whole state: the tables a refresh adds are part of the new one.
    const auto confere = [&](const QString& execucao, bool soNovo) {
        for (qsizetype i = 0; i < bancos.size(); ++i) {
            SCOPED_TRACE(bancos[i].toStdString());
            const QString banco = arquivoDoPrograma(execucao, bancos[i]);
            EXPECT_EQ(integridade(banco), QStringLiteral("ok"));
            const Retrato agora = retrato(banco);
            EXPECT_TRUE(agora == depois[i] || (!soNovo && agora == antes[i]));
        }
        for (const QString& c : copias) {
            const QByteArray agora = bytes(arquivoDoPrograma(execucao, c));
            EXPECT_TRUE(agora == bytes(arquivoDoPrograma(s.completa, c)) ||
                        (!soNovo && agora == bytes(arquivoDoPrograma(s.base, c))))
                << c.toStdString();
        }
    };
    int quedas = 0;
    varre(Operacao::Atualizacao, s, [&](int, const QString& execucao) {
        confere(execucao, false);
        if (quedas++ % 3 != 0) return;
        const Resultado r = executaFilho(Operacao::Atualizacao, execucao, 0);
        ASSERT_FALSE(r.morto);
        EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
        confere(execucao, true);
        // The next run removed what the killed one left beside the bodies' files.
        for (const QString& orgao : {QStringLiteral("PMA"), QStringLiteral("CMB")})
            EXPECT_EQ(sobras(arquivoDoPrograma(execucao, orgao)), QStringList()) << orgao.toStdString();
    });
}

// The carry-overs from last year's installation: each table of the body holds its old rows or
// its new ones (the configuration import commits item by item, the fleet's four tables move
// together), and the program starts again up to its login.
TEST_F(Varredura, ImportacoesDaInstalacaoAnterior)
{
    for (const Operacao op : {Operacao::ImportaConfiguracao, Operacao::ImportaVeiculos}) {
        SCOPED_TRACE(nome(op).toStdString());
        const Sweep s = prepara(op);
        const auto [antigo, novo] = estados(bancoDoOrgao(s.base), bancoDoOrgao(s.completa));
        ASSERT_NE(antigo, novo);
        varre(op, s, [&](int, const QString& execucao) {
            EXPECT_EQ(partida(programa(execucao)), QStringLiteral("Identify"));
            const QString banco = bancoDoOrgao(execucao);
            EXPECT_EQ(integridade(banco), QStringLiteral("ok"));
            const Retrato agora = retrato(banco, {}, antigo.keys());
            QStringList velhas, novas;
            for (auto it = agora.begin(); it != agora.end(); ++it) {
                if (antigo.value(it.key()) == novo.value(it.key())) continue;
                if (it.value() == antigo.value(it.key())) velhas << it.key();
                else if (it.value() == novo.value(it.key())) novas << it.key();
                else ADD_FAILURE() << it.key().toStdString() << " não tem nem as linhas antigas nem as novas";
            }
            if (op == Operacao::ImportaVeiculos) EXPECT_TRUE(velhas.isEmpty() || novas.isEmpty()) << velhas.join(u',').toStdString();
        });
        QDir(s.base).removeRecursively();
        QDir(s.completa).removeRecursively();
    }
}

// A fleet carry-over that finds nothing to copy undoes the deletions it made: killed at any point,
// the body keeps every row it had, and the program starts again up to its login.
TEST_F(Varredura, ImportacaoDeVeiculosSemNadaACopiar)
{
    const QStringList frota = {QStringLiteral("tabAnexo28Aquisicao"), QStringLiteral("tabAnexo28Cessao"),
                               QStringLiteral("tabAnexo28Locacao"), QStringLiteral("tabAnexo28Veiculo")};
    const Sweep s = prepara(Operacao::ImportaVeiculosVazia);
    const Retrato antes = retrato(bancoDoOrgao(s.base), {}, frota);
    ASSERT_EQ(antes.size(), frota.size());
    ASSERT_EQ(retrato(bancoDoOrgao(s.completa), {}, frota), antes);
    varre(Operacao::ImportaVeiculosVazia, s, [&](int, const QString& execucao) {
        EXPECT_EQ(partida(programa(execucao)), QStringLiteral("Identify"));
        EXPECT_EQ(integridade(bancoDoOrgao(execucao)), QStringLiteral("ok"));
        EXPECT_EQ(retrato(bancoDoOrgao(execucao), {}, frota), antes);
    });
}

// The municipal health statement's save rewrites the bimester's lines and clears its evolution
// rows in one go: whatever point it died at, both are the old ones or both the new ones.
TEST_F(Varredura, GravacaoDoAnexo12Municipal)
{
    varreMudanca(Operacao::Anexo12mun);
}

// A fixed-line statement's save (Anexo 33, as every statement of the family): the bimester's
// fourteen lines are the old ones or the new ones, whatever point the save died at.
TEST_F(Varredura, GravacaoDeDemonstrativo)
{
    varreMudanca(Operacao::Anexo33);
}
