#pragma once
// One value read from or bound to the database: null, integer, real, text, money, date,
// date-time, boolean or blob.
//
// Storage (how a value is bound): money as INTEGER ten-thousandths, a date as 'YYYY-MM-DD'
// text, a date-time as 'YYYY-MM-DD HH:MM:SS', a boolean as 0/1, a null QDate/QDateTime as
// NULL. A QString is always text (an empty or null QString is the empty text, never NULL):
// only Valor() is NULL. A CURRENCY column accepts only money (or NULL): the layer refuses an
// integer, real or text written into one (see Banco::executa).
#include "platform/base/Moeda.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <concepts>
#include <variant>

namespace plataforma::db {

class Valor {
public:
    enum class Tipo { Nulo, Inteiro, Real, Texto, Moeda, Data, DataHora, Booleano, Bytes };

    Valor() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Valor(T v) : v_(static_cast<qint64>(v)) {}
    // A real is never money by accident: it must be asked for, and a CURRENCY column refuses it.
    explicit Valor(double v) : v_(v) {}
    Valor(const QString& v) : v_(v) {}
    Valor(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
    Valor(::Moeda v) : v_(v) {}
    Valor(const QDate& v);
    Valor(const QDateTime& v);
    // Exactly a bool: a real or a pointer never turns into one on the way.
    template <class T>
        requires std::same_as<T, bool>
    Valor(T v) : v_(v) {}
    Valor(const QByteArray& v) : v_(v) {}
    // A QVariant holding a Moeda becomes money; an invalid or null QVariant becomes Null.
    explicit Valor(const QVariant& v);

    Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
    bool ehNulo() const { return tipo() == Tipo::Nulo; }

    // Conversions. A Null gives the type's empty value (0, "", 0,00, a null date, false,
    // no bytes); callers that must tell Null apart ask ehNulo() first. A value that does not
    // convert throws ErroBanco (ConversaoInvalida).
    //
    // paraInteiro: a real or money rounds half away from zero to whole units; text must be
    //   an integer; a boolean gives 0/1.
    // paraReal: numbers as they are (money in units); text with "." or "," as decimal point.
    // paraTexto: integers in decimal, reals with "." decimal point, money as "1234,5" (pt-BR
    //   comma, no thousands points, no trailing zeros), dates dd/MM/yyyy, date-times
    //   dd/MM/yyyy HH:mm:ss, booleans "1"/"0" (as stored), blobs decoded as UTF-8.
    // paraMoeda: a bare integer counts ten-thousandths and a real ten-thousandths rounded
    //   half away from zero, because that is how money is stored: SUM(Valor) or Valor * 1.1
    //   over a CURRENCY column come back as plain numbers. Text is read as pt-BR
    //   ("1.234,56"). A boolean does not convert.
    // paraData / paraDataHora: text in ISO form ('YYYY-MM-DD', 'YYYY-MM-DD HH:MM:SS') or
    //   dd/MM/yyyy; a date-time gives its date and a date its midnight.
    // paraBool: numbers are true when not zero; text "1"/"0", "true"/"false",
    //   "verdadeiro"/"falso" (any case).
    // paraBytes: blobs as they are, text as UTF-8.
    qint64 paraInteiro() const;
    double paraReal() const;
    QString paraTexto() const;
    ::Moeda paraMoeda() const;
    QDate paraData() const;
    QDateTime paraDataHora() const;
    bool paraBool() const;
    QByteArray paraBytes() const;
    // Null gives an invalid QVariant; money a QVariant holding Moeda.
    QVariant paraQVariant() const;

    friend bool operator==(const Valor&, const Valor&) = default;

private:
    std::variant<std::monostate, qint64, double, QString, ::Moeda, QDate, QDateTime, bool, QByteArray> v_;
};

}  // namespace plataforma::db
