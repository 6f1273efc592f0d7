/*
 * Checks the conversions of Valor to money, date, text, boolean and integer, and its passage from
 * and to QVariant, without opening a database. Most tests run a small table of cases through one
 * conversion. Null converts to an empty result (zero money, invalid date, empty text, false),
 * while content that cannot be read as the asked type throws ErroBanco.
 */
#include "platform/db/ErroBanco.h"
#include "platform/db/Valor.h"

#include <QVariant>
#include <functional>
#include <gtest/gtest.h>

using namespace plataforma::db;

namespace {

// The result of deTexto is dereferenced unchecked, so the literal must be a valid number in pt-BR
// form, such as "1.234,56".
Moeda m(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

TEST(Valor, ParaMoedaLeNumerosComoDezMilesimosETextoComoPtBr)
{
    struct Caso {
        Valor valor;
        Moeda esperado;
    };
    // A plain number counts ten-thousandths, while a text is read in whole units: 12345 gives
    // 1,2345 but "1.234,56" gives 1234,56. The negative tie shows the rounding direction: -12345.5
    // goes to -12346, that is -1,2346, where rounding up would give -1,2345.
    const Caso casos[] = {
        {Valor(qint64(12345)), m("1,2345")},          // SUM over a CURRENCY column
        {Valor(-1), m("-0,0001")},
        {Valor(12345.5), m("1,2346")},               // Valor * 1.1: rounds half away from zero
        {Valor(-12345.5), m("-1,2346")},
        {Valor("1.234,56"), m("1234,56")},
        {Valor(" -0,5 "), m("-0,5")},
        {Valor(m("99.999.999.999,99")), m("99.999.999.999,99")},
        {Valor(), Moeda()},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.valor.paraMoeda(), c.esperado) << c.valor.paraTexto().toStdString();

    // A boolean or a date is refused as money, not turned into a number.
    for (const Valor& v : {Valor("12.34.5"), Valor("abc"), Valor(true), Valor(QDate(2012, 1, 1))})
        EXPECT_THROW(v.paraMoeda(), ErroBanco) << v.paraTexto().toStdString();
}

TEST(Valor, ParaDataAceitaIsoEDiaMesAno)
{
    const QDate d(2012, 3, 4);
    // The time of day is dropped without moving the date, even at 23:59.
    for (const Valor& v : {Valor("2012-03-04"), Valor("2012-03-04 10:11:12"), Valor("04/03/2012"), Valor(d),
                           Valor(QDateTime(d, QTime(23, 59)))})
        EXPECT_EQ(v.paraData(), d) << v.paraTexto().toStdString();
    EXPECT_FALSE(Valor().paraData().isValid());
    // Impossible dates are refused, not rolled over to the next month, and the integer 20120304 is
    // not read as the digits of a date.
    for (const Valor& v : {Valor("2012-13-01"), Valor("31/02/2012"), Valor("ontem"), Valor(20120304)})
        EXPECT_THROW(v.paraData(), ErroBanco) << v.paraTexto().toStdString();
}

TEST(Valor, ParaTextoEParaBoolDosValoresDoBanco)
{
    // Money is written with only the decimals it needs and no thousands separator: 10 stays "10",
    // not "10,00".
    EXPECT_EQ(Valor(m("1234,5")).paraTexto(), "1234,5");
    EXPECT_EQ(Valor(m("-0,0001")).paraTexto(), "-0,0001");
    EXPECT_EQ(Valor(m("10")).paraTexto(), "10");
    EXPECT_EQ(Valor(QDate(2012, 1, 31)).paraTexto(), "31/01/2012");
    EXPECT_EQ(Valor().paraTexto(), "");

    // The old engine stored True as -1; any non-zero number is true.
    struct Caso {
        Valor valor;
        bool esperado;
    };
    const Caso casos[] = {{Valor(-1), true}, {Valor(1), true}, {Valor(0), false}, {Valor(), false},
                          {Valor("1"), true}, {Valor("Falso"), false}, {Valor("true"), true}};
    for (const Caso& c : casos) EXPECT_EQ(c.valor.paraBool(), c.esperado) << c.valor.paraTexto().toStdString();
    // An unknown word is an error, not false, and digits followed by a letter are not read as the
    // number before it.
    EXPECT_THROW(Valor("talvez").paraBool(), ErroBanco);
    EXPECT_THROW(Valor("12a").paraInteiro(), ErroBanco);
}

TEST(Valor, QVariantComMoedaViraMoedaENulosViramNulo)
{
    const Valor dinheiro(QVariant::fromValue(m("1.234,56")));
    EXPECT_EQ(dinheiro.tipo(), Valor::Tipo::Moeda);
    EXPECT_EQ(dinheiro.paraQVariant().value<Moeda>(), m("1.234,56"));
    // value<Moeda>() could also succeed through a conversion, so the type held in the QVariant is
    // checked by itself.
    EXPECT_EQ(dinheiro.paraQVariant().metaType(), QMetaType::fromType<Moeda>());

    EXPECT_TRUE(Valor(QVariant()).ehNulo());
    // The QVariant here is valid but holds an invalid date, which must count as Null just like an
    // empty QVariant.
    EXPECT_TRUE(Valor(QVariant(QDate())).ehNulo());
    EXPECT_TRUE(Valor(QDate()).ehNulo());
    EXPECT_FALSE(Valor(QString()).ehNulo());  // an empty text is stored as text, not Null
    EXPECT_EQ(Valor(QVariant(qint64(7))).tipo(), Valor::Tipo::Inteiro);
    EXPECT_EQ(Valor(QVariant(true)).tipo(), Valor::Tipo::Booleano);
    EXPECT_EQ(Valor(QVariant(QDate(2012, 1, 2))).paraData(), QDate(2012, 1, 2));
    EXPECT_FALSE(Valor().paraQVariant().isValid());
}

}  // namespace
