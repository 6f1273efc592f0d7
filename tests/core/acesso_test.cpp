#include "SenhasRapidas.h"
#include "core/Acesso.h"
#include "support/OrgaoDeTeste.h"

namespace {
struct CasoAcesso {
    const char* codigo;
    const char* lista;
    bool liberado;
};
}  // namespace

TEST(Senhas, SenhaDoModeloConfereSoComOTextoExato)
{
    // The ADMIN password of the shipped empty database.
    const QString armazenada = QStringLiteral(
        "pbkdf2-sha256$20000$Wx+cOtLoRwyaYfC0x9LjFQ==$+KkFQrjQz3ocAL8oj7ZB85RKl13ZqpeZCBSB5SlrTEM=");
    EXPECT_TRUE(SenhaConfere(QStringLiteral("ADMIN"), armazenada));
    for (const char* errada : {"admin", "ADMIN ", " ADMIN", "ADMI", ""})
        EXPECT_FALSE(SenhaConfere(QString::fromLatin1(errada), armazenada)) << errada;
}

TEST(Senhas, CodificaComSalNovoEConfereComBrancosEAcentos)
{
    const QString senha = QStringLiteral(" pão 12 ");
    const QString a = CodificaSenha(senha);
    const QString b = CodificaSenha(senha);
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(IteracoesDeTeste)));
    EXPECT_NE(a, b);  // a fresh salt each time: equal passwords do not show as equal
    EXPECT_TRUE(SenhaConfere(senha, a));
    EXPECT_TRUE(SenhaConfere(senha, b));
    EXPECT_FALSE(SenhaConfere(QStringLiteral("pão 12"), a));
    EXPECT_FALSE(SenhaConfere(senha, QStringLiteral("texto que não é uma senha")));

    EXPECT_EQ(CodificaSenha(QString()), QString());
    EXPECT_TRUE(SenhaConfere(QString(), QString()));
    EXPECT_FALSE(SenhaConfere(QStringLiteral("x"), QString()));
}

// A stored digest is read from the body database, which may come from elsewhere: a count of
// iterations above the ceiling never matches (computing it would hang the login), whatever the
// password; the shipped digest with its count written otherwise still matches.
TEST(Senhas, DigestoComIteracoesAcimaDoTetoNaoConfere)
{
    const QString resto = QStringLiteral("$Wx+cOtLoRwyaYfC0x9LjFQ==$+KkFQrjQz3ocAL8oj7ZB85RKl13ZqpeZCBSB5SlrTEM=");
    for (const char* contagem : {"2147483647", "10000001", "999999999"})
        EXPECT_FALSE(SenhaConfere(QStringLiteral("ADMIN"), QStringLiteral("pbkdf2-sha256$") + QLatin1String(contagem) + resto))
            << contagem;
    EXPECT_TRUE(SenhaConfere(QStringLiteral("ADMIN"), QStringLiteral("pbkdf2-sha256$020000") + resto));
}

// The program makes its digests with 600,000 iterations, and a digest of fewer iterations (the
// shipped template's 20,000 included) is to be made again.
TEST(Senhas, OProgramaCodificaComSeiscentasMilIteracoes)
{
    ASSERT_EQ(IteracoesSenhaDoPrograma(), 600000);
    DefineIteracoesSenha(IteracoesSenhaDoPrograma());
    const QString armazenada = CodificaSenha(QStringLiteral("ADMIN"));
    const bool confere = SenhaConfere(QStringLiteral("ADMIN"), armazenada);
    const bool modeloVelho = SenhaPrecisaRecodificar(QStringLiteral(
        "pbkdf2-sha256$20000$Wx+cOtLoRwyaYfC0x9LjFQ==$+KkFQrjQz3ocAL8oj7ZB85RKl13ZqpeZCBSB5SlrTEM="));
    const bool novoVelho = SenhaPrecisaRecodificar(armazenada);
    DefineIteracoesSenha(IteracoesDeTeste);
    EXPECT_TRUE(armazenada.startsWith(QStringLiteral("pbkdf2-sha256$600000$"))) << armazenada.toStdString();
    EXPECT_TRUE(confere);
    EXPECT_TRUE(modeloVelho);
    EXPECT_FALSE(novoVelho);
    EXPECT_FALSE(SenhaPrecisaRecodificar(QString()));  // an empty password stays empty
}

TEST(Permissoes, AcessoLiberadoPelaLista)
{
    const CasoAcesso casos[] = {
        {"P03", "P01;P03;", true},  {"P04", "P01;P03;", false}, {"P05", "P01;P00;", true},
        {"P03", "p03;", false},     {"P03", "", false},         {"P0", "P01;", false},
        {"P01", "P01;", true},      {"P03", "P03", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AcessoLiberado(QString::fromLatin1(c.codigo), QString::fromLatin1(c.lista)), c.liberado)
            << c.codigo << " em " << c.lista;
}

class VerificaAcessoTeste : public OrgaoDeTeste {};

TEST_F(VerificaAcessoTeste, ConcedeRecusaComAvisoEIgnoraUsuarioSumido)
{
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
    usuarioComPermissoes(QStringLiteral("MARIA"), QStringLiteral("P01;P03;"));
    estado().UsuarioAtual = QStringLiteral("maria");  // letter case does not matter

    EXPECT_TRUE(VerificaAcesso(QStringLiteral("P03")));
    EXPECT_TRUE(dialogos.caixas().isEmpty());

    EXPECT_FALSE(VerificaAcesso(QStringLiteral("P04")));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos()[0], QStringLiteral("O usuário 'maria' não tem acesso a esta operação."));
    EXPECT_EQ(dialogos.titulos()[0], QStringLiteral("Acesso Negado"));

    // A user deleted while logged in passes no check, and no box is shown.
    dialogos.limpa();
    estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabUsuarios WHERE Codigo = '007'"));
    EXPECT_FALSE(VerificaAcesso(QStringLiteral("P03")));
    estado().UsuarioAtual.clear();
    EXPECT_FALSE(VerificaAcesso(QStringLiteral("P03")));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
