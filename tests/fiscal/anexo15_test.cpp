// Anexo 15, personnel expenditure: the chain of totals as boxes are left, the RCL computation
// with the limits of the body's kind, what the opening shows and locks, the save of 17 rows.
#include "FiscalDeTeste.h"
#include "annexes/comum/RotuloValor.h"
#include "annexes/fiscal/frmAnexo15.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

class Anexo15 : public FiscalDeTeste {
protected:
    // Each entry is "line|Ult12Mes|RestosAPAgar", with a decimal comma and no trailing zeros, as
    // in "15|42,5|". A NULL gives an empty last part, which is how the tests tell a line without a
    // second value from one that stores 0.
    QStringList gravadas15(const QString& bim)
    {
        return gravadas(QStringLiteral("tabAnexo15Movimento"), QStringLiteral("Ult12Mes, RestosAPAgar"), bim);
    }
    // Position 3 of the list is the flag for Annex 3. It has to be set before the form is built,
    // because the source of the revenue and the lock on its box are already settled when the
    // constructor returns.
    void anexo03Devido(bool devido) { estado().AnexosObrigatorios[3] = devido ? 1 : 0; }
};

TEST_F(Anexo15, DigitarCalculaAsLinhasEARclDaOPercentualEOsLimites)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"));   // kind "F"
    frmAnexo15 f;
    mostra(f);
    digita(f.txta[2], QStringLiteral("1.500.000,00"), f.cmdFechar);
    digita(f.txta[3], QStringLiteral("300.000,00"), f.cmdFechar);
    digita(f.txta[6], QStringLiteral("100.000,00"), f.cmdFechar);
    EXPECT_EQ(f.txta[1]->text(), QStringLiteral("1.800.000,00"));
    EXPECT_EQ(f.txta[5]->text(), QStringLiteral("100.000,00"));
    EXPECT_EQ(f.labTotal_A->text(), QStringLiteral("1.700.000,00"));
    // Nothing past line 12 moves before the RCL computation.
    EXPECT_EQ(f.lbltotalDTP->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("0,00"));

    f.SSTab1->setCurrentIndex(1);
    digita(f.txt13a, QStringLiteral("4.000.000,00"), f.cmdFechar);
    EXPECT_EQ(f.lbltotalDTP->text(), QStringLiteral("1.700.000,00"));
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("42,50"));
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("1.960.000,00"));
    EXPECT_EQ(f.labTotal_D->text(), QStringLiteral("1.862.000,00"));
    // The rates also appear in the captions, so a change to the rates of kind "F" has to show up
    // both in these texts and in the amounts above.
    EXPECT_EQ(encontra<QLabel>(&f, QStringLiteral("lblAll(15)"))->text(),
              QStringLiteral("LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - 49,0 %"));
    EXPECT_EQ(encontra<QLabel>(&f, QStringLiteral("lblAll(16)"))->text(),
              QStringLiteral("LIMITE PRUDENCIAL Parágrafo Único do art. 22 da LRF)  - 46,55 %"));

    // From now on the total and the percentage follow line 12.
    f.SSTab1->setCurrentIndex(0);
    digita(f.txta[7], QStringLiteral("100000"), f.cmdFechar);
    EXPECT_EQ(f.txta[7]->text(), QStringLiteral("100.000,00"));
    EXPECT_EQ(f.labTotal_A->text(), QStringLiteral("1.600.000,00"));
    EXPECT_EQ(f.lbltotalDTP->text(), QStringLiteral("1.600.000,00"));
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("40,00"));
    // Line 4 (a) sums as it is typed, before it is left.
    f.txta[4]->setFocus(Qt::TabFocusReason);
    // Selecting the text first makes the keys replace "0,00" rather than join it. The focus stays
    // in the box until the checks below are done, so they see the effect of typing alone.
    f.txta[4]->selectAll();
    QTest::keyClicks(f.txta[4], QStringLiteral("200"));
    EXPECT_EQ(f.txta[1]->text(), QStringLiteral("1.800.200,00"));
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("40,01"));
    // A text that is no amount is "0,00" once left.
    QTest::keyClicks(f.txta[4], QStringLiteral("x"));
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txta[4]->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txta[1]->text(), QStringLiteral("1.800.000,00"));
    // Unlike Annex 16, this form corrects a text that is no amount without showing any message.
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// The second page ends with the empty frame "frmmostra" under the limit lines, filling the page.
TEST_F(Anexo15, SegundaPaginaTerminaNaMolduraVaziaComSeuNome)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo15 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(1);
    // The checks below compare positions and heights, which are final only after the layout of the
    // newly shown page has been processed.
    QCoreApplication::processEvents();
    const QList<QFrame*> nomeadas = f.findChildren<QFrame*>(QStringLiteral("frmmostra"));
    // Must stop the test when the frame is absent, because first() on an empty list is not
    // allowed.
    ASSERT_EQ(nomeadas.size(), 1);
    QFrame* moldura = nomeadas.first();
    EXPECT_TRUE(f.SSTab1->widget(1)->isAncestorOf(moldura));
    EXPECT_TRUE(moldura->findChildren<QWidget*>().isEmpty());
    EXPECT_TRUE(moldura->isVisible());
    QWidget* pagina = f.SSTab1->widget(1);
    // Both points are mapped to the page, since each widget's own coordinates are relative to its
    // parent. The top of the frame has to lie below the bottom edge of the last limit's label.
    EXPECT_GT(moldura->mapTo(pagina, QPoint(0, 0)).y(), f.labTotal_D->mapTo(pagina, QPoint(0, f.labTotal_D->height())).y());
    EXPECT_GT(moldura->height(), f.labTotal_D->height());
}

