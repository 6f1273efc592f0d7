// The previous installation's database as the carry-over windows find, open and check it, and
// the vehicle-fleet carry-over: the last bimester of the previous exercise becomes the first of
// this one, in one transaction, rows whose key the body keeps left out with the vehicles that
// hang from them, and the vehicle-fleet window shows the result.
#include "import/BancoAnterior.h"
#include "import/InstalacaoAnteriorDeTeste.h"
#include "core/Janelas.h"
#include "support/Interacao.h"

#include <QLineEdit>
#include <QPushButton>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// Adds nothing to its base. The tests put rows in anterior, the previous database, and in
// estado().BancoOrgao, the body's own; linhas() reads the body's, where the results are checked.
class VeiculosAnterior : public InstalacaoAnteriorDeTeste {};

// The vehicle-fleet window as far as the carry-over reaches it: its four reloads, in order.
class Anexo28Substituto : public QWidget, public JanelaVeiculos {
public:
    // Static because the window is created inside the factory given to RegistraJanela, and a test
    // holds it just as a QWidget. The list outlives the window, so a test must clear it before the
    // import it measures.
    static inline QStringList recargas;
    void PreencheGridAquisicao() override { recargas << QStringLiteral("Aquisicao"); }
    void PreencheGridLocacao() override { recargas << QStringLiteral("Locacao"); }
    void PreencheGridCessao() override { recargas << QStringLiteral("Cessao"); }
    void PreencheGridVeiculo() override { recargas << QStringLiteral("Veiculo"); }
};

// It names the year whose rows it deletes.
const QString Pergunta = QStringLiteral("Caso Existir dados cadastrados no Anexo 28, referentes a 2011, serão apagados.\r"
                                        "Todos os registros 2011 serão adicionados nessa importação. Continua?");
const QStringList RecargasEmOrdem = {"Aquisicao", "Locacao", "Cessao", "Veiculo"};
}  // namespace

