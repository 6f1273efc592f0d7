/*
 * Turns QVariants into typed values and converts a stored value to the type the caller asks for.
 * Each conversion switches on tipo(), which is the index of the alternative held in v_, so the
 * enum and the variant must list their types in the same order. Null gives the empty value, and a
 * pairing that has no conversion ends in falhaConversao(), which throws. Dates held as text go
 * through two parsing helpers that report failure with an invalid result, left for the caller to
 * turn into an exception.
 */
#include "Valor.h"

#include "ErroBanco.h"

#include <QMetaType>
#include <cmath>
#include <limits>

namespace plataforma::db {

namespace {

const char* nomeTipo(Valor::Tipo t)
{
    switch (t) {
    case Valor::Tipo::Nulo: return "nulo";
    case Valor::Tipo::Inteiro: return "inteiro";
    case Valor::Tipo::Real: return "real";
    case Valor::Tipo::Texto: return "texto";
    case Valor::Tipo::Moeda: return "moeda";
    case Valor::Tipo::Data: return "data";
    case Valor::Tipo::DataHora: return "data e hora";
    case Valor::Tipo::Booleano: return "booleano";
    case Valor::Tipo::Bytes: return "binário";
    }
    return "?";
}

// Never returns, which is why the conversions can end in it without a return value. Only text is
// quoted in the message, as in: Valor texto "abc" não pode ser convertido em inteiro. paraTexto()
// does not throw for text, so the call cannot come back here.
[[noreturn]] void falhaConversao(const Valor& v, const char* destino)
{
    QString mostra;
    if (v.tipo() == Valor::Tipo::Texto) mostra = QStringLiteral(" \"%1\"").arg(v.paraTexto());
    // The three-argument arg() substitutes in one pass, so a %3 inside the quoted text is not
    // taken for a marker.
    throw ErroBanco(ErroBanco::ConversaoInvalida,
                    QStringLiteral("Valor %1%2 não pode ser convertido em %3.")
                        .arg(QString::fromUtf8(nomeTipo(v.tipo())), mostra, QString::fromUtf8(destino)));
}

qint64 arredondaInteiro(double d, const Valor& v)
{
    const double r = std::round(d);  // half away from zero
    // The cast below is undefined outside the range of qint64, whose limit is about 9.22e18; the
    // bound stops a little short of it, and the first test catches NaN and infinities.
    if (!std::isfinite(r) || r >= 9.2e18 || r <= -9.2e18) falhaConversao(v, "inteiro");
    return static_cast<qint64>(r);
}

QDate dataDeTexto(const QString& t)
{
    const QString s = t.trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    // A valid ISO date means at least ten characters, so at(10) is reached only when an eleventh
    // exists. "2024-03-05 14:30:00" yields its date, while "2024-03-051" goes on to the other
    // format and comes out invalid.
    if (d.isValid() && (s.size() == 10 || s.at(10) == u' ' || s.at(10) == u'T')) return d;
    return QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
}

QDateTime dataHoraDeTexto(const QString& t)
{
    const QString s = t.trimmed();
    for (const auto& formato : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                QStringLiteral("dd/MM/yyyy HH:mm:ss")}) {
        const QDateTime dt = QDateTime::fromString(s, formato);
        if (dt.isValid()) return dt;
    }
    // Text with no time still converts: "05/03/2024" becomes midnight of that day. Unreadable text
    // gives an invalid QDateTime, which paraDataHora() turns into an exception.
    const QDate d = dataDeTexto(s);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace

Valor::Valor(const QDate& v)
{
    // An invalid date leaves v_ in its default state, which is Null.
    if (v.isValid()) v_ = v;
}

Valor::Valor(const QDateTime& v)
{
    if (v.isValid()) v_ = v;
}

Valor::Valor(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return;
    // Moeda's type id is assigned at run time, so it cannot be a case label in the switch below.
    if (v.metaType() == QMetaType::fromType<::Moeda>()) {
        v_ = v.value<::Moeda>();
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: v_ = v.toBool(); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: v_ = v.toLongLong(); break;
    case QMetaType::Double:
    case QMetaType::Float: v_ = v.toDouble(); break;
    // Goes through the date constructor so that an invalid date becomes Null.
    case QMetaType::QDate: *this = Valor(v.toDate()); break;
    case QMetaType::QDateTime: *this = Valor(v.toDateTime()); break;
    case QMetaType::QByteArray: v_ = v.toByteArray(); break;
    case QMetaType::QString: v_ = v.toString(); break;
    default:
        // Other types are stored as text when Qt can convert them, a QTime for instance; the rest
        // are refused.
        if (!v.canConvert<QString>())
            throw ErroBanco(ErroBanco::ConversaoInvalida,
                            QStringLiteral("Tipo %1 não pode ser gravado no banco de dados.")
                                .arg(QString::fromLatin1(v.typeName())));
        v_ = v.toString();
    }
}

qint64 Valor::paraInteiro() const
{
    switch (tipo()) {
    case Tipo::Nulo: return 0;
    case Tipo::Inteiro: return std::get<qint64>(v_);
    case Tipo::Real: return arredondaInteiro(std::get<double>(v_), *this);
    // Rounding comes first because integer division truncates: 2,5 becomes 3,0000, that is 30000
    // ten-thousandths, and then 3; division alone would give 2.
    case Tipo::Moeda: return std::get<::Moeda>(v_).arredondado(0).dezMilesimos() / ::Moeda::Escala;
    case Tipo::Booleano: return std::get<bool>(v_) ? 1 : 0;
    case Tipo::Texto: {
        bool ok = false;
        const qint64 r = std::get<QString>(v_).trimmed().toLongLong(&ok);
        if (!ok) falhaConversao(*this, "inteiro");
        return r;
    }
    default: falhaConversao(*this, "inteiro");
    }
}

double Valor::paraReal() const
{
    switch (tipo()) {
    case Tipo::Nulo: return 0.0;
    case Tipo::Inteiro: return double(std::get<qint64>(v_));
    case Tipo::Real: return std::get<double>(v_);
    case Tipo::Moeda: return std::get<::Moeda>(v_).paraDouble();
    case Tipo::Booleano: return std::get<bool>(v_) ? 1.0 : 0.0;
    case Tipo::Texto: {
        QString t = std::get<QString>(v_).trimmed();
        // "1234,5" reads as 1234.5. Thousands separators are not accepted: "1.234,56" turns into
        // "1.234.56" and throws, though paraMoeda() reads it.
        t.replace(u',', u'.');
        bool ok = false;
        const double r = t.toDouble(&ok);
        if (!ok) falhaConversao(*this, "real");
        return r;
    }
    default: falhaConversao(*this, "real");
    }
}

QString Valor::paraTexto() const
{
    switch (tipo()) {
    case Tipo::Nulo: return QString();
    case Tipo::Inteiro: return QString::number(std::get<qint64>(v_));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
    case Tipo::Real: return QString::number(std::get<double>(v_), 'g', 15);
    case Tipo::Texto: return std::get<QString>(v_);
    case Tipo::Moeda: {
        // Four decimals are written and the tail trimmed: "1234,5000" becomes "1234,5", and
        // "100,0000" becomes "100," and then "100". The comma stops the loop before it reaches the
        // zeros of the whole part.
        QString t = std::get<::Moeda>(v_).formatadoFixo(4);
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u',')) t.chop(1);
        return t;
    }
    case Tipo::Data: return std::get<QDate>(v_).toString(QStringLiteral("dd/MM/yyyy"));
    case Tipo::DataHora: return std::get<QDateTime>(v_).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Tipo::Booleano: return std::get<bool>(v_) ? QStringLiteral("1") : QStringLiteral("0");
    case Tipo::Bytes: return QString::fromUtf8(std::get<QByteArray>(v_));
    }
    return QString();
}

