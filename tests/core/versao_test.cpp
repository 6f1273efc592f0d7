#include "OrgaoDeTeste.h"
#include "core/Versao.h"

class Revisao : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        preparaOrgao(QStringLiteral("P002"), QStringLiteral("LUZIA"), {}, false);
        // Start-up left the first body open.
        auto& e = estado();
        e.CodigoOrgao = QStringLiteral("P001");
        e.PastaDados = QStringLiteral("\\AURORA\\");
        e.PastaOrgao = QStringLiteral("AURORA");
        AbreBancoOrgao();
    }
    static QString revisao(const QString& pasta)
    {
        auto b = plataforma::db::Banco::abre(pasta + QStringLiteral("/Tuvo.mdb"));
        auto rs = b.consulta(QStringLiteral("SELECT RevisaoAtual FROM tabChave"));
        return rs.eof() ? QStringLiteral("<sem registro>") : rs.campo(0).paraTexto();
    }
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
    registro.versao = QStringLiteral("1.0.0");
    EXPECT_FALSE(VerificaNovaVersao());
    EXPECT_TRUE(http.requisicoes.isEmpty());
}