TEST_F(VeiculosAnterior, LocalizaOBancoDoOrgaoNaPastaPadraoOuPedeOArquivo)
{
    // Nothing is put in this folder, so a search under it fails and leads to the notice and the
    // file chooser.
    const QString outraPasta = fora.filePath(QStringLiteral("vazia"));
    struct Caso {
        const char* nome;
        bool configuracao;     // the configuration window's lookup, else the carry-over window's
        QString pastaPadrao;
        const char* pastaDados; // as the catalogue stores it
        bool cancela;           // the file chooser, when it opens, is cancelled
        QString caminho;        // the path afterwards
        bool ficaAberta;
    };
    const QList<Caso> casos = {
        {"na pasta padrão", false, pastaAnterior, "PMA", false, caminhoAnterior, true},
        {"pasta com brancos no catálogo", true, pastaAnterior, "PMA  ", false, caminhoAnterior, true},
        {"fora da pasta padrão, escolhido", false, outraPasta, "PMA", false, caminhoAnterior, true},
        {"fora da pasta padrão, cancelado", false, outraPasta, "PMA", true, QString(), false},
        {"fora da pasta padrão, cancelado na configuração", true, outraPasta, "PMA", true, QString(), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The proposed path is the default folder, then Pasta_Dados, then the file name. The
        // padded "PMA  " must give the same path as "PMA", so the lookup has to drop the blanks.
        estado().BancoCadastro.executa(QStringLiteral("UPDATE OrgaosCad SET Pasta_Dados = ?"),
                                       {QString::fromLatin1(caso.pastaDados)});
        BancoAnterior a(caso.configuracao ? PerfilConfiguracao() : PerfilImportacaoVeiculos());
        a.definePastaPadrao(caso.pastaPadrao);
        const bool naPadrao = caso.pastaPadrao == pastaAnterior;
        if (!naPadrao) {
            // The chooser's answer is lined up before the lookup, which opens the chooser while it
            // runs. With the database in its place no answer is queued, as no box may appear.
            if (caso.cancela) dialogos.cancela();
            else dialogos.escolhe(caminhoAnterior);
        }
        // The two profiles part when the choice is cancelled: the carry-over lookup returns false,
        // so its window must close, while the configuration lookup returns true with an empty
        // path.
        EXPECT_EQ(a.LocalizaBancoAnterior(), caso.ficaAberta);
        EXPECT_EQ(a.caminho, caso.caminho);
        if (naPadrao) {
            EXPECT_TRUE(dialogos.caixas().isEmpty());
        } else {
            const QString ano = caso.configuracao ? QStringLiteral("2010") : QStringLiteral("2009");
            ASSERT_EQ(dialogos.caixas().size(), 2);
            EXPECT_EQ(dialogos.caixas()[0].texto,
                      QStringLiteral("O Banco de Dados do Tuvo %1 não está na pasta padrão\r\n'%2'.\r\n"
                                     "Selecione a localização do banco de dados do Tuvo 2009.")
                          .arg(ano, QDir::toNativeSeparators(outraPasta + QStringLiteral("/PMA/Tuvo.mdb"))));
            EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
            EXPECT_EQ(dialogos.caixas()[1].texto, caso.configuracao ? QStringLiteral("Selecionar Banco de Dados do Tuvo 2012")
                                                                    : QStringLiteral("Selecionar Banco de Dados do Tuvo 2010"));
        }
        dialogos.limpa();
    }
}

TEST_F(VeiculosAnterior, OrgaoForaDoCatalogoNaoPropoeCaminho)
{
    // With no catalogue row there is no folder to build a path from: both lookups leave the path
    // empty and open no box, unlike the case of a known folder that lacks the file.
    estado().BancoCadastro.executa(QStringLiteral("DELETE FROM OrgaosCad"));
    BancoAnterior veiculos(PerfilImportacaoVeiculos());
    veiculos.definePastaPadrao(pastaAnterior);
    EXPECT_TRUE(veiculos.LocalizaBancoAnterior());
    EXPECT_TRUE(veiculos.caminho.isEmpty());
    // Checked ahead of the configuration lookup, which clears this same shared code.
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("P901"));
    // The configuration window forgets the body: its import then refuses to run.
    BancoAnterior configuracao(PerfilConfiguracao());
    configuracao.definePastaPadrao(pastaAnterior);
    configuracao.LocalizaBancoAnterior();
    EXPECT_TRUE(configuracao.caminho.isEmpty());
    EXPECT_TRUE(estado().CodigoOrgao.isEmpty());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(VeiculosAnterior, PastaPadraoDoProgramaEAInstalacaoDe2009)
{
    // No definePastaPadrao here, so the built-in folder is searched. Its path can be read just
    // from the notice, which appears when the file is missing, so the test needs a machine without
    // that installation.
    BancoAnterior a(PerfilImportacaoVeiculos());
    dialogos.cancela();
    a.LocalizaBancoAnterior();
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(dialogos.caixas().first().texto.contains(
        QStringLiteral("Arquivos de programas") + QDir::separator() + QStringLiteral("Tuvo 2009") + QDir::separator() +
        QStringLiteral("PMA") + QDir::separator() + QStringLiteral("Tuvo.mdb")))
        << dialogos.caixas().first().texto.toStdString();
}

TEST_F(VeiculosAnterior, EscolhaCanceladaFechaAJanela)
{
    auto j = std::make_unique<frmImpDados2003>();
    // The folder must be set before show(), since the window starts the search by itself once
    // shown.
    j->bancoAnterior().definePastaPadrao(fora.filePath(QStringLiteral("vazia")));
    dialogos.cancela();
    j->show();
    // Runs what showing the window left queued, so that the checks see it already closed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(j->result(), QDialog::Rejected);
}

TEST_F(VeiculosAnterior, UltimoBimestreDoAnoAnteriorViraOPrimeiroDesteAno)
{
    // Three outcomes: 1 is copied, 2 is left out because the body already holds that key, and 3 is
    // of the fifth bimester, not the last.
    for (const auto& [id, bim, processo] : {std::tuple{1, "201106", "PA-1"}, {2, "201106", "PA-2"}, {3, "201105", "PA-3"}})
        insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia", "ProcessoOrigem"},
               {id, QString::fromLatin1(bim), QString::fromLatin1(processo)});
    insere(anterior, QStringLiteral("tabAnexo28Cessao"), {"idCessao", "BimReferencia", "ProcessoOrigem"}, {1, "201106", "PC-1"});
    insere(anterior, QStringLiteral("tabAnexo28Locacao"), {"idLocacao", "BimReferencia", "ProcessoOrigem"}, {1, "201106", "PL-1"});
    // Vehicles of an acquisition, of the acquisition whose key the body keeps, of a cession, of a lease.
    for (const auto& [id, origem, situacao] : {std::tuple{1, 1, 1}, {2, 2, 1}, {3, 1, 3}, {4, 1, 2}})
        insere(anterior, QStringLiteral("tabAnexo28Veiculo"), {"IdVeiculo", "idOrigem", "bimReferencia", "situacao", "placa"},
               {id, origem, "201106", situacao, QStringLiteral("AAA%1").arg(id)});
    // The body: a cession of 2011, which goes, and rows of 2012, which stay.
    const auto& b = estado().BancoOrgao;
    // Row 7 is of the fifth bimester: the deletion takes the whole of 2011, not just 201106.
    insere(b, QStringLiteral("tabAnexo28Cessao"), {"idCessao", "BimReferencia", "ProcessoOrigem"}, {7, "201105", "C-VELHA"});
    insere(b, QStringLiteral("tabAnexo28Cessao"), {"idCessao", "BimReferencia", "ProcessoOrigem"}, {8, "201204", "C-2012"});
    // This row has the key of PA-2 and wins over it; vehicle 2, which hangs from PA-2, stays out
    // as well.
    insere(b, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia", "ProcessoOrigem"}, {2, "201201", "PA-ORGAO"});

    RegistraJanela(QStringLiteral("frmAnexo28"), [](QWidget*) -> QWidget* { return new Anexo28Substituto; });
    Anexo28Substituto::recargas.clear();
    QWidget* veiculos = AbreNaoModal(QStringLiteral("frmAnexo28"), nullptr, QStringLiteral("Anexo 28"));
    ASSERT_TRUE(veiculos);

    auto j = abreJanela();
    EXPECT_EQ(j->txtArquivo->text(), caminhoAnterior);
    dialogos.sim();
    clica(j->cmdImportar);
    EXPECT_EQ(dialogos.textos(), (QStringList{Pergunta, QStringLiteral("Importação executada com sucesso")}));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(j->result(), QDialog::Accepted);
    EXPECT_EQ(Anexo28Substituto::recargas, RecargasEmOrdem);

    // PA-1 arrives with its id kept and its bimester moved from 201106 to 201201. PA-ORGAO is
    // untouched and PA-3 is absent.
    EXPECT_EQ(linhas(QStringLiteral("SELECT idAquisicao, BimReferencia, ProcessoOrigem FROM tabAnexo28Aquisicao ORDER BY 1")),
              (QStringList{"1|201201|PA-1", "2|201201|PA-ORGAO"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT idCessao, BimReferencia, ProcessoOrigem FROM tabAnexo28Cessao ORDER BY 1")),
              (QStringList{"1|201201|PC-1", "8|201204|C-2012"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT idLocacao, BimReferencia FROM tabAnexo28Locacao")), QStringList{"1|201201"});
    // situacao tells which table idOrigem points into: 1 an acquisition, 2 a lease, 3 a cession.
    // Vehicles 3 and 4 therefore come along with the cession and the lease numbered 1, and just
    // vehicle 2 is missing.
    EXPECT_EQ(linhas(QStringLiteral("SELECT IdVeiculo, bimReferencia, situacao, placa FROM tabAnexo28Veiculo ORDER BY 1")),
              (QStringList{"1|201201|1|AAA1", "3|201201|3|AAA3", "4|201201|2|AAA4"}));
    veiculos->close();
}

TEST_F(VeiculosAnterior, RecusasAntesDaCopiaDeixamAJanelaAberta)
{
    // The effect of prepara on the previous database lasts into the next case, so the order
    // counts: the code in tabChave is changed before its row is deleted.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString caminho;
        QStringList caixas;
    };
    const QString inexistente = fora.filePath(QStringLiteral("nada.mdb"));
    const QList<Caso> casos = {
        {"caminho em branco", [] {}, QStringLiteral("   "), {"Informe a localização do banco de dados do Tuvo 2009."}},
        {"arquivo que não existe", [] {}, inexistente,
         {QStringLiteral("Arquivo não encontrado: ") + inexistente, "Não foi possível abrir o banco selecionado!"}},
        {"banco de outro órgão", [&] { anterior.executa(QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'C902'")); },
         caminhoAnterior, {"O banco de dados selecionado não pertence ao órgão atual."}},
        {"banco sem registro do órgão", [&] { anterior.executa(QStringLiteral("DELETE FROM tabChave")); }, caminhoAnterior,
         {"Não foi possível identificar o órgão no banco de dados!"}},
    };
    // A row that could be copied, so that the empty table at the end proves the refusals stopped
    // the import.
    insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia"}, {1, "201106"});
    // One window serves all the cases, which works because a refusal leaves it open and ready for
    // another path.
    auto j = abreJanela();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.prepara();
        j->txtArquivo->setText(caso.caminho);
        clica(j->cmdImportar);
        // The question about deleting 2011 is not among the boxes: these checks come before it.
        EXPECT_EQ(dialogos.textos(), caso.caixas);
        EXPECT_TRUE(j->isVisible());
        dialogos.limpa();
    }
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")).isEmpty());
}

// "Não" and a failure both leave the four tables as they were; the window reloads the fleet and
// closes all the same.
TEST_F(VeiculosAnterior, NaoOuFalhaNaoMudamNadaEAJanelaFecha)
{
    insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia"}, {1, "201106"});
    insere(estado().BancoOrgao, QStringLiteral("tabAnexo28Cessao"), {"idCessao", "BimReferencia"}, {7, "201105"});
    RegistraJanela(QStringLiteral("frmAnexo28"), [](QWidget*) -> QWidget* { return new Anexo28Substituto; });
    QWidget* veiculos = AbreNaoModal(QStringLiteral("frmAnexo28"), nullptr, QStringLiteral("Anexo 28"));
    // "Não" goes first: the failure pass drops a table from the previous database and nothing puts
    // it back.
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "falha" : "não");
        Anexo28Substituto::recargas.clear();
        // Without this table the vehicles cannot be read. The checks below then find no
        // acquisition copied and cession 7 still there, so neither the copying nor the deletion of
        // the failed attempt is kept.
        if (falha) anterior.executa(QStringLiteral("DROP TABLE tabAnexo28Veiculo"));
        auto j = abreJanela();
        if (falha) dialogos.sim();
        else dialogos.nao();
        clica(j->cmdImportar);
        if (falha) {
            ASSERT_EQ(dialogos.caixas().size(), 2);
            EXPECT_TRUE(dialogos.caixas()[1].texto.startsWith(QStringLiteral("Erro Importando Anexo 28\r")))
                << dialogos.caixas()[1].texto.toStdString();
        } else {
            EXPECT_EQ(dialogos.textos(), QStringList{Pergunta});
        }
        EXPECT_EQ(j->result(), QDialog::Accepted);
        EXPECT_EQ(Anexo28Substituto::recargas, RecargasEmOrdem);
        EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabAnexo28Aquisicao")).isEmpty());
        EXPECT_EQ(linhas(QStringLiteral("SELECT idCessao, BimReferencia FROM tabAnexo28Cessao")), QStringList{"7|201105"});
        dialogos.limpa();
    }
    veiculos->close();
}

// A previous database of another exercise, or one with nothing of the last bimester to bring,
// deletes nothing: the body's rows of 2011 stay, and the box says why.
TEST_F(VeiculosAnterior, AnteriorDeOutroAnoOuSemNadaACopiarNaoApagaNada)
{
    struct Caso {
        const char* nome;
        QStringList bimestres;  // the previous database's bimesters, in its control and its fleet
        QString caixa;
    };
    // The message lists the years found, once each and ascending: 201005 and 201006 give 2010,
    // while 200906 and 201006 give "2009 e 2010". The last case is of the right year but ends at
    // 201105, so there is nothing to carry over and another message appears.
    const QList<Caso> casos = {
        {"instalação de 2010", {"201005", "201006"},
         "O banco de dados selecionado não é do Tuvo 2011: ele traz dados de 2010.\rNada foi apagado nem importado."},
        {"instalação de 2009 e 2010", {"200906", "201006"},
         "O banco de dados selecionado não é do Tuvo 2011: ele traz dados de 2009 e 2010.\rNada foi apagado nem importado."},
        {"sem bimestre algum", {},
         "O banco de dados selecionado não é do Tuvo 2011: ele não traz dados de nenhum exercício.\rNada foi apagado nem "
         "importado."},
        {"2011 sem o sexto bimestre", {"201104", "201105"},
         "O banco de dados selecionado não traz veículos do 6º bimestre de 2011 que possam ser importados.\rNada foi "
         "apagado nem importado."},
    };
    const auto& b = estado().BancoOrgao;
    // One row of 2011 in each of the four tables, spread over bimesters 3, 5 and 6, so that a
    // deletion in any of them would show.
    insere(b, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia", "ProcessoOrigem"}, {5, "201106", "A-2011"});
    insere(b, QStringLiteral("tabAnexo28Cessao"), {"idCessao", "BimReferencia", "ProcessoOrigem"}, {7, "201105", "C-2011"});
    insere(b, QStringLiteral("tabAnexo28Locacao"), {"idLocacao", "BimReferencia", "ProcessoOrigem"}, {8, "201103", "L-2011"});
    insere(b, QStringLiteral("tabAnexo28Veiculo"), {"IdVeiculo", "idOrigem", "bimReferencia", "situacao", "placa"},
           {9, 5, "201106", 1, "VEL2011"});
    // A row becomes a letter for its table, its id and its bimester, such as A5201106, so that one
    // sorted list compares the whole fleet at once.
    const QString frota = QStringLiteral(
        "SELECT 'A' || idAquisicao || BimReferencia FROM tabAnexo28Aquisicao UNION ALL SELECT 'C' || idCessao || "
        "BimReferencia FROM tabAnexo28Cessao UNION ALL SELECT 'L' || idLocacao || BimReferencia FROM tabAnexo28Locacao "
        "UNION ALL SELECT 'V' || IdVeiculo || bimReferencia FROM tabAnexo28Veiculo ORDER BY 1");
    const QStringList antes = linhas(frota);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one previous database. Rows left from the case before would add their
        // years to the message.
        for (const char* t : {"tabControleMovimento", "tabAnexo28Aquisicao", "tabAnexo28Cessao", "tabAnexo28Locacao",
                              "tabAnexo28Veiculo"})
            anterior.executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        int id = 0;
        for (const QString& bim : caso.bimestres) {
            ++id;
            insere(anterior, QStringLiteral("tabControleMovimento"), {"BimReferencia", "Situacao"}, {bim, "FECHADO"});
            insere(anterior, QStringLiteral("tabAnexo28Aquisicao"), {"idAquisicao", "BimReferencia"}, {id, bim});
            // The vehicle hangs from the acquisition with the same id, so there is a fleet to
            // bring and the refusal comes from the bimester alone.
            insere(anterior, QStringLiteral("tabAnexo28Veiculo"), {"IdVeiculo", "idOrigem", "bimReferencia", "situacao"},
                   {id, id, bim, 1});
        }
        auto j = abreJanela();
        dialogos.sim();
        clica(j->cmdImportar);
        // "Sim" has already been answered when the refusal comes, so the check stands between the
        // question and the deletion.
        EXPECT_EQ(dialogos.textos(), (QStringList{Pergunta, caso.caixa}));
        EXPECT_EQ(linhas(frota), antes);
        dialogos.limpa();
    }
}

TEST_F(VeiculosAnterior, LicitacaoPeloNumeroDoProcesso)
{
    const auto& b = estado().BancoOrgao;
    insere(b, QStringLiteral("tabAnexo13Movimento"), {"idLicitacao", "BimReferencia", "NumeroProcesso"}, {5, "201201", "12/2011"});
    // Stored with an acute accent where the search below types an apostrophe: BuscaIdLicitacao
    // must make the same exchange to find id 9.
    insere(b, QStringLiteral("tabAnexo13Movimento"), {"idLicitacao", "BimReferencia", "NumeroProcesso"}, {9, "201201", "D´OESTE 1"});
    frmImpDados2003 j;
    EXPECT_EQ(j.BuscaIdLicitacao(QStringLiteral("12/2011")), 5);
    EXPECT_EQ(j.BuscaIdLicitacao(QStringLiteral("D'OESTE 1")), 9);
    // No match gives 0 and opens no box.
    EXPECT_EQ(j.BuscaIdLicitacao(QStringLiteral("99/2011")), 0);
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