// The boxes of lines 1 to 11 carry the names "txt1a" … "txt11b", column letter included.
TEST_F(Anexo15, CaixasDasLinhasTemSeusNomes)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo15 f;
    // The array index is the line number, so the boxes start at 1. Comparing pointers proves that
    // the name belongs to that very box and not to another one with the same text.
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txt%1a").arg(n)), f.txta[n]) << n;
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txt%1b").arg(n)), f.txtb[n]) << n;
    }
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txt13a")), f.txt13a);
}

// The save replaces the rows of the bimester as one unit. The test first makes it fail halfway,
// then lets it succeed, then repeats it, with a row of another bimester present throughout to show
// that it is left alone.
TEST_F(Anexo15, GravaDezesseteLinhasEUmaFalhaDeixaAsDeAntes)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES "
                                   "('201204', 2, 70000), ('201203', 2, 10000)"));
    frmAnexo15 f;
    mostra(f);
    // The seeded 70000 appears as 7.00, which proves that the row was loaded before it is typed
    // over.
    EXPECT_EQ(f.txta[2]->text(), QStringLiteral("7,00"));
    digita(f.txta[2], QStringLiteral("1.500.000,00"), f.cmdFechar);
    digita(f.txta[3], QStringLiteral("300.000,00"), f.cmdFechar);
    digita(f.txta[6], QStringLiteral("100.000,00"), f.cmdFechar);
    f.SSTab1->setCurrentIndex(1);
    // The RCL box keeps the text as typed; the save writes the amount it reads.
    digita(f.txt13a, QStringLiteral("4000000"), f.cmdFechar);
    EXPECT_EQ(f.txt13a->text(), QStringLiteral("4000000"));

    // A failure on the ninth row: the bimester keeps its rows, the box says so.
    banco().executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo15Movimento WHEN NEW.Campo = 9 "
                                   "BEGIN SELECT RAISE(ABORT, 'linha recusada'); END"));
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Erro ao tentar Gravar Dados.\r"))) << dialogos.textos().at(0).toStdString();
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Critico);
    // The old 7.00 is back instead of the 1,500,000 on the screen, so both the removal of the old
    // rows and the new rows were undone.
    EXPECT_EQ(gravadas15(QStringLiteral("201204")), QStringList{QStringLiteral("2|7|")});

    banco().executa(QStringLiteral("DROP TRIGGER recusa"));
    // Clearing the recorded boxes lets the next check count just the message of the second save.
    dialogos.limpa();
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos().at(0), QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Mensagem do Sistema"));
    const QStringList g = gravadas15(QStringLiteral("201204"));
    ASSERT_EQ(g.size(), 17);
    const QStringList esperadas{"1|1800000|0",  "2|1500000|0", "3|300000|0", "5|100000|0",  "6|100000|0",
                                "12|1700000|0", "13|1700000|", "14|4000000|", "15|42,5|",  "16|1960000|",
                                "17|1862000|"};
    for (const QString& l : esperadas) EXPECT_TRUE(g.contains(l)) << l.toStdString() << "\n" << g.join(u'\n').toStdString();
    EXPECT_EQ(gravadas15(QStringLiteral("201203")), QStringList{QStringLiteral("2|1|")});
    // Saving again without edits leaves the same rows.
    clica(f.cmdGravar);
    // Equal lists show that a second save neither duplicates rows nor shifts a value by rounding.
    EXPECT_EQ(gravadas15(QStringLiteral("201204")), g);
}

