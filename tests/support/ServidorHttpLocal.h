#pragma once
// A real HTTP/1.1 server on 127.0.0.1 (random port), serving canned answers per path in the
// test's own thread: it answers while the client under test waits in its event loop. Every
// request received is recorded. Each answer closes its connection.
#include "support/ImpressaoQt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

class ServidorHttpLocal {
public:
    using Cabecalhos = QList<QPair<QByteArray, QByteArray>>;

    struct Resposta {
        int status = 200;
        QByteArray corpo;
        Cabecalhos cabecalhos;
        int atrasoMs = 0;   // wait this long before answering (to force a client's time-out)
        bool lixo = false;  // answer bytes that are not HTTP, then close
    };

    struct Requisicao {
        QByteArray metodo;
        QByteArray caminho; // the request target as sent ("/a/b?x=1")
        Cabecalhos cabecalhos;
        QByteArray corpo;
        QByteArray cabecalho(const QByteArray& nome) const; // case-insensitive; empty when absent
    };

    ServidorHttpLocal();
    ServidorHttpLocal(const ServidorHttpLocal&) = delete;
    ServidorHttpLocal& operator=(const ServidorHttpLocal&) = delete;

    quint16 porta() const { return servidor_.serverPort(); }
    QUrl endereco(const QString& caminho) const;
    // Paths without an answer get 404.
    void responde(const QByteArray& caminho, const Resposta& resposta);
    const QList<Requisicao>& requisicoes() const { return requisicoes_; }

    // A loopback port on which nothing listens (connections to it are refused).
    static quint16 portaFechada();

private:
    void atende(class QTcpSocket* conexao);
    void responde(QTcpSocket* conexao, const Requisicao& pedido);

    QTcpServer servidor_;
    QHash<QByteArray, Resposta> respostas_;
    QList<Requisicao> requisicoes_;
};
