/*
 * Checks that the invoice key lookup gives back an empty string whether no address is configured,
 * the server answers or nothing listens. The first case looks at the fixture's HTTP double, while
 * the others install a real HTTP client and keep the fixture's doubles for the remaining services,
 * so an unwanted message box still shows up.
 */
#include "core/EstadoTrabalho.h"
#include "core/NotaFiscal.h"
#include "platform/servicos/HttpQt.h"
#include "support/ServidorHttpLocal.h"
#include "support/TesteComServicos.h"

namespace {
class NotaFiscal : public TesteComServicos {
protected:
    // The address lives in the shared working state, so it is reset before each test.
    void SetUp() override { EstadoTrabalho::reinicia(); }
};
}  // namespace

TEST_F(NotaFiscal, SemEnderecoNadaEEnviado)
{
    estado().EnderecoNotaFiscal.clear();
    EXPECT_EQ(ConsultaChaveNotaFiscal("1", "2", "3", "4", 10.0, "6", "7"), QString());
    EXPECT_TRUE(http.requisicoes.isEmpty());
}

TEST_F(NotaFiscal, EnviaORequisitoFixoEDevolveVazioQualquerQueSejaAResposta)
{
    ServidorHttpLocal servidor;
    plataforma::HttpQt real;
    plataforma::ServicosInstalados comHttpReal({&dialogos, &shell, &real, &registro, &relogio, &ajuda, &instancia,
                                                &encerramento});
    estado().EnderecoNotaFiscal = servidor.endereco("/nfe").toString();
    // One call per status: a success with a body and a server error must both give the empty
    // result.
    for (int status : {200, 500}) {
        servidor.responde("/nfe", {status, "<resposta>123</resposta>", {}, 0, false});
        EXPECT_EQ(ConsultaChaveNotaFiscal("valor do pagamento", "b", "c", "d", 555.5, "f", "g"), QString());
    }
    // Stops the test before the first request is indexed.
    ASSERT_EQ(servidor.requisicoes().size(), 2);
    const auto& r = servidor.requisicoes()[0];
    EXPECT_EQ(r.metodo, "POST");
    const QString corpo = QString::fromUtf8(r.corpo);
    for (const char* arg : {"<arg1>020946</arg1>", "<arg2>1</arg2>", "<arg3>0</arg3>", "<arg4>01/07/2009</arg4>",
                            "<arg5>1897.8</arg5>", "<arg8>NO</arg8>", "LerChaveAutenticadora"})
        EXPECT_TRUE(corpo.contains(QString::fromLatin1(arg))) << arg;
    EXPECT_FALSE(corpo.contains("valor do pagamento"));  // the payment's values are not sent
    // Looks for 555 without decimals, so the amount 555.5 is caught with a point or a comma.
    EXPECT_FALSE(corpo.contains("555"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(NotaFiscal, ServicoInalcancavelNaoBloqueiaOUsuario)
{
    plataforma::HttpQt real;
    plataforma::ServicosInstalados comHttpReal({&dialogos, &shell, &real, &registro, &relogio, &ajuda, &instancia,
                                                &encerramento});
    // Nothing listens on this port, so the connection itself fails.
    estado().EnderecoNotaFiscal = QStringLiteral("http://127.0.0.1:%1/nfe").arg(ServidorHttpLocal::portaFechada());
    EXPECT_EQ(ConsultaChaveNotaFiscal("1", "2", "3", "4", 1.0, "6", "7"), QString());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}
