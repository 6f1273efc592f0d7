// Anexo 18, credit operations: the sums of the first two tabs, the limits and shares of the
// net current revenue, the save of 33 rows and its failure box; and the keys the boxes of
// Anexos 16 to 18 take.
#include "FiscalDeTeste.h"
#include "annexes/fiscal/frmAnexo16.h"
#include "annexes/fiscal/frmAnexo17.h"
#include "annexes/fiscal/frmAnexo18.h"
#include "support/RecusaDeValor.h"

#include <QTabWidget>

namespace {

class Anexo18 : public FiscalDeTeste {
protected:
    QStringList gravadas18(const QString& bim = QStringLiteral("201204"))
    {
        return gravadas(QStringLiteral("tabAnexo18Movimento"), QStringLiteral("NoQuadrimestre, AteQuadrimestre"), bim);
    }
    static QString linha(frmAnexo18& f, int n) { return f.txta(n)->text() + u'|' + f.txtb(n)->text(); }
};

TEST_F(Anexo18, LimitesEPercentuaisDaRcl)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    rcl("tot04", "500000");
    frmAnexo18 f;
    mostra(f);
    EXPECT_EQ(f.txta(27)->text(), QStringLiteral("500.000,00"));
    EXPECT_EQ(linha(f, 30), QStringLiteral("80.000,00|16,00"));
    EXPECT_EQ(linha(f, 32), QStringLiteral("35.000,00|7,00"));

    f.SSTab1->setCurrentIndex(0);
    digita(f.txtb(7), QStringLiteral("40000"), f.cmdFechar);
    for (int n : {6, 5, 1}) EXPECT_EQ(linha(f, n), QStringLiteral("0,00|40.000,00")) << n;
    f.SSTab1->setCurrentIndex(2);
    digita(f.txta(28), QStringLiteral("10000"), f.cmdFechar);
    EXPECT_EQ(linha(f, 28), QStringLiteral("10.000,00|2,00"));
    EXPECT_EQ(linha(f, 29), QStringLiteral("50.000,00|10,00"));
    digita(f.txta(31), QStringLiteral("15000"), f.cmdFechar);
    EXPECT_EQ(linha(f, 31), QStringLiteral("15.000,00|3,00"));

    f.SSTab1->setCurrentIndex(1);
    digita(f.txtb(19), QStringLiteral("25000"), f.cmdFechar);
    for (int n : {18, 17}) EXPECT_EQ(linha(f, n), QStringLiteral("0,00|25.000,00")) << n;
    EXPECT_EQ(linha(f, 33), QStringLiteral("75.000,00|15,00"));
    // The first columns of lines 1 and 17 enter neither total.
    f.SSTab1->setCurrentIndex(0);
    digita(f.txta(3), QStringLiteral("999"), f.cmdFechar);
    EXPECT_EQ(f.txta(1)->text(), QStringLiteral("999,00"));
    EXPECT_EQ(linha(f, 29), QStringLiteral("50.000,00|10,00"));
    EXPECT_EQ(linha(f, 33), QStringLiteral("75.000,00|15,00"));