::Moeda Valor::paraMoeda() const
{
    switch (tipo()) {
    case Tipo::Nulo: return ::Moeda();
    // The integer is already in storage units: 15000 is 1,5000, not fifteen thousand.
    case Tipo::Inteiro: return ::Moeda::deDezMilesimos(std::get<qint64>(v_));
    case Tipo::Real: return ::Moeda::deDezMilesimos(arredondaInteiro(std::get<double>(v_), *this));
    case Tipo::Moeda: return std::get<::Moeda>(v_);
    case Tipo::Texto: {
        const auto m = ::Moeda::deTexto(std::get<QString>(v_));
        if (!m) falhaConversao(*this, "moeda");
        return *m;
    }
    default: falhaConversao(*this, "moeda");
    }
}

QDate Valor::paraData() const
{
    switch (tipo()) {
    case Tipo::Nulo: return QDate();
    case Tipo::Data: return std::get<QDate>(v_);
    case Tipo::DataHora: return std::get<QDateTime>(v_).date();
    case Tipo::Texto: {
        const QDate d = dataDeTexto(std::get<QString>(v_));
        if (!d.isValid()) falhaConversao(*this, "data");
        return d;
    }
    default: falhaConversao(*this, "data");
    }
}

QDateTime Valor::paraDataHora() const
{
    switch (tipo()) {
    case Tipo::Nulo: return QDateTime();
    case Tipo::Data: return QDateTime(std::get<QDate>(v_), QTime(0, 0));
    case Tipo::DataHora: return std::get<QDateTime>(v_);
    case Tipo::Texto: {
        const QDateTime d = dataHoraDeTexto(std::get<QString>(v_));
        if (!d.isValid()) falhaConversao(*this, "data e hora");
        return d;
    }
    default: falhaConversao(*this, "data e hora");
    }
}

