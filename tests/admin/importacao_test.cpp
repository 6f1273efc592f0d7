// The import road of the set-up wizard: the previous installation's bodies listed, ticked and
// set up on this machine with their record, responsible persons, first bimester and data.
#include "AdminDeTeste.h"
#include "admin/JanelasAdmin.h"
#include "admin/frmAssistentePag01.h"
#include "admin/frmAssistentePag3.h"
#include "admin/frmConfSistema.h"
#include "admin/frmImportaConfiguracao.h"
#include "core/Inicio.h"
#include "core/Versao.h"
#include "support/ArquivosDeTeste.h"
#include "support/DirigeGrade.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

using plataforma::db::Banco;

namespace {
// The import pages run here against a made-up previous installation, and the results are read back
// from the catalogue, the bodies' databases and the disk. SetUp writes an old catalogue of three
// bodies, corpoAnterior adds a database for those that should have one, pagina2 opens page 2 with
// the catalogue already chosen, and importa ticks rows and presses OK. Page 3 opens modally inside
// that click, so its handler has to be registered beforehand and its widgets can be read only from
// within the handler. Text waiting for page 3 goes through quandoConcluir, which also closes it.
const QString Concluido = QStringLiteral("Processo de Cópia de Dados Concluído.");
// Page 2 shows this when the default folder holds no catalogue, so here it comes before the file
// chooser.
const QString AvisoPastaPadrao = QStringLiteral(
    "O Tuvo 2012 não foi instalado na pasta padrão. Para que todos os dados cadastrais do(s)\r"
    "órgão(ãos) migrem do Tuvo 2011 para o Tuvo 2012, selecione agora o arquivo data.mdb na\r"
    "pasta em que o Tuvo 2012 foi instalado.");

// Page 3 sets its bodies up once it is on screen, and copying files runs the event loop
// meanwhile: the test acts on the page only when it is done, without blocking that loop.
void quandoConcluirSemFechar(frmAssistentePag3* j, std::function<void()> acao)
{
    // Looks again every 20 ms, returning to the event loop in between so that the copy can go on.
    // With j as the timer's context, Qt drops the pending call if the page is destroyed first. The
    // action is captured by value because the parameter is gone by the time the timer fires.
    if (!j->concluido()) {
        QTimer::singleShot(20, j, [j, acao] { quandoConcluirSemFechar(j, acao); });
        return;
    }
    acao();
}

// The same, then "&Concluir".
void quandoConcluir(frmAssistentePag3* j, std::function<void(frmAssistentePag3&)> acao)
{
    // The action runs before the click, while the page is still open and its grid and label can be
    // read.
    quandoConcluirSemFechar(j, [j, acao] {
        acao(*j);
        clica(j->cmdConcluir);
    });
}

class Importacao : public AdminDeTeste {
protected:
    QTemporaryDir anterior;      // the previous year's installation
    QString cadastroAnterior;    // its catalogue, under a name of the user's choosing

