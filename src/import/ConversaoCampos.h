#pragma once
// Reading the values of import fields. Each reader gives no value when the text is not what
// the field must hold; the run then fails (a failure is never stored as 0 or as text).
#include "platform/base/Moeda.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

namespace importacao {

// Leading and trailing blanks removed (blanks only, as the files are written).
QString Apara(const QString& texto);

// A whole number with blanks around it allowed: "07", " 7" and "7 " are 7.
std::optional<qint64> LeInteiro(const QString& texto);

// The money field: an integer count of hundredths, blanks around allowed, a sign before or
// after the digits ("-0000000000750" is -7,50), or a minus among them ("0000000-123456" is
// -1.234,56); a decimal comma is read as the regional conversion reads it. A blank field or any
// other text (a letter, two minus signs) gives no value.
std::optional<Moeda> LeCampoMonetario(const QString& texto);
// The same, on the field's bytes as the file holds them.
std::optional<Moeda> LeCampoMonetario(QByteArrayView texto);

// Number text handed to a numeric column, read as pt-BR: digits alone give that whole
// number, "000001234,56" gives 1.234,56, "-1.234,56" gives -1.234,56, blanks around allowed.
// Anything else (a blank text included) gives no value.
std::optional<Moeda> LeNumeroTexto(const QString& texto);

// A date written dd/mm/yyyy (blanks around allowed). A null QDate for a blank field; no value
// for a text that is not a valid date.
std::optional<QDate> LeData(const QString& texto);
// The same, on the field's bytes as the file holds them.
std::optional<QDate> LeData(QByteArrayView texto);

}  // namespace importacao
