// The target statements held in boxes (Anexos 32, 33 and 36): their computed lines, when they
// are computed, what their boxes take, and the whole-bimester save of every stored line.
#include "annexes/targets/DemonstrativosMetas.h"
#include "fiscal/FiscalDeTeste.h"
#include "support/RecusaDeValor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class MetasEmCaixas : public FiscalDeTeste {
protected:
    void SetUp() override
    {
        FiscalDeTeste::SetUp();
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
    }
    QString rotulo(QWidget& w, const char* nome)
    {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(nome));
        return l ? l->text() : QStringLiteral("<sem %1>").arg(QString::fromLatin1(nome));
    }
};

TEST_F(MetasEmCaixas, Anexo32SomaCadaSecaoSemGravarOsTotais)
{
    frmAnexo32 f;
    mostra(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 32 -  Evolução do Patrimônio Liquido"));
    for (auto [linha, valor] : {std::pair{1, "15,25"}, {2, "30"}, {3, "4,75"}}) digita(f.txt2005(linha), QString::fromUtf8(valor), f.cmdFechar);
    for (auto [linha, valor] : {std::pair{4, "40"}, {5, "35"}, {6, "30"}}) digita(f.txtporc_c(linha), QString::fromUtf8(valor), f.cmdFechar);
    EXPECT_EQ(rotulo(f, "lbl2005a"), QStringLiteral("50,00"));
    EXPECT_EQ(rotulo(f, "lbl2005b"), QStringLiteral("0,00"));
    EXPECT_EQ(rotulo(f, "lblpercc2"), QStringLiteral("105,00")) << "percentuais somados como valores, sem objeção";
    EXPECT_EQ(rotulo(f, "lblpercc1"), QStringLiteral("0,00"));

    // The key filter: no minus, no third decimal, no letters; an emptied box becomes 0,00.
    const struct {
        const char* digitado;
        const char* fica;
    } teclas[] = {{"12,345", "12,34"}, {"-7", "7,00"}, {"8x", "8,00"}};
    for (const auto& t : teclas) {
        digita(f.txt2004(2), QString::fromLatin1(t.digitado), f.cmdFechar);
        EXPECT_EQ(f.txt2004(2)->text(), QString::fromLatin1(t.fica)) << t.digitado;
    }
    f.txt2004(2)->setFocus(Qt::TabFocusReason);
    f.txt2004(2)->selectAll();
    QTest::keyClick(f.txt2004(2), Qt::Key_Backspace);
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txt2004(2)->text(), QStringLiteral("0,00"));

    clica(f.cmdGravar);
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("Valores Incluidos Com Sucesso")));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    EXPECT_EQ(gravadas(QStringLiteral("tabAnexo32Movimento"), QStringLiteral("v2005, porc_c"), QStringLiteral("201204")),
              (QStringList{"1|15,25|0", "2|30|0", "3|4,75|0", "4|0|40", "5|0|35", "6|0|30"}));
}