    void SetUp() override
    {
        AdminDeTeste::SetUp();
        RegistraJanelasAdmin();
        // A bare dialog is registered under this name, so these tests do not depend on the real
        // search window.
        RegistraJanela(QStringLiteral("frmLocalizaOrgaos"), [](QWidget* pai) -> QWidget* { return new QDialog(pai); });
        // The fixed date decides two later expectations: the first bimester is 201201 and its
        // opening date is 16 January 2012.
        relogio.defineData(QDate(2012, 1, 16));
        // The catalogue is picked in the dialog under another name: the bodies' databases are
        // still looked for in the folder that holds it.
        cadastroAnterior = anterior.filePath(QStringLiteral("cadastro.mdb"));
        // Copying the program's own catalogue gives the old one the same tables. Its rows come
        // along too, so both tables are emptied before the three bodies are written.
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data.mdb")), cadastroAnterior));
        auto c = Banco::abre(cadastroAnterior);
        c.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        c.executa(QStringLiteral("DELETE FROM Orgaos"));
        // The order here is the order of the grid rows: 1 is PMA, 2 is CMB and 3 is DOE. Two
        // folder names are awkward on purpose: "CMB " ends in a space, and D'OESTE has an
        // apostrophe that must survive both SQL and file paths.
        for (const auto& [codigo, nome, sigla, pasta] :
             {std::tuple{"PMA", "PREFEITURA DE AMORA", "P901", "PMA"}, std::tuple{"CMB", "CÂMARA DE BORBA", "C902", "CMB "},
              std::tuple{"DOE", "DEPTO D'OESTE", "I903", "D'OESTE"}}) {
            c.executa(QStringLiteral("INSERT INTO Orgaos (Codigo, Nome, sigla_lrf) VALUES (?, ?, ?)"),
                      {QString::fromUtf8(codigo), QString::fromUtf8(nome), QString::fromUtf8(sigla)});
            c.executa(QStringLiteral("INSERT INTO OrgaosCad (codigo_lrf, pasta_dados) VALUES (?, ?)"),
                      {QString::fromUtf8(sigla), QString::fromUtf8(pasta)});
        }
    }

    // Last year's database of a body, with its record, its responsible persons of 2011's
    // first and second bimesters and one row of data to carry over.
    void corpoAnterior(const QString& pasta, const QString& codigo)
    {
        const QString dir = anterior.filePath(pasta);
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString arquivo = dir + QStringLiteral("/TUVO.MDB");  // found whatever its letter case
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), arquivo));
        auto b = Banco::abre(arquivo);
        // IntegradoSet and BimReferencia are filled so that a test can see they are not copied.
        // Version 6.0 and revision 0.9 are there for the same reason: the new record must not show
        // them.
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, RevisaoAtual, CGC, Cidade, "
                                 "UF, IntegradoSet, BimReferencia) VALUES (?, '6.0', '0.9', '11222333000181', 'AMORA', "
                                 "'LU', 1, '201106')"),
                  {codigo});
        // Three tables times two bimesters give six rows. Each name is built from its table and
        // bimester, such as "tabResponsavelInformacao 201101", so Nome alone tells where an
        // imported row came from even after its BimReferencia has been rewritten.
        for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao", "tabResponsavelPreenchimento"})
            for (const char* bim : {"201101", "201102"})
                b.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, Nome, CPF) VALUES (?, ?, '11144477735')")
                              .arg(QString::fromLatin1(t)),
                          {QString::fromLatin1(bim), QStringLiteral("%1 %2").arg(QString::fromLatin1(t), QString::fromLatin1(bim))});
        // Stands for the body's ordinary data, which is carried over with its bimester unchanged,
        // unlike the responsible persons.
        b.executa(QStringLiteral("INSERT INTO tabAnexo40ResponsavelCI (CPF, BimReferencia) VALUES ('11144477735', '201106')"));
    }

    // Page 2 as the first page opens it: the default folder is empty, so the user is told
    // and picks the catalogue.
    std::unique_ptr<frmImportaConfiguracao> pagina2()
    {
        // The answer must be waiting before the page exists, because the page asks for the
        // catalogue by itself while it opens.
        dialogos.escolhe(cadastroAnterior);
        auto p = std::make_unique<frmImportaConfiguracao>();
        p->show();
        return p;
    }

    // Ticks the rows given and presses OK; page 3 runs and is handed to `naPagina3`.
    void importa(frmImportaConfiguracao& p, const QList<int>& linhas, std::function<void(frmAssistentePag3&)> naPagina3)
    {
        // Rows and columns are counted from 1 here, and a click on column 1 ticks the row.
        teste::DirigeGrade grade(p.grdOrgaos);
        for (int r : linhas) grade.clicar(r, 1);
        // The handler is registered before OK is pressed and kept in a local so that it is still
        // alive when page 3 opens during the click. A failed ASSERT_TRUE inside the lambda leaves
        // only the lambda, not the test.
        auto pag3 = aoAbrirModal(
            [naPagina3](QWidget* w) {
                auto* j = qobject_cast<frmAssistentePag3*>(w);
                ASSERT_TRUE(j);
                EXPECT_EQ(j->windowTitle(), QStringLiteral("Importando Dados para o Tuvo 2012"));
                // Page 3 has only just opened at this point and its copying is still to come, so
                // the test's action is deferred until the page reports that it is done.
                quandoConcluir(j, naPagina3);
            },
            30000);
        // Returns only once page 3 has closed. Callers rely on this: their lambdas capture locals
        // by reference, and they read the databases straight afterwards.
        clica(p.cmdOk);
    }
};
}  // namespace

