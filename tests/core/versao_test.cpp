/*
 * Checks the two version tests made at start-up. VerificaRevisao compares the revision stored in
 * the offices' databases with the program's own and may pass control to the updater;
 * BaixaNovaVersao reads version.txt from the site and may open an installer. In both, true goes
 * with a request to close the program and false lets the start go on. The fake services record
 * dialogs, launches, requests and the closing, so nothing really runs or goes out to the network.
 */
#include "core/Versao.h"
#include "support/OrgaoDeTeste.h"

// Two offices with a database each and no row in tabChave. AURORA is the open one, so a test can
// tell stamping the open office from stamping both.
class Revisao : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        preparaOrgao(QStringLiteral("P002"), QStringLiteral("LUZIA"), {}, false);
        // Start-up left the first body open.
        auto& e = estado();
        // AbreBancoOrgao takes no arguments and works from the state, so these three fields must
        // be set before it is called.
        e.CodigoOrgao = QStringLiteral("P001");
        e.PastaDados = QStringLiteral("\\AURORA\\");
        e.PastaOrgao = QStringLiteral("AURORA");
        AbreBancoOrgao();
    }
    // Opens the file on its own instead of using the working state, so it can read an office that
    // isn't open. The marker keeps a missing row apart from a blank revision.
    static QString revisao(const QString& pasta)
    {
        auto b = plataforma::db::Banco::abre(pasta + QStringLiteral("/Tuvo.mdb"));
        auto rs = b.consulta(QStringLiteral("SELECT RevisaoAtual FROM tabChave"));
        return rs.eof() ? QStringLiteral("<sem registro>") : rs.campo(0).paraTexto();
    }
    // Inserts a row and doesn't replace one, and the reader looks at the first row only, so call
    // it once per office in a test.
    void revisaoDe(const char* pasta, const char* valor)
    {
        auto b = plataforma::db::Banco::abre(programa.arquivo(QString::fromLatin1(pasta)) + QStringLiteral("/Tuvo.mdb"));
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) VALUES ('X', ?)"),
                  {QString::fromLatin1(valor)});
    }
    QString revisaoDe(const char* pasta) { return revisao(programa.arquivo(QString::fromLatin1(pasta))); }
};

TEST_F(Revisao, SemRegistroGravaUmComARevisaoESegue)
{
    EXPECT_FALSE(VerificaRevisao());
    EXPECT_EQ(revisaoDe("AURORA"), RevisaoPrograma());
    EXPECT_EQ(revisaoDe("LUZIA"), QStringLiteral("<sem registro>"));
    EXPECT_FALSE(encerramento.encerrou());
}

// A revision of blanks counts as none: the open office is stamped and LUZIA keeps its two blanks.
// Compare the next test, where a different revision stamps both.
TEST_F(Revisao, RevisaoVaziaCarimbaSoOOrgaoAbertoEAtualizadorAusenteNaoEncerra)
{
    revisaoDe("AURORA", "  ");
    revisaoDe("LUZIA", "  ");
    EXPECT_FALSE(VerificaRevisao());
    EXPECT_EQ(revisaoDe("AURORA"), RevisaoPrograma());
    EXPECT_EQ(revisaoDe("LUZIA"), QStringLiteral("  "));
    EXPECT_TRUE(shell.chamadas.isEmpty());
    EXPECT_FALSE(encerramento.encerrou());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Revisao, RevisaoDiferenteCarimbaTodosEPassaAoAtualizador)
{
    revisaoDe("AURORA", " 1.0.0");  // as a submission leaves it
    revisaoDe("LUZIA", "0.9");
    // An empty file is enough: the updater only has to exist, since the fake shell records the
    // launch without running it.
    QFile atualizador(programa.arquivo(QStringLiteral("update")));
    ASSERT_TRUE(atualizador.open(QIODevice::WriteOnly));
    atualizador.close();
    EXPECT_TRUE(VerificaRevisao());
    EXPECT_EQ(revisaoDe("AURORA"), RevisaoPrograma());
    EXPECT_EQ(revisaoDe("LUZIA"), RevisaoPrograma());
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(shell.chamadas[0].operacao, QStringLiteral("executaPrograma"));
    EXPECT_TRUE(encerramento.encerrou());
    EXPECT_EQ(estado().CodigoOrgao, QStringLiteral("P001"));  // the working state is untouched
}

// Offices are stamped one after the other with no undoing, so AURORA keeps its new revision when
// LUZIA's folder turns out to be missing. The error is shown and the start goes on.
TEST_F(Revisao, PastaDeOrgaoAusenteAvisaENaoPassaAoAtualizador)
{
    revisaoDe("AURORA", "0.9");
    ASSERT_TRUE(QDir(programa.arquivo(QStringLiteral("LUZIA"))).removeRecursively());
    EXPECT_FALSE(VerificaRevisao());
    EXPECT_EQ(revisaoDe("AURORA"), RevisaoPrograma());  // stamped before the missing one
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Verificar Versão.\r")));
    EXPECT_FALSE(encerramento.encerrou());
}