TEST_F(MetasEmCaixas, Anexo32CarregaPeloCampoETotalizaAoAbrir)
{
    // An import wrote lines 5 and 2 only (and a row of another bimester).
    banco().executa(QStringLiteral("INSERT INTO tabAnexo32Movimento VALUES ('201204', 5, 20000, 0, 0, 0, 0, 0), "
                                   "('201204', 2, 10000, 0, 0, 0, 0, 0), ('201203', 1, 990000, 0, 0, 0, 0, 0)"));
    frmAnexo32 f;
    EXPECT_EQ(f.txt2005(1)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txt2005(2)->text(), QStringLiteral("1,00"));
    EXPECT_EQ(f.txt2005(5)->text(), QStringLiteral("2,00"));
    EXPECT_EQ(rotulo(f, "lbl2005a"), QStringLiteral("1,00"));
    EXPECT_EQ(rotulo(f, "lbl2005b"), QStringLiteral("2,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(MetasEmCaixas, Anexo33SaldoDeCadaAnoLevaODoAnoAnterior)
{
    frmAnexo33 f;
    mostra(f);
    digita(f.txt2004(12), QStringLiteral("80"), f.cmdFechar);
    digita(f.txt2004(13), QStringLiteral("20"), f.cmdFechar);
    EXPECT_EQ(f.txt2004(11)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.txt2004(6)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.txt2004(14)->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(f.txt2005(14)->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(f.txt2003(14)->text(), QStringLiteral("0,00"));

    digita(f.txt2003(3), QStringLiteral("100"), f.cmdFechar);
    digita(f.txt2003(4), QStringLiteral("50"), f.cmdFechar);
    digita(f.txt2003(8), QStringLiteral("30"), f.cmdFechar);
    for (int linha : {1, 2, 5}) EXPECT_EQ(f.txt2003(linha)->text(), QStringLiteral("150,00")) << linha;
    EXPECT_EQ(f.txt2003(7)->text(), QStringLiteral("30,00"));
    EXPECT_EQ(f.txt2003(14)->text(), QStringLiteral("120,00"));
    EXPECT_EQ(f.txt2004(14)->text(), QStringLiteral("20,00"));
    EXPECT_EQ(f.txt2005(14)->text(), QStringLiteral("20,00"));

    // Line 5 takes a click and typing, which the recomputation then overwrites.
    EXPECT_FALSE(f.txt2003(5)->focusPolicy() & Qt::TabFocus);
    digita(f.txt2003(5), QStringLiteral("7"), f.cmdFechar);
    EXPECT_EQ(f.txt2003(5)->text(), QStringLiteral("150,00"));

    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos().value(0), QStringLiteral("Valores Incluidos Com Sucesso"));
    const QStringList g = gravadas(QStringLiteral("tabAnexo33Movimento"), QStringLiteral("v2005, v2004, v2003"), QStringLiteral("201204"));
    ASSERT_EQ(g.size(), 14);
    EXPECT_EQ(g.at(4), QStringLiteral("5|0|0|150"));
    EXPECT_EQ(g.at(13), QStringLiteral("14|20|20|120"));
}

TEST_F(MetasEmCaixas, Anexo33GuardaOQueNaoEhValorERecusaAGravacao)
{
    frmAnexo33 f;
    mostra(f);
    digita(f.txt2004(12), QStringLiteral("80"), f.cmdFechar);
    ASSERT_EQ(f.txt2005(14)->text(), QStringLiteral("-80,00"));

    // No key filter: whatever is typed reaches the box. Leaving it keeps what is no amount for the
    // user to mend; the recompute says so once and leaves the totals that would read it alone.
    for (const char* ilegivel : {"abc", "20.5"}) {
        const QString texto = QString::fromLatin1(ilegivel);
        dialogos.limpa();
        digita(f.txt2005(12), texto, f.cmdFechar);
        EXPECT_EQ(f.txt2005(12)->text(), texto);
        ASSERT_EQ(dialogos.caixas().size(), 1) << ilegivel;
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), texto));
        EXPECT_EQ(f.txt2005(14)->text(), QStringLiteral("-80,00")) << ilegivel;
    }

    // The save refuses the whole bimester with that box and stores nothing.
    dialogos.limpa();
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("20.5")));
    EXPECT_TRUE(gravadas(QStringLiteral("tabAnexo33Movimento"), QStringLiteral("v2005"), QStringLiteral("201204")).isEmpty());
    EXPECT_EQ(f.txt2005(12)->text(), QStringLiteral("20.5"));

    // Emptied, the box reads 0,00 again and the bimester saves.
    digita(f.txt2005(12), QStringLiteral("\b"), f.cmdFechar);
    EXPECT_EQ(f.txt2005(12)->text(), QStringLiteral("0,00"));
    dialogos.limpa();
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
    const QStringList g = gravadas(QStringLiteral("tabAnexo33Movimento"), QStringLiteral("v2005, v2004"), QStringLiteral("201204"));
    ASSERT_EQ(g.size(), 14);
    EXPECT_EQ(g.at(11), QStringLiteral("12|0|80"));
}

// A box left with a text its form refuses takes the user back once the refusal was read: the
// text selected there, what is typed next corrects that box instead of landing in the one Tab
// went to, and the line's balance follows the corrected value.
TEST_F(MetasEmCaixas, CaixaRecusadaAoSairRecebeOFocoDeVolta)
{
    frmAnexo33 f;
    mostra(f);
    QLineEdit* caixa = f.txt2005(12);
    caixa->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(caixa, QStringLiteral("20.5"));
    QTest::keyClick(caixa, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("20.5")));
    ASSERT_EQ(QApplication::focusWidget(), caixa);
    EXPECT_EQ(caixa->selectedText(), QStringLiteral("20.5"));

    dialogos.limpa();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20,5"));
    QWidget* seguinte = caixa->nextInFocusChain();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(caixa->text(), QStringLiteral("20,50"));
    EXPECT_EQ(f.txt2005(14)->text(), QStringLiteral("-20,50"));
    EXPECT_NE(QApplication::focusWidget(), caixa);
    if (auto* proxima = qobject_cast<QLineEdit*>(seguinte)) EXPECT_EQ(proxima->text(), QStringLiteral("0,00"));
}

