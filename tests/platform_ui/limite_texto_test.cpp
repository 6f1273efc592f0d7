// Length limits that count the characters a user sees and never cut one in two.
#include "platform/ui/LimiteDeTexto.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using plataforma::ui::contaCaracteres;
using plataforma::ui::cortaEmCaracteres;
using plataforma::ui::limitaTexto;

namespace {
const QString Emoji = QStringLiteral("\U0001F600");             // two UTF-16 units
const QString EAgudoComposto = QStringLiteral("E\u0301");      // a letter and its accent: one character
const QString Familia = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one character
}  // namespace

TEST(LimiteDeTexto, ContaECortaCaracteresInteiros)
{
    struct Caso {
        QString texto;
        int caracteres;
        int corte;
        QString cortado;
    };
    const QList<Caso> casos = {
        {QStringLiteral("abc"), 3, 2, QStringLiteral("ab")},
        {QStringLiteral("a") + Emoji + QStringLiteral("b"), 3, 2, QStringLiteral("a") + Emoji},
        {QStringLiteral("a") + Emoji, 2, 1, QStringLiteral("a")},
        {EAgudoComposto + EAgudoComposto, 2, 1, EAgudoComposto},
        {Familia + QStringLiteral("x"), 2, 1, Familia},
        {QString(), 0, 3, QString()},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(contaCaracteres(c.texto), c.caracteres) << c.texto.toStdString();
        EXPECT_EQ(cortaEmCaracteres(c.texto, c.corte), c.cortado) << c.texto.toStdString();
    }
}

// What does not fit is refused whole: a paste is never cut to what still fits, and the limit
// counts characters as the user sees them.
TEST(LimiteDeTexto, ColarOuDigitarAlemDoLimiteRecusaTudoSemCortar)
{
    struct Caso {
        const char* nome;
        int limite;
        QString antes;
        QString colado;  // inserted at the end, as a paste would
        QString depois;
    };
    const QString a99 = QString(99, u'a');
    const QList<Caso> casos = {
        {"emoji na última posição cabe inteiro", 100, a99, Emoji, a99 + Emoji},
        {"emoji e mais uma letra não cabem: nada entra", 100, a99, Emoji + QStringLiteral("b"), a99},
        {"emoji além do limite fica de fora inteiro", 100, a99 + QStringLiteral("a"), Emoji, a99 + QStringLiteral("a")},
        {"letra com acento composto conta como uma", 3, QStringLiteral("ab"), EAgudoComposto, QStringLiteral("ab") + EAgudoComposto},
        {"colagem longa não é cortada: é recusada", 5, QStringLiteral("ab"), QStringLiteral("cdefgh"), QStringLiteral("ab")},
        {"valor colado maior que a célula fica de fora", 10, QString(), QStringLiteral("12.345.678,90"), QString()},
        {"colagem que cabe entra inteira", 10, QString(), QStringLiteral("345.678,90"), QStringLiteral("345.678,90")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit caixa;
        limitaTexto(&caixa, c.limite);
        caixa.setText(c.antes);
        caixa.end(false);
        caixa.insert(c.colado);
        EXPECT_EQ(caixa.text(), c.depois);
        EXPECT_TRUE(caixa.text().isValidUtf16());
    }
}

TEST(LimiteDeTexto, DigitarNoMeioDeUmaCaixaCheiaNaoApagaOFim)
{
    QLineEdit caixa;
    limitaTexto(&caixa, 4);
    caixa.setText(QStringLiteral("abcd"));
    caixa.setCursorPosition(1);
    QTest::keyClicks(&caixa, QStringLiteral("x"));
    EXPECT_EQ(caixa.text(), QStringLiteral("abcd"));
    caixa.setText(QStringLiteral("ab"));
    caixa.setCursorPosition(1);
    QTest::keyClicks(&caixa, QStringLiteral("xyz"));
    EXPECT_EQ(caixa.text(), QStringLiteral("axyb"));
}

TEST(LimiteDeTexto, MaiusculasContamDepoisDaRegraDeCaixa)
{
    QLineEdit caixa;
    limitaTexto(&caixa, 10, true);
    QTest::keyClicks(&caixa, QStringLiteral("admin"));
    EXPECT_EQ(caixa.text(), QStringLiteral("ADMIN"));
    caixa.clear();
    // Each "ß" becomes "SS": six of them would be twelve characters, refused; five fit.
    caixa.insert(QString(6, QChar(0xDF)));
    EXPECT_EQ(caixa.text(), QString());
    caixa.insert(QString(5, QChar(0xDF)));
    EXPECT_EQ(caixa.text(), QString(10, u'S'));
    // A text the program sets is upper-cased; a longer one is never cut, and can be shortened
    // but not lengthened.
    caixa.setText(QStringLiteral("joão"));
    EXPECT_EQ(caixa.text(), QStringLiteral("JOÃO"));
    caixa.setText(QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(caixa.text(), QStringLiteral("JOAO DA SILVA"));
    caixa.end(false);
    QTest::keyClicks(&caixa, QStringLiteral("x"));
    EXPECT_EQ(caixa.text(), QStringLiteral("JOAO DA SILVA"));
    QTest::keyClick(&caixa, Qt::Key_Backspace);
    EXPECT_EQ(caixa.text(), QStringLiteral("JOAO DA SILV"));
}
