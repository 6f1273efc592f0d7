/*
 * Answers HTTP requests on the loopback address with the replies a test registered by path, and
 * keeps each request for the test to inspect. A new connection gets a handler that gathers bytes
 * until headers and body are complete, stores the request, then looks up and sends the reply and
 * closes. All of it runs on Qt signals, so the server's thread must be running an event loop for
 * anything to be answered.
 */
#include "support/ServidorHttpLocal.h"

#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray frase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

QByteArray ServidorHttpLocal::Requisicao::cabecalho(const QByteArray& nome) const
{
    // Names match in any letter case and the first match wins; an absent header gives the same
    // empty result as one with no value.
    for (const auto& [n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
    return {};
}

ServidorHttpLocal::ServidorHttpLocal()
{
    // Port 0 lets the system pick a free one, so test binaries running together don't collide. A
    // failure here marks the test failed, but construction goes on.
    if (!servidor_.listen(QHostAddress::LocalHost, 0))
        ADD_FAILURE() << "ServidorHttpLocal: não foi possível escutar em 127.0.0.1: "
                      << servidor_.errorString().toStdString();
    QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* c = servidor_.nextPendingConnection()) atende(c);
    });
}

QUrl ServidorHttpLocal::endereco(const QString& caminho) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(porta()).arg(caminho));
}

void ServidorHttpLocal::responde(const QByteArray& caminho, const Resposta& resposta)
{
    respostas_.insert(caminho, resposta);
}

// Lets the system choose a free port and stops listening before returning it, so a client that
// connects there is refused as long as no other process has taken it.
quint16 ServidorHttpLocal::portaFechada()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

void ServidorHttpLocal::atende(QTcpSocket* conexao)
{
    // The socket belongs to the server, so it goes away with it at the latest.
    QObject::connect(conexao, &QTcpSocket::disconnected, conexao, &QObject::deleteLater);
    struct Estado {
        QByteArray dados;
        bool completo = false;
    };
    // Held by the lambda, so the bytes gathered survive from one readyRead to the next and are
    // freed with the connection.
    auto estado = std::make_shared<Estado>();
    QObject::connect(conexao, &QTcpSocket::readyRead, conexao, [this, conexao, estado] {
        // One request per connection: anything sent after it is ignored.
        if (estado->completo) {
            conexao->readAll();
            return;
        }
        QByteArray* recebido = &estado->dados;
        recebido->append(conexao->readAll());
        const qsizetype fimCabecalho = recebido->indexOf("\r\n\r\n");
        // A request may arrive in pieces; until the blank line is in, wait for the next signal and
        // parse again from the start.
        if (fimCabecalho < 0) return;
        const QList<QByteArray> linhas = recebido->left(fimCabecalho).split('\n');
        Requisicao pedido;
        // "GET /a?x=1 HTTP/1.1" gives method "GET" and path "/a?x=1", query included. A missing
        // part becomes empty instead of an index out of range.
        const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
        pedido.metodo = inicio.value(0);
        pedido.caminho = inicio.value(1);
        qsizetype tamanho = 0;
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const qsizetype doisPontos = linhas[i].indexOf(':');
            if (doisPontos <= 0) continue;
            const QByteArray nome = linhas[i].left(doisPontos).trimmed();
            const QByteArray valor = linhas[i].mid(doisPontos + 1).trimmed();
            pedido.cabecalhos.append({nome, valor});
            if (nome.compare("Content-Length", Qt::CaseInsensitive) == 0) tamanho = valor.toLongLong();
        }
        const qsizetype inicioCorpo = fimCabecalho + 4;
        // With the blank line at byte 60 the body starts at 64, so a Content-Length of 10 waits
        // for 74 bytes. Without that header the length is 0 and the request is complete at once.
        if (recebido->size() - inicioCorpo < tamanho) return; // the body is still coming
        pedido.corpo = recebido->mid(inicioCorpo, tamanho);
        estado->completo = true;
        requisicoes_.append(pedido);
        responde(conexao, pedido);
    });
}

void ServidorHttpLocal::responde(QTcpSocket* conexao, const Requisicao& pedido)
{
    // The path must equal the registered one exactly, query and all; otherwise the reply is this
    // 404.
    Resposta r = respostas_.value(pedido.caminho, Resposta{404, "Não encontrado", {}, 0, false});
    // The reply is captured by value because a delayed send runs after this function has returned.
    const auto envia = [conexao, r] {
        if (r.lixo) {
            static const char lixo[] = "\x00\xff\x13 isto nao e HTTP\r\n\r\n";
            // The size comes from the array, less its terminator, because the text starts with a
            // zero byte and would count as empty if measured as a C string.
            conexao->write(lixo, sizeof lixo - 1);
        } else {
            QByteArray msg = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + frase(r.status) + "\r\n";
            for (const auto& [nome, valor] : r.cabecalhos) msg += nome + ": " + valor + "\r\n";
            msg += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\nConnection: close\r\n\r\n";
            conexao->write(msg + r.corpo);
        }
        // Qt closes only after the bytes still queued are written, so the reply isn't cut short.
        conexao->disconnectFromHost();
    };
    if (r.atrasoMs > 0)
        QTimer::singleShot(r.atrasoMs, conexao, envia); // dropped if the client gives up first
    else
        envia();
}
