/*
 * Checks the HTTP client against a small server on the local machine, so that answers, delays and
 * broken replies are produced on demand. A test sets the reply for a path, makes a blocking get or
 * post, then compares the result and the requests the server recorded. Status 0 means no HTTP
 * answer came and goes with an error text, while a 404 or 500 counts as an answer but not as a
 * success.
 */
#include "platform/servicos/HttpQt.h"
#include "support/ServidorHttpLocal.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using plataforma::HttpQt;
using plataforma::RespostaHttp;

TEST(Http, RespostasDoServidor)
{
    struct Caso {
        const char* nome;
        ServidorHttpLocal::Resposta servidor;
        // Time limit handed to get, in milliseconds.
        int limiteMs;
        int status;           // expected; 0: no HTTP answer
        QByteArray corpo;     // expected
        bool sucesso;
    };
    // In the timeout row the server waits 3000 ms and the client only 300, so the result has
    // status 0 and an empty body although the server had text to send.
    const Caso casos[] = {
        {"200", {200, "2.0.1.5", {}, 0, false}, 5000, 200, "2.0.1.5", true},
        {"200 vazio", {200, "", {}, 0, false}, 5000, 200, "", true},
        {"404", {404, "sem página", {}, 0, false}, 5000, 404, "sem página", false},
        {"500", {500, "falhou", {}, 0, false}, 5000, 500, "falhou", false},
        {"tempo esgotado", {200, "tarde demais", {}, 3000, false}, 300, 0, "", false},
        {"resposta que não é HTTP", {200, "", {}, 0, true}, 5000, 0, "", false},
    };
    for (const Caso& c : casos) {
        // A new server for each row keeps the recorded requests to that row's own.
        ServidorHttpLocal servidor;
        servidor.responde("/2009/download/Tuvo2012/version.txt", c.servidor);
        HttpQt http;
        QElapsedTimer relogio;
        relogio.start();
        const RespostaHttp r = http.get(servidor.endereco("/2009/download/Tuvo2012/version.txt"), {}, c.limiteMs);
        // For the timeout row the bound is 300 + 2000 = 2300 ms, below the server's 3000, so a
        // client that waited for the late reply would fail.
        EXPECT_LT(relogio.elapsed(), c.limiteMs + 2000) << c.nome;
        EXPECT_EQ(r.status, c.status) << c.nome;
        EXPECT_EQ(r.corpo, c.corpo) << c.nome;
        EXPECT_EQ(r.respondeu(), c.status != 0) << c.nome;
        // The error text is empty exactly when an HTTP answer came, so also for 404 and 500.
        EXPECT_EQ(r.erro.isEmpty(), c.status != 0) << c.nome << ": " << r.erro.toStdString();
        EXPECT_EQ(r.sucesso(), c.sucesso) << c.nome;
        // Qt's client retries a request whose connection closed without a valid answer.
        ASSERT_GE(servidor.requisicoes().size(), 1) << c.nome;
        for (const auto& pedido : servidor.requisicoes()) {
            EXPECT_EQ(pedido.metodo, "GET") << c.nome;
            EXPECT_EQ(pedido.caminho, "/2009/download/Tuvo2012/version.txt") << c.nome;
        }
    }
}

TEST(Http, PostEntregaCorpoECabecalhos)
{
    ServidorHttpLocal servidor;
    servidor.responde("/servico?wsdl", {200, "<ok/>", {{"Content-Type", "text/xml"}}, 0, false});
    const QByteArray envelope = "<soap:Envelope><chave>35120112345678000199550010000000011000000019</chave></soap:Envelope>";
    HttpQt http;
    const RespostaHttp r = http.post(servidor.endereco("/servico?wsdl"), envelope,
                                     {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"consulta\""}});
    EXPECT_TRUE(r.sucesso()) << r.erro.toStdString();
    EXPECT_EQ(r.corpo, "<ok/>");
    // One request only, so the envelope was not posted twice; it also protects the index below.
    ASSERT_EQ(servidor.requisicoes().size(), 1);
    const auto& pedido = servidor.requisicoes()[0];
    EXPECT_EQ(pedido.metodo, "POST");
    EXPECT_EQ(pedido.caminho, "/servico?wsdl");
    EXPECT_EQ(pedido.corpo, envelope);
    // Looked up in lower case although sent as "Content-Type", since HTTP header names ignore
    // case.
    EXPECT_EQ(pedido.cabecalho("content-type"), "text/xml; charset=utf-8");
    // The quotes are part of the value and must reach the server.
    EXPECT_EQ(pedido.cabecalho("SOAPAction"), "\"consulta\"");
}

TEST(Http, SemServidorEErroRapidoNaoTrava)
{
    HttpQt http;
    QElapsedTimer relogio;
    relogio.start();
    const RespostaHttp r =
        http.get(QUrl(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(ServidorHttpLocal::portaFechada())), {}, 10000);
    // Half the limit given to get, so the error has to come from the failed connection and not
    // from the timeout.
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.respondeu());
    EXPECT_FALSE(r.erro.isEmpty());
}

TEST(Http, MesmoClienteServeVariasRequisicoesDepoisDeUmTempoEsgotado)
{
    ServidorHttpLocal servidor;
    servidor.responde("/lento", {200, "x", {}, 2000, false});
    servidor.responde("/rapido", {200, "pronto", {}, 0, false});
    // The same client makes both requests: the one abandoned after 200 ms must not disturb the
    // next or hand it its late "x".
    HttpQt http;
    EXPECT_FALSE(http.get(servidor.endereco("/lento"), {}, 200).respondeu());
    const RespostaHttp r = http.get(servidor.endereco("/rapido"), {}, 5000);
    EXPECT_TRUE(r.sucesso()) << r.erro.toStdString();
    EXPECT_EQ(r.corpo, "pronto");
}
