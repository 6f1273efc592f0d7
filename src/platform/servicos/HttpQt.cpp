/*
 * Turns Qt's asynchronous network calls into one blocking exchange: send, wait in a local event
 * loop for the reply or the timer, then translate the outcome into a RespostaHttp.
 */
#include "HttpQt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace plataforma {

HttpQt::HttpQt() = default;
// Defined here because unique_ptr needs the complete QNetworkAccessManager type to delete it, and
// the header only declares it.
HttpQt::~HttpQt() = default;

RespostaHttp HttpQt::envia(const RequisicaoHttp& r)
{
    if (!rede_) rede_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest pedido(r.endereco);
    for (const auto& [nome, valor] : r.cabecalhos) pedido.setRawHeader(nome, valor);
    std::unique_ptr<QNetworkReply> resposta(
        r.metodo == "GET"    ? rede_->get(pedido)
        : r.metodo == "POST" ? rede_->post(pedido, r.corpo)
                             : rede_->sendCustomRequest(pedido, r.metodo, r.corpo));

    QEventLoop espera;
    QTimer prazo;
    prazo.setSingleShot(true);
    QObject::connect(resposta.get(), &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QObject::connect(&prazo, &QTimer::timeout, &espera, &QEventLoop::quit);
    prazo.start(r.limiteMs);
    // A reply already finished would not emit its signal again, and the loop would then wait out
    // the whole limit.
    if (!resposta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);

    RespostaHttp saida;
    if (!resposta->isFinished()) {
        resposta->abort();
        saida.erro = QStringLiteral("Tempo esgotado esperando a resposta de %1.").arg(r.endereco.toString());
        return saida;
    }
    saida.status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    saida.corpo = resposta->readAll();
    // Only a missing status counts as an error: a 404 keeps its body and an empty erro, so
    // respondeu() is true and sucesso() false.
    if (saida.status == 0) {
        saida.erro = resposta->errorString();
        if (saida.erro.isEmpty()) saida.erro = QStringLiteral("Sem resposta de %1.").arg(r.endereco.toString());
    }
    return saida;
}

} // namespace plataforma