    // A share typed over is written again when its box is left.
    f.txtb(30)->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(f.txtb(30), QStringLiteral("5"));
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtb(30)->text(), QStringLiteral("16,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo18, SemRclOsLimitesZeramEOsPercentuaisFicam)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // What the bimester stored, the revenue included: no Anexo 03 row replaces it.
    banco().executa(QStringLiteral("INSERT INTO tabAnexo18Movimento VALUES ('201204', 27, 0, 990000), "
                                   "('201204', 28, 100000, 123400), ('201204', 30, 5, 5), ('201204', 33, 0, 80000)"));
    frmAnexo18 f;
    mostra(f);
    EXPECT_EQ(f.txta(27)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(linha(f, 28), QStringLiteral("10,00|12,34"));
    EXPECT_EQ(linha(f, 30), QStringLiteral("0,00|16,00"));
    EXPECT_EQ(linha(f, 32), QStringLiteral("0,00|7,00"));
    EXPECT_EQ(linha(f, 29), QStringLiteral("10,00|0,00"));
    EXPECT_EQ(linha(f, 33), QStringLiteral("10,00|8,00"));
    // The revenue has no share of its own: a dash stands where its box would be.
    EXPECT_FALSE(f.txtb(27)->isVisible());
    EXPECT_EQ(f.txtb(27)->text(), QStringLiteral("99,00"));

    banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT04', 2000000)"));
    clica(f.cmdGravar);
    // The save keeps the shown revenue and the loaded second column; the reload takes Anexo 03's.
    EXPECT_EQ(gravadas18().at(26), QStringLiteral("27|0|99"));
    EXPECT_EQ(f.txta(27)->text(), QStringLiteral("200,00"));
    EXPECT_EQ(linha(f, 28), QStringLiteral("10,00|5,00"));
}

TEST_F(Anexo18, AbreNaApuracaoComOFocoEmGravar)
{
    abre(QStringLiteral("L001"), QStringLiteral("201206"));
    frmAnexo18 f;
    mostra(f);
    EXPECT_EQ(f.SSTab1->tabText(f.SSTab1->currentIndex()), QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"));
    EXPECT_EQ(QApplication::focusWidget(), f.cmdGravar);
    // Tab runs through the buttons, then the tab control, then the typed boxes.
    QStringList ordem;
    for (QWidget* w = f.cmdGravar; ordem.size() < 6; w = w->nextInFocusChain())
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) ordem << w->objectName();
    EXPECT_EQ(ordem.mid(0, 3), (QStringList{"cmdGravar", "cmdAjuda", "cmdFechar"}));
    EXPECT_TRUE(ordem.contains(QStringLiteral("txta(28)")));
    EXPECT_FALSE(ordem.contains(QStringLiteral("txtb(30)")));
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10018}));
}

TEST_F(Anexo18, GravaTrintaETresLinhasOuDizPorQueNao)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    rcl("TOT04", "1000000");
    banco().executa(QStringLiteral("INSERT INTO tabAnexo18Movimento VALUES ('201204', 3, 10000, 20000), "
                                   "('201203', 3, 70000, 70000)"));
    frmAnexo18 f;
    mostra(f);
    EXPECT_EQ(linha(f, 2), QStringLiteral("1,00|2,00"));
    f.SSTab1->setCurrentIndex(0);
    digita(f.txtb(3), QStringLiteral("100000"), f.cmdFechar);
    clica(f.cmdGravar);
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("Valores gravados com sucesso!")));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    QStringList g = gravadas18();
    ASSERT_EQ(g.size(), 33);
    EXPECT_EQ(g.at(0), QStringLiteral("1|1|100000"));
    EXPECT_EQ(g.at(28), QStringLiteral("29|100000|10"));
    EXPECT_EQ(g.at(29), QStringLiteral("30|160000|16"));
    EXPECT_EQ(g.at(31), QStringLiteral("32|70000|7"));
    EXPECT_EQ(gravadas18(QStringLiteral("201203")), QStringList{QStringLiteral("3|7|7")});

    // A text that is no amount fails the save with the one refusal of money, rows as before.
    dialogos.limpa();
    cola(f.txta(4), QStringLiteral("12x"), f.cmdFechar);
    EXPECT_EQ(f.txta(4)->text(), QStringLiteral("12x"));
    dialogos.limpa();
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("12x")));
    EXPECT_EQ(gravadas18(), g);
}

// The boxes of Anexos 16 to 18 take digits, backspace and one comma with two decimals at most;
// a "." is kept (leaving the box refuses it where it is no thousands point).
TEST_F(Anexo18, TeclasDasCaixasDosAnexos16a18)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo16 a16;
    frmAnexo17 a17;
    frmAnexo18 a18;
    a18.SSTab1->setCurrentIndex(0);
    for (auto [janela, caixa] : {std::pair<QWidget*, QLineEdit*>{&a16, a16.txtc(2)}, {&a17, a17.txt(3, u'd')},
                                 {&a18, a18.txtb(4)}}) {
        mostra(*janela);
        const struct {
            const char* digitado;
            const char* fica;
        } casos[] = {{"-12.5", "12.5"}, {"12,345", "12,34"}, {",", "0,"}, {"7,1,", "7,1"}, {"3a\r4", "34"}};
        for (const auto& c : casos) {
            caixa->setFocus(Qt::TabFocusReason);
            caixa->clear();
            QTest::keyClicks(caixa, QString::fromLatin1(c.digitado));
            EXPECT_EQ(caixa->text(), QString::fromLatin1(c.fica)) << janela->objectName().toStdString() << " " << c.digitado;
        }
        janela->hide();
    }
}

}  // namespace
