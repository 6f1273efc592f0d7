/*
 * Reads a JSON object key by key, checking each value's type and throwing ErroDefinicao with the
 * place of the error. The getters fetch values through pega, which records the key in lidas_.
 * confere then rejects a key of the object that was not recorded, so it has to run after all the
 * reads. objetos repeats this cycle for each element of a list, with a nested reader that carries
 * the element's place.
 */
#include "LeitorJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace plataforma {

LeitorJson::LeitorJson(QJsonObject objeto, QString lugar) : o_(std::move(objeto)), lugar_(std::move(lugar))
{
    // Counted as read from the start, so an object may carry this key without confere rejecting
    // it.
    lidas_.insert(QStringLiteral("nota"));
}

QJsonObject LeitorJson::documento(const QByteArray& json, const QString& origem)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw ErroDefinicao(
            QStringLiteral("%1: JSON inválido na posição %2: %3").arg(origem).arg(erro.offset).arg(erro.errorString()));
    if (!doc.isObject()) throw ErroDefinicao(QStringLiteral("%1: o arquivo deve ser um objeto JSON").arg(origem));
    return doc.object();
}

// Must not return: the getters go on after a failed check as if the value had the right type.
void LeitorJson::falha(const QString& motivo) const { throw ErroDefinicao(lugar_ + QStringLiteral(": ") + motivo); }

QString LeitorJson::lugar(const QString& parte) const
{
    // The file, then the path inside it: "anexo16.json: linhas[3].tipos".
    return lugar_ + (lugar_.contains(QStringLiteral(": ")) ? QStringLiteral(".") : QStringLiteral(": ")) + parte;
}

// Does not record the key, so one that is only tested here still fails in confere.
bool LeitorJson::tem(const char* chave) const { return o_.contains(QLatin1String(chave)); }

QJsonValue LeitorJson::pega(const char* chave)
{
    const QString k = QLatin1String(chave);
    // Recorded even when absent, which is harmless because confere walks only the keys the object
    // has.
    lidas_.insert(k);
    return o_.value(k);
}

QJsonValue LeitorJson::valor(const char* chave) { return pega(chave); }

QString LeitorJson::texto(const char* chave, const QString& padrao, bool obrigatorio)
{
    const QJsonValue v = pega(chave);
    // Undefined means the key is absent. An explicit null is not undefined, so it gets no default
    // and fails the type check below.
    if (v.isUndefined()) {
        if (obrigatorio) falha(QStringLiteral("falta \"%1\"").arg(QLatin1String(chave)));
        return padrao;
    }
    if (!v.isString()) falha(QStringLiteral("\"%1\" deve ser um texto").arg(QLatin1String(chave)));
    return v.toString();
}

bool LeitorJson::logico(const char* chave, bool padrao)
{
    const QJsonValue v = pega(chave);
    if (v.isUndefined()) return padrao;
    if (!v.isBool()) falha(QStringLiteral("\"%1\" deve ser true ou false").arg(QLatin1String(chave)));
    return v.toBool();
}

qint64 LeitorJson::inteiro(const char* chave, qint64 padrao, bool obrigatorio)
{
    const QJsonValue v = pega(chave);
    if (v.isUndefined()) {
        if (obrigatorio) falha(QStringLiteral("falta \"%1\"").arg(QLatin1String(chave)));
        return padrao;
    }
    // The round trip through qint64 detects fractions: 3.0 gives 3 and passes, 3.5 gives 3 and is
    // refused.
    if (!v.isDouble() || v.toDouble() != double(qint64(v.toDouble())))
        falha(QStringLiteral("\"%1\" deve ser um número inteiro").arg(QLatin1String(chave)));
    return qint64(v.toDouble());
}

QJsonArray LeitorJson::lista(const char* chave, bool obrigatorio)
{
    const QJsonValue v = pega(chave);
    if (v.isUndefined()) {
        if (obrigatorio) falha(QStringLiteral("falta \"%1\"").arg(QLatin1String(chave)));
        return {};
    }
    if (!v.isArray()) falha(QStringLiteral("\"%1\" deve ser uma lista").arg(QLatin1String(chave)));
    // A required list must also have an element; an optional one may be empty.
    if (obrigatorio && v.toArray().isEmpty()) falha(QStringLiteral("\"%1\" está vazia").arg(QLatin1String(chave)));
    return v.toArray();
}

std::optional<QJsonObject> LeitorJson::objeto(const char* chave)
{
    // Only the outer key is recorded; the keys inside the returned object are left for the caller
    // to check.
    const QJsonValue v = pega(chave);
    if (v.isUndefined()) return std::nullopt;
    if (!v.isObject()) falha(QStringLiteral("\"%1\" deve ser um objeto").arg(QLatin1String(chave)));
    return v.toObject();
}

QStringList LeitorJson::textos(const char* chave)
{
    QStringList r;
    for (const QJsonValue& v : lista(chave)) {
        if (!v.isString()) falha(QStringLiteral("\"%1\" deve listar textos").arg(QLatin1String(chave)));
        r << v.toString();
    }
    return r;
}

QJsonObject LeitorJson::objetoDe(const QJsonValue& v, const QString& parte) const
{
    // Throws directly instead of through falha so that the message names the element, not just its
    // parent.
    if (!v.isObject()) throw ErroDefinicao(lugar(parte) + QStringLiteral(": deve ser um objeto"));
    return v.toObject();
}

void LeitorJson::objetos(const char* chave, bool obrigatorio, const std::function<void(LeitorJson&, int)>& le)
{
    const QJsonArray a = lista(chave, obrigatorio);
    for (int i = 0; i < a.size(); ++i) {
        const QString parte = QStringLiteral("%1[%2]").arg(QLatin1String(chave)).arg(i);
        LeitorJson elemento(objetoDe(a.at(i), parte), lugar(parte));
        le(elemento, i);
        // Runs after the callback, which therefore has to read every key it accepts in the
        // element.
        elemento.confere();
    }
}

void LeitorJson::confere() const
{
    for (const QString& k : o_.keys())
        if (!lidas_.contains(k)) falha(QStringLiteral("chave desconhecida \"%1\"").arg(k));
}

}  // namespace plataforma