TEST_F(MetasEmCaixas, Anexo33MostraOGravadoAteOPrimeiroCalculo)
{
    // The importer stored a total that disagrees with its lines.
    banco().executa(QStringLiteral("INSERT INTO tabAnexo33Movimento VALUES ('201204', 3, 0, 0, 10000), ('201204', 5, 0, 0, 990000)"));
    frmAnexo33 f;
    mostra(f);
    EXPECT_EQ(f.txt2003(5)->text(), QStringLiteral("99,00"));
    digita(f.txt2003(4), QStringLiteral("2"), f.cmdFechar);
    EXPECT_EQ(f.txt2003(5)->text(), QStringLiteral("3,00"));
}

TEST_F(MetasEmCaixas, Anexo36CalculaAsMargensTambemAoAbrir)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo36Movimento VALUES ('201204', 1, 100000), ('201204', 10, 7770000)"));
    frmAnexo36 f;
    mostra(f);
    EXPECT_EQ(f.txtvalor(10)->text(), QStringLiteral("10,00")) << "recalculada ao abrir";
    const struct {
        int linha;
        const char* valor;
    } digitados[] = {{1, "2500"}, {2, "400"}, {3, "100"}, {8, "600"}};
    for (const auto& d : digitados) digita(f.txtvalor(d.linha), QString::fromLatin1(d.valor), f.cmdFechar);
    EXPECT_EQ(f.txtvalor(4)->text(), QStringLiteral("2.000,00"));
    EXPECT_EQ(f.txtvalor(6)->text(), QStringLiteral("2.000,00"));
    EXPECT_EQ(f.txtvalor(7)->text(), QStringLiteral("600,00"));
    EXPECT_EQ(f.txtvalor(10)->text(), QStringLiteral("1.400,00"));
    // Deductions above the revenue: the margins go below zero.
    digita(f.txtvalor(2), QStringLiteral("3000"), f.cmdFechar);
    EXPECT_EQ(f.txtvalor(4)->text(), QStringLiteral("-600,00"));
    EXPECT_EQ(f.txtvalor(10)->text(), QStringLiteral("-1.200,00"));
    EXPECT_FALSE(f.txtvalor(4)->isEnabled());

    clica(f.cmdGravar);
    EXPECT_EQ(gravadas(QStringLiteral("tabAnexo36Movimento"), QStringLiteral("valorPrevisto"), QStringLiteral("201204")),
              (QStringList{"1|2500", "2|3000", "3|100", "4|-600", "5|0", "6|-600", "7|600", "8|600", "9|0", "10|-1200"}));
}

// The numeric pad's decimal key types the decimal comma in the statement boxes: 15,25 is
// stored, not 1.525,00; a "." from the main keyboard in the middle of an amount is refused as
// the box is left, and nothing of it is stored.
TEST_F(MetasEmCaixas, DecimalDoTecladoNumericoNasCaixasDe32E36)
{
    const auto tecladoNumerico = [](QLineEdit* c, QWidget* depois) {
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("15"));
        QTest::keyClick(c, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(c, QStringLiteral("25"));
        depois->setFocus(Qt::TabFocusReason);
    };
    {
        frmAnexo32 f;
        mostra(f);
        tecladoNumerico(f.txt2005(1), f.txt2005(2));
        EXPECT_EQ(f.txt2005(1)->text(), QStringLiteral("15,25"));
        digita(f.txt2005(2), QStringLiteral("15.25"), f.txt2005(3));
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("15.25")));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.txt2005(2));
        digita(f.txt2005(2), QStringLiteral("2"), f.cmdFechar);
        dialogos.limpa();
        clica(f.cmdGravar);
        EXPECT_EQ(gravadas(QStringLiteral("tabAnexo32Movimento"), QStringLiteral("v2005"), QStringLiteral("201204")).mid(0, 2),
                  (QStringList{"1|15,25", "2|2"}));
    }
    frmAnexo36 f;
    mostra(f);
    tecladoNumerico(f.txtvalor(1), f.cmdFechar);
    EXPECT_EQ(f.txtvalor(1)->text(), QStringLiteral("15,25"));
    clica(f.cmdGravar);
    EXPECT_EQ(gravadas(QStringLiteral("tabAnexo36Movimento"), QStringLiteral("valorPrevisto"), QStringLiteral("201204")).value(0),
              QStringLiteral("1|15,25"));
}
// Enter on the focused "&Gravar" saves, as a click does.
TEST_F(MetasEmCaixas, Anexo36EnterNoGravarComOFocoGrava)
{
    frmAnexo36 f;
    mostra(f);
    digita(f.txtvalor(1), QStringLiteral("2500"), f.cmdGravar);
    ASSERT_TRUE(f.cmdGravar->hasFocus());
    QTest::keyClick(f.cmdGravar, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
    EXPECT_EQ(gravadas(QStringLiteral("tabAnexo36Movimento"), QStringLiteral("valorPrevisto"), QStringLiteral("201204")).value(0),
              QStringLiteral("1|2500"));
}
}  // namespace