TEST_F(Anexo15, LinhaOnzeSoParaLegislativoMasSempreContaEEGravada)
{
    const struct {
        const char* codigo;
        bool visivel;
    } casos[] = {{"L001", true}, {"C001", true}, {"P001", false}, {"G001", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(QString::fromLatin1(c.codigo), QStringLiteral("201206"));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo15Movimento VALUES ('201206', 11, 500000, 10000), "
                                       "('201206', 5, 500000, 10000)"));
        frmAnexo15 f;
        mostra(f);
        // isVisible() is true only for widgets of a window on screen, so the form has to be shown
        // before these checks.
        EXPECT_EQ(f.txta[11]->isVisible(), c.visivel);
        EXPECT_EQ(f.txtb[11]->isVisible(), c.visivel);
        EXPECT_EQ(encontra<QLabel>(&f, QStringLiteral("lblAll(18)"))->isVisible(), c.visivel);
        // Leaving a box of line 5's group sums the hidden line too.
        digita(f.txta[6], QStringLiteral("100"), f.cmdFechar);
        EXPECT_EQ(f.txta[5]->text(), QStringLiteral("150,00"));
        digita(f.txtb[7], QStringLiteral("2"), f.cmdFechar);
        EXPECT_EQ(f.txtb[5]->text(), QStringLiteral("3,00"));
        clica(f.cmdGravar);
        EXPECT_TRUE(gravadas15(QStringLiteral("201206")).contains(QStringLiteral("11|50|1")));
    }
}

TEST_F(Anexo15, ColunaBSoNoSextoBimestreELinhaDezAPartirDoQuinto)
{
    const struct {
        const char* bimestre;
        bool colunaB;   // lines 2 to 9
        bool linha10;
    } casos[] = {{"201204", false, false}, {"201205", false, true}, {"201206", true, true}, {"201201", false, false}};
    abre(QStringLiteral("L002"), QStringLiteral("201201"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bimestre);
        // The body is opened once and just the bimester changes. A new form is built on each pass
        // because the locks are set when the form is constructed.
        estado().BimReferencia = QString::fromLatin1(c.bimestre);
        frmAnexo15 f;
        for (int n : {2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(f.txtb[n]->isEnabled(), c.colunaB) << n;
        EXPECT_EQ(f.txtb[10]->isEnabled(), c.linha10);
        EXPECT_TRUE(f.txtb[11]->isEnabled());
        EXPECT_TRUE(f.txta[2]->isEnabled());
        EXPECT_FALSE(f.txta[1]->isEnabled());
        // Kind "J": the legislature's audit court has rates of its own.
        EXPECT_EQ(encontra<QLabel>(&f, QStringLiteral("lblAll(15)"))->text(),
                  QStringLiteral("LIMITE MÁXIMO (incisos I, II e III, art. 20 da LRF) - 0,62 %"));
    }
}

TEST_F(Anexo15, RclDoAnexo03QuandoDevido)
{
    struct Caso {
        const char* codigo;
        const char* nome;
        bool devido;
        bool linhaAnexo03;
        bool comLinhas;     // the bimester already has saved rows
        const char* mostra;
        bool editavel;
    };
    const Caso casos[] = {
        {"P001", "PREFEITURA X", true, true, true, "800.000,00", false},
        {"P002", "PREFEITURA Y", true, true, false, "800.000,00", false},
        {"C001", "CAMARA", true, true, true, "800.000,00", false},
        {"C002", "CAMARA", true, true, false, "800.000,00", true},
        {"D005", "MINISTÉRIO", true, false, true, "0,00", true},
        {"D006", "PREF. DA LEI", true, false, false, "0,00", false},
        {"J001", "TRIBUNAL", false, true, true, "3,00", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(QString::fromLatin1(c.codigo), QStringLiteral("201204"));
        // The names hold accented letters in UTF-8, which fromLatin1 would split into two
        // characters each.
        estado().NomeOrgao = QString::fromUtf8(c.nome);
        anexo03Devido(c.devido);
        // Later cases expect no Annex 3 total even though earlier ones stored it, so they depend
        // on abre starting each case without the rows of the last.
        if (c.linhaAnexo03) rcl("tot04", "800000");
        if (c.comLinhas)
            banco().executa(QStringLiteral("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES "
                                           "('201204', 14, 30000), ('201204', 2, 0)"));
        frmAnexo15 f;
        EXPECT_EQ(f.txt13a->text(), QString::fromUtf8(c.mostra));
        EXPECT_EQ(f.txt13a->isEnabled(), c.editavel);
    }
}

// Shows what triggers the second computation: opening with saved rows, the focus reaching the
// tabs, or a click on a tab.
TEST_F(Anexo15, AbaEAberturaComLinhasCalculamPelaRcl)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));   // kind "A"
    banco().executa(QStringLiteral("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes, RestosAPAgar) VALUES "
                                   "('201204', 2, 5000000000, 0), ('201204', 14, 10000000000, NULL)"));
    {
        // A bimester with rows computes at opening, the saved lines 1 and 12 aside.
        frmAnexo15 f;
        EXPECT_EQ(f.txt13a->text(), QStringLiteral("1.000.000,00"));
        EXPECT_EQ(f.txta[1]->text(), QStringLiteral("0,00"));
        EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("540.000,00"));
        EXPECT_EQ(f.labTotal_D->text(), QStringLiteral("513.000,00"));
        EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("0,00"));
    }
    // Without rows nothing is computed until the page control gets the focus.
    banco().executa(QStringLiteral("DELETE FROM tabAnexo15Movimento"));
    frmAnexo15 f;
    mostra(f);
    // Setting the text from code skips the leaving of the box, so the revenue changes without
    // starting the computation.
    f.txt13a->setText(QStringLiteral("1000"));
    digita(f.txta[2], QStringLiteral("250"), f.cmdFechar);
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("0,00"));
    f.SSTab1->tabBar()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("540,00"));
    // Kind "H" has no prudential rate: line 17 keeps what it showed.
    banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = 'H' WHERE Codigo = 'P001'"));
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    f.txt13a->setText(QStringLiteral("2000"));
    emit f.SSTab1->tabBarClicked(1);
    // The form was already open when the kind changed, so the rates are looked up again at each
    // computation. Here 2% of 2000 gives 40.00, while 513.00 is left from the earlier 51.3% of
    // 1000.
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("40,00"));
    EXPECT_EQ(f.labTotal_D->text(), QStringLiteral("513,00"));
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10015}));
}