// Covers the whole road: what page 2 lists, what page 3 reports, and what is left in the
// catalogue, the folders and one body's database.
TEST_F(Importacao, ListaOsOrgaosDaInstalacaoAnteriorEConfiguraOsMarcados)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    corpoAnterior(QStringLiteral("D'OESTE"), QStringLiteral("I903"));  // CMB has no database
    auto p = pagina2();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Importação das Informações do Tuvo 2011"));
    EXPECT_EQ(p->optImporta->text(),
              QStringLiteral("Desejo importar as informações dos órgãos selecionados abaixo para o Tuvo 2012"));
    EXPECT_TRUE(p->optImporta->isChecked());
    // Exactly two boxes, the notice and the file chooser. The count is asserted first because the
    // lines below index the list.
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[0].texto, AvisoPastaPadrao);
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("Selecionar Banco de Dados do Tuvo 2012"));
    EXPECT_EQ(dialogos.caixas()[1].filtro, QStringLiteral("Banco de Dados do Access (*.mdb)"));
    ASSERT_EQ(p->grdOrgaos->itemCount(), 3);
    teste::DirigeGrade grade(p->grdOrgaos);
    EXPECT_EQ(grade.textoExibido(2, 3), QStringLiteral("CÂMARA DE BORBA"));

    QStringList linhas, rotulos;
    // All three rows are ticked, including CMB, so one run shows both outcomes. The values are
    // collected here because the page is gone once importa returns.
    importa(*p, {1, 2, 3}, [&](frmAssistentePag3& j) {
        rotulos << j.lblCopiando->text();
        for (int i = 1; i <= j.grdOrgaos->itemCount(); ++i) {
            // valor() reads from the current row, so the row has to be selected before its code is
            // fetched.
            j.grdOrgaos->setLinha(i);
            linhas << j.grdOrgaos->valor(1).toString();
        }
    });
    EXPECT_EQ(linhas, (QStringList{"P901", "C902", "I903"}));
    // A single entry also proves that the handler ran once.
    EXPECT_EQ(rotulos, QStringList{Concluido});
    // No box beyond the two of page 2: a body without a database simply fails.
    EXPECT_EQ(dialogos.caixas().size(), 2);

    // The two bodies with a database are registered and set up; the third is not.
    QStringList cadastrados;
    // Sorted by code, so I903 comes before P901 although it was imported after it.
    for (auto rs = cadastro.consulta(QStringLiteral("SELECT codigo_lrf, pasta_dados FROM OrgaosCad ORDER BY 1")); !rs.eof();
         rs.proximo())
        cadastrados << rs.campo(0).paraTexto() + u'|' + rs.campo(1).paraTexto();
    EXPECT_EQ(cadastrados, (QStringList{"I903|D'OESTE", "P901|PMA"}));
    // The template folder's own listing is the expected value, so a file added to the templates
    // does not break the test. D'OESTE is the folder checked because of its apostrophe.
    const QStringList modelo = QDir(programa.arquivo(QStringLiteral("data"))).entryList(QDir::Files);
    EXPECT_EQ(QDir(pastaOrgao(QStringLiteral("D'OESTE"))).entryList(QDir::Files), modelo);
    // A body that fails for want of a database leaves no empty folder behind.
    EXPECT_FALSE(QDir(pastaOrgao(QStringLiteral("CMB"))).exists());

    auto b = Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")));
    auto chave = b.consulta(QStringLiteral("SELECT * FROM tabChave"));
    ASSERT_EQ(chave.contaRegistros(), 1);
    EXPECT_EQ(chave.campo(QStringLiteral("Codigo_tabOrgaos")).paraTexto(), QStringLiteral("P901"));
    EXPECT_EQ(chave.campo(QStringLiteral("CGC")).paraTexto(), QStringLiteral("11222333000181"));
    EXPECT_EQ(chave.campo(QStringLiteral("Cidade")).paraTexto(), QStringLiteral("AMORA"));
    // The old record said 6.0 and 0.9. The new one starts at version 0 with the revision of the
    // running program.
    EXPECT_EQ(chave.campo(QStringLiteral("VersaoAtualAplicativo")).paraTexto(), QStringLiteral("0"));
    EXPECT_EQ(chave.campo(QStringLiteral("RevisaoAtual")).paraTexto(), RevisaoPrograma());
    // Columns not named by the copy stay empty.
    EXPECT_TRUE(chave.campo(QStringLiteral("IntegradoSet")).ehNulo());
    EXPECT_TRUE(chave.campo(QStringLiteral("BimReferencia")).ehNulo());
    // Each table had rows for 201101 and 201102. Only the first is brought over, and its bimester
    // becomes 201201; the name still ends in 201101, which shows which row was taken.
    for (const char* t : {"tabResponsavelContabilidade", "tabResponsavelInformacao", "tabResponsavelPreenchimento"}) {
        auto rs = b.consulta(QStringLiteral("SELECT BimReferencia, Nome FROM %1").arg(QString::fromLatin1(t)));
        ASSERT_EQ(rs.contaRegistros(), 1) << t;
        EXPECT_EQ(rs.campo(0).paraTexto(), QStringLiteral("201201"));
        EXPECT_EQ(rs.campo(1).paraTexto(), QString::fromLatin1(t) + QStringLiteral(" 201101"));
    }
    // Set-up opens exactly one bimester, the first of the clock's year, dated with the clock's
    // day.
    auto mov = b.consulta(QStringLiteral("SELECT BimReferencia, DataAbertura, Situacao FROM tabControleMovimento"));
    ASSERT_EQ(mov.contaRegistros(), 1);
    EXPECT_EQ(mov.campo(0).paraTexto(), QStringLiteral("201201"));
    EXPECT_EQ(mov.campo(1).paraData(), QDate(2012, 1, 16));
    EXPECT_EQ(mov.campo(2).paraTexto(), QStringLiteral("ABERTO"));
    // The carry-over ran too.
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT BimReferencia FROM tabAnexo40ResponsavelCI")).campo(0).paraTexto(),
              QStringLiteral("201106"));
}

