// The semester layout of Anexo 12, driven directly (no menu opens it): the period headings,
// the recomputation as boxes are left, the live percentages, the compensation of cancelled
// payables, and the save under its own numbering.
#include "SaudeDeTeste.h"
#include "annexes/comum/RotuloValor.h"
#include "annexes/health/frmAnexo12mun.h"
#include "support/Interacao.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {
// The cases reach the form's controls by name through controle(), so each amount is tied to one
// box. In a name such as txt5b the number is the statement line. The save case shows where the
// letters go: a is stored in previsao, b in ateoBimestre and c in porcentagem. Typing goes through
// preenche and text set without keys through deixa, because the form reacts differently to the
// two.
class Anexo12mun : public SaudeDeTeste {
protected:
    // The name must belong to a line edit: a wrong one records a failure here, yet preenche and
    // deixa use the returned pointer at once.
    static QLineEdit* caixa(frmAnexo12mun& f, const char* nome)
    {
        auto* c = qobject_cast<QLineEdit*>(f.controle(QString::fromLatin1(nome)));
        EXPECT_TRUE(c) << nome;
        return c;
    }
    // Totals may be labels while line amounts are edits, so both kinds are tried and a case need
    // not know which one it reads. An unknown name fails the case and returns an empty text, so
    // the remaining checks still run.
    static QString texto(frmAnexo12mun& f, const char* nome)
    {
        QWidget* w = f.controle(QString::fromLatin1(nome));
        if (auto* c = qobject_cast<QLineEdit*>(w)) return c->text();
        if (auto* r = qobject_cast<QLabel*>(w)) return r->text();
        ADD_FAILURE() << "sem controle " << nome;
        return {};
    }
    // Types into the box as a user does (its whole text selected first) and leaves it with Tab.
    static void preenche(frmAnexo12mun& f, const char* nome, const QString& valor)
    {
        QLineEdit* c = caixa(f, nome);
        // setCurrentWidget accepts only a page of the tab widget, so a box has to be a direct
        // child of its page. The page is brought forward first because a box on a hidden page does
        // not take the focus, and without focus there is no leaving to test.
        f.SSTab1->setCurrentWidget(c->parentWidget());
        c->setFocus();
        // Without the selection the keys would be added to the "0,00" already in the box instead
        // of replacing it.
        c->selectAll();
        QTest::keyClicks(c, valor);
        // Leaving the box is what triggers the formatting and the recomputation. The focus then
        // rests in the next box of the tab order, so the next call to preenche also leaves that
        // one.
        QTest::keyClick(c, Qt::Key_Tab);
    }
    // Leaves a box whose text was put there without typing (pasted).
    static void deixa(frmAnexo12mun& f, const char* nome, const QString& valor)
    {
        QLineEdit* c = caixa(f, nome);
        f.SSTab1->setCurrentWidget(c->parentWidget());
        c->setFocus();
        // setText sends no key press, so the form does not count this box as the last one typed
        // in; SairFormataOUltimoControleDigitadoENaoACaixaDeixada depends on that.
        c->setText(valor);
        QTest::keyClick(c, Qt::Key_Tab);
    }
};

// Of the three bimesters, 03 gives the first half of the year, while 06 and also 01 give the whole
// year. The year comes from the first four digits.
TEST_F(Anexo12mun, CabecalhosDoPeriodoPeloBimestre)
{
    struct Caso {
        const char* bim;
        const char* periodo;
    } casos[] = {{"201203", "Jan a Jun/2012"}, {"201206", "Jan a Dez/2012"}, {"201201", "Jan a Dez/2012"}};
    for (const Caso& c : casos) {
        abre(QStringLiteral("P001"), QString::fromLatin1(c.bim));
        frmAnexo12mun f;
        for (QLabel* l : {f.lblateosem1, f.lblateosem2, f.lblateosem3, f.lblateosem4})
            EXPECT_EQ(l->text(), QString::fromLatin1(c.periodo)) << c.bim;
        EXPECT_EQ(f.Label67->text(), QStringLiteral("<ate o sem. atual>"));
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    }
}

