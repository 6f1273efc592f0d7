#include "ChavesDaExecucao.h"

#include "platform/db/LinhaConsulta.h"

namespace importacao {

namespace {
void normalizaEm(const QString& texto, QString& saida)
{
    saida = texto;
    for (QChar& c : saida)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
}
}  // namespace

QString ChavesDaExecucao::Normaliza(const QString& texto)
{
    QString k;
    normalizaEm(texto, k);
    return k;
}

void ChavesDaExecucao::carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores)
{
    banco.percorre(sql, valores, [this](const plataforma::db::LinhaConsulta& l) {
        if (!l.ehNulo(0)) chaves_.insert(Normaliza(l.texto(0)));
    });
}

bool ChavesDaExecucao::contem(const QString& chave) const
{
    normalizaEm(chave, apoio_);
    return chaves_.contains(apoio_);
}

void ChavesDaExecucao::acrescenta(const QString& chave) { chaves_.insert(Normaliza(chave)); }

}  // namespace importacao