// The colour is the only sign on page 3 of how each body ended, since a missing database raises no
// message.
TEST_F(Importacao, CoresDasLinhasDizemOResultadoDeCadaOrgao)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    corpoAnterior(QStringLiteral("D'OESTE"), QStringLiteral("I903"));
    auto p = pagina2();
    QStringList cores;
    importa(*p, {1, 2, 3}, [&](frmAssistentePag3& j) {
        for (int i = 1; i <= j.grdOrgaos->itemCount(); ++i) {
            // The model counts rows from 0 while the grid counts from 1, hence i - 1. The
            // background role holds a brush, from which the colour name is taken.
            const QModelIndex ind = j.grdOrgaos->model()->index(i - 1, 0);
            cores << j.grdOrgaos->model()->data(ind, Qt::BackgroundRole).value<QBrush>().color().name();
        }
    });
    // Green for the two bodies that had a database, red for CMB, which had none.
    EXPECT_EQ(cores, (QStringList{"#00ff00", "#ff0000", "#00ff00"}));
}

// With nothing ticked the page says that nothing was copied, not that a copy ended.
TEST_F(Importacao, NadaMarcadoTerminaSemOrgaos)
{
    auto p = pagina2();
    // Starts at -1 so that the 0 expected below can come only from the handler having run.
    int linhas = -1;
    importa(*p, {}, [&](frmAssistentePag3& j) {
        linhas = j.grdOrgaos->itemCount();
        EXPECT_EQ(j.lblCopiando->text(), QStringLiteral("Nenhum órgão foi marcado: nenhum dado foi copiado."));
    });
    EXPECT_EQ(linhas, 0);
    EXPECT_TRUE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad")).eof());
}

