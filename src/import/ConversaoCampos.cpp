#include "ConversaoCampos.h"

#include "core/Conversoes.h"

#include <QRegularExpression>

namespace importacao {

QString Apara(const QString& texto)
{
    qsizetype i = 0, f = texto.size();
    while (i < f && texto.at(i) == u' ') ++i;
    while (f > i && texto.at(f - 1) == u' ') --f;
    return texto.mid(i, f - i);
}

namespace {
bool soDigitos(QStringView t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
}  // namespace

std::optional<qint64> LeInteiro(const QString& texto)
{
    QStringView t = QStringView(texto).trimmed();
    bool negativo = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negativo = t.front() == u'-';
        t = t.sliced(1);
    }
    if (!soDigitos(t) || t.size() > 18) return std::nullopt;
    const qint64 v = t.toLongLong();
    return negativo ? -v : v;
}

std::optional<Moeda> LeCampoMonetario(const QString& texto)
{
    // The numeric test comes first: it refuses what the amount routine would silently drop.
    static const QRegularExpression numero(QStringLiteral(R"(^ *([+-]?) *([0-9]+(?:,[0-9]+)?) *([+-]?) *$)"));
    const auto m = numero.match(texto);
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(3).isEmpty())) return std::nullopt;
    if (!Moeda::deTexto(m.captured(2))) return std::nullopt;  // more digits than an amount holds
    // The amount routine reads the hundredths (negative when the field holds a "-").
    return ConverteValor(texto).dividido(100);
}

std::optional<Moeda> LeNumeroTexto(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return Moeda::deTexto(texto);
}

std::optional<QDate> LeData(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QDate();
    static const QRegularExpression formato(QStringLiteral(R"(^([0-9]{2})/([0-9]{2})/([0-9]{4})$)"));
    const auto m = formato.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace importacao