bool Valor::paraBool() const
{
    switch (tipo()) {
    case Tipo::Nulo: return false;
    case Tipo::Booleano: return std::get<bool>(v_);
    case Tipo::Inteiro: return std::get<qint64>(v_) != 0;
    case Tipo::Real: return std::get<double>(v_) != 0.0;
    case Tipo::Moeda: return !std::get<::Moeda>(v_).zero();
    case Tipo::Texto: {
        const QString t = std::get<QString>(v_).trimmed().toLower();
        if (t == u"1" || t == u"true" || t == u"verdadeiro" || t == u"-1") return true;
        if (t == u"0" || t == u"false" || t == u"falso") return false;
        // Text outside the two lists is refused: "2" throws, although the integer 2 is true.
        falhaConversao(*this, "booleano");
    }
    default: falhaConversao(*this, "booleano");
    }
}

QByteArray Valor::paraBytes() const
{
    switch (tipo()) {
    case Tipo::Nulo: return QByteArray();
    case Tipo::Bytes: return std::get<QByteArray>(v_);
    case Tipo::Texto: return std::get<QString>(v_).toUtf8();
    default: falhaConversao(*this, "binário");
    }
}

QVariant Valor::paraQVariant() const
{
    switch (tipo()) {
    case Tipo::Nulo: return QVariant();
    case Tipo::Inteiro: return QVariant(std::get<qint64>(v_));
    case Tipo::Real: return QVariant(std::get<double>(v_));
    case Tipo::Texto: return QVariant(std::get<QString>(v_));
    // Kept as a Moeda so that Valor(const QVariant&) recognises it and gives back the same amount.
    case Tipo::Moeda: return QVariant::fromValue(std::get<::Moeda>(v_));
    case Tipo::Data: return QVariant(std::get<QDate>(v_));
    case Tipo::DataHora: return QVariant(std::get<QDateTime>(v_));
    case Tipo::Booleano: return QVariant(std::get<bool>(v_));
    case Tipo::Bytes: return QVariant(std::get<QByteArray>(v_));
    }
    return QVariant();
}

}  // namespace plataforma::db