TEST_F(Importacao, PastaJaConfiguradaSoRenovaOCadastroERecebeOsDados)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    // Body A is open in the running program; B (PMA) was set up here before under another row.
    preparaOrgao(QStringLiteral("C902"), QStringLiteral("CMB"));
    // The final false keeps C902 as the current body. The bimester 201202 differs from the 201201
    // that a fresh set-up would open, so an unwanted second set-up would show.
    preparaOrgao(QStringLiteral("P901"), QStringLiteral("PMA"), QStringLiteral("201202"), false);
    // This record is what marks the folder as set up. Its CGC of 99 differs from last year's
    // 11222333000181, so an overwrite could not pass unseen.
    Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")))
        .executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC) VALUES ('P901', '99')"));
    cadastro.executa(QStringLiteral("UPDATE OrgaosCad SET pasta_dados = 'PMA' WHERE codigo_lrf = 'P901'"));
    estado().PrimeiraExecucao = false;
    auto p = pagina2();
    importa(*p, {1}, [](frmAssistentePag3&) {});

    auto b = Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")));
    // What the body already had stays as it was: its own record, no imported persons, and the
    // bimester it was in. Only the data row and the catalogue row are touched.
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT CGC FROM tabChave")).campo(0).paraTexto(), QStringLiteral("99"));
    EXPECT_TRUE(b.consulta(QStringLiteral("SELECT * FROM tabResponsavelContabilidade")).eof());
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento")).campo(0).paraTexto(),
              QStringLiteral("201202"));
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo40ResponsavelCI")).campo(0).paraInteiro(), 1);
    EXPECT_EQ(cadastro.consulta(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad WHERE codigo_lrf = 'P901'")).campo(0).paraInteiro(),
              1);
    // The body that was open stays the current one, its database open again.
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("C902"));
    // Asserted before the path is read. The import may work on other databases, but it has to give
    // the running program back its own.
    ASSERT_TRUE(estado().BancoOrgao.aberto());
    EXPECT_TRUE(estado().BancoOrgao.caminho().contains(QStringLiteral("CMB")));
}

TEST_F(Importacao, SemCadastroAnteriorSoRestaRegistrarOutroOrgao)
{
    // Cancels the file chooser. The page is built directly because pagina2 would queue a catalogue
    // instead.
    dialogos.cancela();
    frmImportaConfiguracao p;
    p.show();
    EXPECT_EQ(dialogos.textos().first(), AvisoPastaPadrao);
    // With no catalogue there is nothing to import, so that option is disabled and the other one
    // comes already selected.
    EXPECT_FALSE(p.optImporta->isEnabled());
    EXPECT_TRUE(p.optRegistra->isChecked());
    EXPECT_EQ(p.grdOrgaos->itemCount(), 0);
    bool configuracao = false;
    {
        // With the register option selected, OK leads to the configuration window instead of page
        // 3. The handler rejects it at once, as the click would otherwise not return.
        auto conf = aoAbrirModal([&](QWidget* w) {
            configuracao = qobject_cast<frmConfSistema*>(w) != nullptr;
            static_cast<QDialog*>(w)->reject();
        });
        clica(p.cmdOk);
    }
    EXPECT_TRUE(configuracao);
}