// The form must open on a bimester without rows and still fill its 44 lines of four boxes, 176 in
// all, so that later sums never meet an empty text.
TEST_F(Anexo12mun, BimestreVazioMostraZerosEmTudo)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    for (int n = 1; n <= 44; ++n)
        for (QLineEdit* c : {f.caixaI(n), f.caixaA(n), f.caixaB(n), f.caixaC(n)})
            EXPECT_EQ(c->text(), QStringLiteral("0,00")) << c->objectName().toStdString();
    for (const char* r : {"lbltotalrec_a", "lbltotalrec_c", "lbldescomSaude_b", "lbllimite", "lbltotal_e", "lblpercent_e",
                          "lbltotalDespPropia_c", "txtCompensacao"})
        EXPECT_EQ(texto(f, r), QStringLiteral("0,00")) << r;
    // Names as the form spells them, found without regard to case.
    EXPECT_EQ(caixa(f, "Txt10a")->objectName(), QStringLiteral("Txt10a"));
    EXPECT_EQ(caixa(f, "txt11a")->objectName(), QStringLiteral("txt11a"));
    // Both spellings must return the same pointer, not merely boxes with equal text.
    EXPECT_EQ(caixa(f, "txt10A"), caixa(f, "Txt10a"));
    EXPECT_EQ(f.txta[30]->objectName(), QStringLiteral("txta(30)"));
    EXPECT_EQ(f.Label34->text(), QStringLiteral("OBS AO DESENVOLVIMENTO: ESTE FORM NÃO ESTÁ SENDO UTILIZADO"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo12mun, SairDeUmaCaixaRecalculaOsTotaisEOPercentual)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    preenche(f, "txt5a", QStringLiteral("2000"));
    preenche(f, "txt2a", QStringLiteral("3000"));
    preenche(f, "txt5b", QStringLiteral("1000"));
    EXPECT_EQ(texto(f, "txt5b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "txt4b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "txt1b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "lbltotalrec_b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "txt5c"), QStringLiteral("50,00"));
    EXPECT_EQ(texto(f, "txt4c"), QStringLiteral("50,00"));
    EXPECT_EQ(texto(f, "txt1c"), QStringLiteral("20,00"));
    EXPECT_EQ(texto(f, "lbltotalrec_c"), QStringLiteral("20,00"));
    // A percentage above one thousand has no thousands separator.
    preenche(f, "txt13a", QStringLiteral("10"));
    preenche(f, "txt13b", QStringLiteral("250"));
    EXPECT_EQ(texto(f, "txt13c"), QStringLiteral("2500,00"));
    // Leaving the a box recomputes the totals, not the line's percentage; a zero divisor
    // leaves it alone.
    preenche(f, "txt13a", QStringLiteral("500"));
    EXPECT_EQ(texto(f, "txt13c"), QStringLiteral("2500,00"));
    // The Tab left the focus in txt13b: leaving it for txt13a computes its percentage.
    preenche(f, "txt13a", QStringLiteral("0"));
    // The value comes from 250 / 500, the amounts in the boxes when txt13b lost the focus, before
    // the 0 was typed into txt13a.
    EXPECT_EQ(texto(f, "txt13c"), QStringLiteral("50,00"));
    preenche(f, "txt13b", QStringLiteral("100"));
    // With 0 in txt13a the division is skipped, so the 50,00 from the step before stays although
    // txt13b now holds 100.
    EXPECT_EQ(texto(f, "txt13c"), QStringLiteral("50,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// A change of total IV recomputes the statement again inside the recomputation that made it:
// lines 23 and 38 and the totals of tabs 2 and 4 follow at once.
TEST_F(Anexo12mun, TotalIVRecalculaAninhadoEOEspelhoDaQuintaAbaSegueUmPassoAtras)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    preenche(f, "txt16b", QStringLiteral("1000"));
    EXPECT_EQ(texto(f, "lbldescomSaude_b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "txt23b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "txt38b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "lbltotaldespropia"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "lblporcentpropia"), QStringLiteral("100,00"));
    EXPECT_EQ(texto(f, "lbltotalDespPropia_b"), QStringLiteral("1.000,00"));
    EXPECT_EQ(texto(f, "lbldescomSaude_c"), QStringLiteral("0,00"));

    // A deduction on tab 2: its own total follows, and the mirrored box on tab 4 with its live
    // percentage; the fifth tab's total still shows the previous mirror.
    preenche(f, "txt24b", QStringLiteral("200"));
    EXPECT_EQ(texto(f, "txt24c"), QStringLiteral("20,00"));
    EXPECT_EQ(texto(f, "lbltotaldespropia"), QStringLiteral("800,00"));
    EXPECT_EQ(texto(f, "lblporcentpropia"), QStringLiteral("80,00"));
    EXPECT_EQ(texto(f, "txt39b"), QStringLiteral("200,00"));
    EXPECT_EQ(texto(f, "txt39c"), QStringLiteral("20,00"));
    EXPECT_EQ(texto(f, "lbltotalDespPropia_b"), QStringLiteral("1.000,00"));
    // The amount itself does not matter: leaving an unrelated revenue box runs one more
    // recomputation, which now finds the 200 in txt39b and brings the total down to 800,00.
    preenche(f, "txt2a", QStringLiteral("5"));
    EXPECT_EQ(texto(f, "lbltotalDespPropia_b"), QStringLiteral("800,00"));
    EXPECT_EQ(texto(f, "lbltotalDespPropia_c"), QStringLiteral("0,00"));   // the subfunction total is 0
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo12mun, TotalDasSubfuncoesRefazOsPercentuaisDaAba)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    // A single subfunction line is the whole total, so both its share and the total's percentage
    // read 100,00.
    preenche(f, "txt31b", QStringLiteral("500"));
    EXPECT_EQ(texto(f, "lbltotal_e"), QStringLiteral("500,00"));
    EXPECT_EQ(texto(f, "lblpercent_e"), QStringLiteral("100,00"));
    EXPECT_EQ(texto(f, "txt31c"), QStringLiteral("100,00"));
    // Its own two-decimal form, without thousands points; the total's change reworks the
    // percentages of the other subfunction lines too.
    deixa(f, "txt37b", QStringLiteral("2.500,7"));
    EXPECT_EQ(texto(f, "txt37b"), QStringLiteral("2500,70"));
    EXPECT_EQ(texto(f, "lbltotal_e"), QStringLiteral("3.000,70"));
    EXPECT_EQ(texto(f, "txt37c"), QStringLiteral("83,34"));
    EXPECT_EQ(texto(f, "txt31c"), QStringLiteral("16,66"));
    deixa(f, "txt36b", QStringLiteral("1.234,5"));
    EXPECT_EQ(texto(f, "txt36b"), QStringLiteral("1234,50"));
    // A zero total leaves its percentage as it was.
    for (const char* n : {"txt31b", "txt36b"}) preenche(f, n, QStringLiteral("0"));
    deixa(f, "txt37b", QStringLiteral("0"));
    EXPECT_EQ(texto(f, "lbltotal_e"), QStringLiteral("0,00"));
    EXPECT_EQ(texto(f, "lblpercent_e"), QStringLiteral("100,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Two computations share txt21c: one runs at each key typed into txt21b, the other when the box is
// left.
TEST_F(Anexo12mun, PercentuaisQueSeguemCadaTecla)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    preenche(f, "txt21a", QStringLiteral("200"));
    QLineEdit* b = caixa(f, "txt21b");
    f.SSTab1->setCurrentWidget(b->parentWidget());
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Backspace);
    // The 7,00 is planted as a marker: if the next key did not rewrite the percentage, the marker
    // would still be there. It is planted again before the second key for the same reason.
    caixa(f, "txt21c")->setText(QStringLiteral("7,00"));
    QTest::keyClicks(b, QStringLiteral("5"));
    EXPECT_EQ(texto(f, "txt21c"), QStringLiteral("100,00"));
    caixa(f, "txt21c")->setText(QStringLiteral("7,00"));
    QTest::keyClicks(b, QStringLiteral("0"));
    EXPECT_EQ(texto(f, "txt21c"), QStringLiteral("100,00"));
    QTest::keyClick(b, Qt::Key_Tab);
    // Leaving replaces the live figure with the amount over the a box: 50 / 200 = 25,00.
    EXPECT_EQ(texto(f, "txt21c"), QStringLiteral("25,00"));
}

// The form remembers the last control that received a key and formats that one when a box is left,
// whichever box it was. The recomputation does not depend on this and reads the boxes as they
// stand.
TEST_F(Anexo12mun, SairFormataOUltimoControleDigitadoENaoACaixaDeixada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    // No key yet: leaving formats nothing, the totals are still recomputed.
    deixa(f, "txt3a", QStringLiteral("55"));
    EXPECT_EQ(texto(f, "txt3a"), QStringLiteral("55"));
    EXPECT_EQ(texto(f, "txt1a"), QStringLiteral("55,00"));
    preenche(f, "txt2a", QStringLiteral("1234"));
    EXPECT_EQ(texto(f, "txt2a"), QStringLiteral("1.234,00"));
    // A text put into another box without a key: leaving it formats txt2a again, not it.
    deixa(f, "txt6a", QStringLiteral("7"));
    EXPECT_EQ(texto(f, "txt6a"), QStringLiteral("7"));
    // The unformatted texts count as amounts too: 1234 + 55 + 7 = 1296.
    EXPECT_EQ(texto(f, "txt1a"), QStringLiteral("1.296,00"));
    // The form's key filter: two decimals at most, no letters; a point is kept.
    QLineEdit* c = caixa(f, "Txt8b");
    f.SSTab1->setCurrentWidget(c->parentWidget());
    c->setFocus();
    c->selectAll();
    // Key by key: "a" is refused, the point stays, and after the comma "3" and "4" fill the two
    // decimals, so "5" is refused.
    QTest::keyClicks(c, QStringLiteral("1a.2,345"));
    EXPECT_EQ(c->text(), QStringLiteral("1.2,34"));
}

TEST_F(Anexo12mun, SairDeTxt10aCopiaOTextoParaOutrasSubfuncoes)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    preenche(f, "Txt10a", QStringLiteral("1500"));
    EXPECT_EQ(texto(f, "Txt10a"), QStringLiteral("1.500,00"));
    EXPECT_EQ(texto(f, "txt37a"), QStringLiteral("1.500,00"));
    // Counted in the subfunction total at the next recomputation.
    EXPECT_EQ(texto(f, "lbltotal_c"), QStringLiteral("0,00"));
    preenche(f, "txt2a", QStringLiteral("1"));
    EXPECT_EQ(texto(f, "lbltotal_c"), QStringLiteral("1.500,00"));
}

// The expected value is h less the surplus of g over f, where a negative surplus counts as zero
// and the result never goes below zero. For 200, 230 and 50 the surplus is 30 and 20,00 is left;
// for 200, 260 and 50 the surplus of 60 absorbs everything; for 200, 150 and 70 there is no
// surplus, so 70,00 stays whole. A result below one is written without its leading zero, as ",50".
TEST_F(Anexo12mun, CompensacaoDosRestosCancelados)
{
    struct Caso {
        const char* f;
        const char* g;
        const char* h;
        const char* esperada;
    } casos[] = {
        {"200,00", "260,00", "50", "0,00"},  {"200,00", "230,00", "50", "20,00"}, {"200,00", "150,00", "70", "70,00"},
        {"100,00", "150,00", "30", "0,00"},  {"100,00", "150,00", "50", "0,00"},  {"100,00", "150,00", "60", "10,00"},
        {"100,00", "100,50", "1", ",50"},    {"100,00", "90,00", "60", "60,00"},
    };
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo12mun f;
    mostra(f);
    for (const Caso& c : casos) {
        // f and g are set first, without keys, because entering h is what runs the calculation
        // with them. One window serves all the cases, so all three boxes are replaced in each
        // round.
        f.txti[30]->setText(QString::fromLatin1(c.f));
        f.txta[30]->setText(QString::fromLatin1(c.g));
        preenche(f, "txt30c", QString::fromLatin1(c.h));
        EXPECT_EQ(f.txtCompensacao->text(), QString::fromLatin1(c.esperada)) << c.f << " " << c.g << " " << c.h;
        // The box typed in is formatted afterwards.
        EXPECT_EQ(texto(f, "txt30c"), reais(c.h).formatado(2));
    }
}

TEST_F(Anexo12mun, GravarUsaANumeracaoDoLeiauteEReabrirDevolveTudo)
{
    const QString bim = QStringLiteral("201203");
    abre(QStringLiteral("P001"), bim);
    // Raw SQL writes amounts as integers in ten-thousandths, so 20000 reads back as 2. The row
    // with Campo 45 has a number that the layout does not use and must be gone after the save; the
    // rows of 201202 must survive it.
    executa({"INSERT INTO tabAnexo12EvolucaoMovimento (BimReferencia, Campo, Valor) VALUES ('201203', 1, 10000)",
             "INSERT INTO tabAnexo12EvolucaoMovimento (BimReferencia, Campo, Valor) VALUES ('201202', 1, 20000)",
             "INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, ateoBimestre) VALUES ('201203', 45, 1)",
             "INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, ateoBimestre) VALUES ('201202', 5, 30000)"});
    QStringList digitadas;
    {
        frmAnexo12mun f;
        mostra(f);
        preenche(f, "txt5a", QStringLiteral("2000"));
        preenche(f, "txt5b", QStringLiteral("1000"));
        preenche(f, "txt16b", QStringLiteral("300"));
        preenche(f, "txt42a", QStringLiteral("12,5"));
        f.txti[30]->setText(QStringLiteral("100,00"));
        f.txta[30]->setText(QStringLiteral("150,00"));
        preenche(f, "txt30c", QStringLiteral("60"));
        ASSERT_EQ(f.txtCompensacao->text(), QStringLiteral("10,00"));
        // The texts are kept exactly as displayed, so the reopened window is compared on
        // formatting as well as on amounts.
        for (int n = 1; n <= 44; ++n)
            digitadas << QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(n)
                             .arg(f.caixaI(n)->text(), f.caixaA(n)->text(), f.caixaB(n)->text(), f.caixaC(n)->text());
        dialogos.limpa();
        clica(f.cmdGravar);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
        EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
        EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    }
    // A column the save leaves without a value reads empty.
    const QStringList g = gravadas("Inicial, previsao, ateoBimestre, RPNP, porcentagem", bim);
    ASSERT_EQ(g.size(), 46);
    for (int k = 0; k < 44; ++k) EXPECT_TRUE(g[k].startsWith(QString::number(k + 1) + u'|')) << g[k].toStdString();
    EXPECT_EQ(g[4], QStringLiteral("5|0|2000|1000||50"));
    EXPECT_EQ(g[15], QStringLiteral("16|0|0|300||0"));
    EXPECT_EQ(g[22], QStringLiteral("23|0|0|300||0"));
    EXPECT_EQ(g[41], QStringLiteral("42|0|12,5|0||0"));
    EXPECT_EQ(g[44], QStringLiteral("46||-12,5|300||0"));
    EXPECT_EQ(g[45], QStringLiteral("47|||10||"));
    // The bimester's older evolution rows are gone; another bimester keeps its rows.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BimReferencia, Valor FROM tabAnexo12EvolucaoMovimento")),
              QStringList{"201202|2"});
    EXPECT_EQ(gravadas("ateoBimestre", QStringLiteral("201202")), QStringList{"5|3"});

    frmAnexo12mun f;
    QStringList lidas;
    for (int n = 1; n <= 44; ++n)
        lidas << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(n)
                     .arg(f.caixaI(n)->text(), f.caixaA(n)->text(), f.caixaB(n)->text(), f.caixaC(n)->text());
    EXPECT_EQ(lidas, digitadas);
    EXPECT_EQ(f.txtCompensacao->text(), QStringLiteral("10,00"));
    // Total IV is not among the 44 lines compared above, so it is checked separately after the
    // reload.
    EXPECT_EQ(texto(f, "lbldescomSaude_b"), QStringLiteral("300,00"));
}

TEST_F(Anexo12mun, GravacaoQueFalhaDeixaOBimestreComoEstava)
{
    const QString bim = QStringLiteral("201203");
    abre(QStringLiteral("P001"), bim);
    // The trigger refuses Campo 47, the highest number the save writes. The rows seeded here must
    // come through the failed save, so neither the removal of old rows nor the new ones may remain
    // in effect.
    executa({"INSERT INTO tabAnexo12EvolucaoMovimento (BimReferencia, Campo, Valor) VALUES ('201203', 1, 10000)",
             "INSERT INTO tabAnexo12Movimento (BimReferencia, Campo, ateoBimestre) VALUES ('201203', 2, 50000)",
             "CREATE TRIGGER falha_47 BEFORE INSERT ON tabAnexo12Movimento WHEN NEW.Campo = 47 "
             "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"});
    frmAnexo12mun f;
    mostra(f);
    preenche(f, "txt2b", QStringLiteral("9"));
    dialogos.limpa();
    EXPECT_FALSE(f.gravar());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar gravar dados.\r")))
        << dialogos.caixas()[0].texto.toStdString();
    // The stored 5 is still there instead of the typed 9. As this is the bimester's one row, it
    // also shows that opening this window stores nothing, unlike frmAnexo12.
    EXPECT_EQ(gravadas("ateoBimestre", bim), QStringList{"2|5"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo12EvolucaoMovimento")), QStringList{"1"});
}
// Its values reach the database only through "&Gravar": closing with a typed value not saved
// asks first, and the answer decides; closing with nothing changed asks nothing.
TEST_F(Anexo12mun, FecharComValorNaoGravadoPergunta)
{
    const QString bim = QStringLiteral("201203");
    const struct {
        const char* resposta;
        bool fecha;
        QStringList gravado;   // ateoBimestre of line 2
    } casos[] = {
        {"Não", true, {}},
        {"Cancelar", false, {}},
        {"Sim", true, {QStringLiteral("2|9")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        abre(QStringLiteral("P001"), bim);
        {
            // The untouched window has its own scope, so it is destroyed before the second one
            // opens on the same bimester.
            frmAnexo12mun intacta;
            mostra(intacta);
            dialogos.limpa();
            clica(intacta.cmdFechar);
            EXPECT_FALSE(intacta.isVisible()) << "nada mudou";
            EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        }
        frmAnexo12mun f;
        mostra(f);
        preenche(f, "txt2b", QStringLiteral("9"));
        dialogos.limpa();
        const QString r = QString::fromUtf8(c.resposta);
        // The answer is set before the click because the question opens and is answered inside it.
        if (r == u"Sim") dialogos.sim();
        else if (r == u"Não") dialogos.nao();
        else dialogos.cancela();
        clica(f.cmdFechar);
        // The number of boxes is not fixed: after "Sim" the save may add its own message, so only
        // the first box is checked.
        ASSERT_FALSE(dialogos.caixas().isEmpty());
        EXPECT_EQ(dialogos.caixas()[0].texto,
                  QStringLiteral("Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?"));
        EXPECT_EQ(f.isVisible(), !c.fecha);
        QStringList linha2;
        for (const QString& l : gravadas("ateoBimestre", bim))
            if (l.startsWith(QStringLiteral("2|"))) linha2 << l;
        EXPECT_EQ(linha2, c.gravado);
        // After "Cancelar" the window is still open with its unsaved value. hide() puts it away
        // without a close event, so the question is not asked again.
        f.hide();
    }
}
}  // namespace
