#pragma once
// A synchronous HTTP client with a time limit: the caller waits for the answer, and a dead
// network or a silent server ends as an error result, never as a hang or an exception.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace plataforma {

using CabecalhosHttp = QList<QPair<QByteArray, QByteArray>>;

struct RequisicaoHttp {
    QByteArray metodo = "GET";
    QUrl endereco;
    CabecalhosHttp cabecalhos;
    QByteArray corpo;
    int limiteMs = 30000; // for the whole exchange
};

struct RespostaHttp {
    int status = 0;   // HTTP status; 0 when no answer arrived
    QByteArray corpo;
    QString erro;     // empty exactly when an HTTP answer arrived (whatever its status)
    bool respondeu() const { return erro.isEmpty(); }
    bool sucesso() const { return respondeu() && status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;
    virtual RespostaHttp envia(const RequisicaoHttp& requisicao) = 0;

    RespostaHttp get(const QUrl& endereco, const CabecalhosHttp& cabecalhos = {}, int limiteMs = 30000)
    {
        return envia({"GET", endereco, cabecalhos, {}, limiteMs});
    }
    RespostaHttp post(const QUrl& endereco, const QByteArray& corpo, const CabecalhosHttp& cabecalhos = {},
                      int limiteMs = 30000)
    {
        return envia({"POST", endereco, cabecalhos, corpo, limiteMs});
    }
};

} // namespace plataforma
