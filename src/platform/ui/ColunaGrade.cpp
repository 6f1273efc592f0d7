/*
 * Turns stored cell values into shown text, editor text and a sort order, guided by the column's
 * edit type and format. Formatted columns read the value through comoNumero or comoData, which
 * return an empty optional when it does not fit, and the caller then shows the value's plain text.
 * Sorting goes through the same two helpers, so a number kept as text is ordered together with
 * real numbers. Nothing here keeps state between calls.
 */
#include "platform/ui/ColunaGrade.h"

#include "platform/base/Moeda.h"

#include <QDate>
#include <QDateTime>
#include <optional>
#include <stdexcept>

namespace plataforma::ui {

namespace {

// A stored value read as a number: Moeda, the integer and floating types, and text that is a
// whole pt-BR number ("1.234,5", "1234"). Anything else is not a number.
std::optional<Moeda> comoNumero(const QVariant& v)
{
    // Moeda is a registered custom type without a QMetaType constant of its own, so it is compared
    // by metatype before the switch on built-in ids.
    if (v.metaType() == QMetaType::fromType<Moeda>()) return v.value<Moeda>();
    try {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return Moeda::deDouble(double(v.toLongLong()));
        case QMetaType::Double:
        case QMetaType::Float:
            return Moeda::deDouble(v.toDouble());
        case QMetaType::QString:
            return Moeda::deTexto(v.toString());
        default:
            return std::nullopt;
        }
    } catch (const std::overflow_error&) {
        // A number too large for Moeda counts as no number, so the cell shows its plain text
        // instead of letting the exception escape into painting or sorting.
        return std::nullopt;
    }
}

// "general number": no thousands points and no trailing zeros (1234,5; 7; 0,25).
QString numeroGeral(const Moeda& m)
{
    QString t = m.formatadoFixo(4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // The comma ends the zero loop, which protects the whole part: 100,0000 is cut to "100," and
    // then to "100", not to "1".
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}

std::optional<QDate> comoData(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString) {
        // Only ISO text counts as a date: "2024-03-15" is recognised, while "15/03/2024" is not
        // and stays ordinary text.
        const QDate d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

QString formatoNormalizado(const Coluna& c) { return c.formato.trimmed().toLower(); }

}  // namespace

int indiceNaLista(const Coluna& coluna, const QVariant& valor)
{
    // Without this test a null value would become an empty string and could match an item whose
    // code is empty.
    if (valor.isNull() || !valor.isValid()) return -1;
    const QString chave = valor.toString();
    for (int i = 0; i < coluna.lista.size(); ++i) {
        const ItemLista& item = coluna.lista.at(i);
        // An item without a code is matched by its text. With duplicate codes the first item wins.
        const QString codigo = item.codigo.isValid() ? item.codigo.toString() : item.texto;
        if (codigo == chave) return i;
    }
    return -1;
}

QString textoExibido(const Coluna& coluna, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    if (coluna.edicao == TipoEdicao::Marcacao) return {};   // drawn as a check box
    if (coluna.edicao == TipoEdicao::Lista) {
        // The list is settled before the format is looked at, so a format on a list column has no
        // effect.
        const int i = indiceNaLista(coluna, valor);
        if (i >= 0) return coluna.lista.at(i).texto;
        return valor.toString();                             // a code without an item, as it is
    }

    const QString formato = formatoNormalizado(coluna);
    if (formato == QLatin1String("standard") || formato == QLatin1String("fixed")
        || formato == QLatin1String("general number")) {
        const auto n = comoNumero(valor);
        // Text that is not a number stays visible as typed, so the user can see and correct it.
        if (!n) return valor.toString();
        if (formato == QLatin1String("standard")) return n->formatado(2);
        if (formato == QLatin1String("fixed")) return n->formatadoFixo(2);
        return numeroGeral(*n);
    }
    if (formato == QLatin1String("dd/mm/yyyy")) {
        const auto d = comoData(valor);
        return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : valor.toString();
    }

    // No format: dates and money still read as the users expect them.
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        return comoData(valor)->toString(QStringLiteral("dd/MM/yyyy"));
    // Unformatted money gets two decimals here, while the floating types below drop trailing
    // zeros: 7,5 as Moeda shows "7,50" and as a double shows "7,5".
    if (valor.metaType() == QMetaType::fromType<Moeda>()) return valor.value<Moeda>().formatado(2);
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        const auto n = comoNumero(valor);
        return n ? numeroGeral(*n) : valor.toString();
    }
    return valor.toString();
}

QString textoParaEdicao(const Coluna& coluna, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    // Text skips both the format and the list lookup; otherwise merely opening and closing an
    // editor could replace what was typed by its formatted form.
    if (valor.typeId() == QMetaType::QString) return valor.toString();
    return textoExibido(coluna, valor);
}

int compararCelulas(const Coluna& coluna, const QVariant& a, const QVariant& b)
{
    const bool vazioA = !a.isValid() || a.isNull(), vazioB = !b.isValid() || b.isNull();
    // Empty against filled gives 0 - 1 = -1, filled against empty gives 1, and two empty cells
    // give 0.
    if (vazioA || vazioB) return int(vazioB) - int(vazioA);
    if (coluna.edicao != TipoEdicao::Lista) {
        const auto na = comoNumero(a), nb = comoNumero(b);
        // Both sides must be numbers: the texts "9" and "10" sort as 9 before 10, but "10" against
        // "abc" falls through to the text comparison. List columns skip this block so that they
        // sort by what the user reads, not by code.
        if (na && nb) return *na < *nb ? -1 : (*nb < *na ? 1 : 0);
        const auto da = comoData(a), db = comoData(b);
        if (da && db) return *da < *db ? -1 : (*db < *da ? 1 : 0);
    }
    return QString::localeAwareCompare(textoExibido(coluna, a), textoExibido(coluna, b));
}

Qt::Alignment alinhamentoQt(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Direita: return Qt::AlignRight | Qt::AlignVCenter;
    case Alinhamento::Centro: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alinhamento::Esquerda: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace plataforma::ui