TEST_F(Importacao, CadastroAnteriorIlegivelMostraOErro)
{
    QFile f(cadastroAnterior);
    // Truncating replaces the catalogue with plain text under the same name: the file is found and
    // chosen, and fails only when opened as a database.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("isto não é um banco de dados");
    f.close();
    auto p = pagina2();
    // The page survives the failure and simply lists nothing.
    EXPECT_EQ(p->grdOrgaos->itemCount(), 0);
    const QStringList t = mensagens();
    ASSERT_EQ(t.size(), 3);
    // Only the opening words are compared, because the rest depends on the error that was raised.
    EXPECT_TRUE(t[2].startsWith(QStringLiteral("Erro Carregando Grid\r")));
}

// Runs the wizard from program start-up instead of opening page 2 directly. The three handlers are
// registered in the order the pages open, since one call to AbreBancoDados leads through them all.
TEST_F(Importacao, PrimeiraExecucaoImportandoDoisOrgaosEncerraEmSilencio)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    corpoAnterior(QStringLiteral("D'OESTE"), QStringLiteral("I903"));
    dialogos.escolhe(cadastroAnterior);
    auto pag1 = aoAbrirModal([](QWidget* w) {
        auto* j = qobject_cast<frmAssistentePag01*>(w);
        ASSERT_TRUE(j);
        clica(j->cmdOk);
    });
    auto pag2 = aoAbrirModal([](QWidget* w) {
        auto* j = qobject_cast<frmImportaConfiguracao*>(w);
        ASSERT_TRUE(j);
        teste::DirigeGrade g(j->grdOrgaos);
        // Rows 1 and 3 are the bodies that have a database, so neither of them fails.
        g.clicar(1, 1);
        g.clicar(3, 1);
        clica(j->cmdOk);
    });
    auto pag3 = aoAbrirModal(
        [](QWidget* w) {
            auto* j = qobject_cast<frmAssistentePag3*>(w);
            ASSERT_TRUE(j);
            quandoConcluir(j, [](frmAssistentePag3&) {});
        },
        30000);
    // A successful first import still returns false and ends the program; the caller must not go
    // on as if a body were open.
    EXPECT_FALSE(AbreBancoDados());
    EXPECT_TRUE(encerramento.encerrou());
    // Apart from the notice about the default folder, nothing is said before the program ends.
    EXPECT_EQ(mensagens(), QStringList{AvisoPastaPadrao});
    EXPECT_EQ(cadastro.consulta(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad")).campo(0).paraInteiro(), 2);
}

// Going back after the copy means the same body is set up twice in one session; the second pass
// must find the first one's work and add nothing.
TEST_F(Importacao, VoltarDaPagina3ReabrePagina2EONovoOkConfiguraUmaVez)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    estado().PrimeiraExecucao = true;
    auto p = pagina2();
    teste::DirigeGrade(p->grdOrgaos).clicar(1, 1);
    dialogos.escolhe(cadastroAnterior);  // page 2 opened again looks for the catalogue anew
    // The windows open as page 3, page 2 and page 3 again, all within the single click on OK
    // below, so every handler is in place before it.
    auto pag3 = aoAbrirModal(
        [](QWidget* w) {
            auto* j = qobject_cast<frmAssistentePag3*>(w);
            ASSERT_TRUE(j);
            // Uses the variant that does not close, because the page is left through cmdVoltar
            // instead of cmdConcluir.
            quandoConcluirSemFechar(j, [j] { clica(j->cmdVoltar); });
        },
        30000);
    auto pag2 = aoAbrirModal([](QWidget* w) {
        auto* j = qobject_cast<frmImportaConfiguracao*>(w);
        ASSERT_TRUE(j);
        // The page that comes back is a new window with nothing ticked, so the row is ticked
        // again.
        teste::DirigeGrade(j->grdOrgaos).clicar(1, 1);
        clica(j->cmdOk);
    });
    auto pag3b = aoAbrirModal(
        [](QWidget* w) {
            auto* j = qobject_cast<frmAssistentePag3*>(w);
            ASSERT_TRUE(j);
            quandoConcluir(j, [](frmAssistentePag3&) {});
        },
        30000);
    clica(p->cmdOk);
    // One catalogue row, one open bimester and one record: a second set-up in full would have made
    // two of some of them.
    EXPECT_EQ(cadastro.consulta(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad")).campo(0).paraInteiro(), 1);
    auto b = Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")));
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM tabControleMovimento")).campo(0).paraInteiro(), 1);
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM tabChave")).campo(0).paraInteiro(), 1);
}

TEST_F(Importacao, VoltarDaPagina2ReabreAPrimeiraPagina)
{
    auto p = pagina2();
    bool primeira = false;
    {
        auto pag1 = aoAbrirModal([&](QWidget* w) {
            primeira = qobject_cast<frmAssistentePag01*>(w) != nullptr;
            // Page 1 is left through its exit button, which ends the modal loop and lets the click
            // on cmdVoltar return.
            clica(encontra<QPushButton>(w, QStringLiteral("cmdSair")));
        });
        clica(p->cmdVoltar);
    }
    EXPECT_TRUE(primeira);
    EXPECT_FALSE(p->isVisible());
}

TEST_F(Importacao, PastaQueNaoEUmNomeSimplesDentroDoProgramaERecusada)
{
    // The previous catalogue names folders that would reach outside the program folder.
    const QList<QString> pastas = {QStringLiteral("..\\FORA"), QStringLiteral("../FORA"), QStringLiteral("C:\\DADOS"),
                                   QStringLiteral("A\\B"), QStringLiteral("..")};
    // The names try the parent folder with either slash, a drive path, a nested folder and the
    // bare parent. All passes share one fixture, so each starts with the folders made by those
    // before it.
    for (const QString& pasta : pastas) {
        SCOPED_TRACE(pasta.toStdString());
        auto c = Banco::abre(cadastroAnterior);
        c.executa(QStringLiteral("UPDATE OrgaosCad SET pasta_dados = ? WHERE codigo_lrf = 'P901'"), {pasta});
        // Last year's database is there, where the name points.
        const QString apontada = QDir::cleanPath(anterior.filePath(QString(pasta).replace(u'\\', u'/')));
        // Both spellings of ../FORA lead to the same place, so the second finds the database
        // already there. Having one in place matters: the refusal then cannot be put down to a
        // missing database.
        if (!QFileInfo::exists(apontada + QStringLiteral("/tuvo.mdb"))) {
            QDir().mkpath(apontada);
            QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), apontada + QStringLiteral("/tuvo.mdb"));
        }
        // Taken before the import, so that whatever was already beside the program folder is not
        // blamed on it.
        const QStringList foraAntes = QDir(QDir(programa.caminho()).filePath(QStringLiteral(".."))).entryList();
        dialogos.limpa();
        auto p = pagina2();
        importa(*p, {1}, [](frmAssistentePag3&) {});
        const QStringList textos = mensagens();
        // The size is checked before the second text is read, and it also shows that the refusal
        // is reported once.
        ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();  // the default-folder notice, then ours
        EXPECT_EQ(textos[1], QStringLiteral("O órgão PREFEITURA DE AMORA não foi importado: o nome de sua pasta na "
                                            "instalação anterior (\"%1\") não é o nome de uma pasta dentro da pasta do "
                                            "programa (não pode ter barras, \"..\" nem unidade de disco).")
                                 .arg(pasta));
        EXPECT_TRUE(cadastro.consulta(QStringLiteral("SELECT * FROM OrgaosCad")).eof());
        // Nothing of a body was made beside the program folder. Other programs share that folder
        // (the system's temporary one), so only what this set-up could write there is looked for.
        const QStringList doOrgao = QDir(programa.arquivo(QStringLiteral("data"))).entryList(QDir::Files) +
                                    QStringList{QStringLiteral("FORA"), QStringLiteral("Tuvo.mdb")};
        QStringList novas;
        // An entry counts only if it is new and bears a name this set-up could have written,
        // whatever its letter case.
        for (const QString& n : QDir(QDir(programa.caminho()).filePath(QStringLiteral(".."))).entryList())
            if (!foraAntes.contains(n) && doOrgao.contains(n, Qt::CaseInsensitive)) novas << n;
        EXPECT_TRUE(novas.isEmpty()) << novas.join(u' ').toStdString();
        // Inside the program folder too, no body folder may have appeared beside the four that
        // belong to it.
        EXPECT_EQ(QDir(programa.caminho()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("data"), QStringLiteral("Layouts"), QStringLiteral("Manuais"),
                               QStringLiteral("Manual")}));
    }
}