// The counterpart of opening with saved rows: the revenue of Annex 3 is filled in, but the limits
// stay at zero until a tab is clicked.
TEST_F(Anexo15, SemLinhasAbreNaPrimeiraLinhaSemCalcularPelaRcl)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));   // kind "A"
    anexo03Devido(true);
    rcl("TOT04", "800.000,00");
    frmAnexo15 f;
    mostra(f);
    EXPECT_EQ(QApplication::focusWidget(), f.txta[2]);
    EXPECT_EQ(f.txt13a->text(), QStringLiteral("800.000,00"));
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.labTotal_D->text(), QStringLiteral("0,00"));
    // Clicking a page tab computes the limits of the revenue shown.
    emit f.SSTab1->tabBarClicked(1);
    // 54% of 800,000 is 432,000, and 51.3% is 410,400.
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("432.000,00"));
    EXPECT_EQ(f.labTotal_D->text(), QStringLiteral("410.400,00"));
}

// Every box that takes a value selects it when entered, so what is typed replaces the "0,00"
// instead of joining it (and then turning into "0,00" on leaving).
TEST_F(Anexo15, CaixaEntradaPorTabTrocaOValorPeloDigitado)
{
    abre(QStringLiteral("L001"), QStringLiteral("201206"));
    frmAnexo15 f;
    mostra(f);
    // Does not select the text itself, so the test fails if the form stops doing so. Events are
    // processed between focus and keys to let the selection take effect before the first character
    // arrives.
    const auto entraEDigita = [&f](QLineEdit* caixa, const char* texto) {
        caixa->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(caixa, QString::fromLatin1(texto));
        f.cmdFechar->setFocus(Qt::TabFocusReason);
    };
    entraEDigita(f.txta[10], "500");
    entraEDigita(f.txtb[11], "20");
    EXPECT_EQ(f.txta[10]->text(), QStringLiteral("500,00"));
    EXPECT_EQ(f.txtb[11]->text(), QStringLiteral("20,00"));
    EXPECT_EQ(f.txta[5]->text(), QStringLiteral("500,00"));
    EXPECT_EQ(f.txtb[5]->text(), QStringLiteral("20,00"));
    // A widget receives the focus only once it is visible, so the second page has to be current
    // before its box is entered.
    f.SSTab1->setCurrentIndex(1);
    entraEDigita(f.txt13a, "10000");
    EXPECT_EQ(f.txt13a->text(), QStringLiteral("10000"));
    // The total takes both columns: -500 from column a and -20 from column b make -520, and -520 /
    // 10,000 is -5.20%. Deductions without any expenditure give a negative percentage rather than
    // zero.
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("-5,20"));
}

TEST_F(Anexo15, OrgaoSemLinhaNoCatalogoAbreComOQueTem)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE Codigo = 'P001'"));
    frmAnexo15 f;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Erro ao tentar Carregar Formulário.\r")));
    // The form is never shown here, so isVisible() would be false. isVisibleTo() tells whether the
    // box would appear along with the form.
    EXPECT_TRUE(f.txta[11]->isVisibleTo(&f));
    EXPECT_EQ(f.txta[2]->text(), QStringLiteral("0,00"));
}

}  // namespace