TEST_F(Revisao, SemSiteConfiguradoNaoHaConsultaDeVersao)
{
    if (!PastaDownload().isEmpty()) GTEST_SKIP() << "this build names a court site";
    // Gives an installed version, so that the lack of a site is what prevents the request.
    registro.versao = QStringLiteral("1.0.0");
    EXPECT_FALSE(VerificaNovaVersao());
    EXPECT_TRUE(http.requisicoes.isEmpty());
}

namespace {
const QString PastaSite = QStringLiteral("http://vesk.test/2009/download/Tuvo2012");

plataforma::RespostaHttp versaoPublicada(const QByteArray& corpo, int status = 200)
{
    plataforma::RespostaHttp r;
    r.status = status;
    r.corpo = corpo;
    return r;
}
}  // namespace

// Passes the installed version and the site straight to BaixaNovaVersao, so these tests don't
// depend on the site the build was given.
class NovaVersao : public TesteComServicos {
protected:
    void publica(const QByteArray& corpo, int status = 200)
    {
        http.responde(QUrl(PastaSite + QStringLiteral("/version.txt")), versaoPublicada(corpo, status));
    }
};

TEST_F(NovaVersao, MesmaVersaoOuRespostaInvalidaNaoPerguntaNada)
{
    struct Caso {
        const char* publicada;
        int status;
    };
    // 2.0.0 would be news, but it comes with an error status and is ignored. The HTML page arrives
    // with status 200 and is turned down for its content.
    const Caso casos[] = {{"1.0.7", 200}, {"2.0.0", 404}, {"2.0.0", 500}, {"<html><body>erro</body></html>", 200}};
    for (const auto& c : casos) {
        // A new fake per case keeps the request count at one. The other services stay the
        // fixture's, so the checks after the loop cover the four cases together.
        HttpFalso novo;
        plataforma::ServicosInstalados troca({&dialogos, &shell, &novo, &registro, &relogio, &ajuda, &instancia,
                                              &encerramento});
        novo.responde(QUrl(PastaSite + QStringLiteral("/version.txt")), versaoPublicada(c.publicada, c.status));
        EXPECT_FALSE(BaixaNovaVersao(QStringLiteral("1.0.7"), PastaSite)) << c.publicada;
        ASSERT_EQ(novo.requisicoes.size(), 1);
        EXPECT_EQ(novo.requisicoes[0].metodo, QByteArray("GET"));
        // The request must carry a time limit, or a site that accepts the connection and stays
        // silent could hold up the start.
        EXPECT_GT(novo.requisicoes[0].limiteMs, 0);
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(shell.chamadas.isEmpty());
    EXPECT_FALSE(encerramento.encerrou());
}

TEST_F(NovaVersao, SiteForaDoArNaoImpedeOInicio)
{
    EXPECT_FALSE(BaixaNovaVersao(QStringLiteral("1.0.7"), PastaSite));  // no answer at all
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_FALSE(encerramento.encerrou());
}

TEST_F(NovaVersao, QuebraDeLinhaAoFimContaComoVersaoNovaERecusarSegueOInicio)
{
    publica("1.0.7\r\n");
    dialogos.nao();
    EXPECT_FALSE(BaixaNovaVersao(QStringLiteral("1.0.7"), PastaSite));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    const auto& caixa = dialogos.caixas()[0];
    EXPECT_EQ(caixa.tipo, DialogosRoteirizado::Tipo::Pergunta);
    EXPECT_EQ(caixa.texto, QStringLiteral("Existe uma nova versão do Tuvo 2012 disponivel na WEB.\rDeseja baixa-la?!"));
    EXPECT_EQ(caixa.titulo, QStringLiteral("Tuvo 2012"));
    EXPECT_EQ(caixa.icone, plataforma::Icone::Nenhum);
    EXPECT_TRUE(shell.chamadas.isEmpty());
    EXPECT_FALSE(encerramento.encerrou());
}

TEST_F(NovaVersao, AceitarAbreOInstaladorDoSiteEEncerra)
{
    publica("1.1.0");
    dialogos.sim();
    EXPECT_TRUE(BaixaNovaVersao(QStringLiteral("1.0.7"), PastaSite));
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(shell.chamadas[0].operacao, QStringLiteral("abreDocumento"));
    // The installer's name is built from the published text: 1.1.0 gives Atualiza1.1.0.exe. The
    // address is handed to the system to open.
    EXPECT_EQ(shell.chamadas[0].argumentos, QStringList{PastaSite + QStringLiteral("/Atualiza1.1.0.exe")});
    EXPECT_TRUE(encerramento.encerrou());
}

TEST_F(NovaVersao, SemVersaoInstaladaNaoConsultaOSite)
{
    // With no installed version there is nothing to compare, so the check ends before any request.
    registro.versao.clear();
    EXPECT_FALSE(VerificaNovaVersao());
    EXPECT_TRUE(http.requisicoes.isEmpty());
}
