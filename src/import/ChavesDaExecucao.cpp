#include "ChavesDaExecucao.h"

#include "platform/db/LinhaConsulta.h"

#include <cstring>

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

// In UTF-8 an ASCII capital is its own byte, and no byte of another character is one: lowering
// the bytes lowers exactly what Normaliza lowers.
const QByteArray& ChavesDaExecucao::normalizada(QByteArrayView utf8) const
{
    apoio_.resize(utf8.size());
    char* d = apoio_.data();
    if (!utf8.isEmpty()) std::memcpy(d, utf8.data(), size_t(utf8.size()));
    for (qsizetype i = 0; i < utf8.size(); ++i)
        if (d[i] >= 'A' && d[i] <= 'Z') d[i] = char(d[i] + ('a' - 'A'));
    return apoio_;
}

void ChavesDaExecucao::carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<plataforma::db::Valor>& valores)
{
    banco.percorre(sql, valores, [this](const plataforma::db::LinhaConsulta& l) {
        if (l.ehNulo(0)) return;
        if (const auto bytes = l.utf8(0))
            chaves_.insert(normalizada(*bytes));
        else
            chaves_.insert(normalizada(l.texto(0).toUtf8()));
    });
}

bool ChavesDaExecucao::contem(const QString& chave) const { return contemUtf8(chave.toUtf8()); }

void ChavesDaExecucao::acrescenta(const QString& chave) { acrescentaUtf8(chave.toUtf8()); }

bool ChavesDaExecucao::contemUtf8(QByteArrayView chave) const { return chaves_.contains(normalizada(chave)); }

void ChavesDaExecucao::acrescentaUtf8(QByteArrayView chave) { chaves_.insert(normalizada(chave)); }

}  // namespace importacao