TEST_F(Importacao, ConfiguracaoInterrompidaEFeitaDeNovoPorInteiro)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    // What a set-up stopped half-way leaves: the folder with the template files, a database
    // without the body's record, no catalogue row.
    ASSERT_TRUE(QDir().mkpath(pastaOrgao(QStringLiteral("PMA"))));
    // Only the template files are copied and no tabChave record is written. That absence is what
    // sets this case apart from a folder already set up, which keeps its contents.
    for (const QString& f : QDir(programa.arquivo(QStringLiteral("data"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/") + f), pastaOrgao(QStringLiteral("PMA/") + f)));
    auto p = pagina2();
    importa(*p, {1}, [](frmAssistentePag3&) {});

    auto b = Banco::abre(pastaOrgao(QStringLiteral("PMA/Tuvo.mdb")));
    // Record, bimester, responsible person and data are all there, as after a first set-up,
    // although the folder already existed.
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave")).campo(0).paraTexto(), QStringLiteral("P901"));
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT BimReferencia FROM tabControleMovimento")).campo(0).paraTexto(),
              QStringLiteral("201201"));
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelInformacao")).campo(0).paraInteiro(), 1);
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo40ResponsavelCI")).campo(0).paraInteiro(), 1);
    EXPECT_EQ(cadastro.consulta(QStringLiteral("SELECT pasta_dados FROM OrgaosCad WHERE codigo_lrf = 'P901'")).campo(0).paraTexto(),
              QStringLiteral("PMA"));
    // No working copy of the database may stay behind in the finished folder.
    EXPECT_FALSE(QFileInfo::exists(pastaOrgao(QStringLiteral("PMA/tuvoNovo.mdb"))));
}

TEST_F(Importacao, PastaComBancoDeOutroOrgaoNaoRecebeNada)
{
    corpoAnterior(QStringLiteral("PMA"), QStringLiteral("P901"));
    // On this machine folder PMA belongs to C902, while last year's catalogue gives the same
    // folder name to P901.
    preparaOrgao(QStringLiteral("C902"), QStringLiteral("PMA"), QStringLiteral("201202"), false);
    const QString banco = pastaOrgao(QStringLiteral("PMA/Tuvo.mdb"));
    // The owner is read from this record, and its code is the one quoted in the refusal.
    Banco::abre(banco).executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('C902')"));
    // The whole file is kept as bytes, so even a change that no query would reveal makes the later
    // comparison fail.
    const QByteArray antes = leArquivo(banco);
    auto p = pagina2();
    importa(*p, {1}, [](frmAssistentePag3&) {});
    EXPECT_EQ(mensagens().last(),
              QStringLiteral("O órgão PREFEITURA DE AMORA não foi importado: a pasta PMA já guarda o banco de dados de "
                             "outro órgão (C902)."));
    EXPECT_EQ(leArquivo(banco), antes);
    // The catalogue keeps C902's row: the refused body did not take it over.
    EXPECT_EQ(cadastro.consulta(QStringLiteral("SELECT codigo_lrf FROM OrgaosCad")).campo(0).paraTexto(),
              QStringLiteral("C902"));
}
