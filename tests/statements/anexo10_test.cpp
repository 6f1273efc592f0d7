// Anexo 10, asset sales: the fill from Anexo 01, the saved rows over it, the check of the
// liquidated values and the recomputation on leaving a box, and the twelve-line save.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo10.h"
#include "support/RecusaDeValor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Drives the Anexo 10 window through its named boxes and compares what they show, and what the
// table holds after a save, with amounts worked out by hand. The helpers first put revenue,
// expenditure or saved rows in the database, because the window reads and totals them while it is
// being constructed. From then on the tests type into a box and leave it, which is what formats
// it, checks it and recomputes the sums. The recording of message boxes in the fixture lets each
// refusal be checked by its text, and a silent run by its absence.
class Anexo10 : public DemonstrativoDeTeste {
protected:
    void SetUp() override { abre(QStringLiteral("P001"), QStringLiteral("201204")); }

    static void receita(const char* codigo, const char* atualizado, const char* realizado)
    {
        executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
                               "ValorPrevistoAtualizado, ValorRealizadoExercicio) VALUES ('201204', ?, '001', ?, ?)"),
                {QString::fromLatin1(codigo), reais(atualizado), reais(realizado)});
    }
    // The economic category is '4' on every row, so only the group and the bimester decide whether
    // a row reaches Part II.
    static void despesa(const char* bim, const char* grupo, const char* dotacao, const char* liquidada)
    {
        executa(QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, "
                               "Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, "
                               "Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                               "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, ValorDotAtualizada, "
                               "ValorLiqExercicio) VALUES (?, '001', '01', '04', '122', '0001', '1001', '4', ?, '90', '51', ?, ?)"),
                {QString::fromLatin1(bim), QString::fromLatin1(grupo), reais(dotacao), reais(liquidada)});
    }
    static void anexo01()
    {
        receita("22110000", "400", "150");
        receita("22210000", "80", "20");
        receita("22900000", "999", "999");   // a "22" code of neither kind
        receita("21120000", "777", "777");   // not an asset sale
        despesa("201204", "4", "300", "120");     // investments: line 6
        despesa("201204", "3", "5000", "5000");   // current spending
        despesa("201203", "4", "900", "900");     // another bimester
    }
    // A name with no box gives a marker text, so a wrong name fails as a comparison instead of
    // ending the run on a null pointer.
    static QString t(frmAnexo10& f, const char* nome)
    {
        QLineEdit* c = f.caixa(QString::fromLatin1(nome));
        return c ? c->text() : QStringLiteral("<sem caixa>");
    }
    // A NULL efg comes out as nothing between two bars, which keeps it apart from a stored 0:
    // "1|480|170||310" against "6|300|120|0|180".
    static QStringList gravadas()
    {
        return linhas(QStringLiteral("SELECT Campo, ACE, BDF, efg, Saldo FROM tabAnexo10Movimento "
                                     "WHERE BimReferencia = '201204' ORDER BY Campo"));
    }
    // Both names are looked up and passed on without a null check, so they must be boxes that
    // exist.
    static void digitaESaiDe(frmAnexo10& f, const char* nome, const char* texto, const char* proxima)
    {
        digitaESai(f.caixa(QString::fromLatin1(nome)), QString::fromLatin1(texto), f.caixa(QString::fromLatin1(proxima)));
    }
};

TEST_F(Anexo10, NuncaGravadoPreencheDoAnexo01ECalcula)
{
    // The rows must be in place before the window is constructed. This test never shows it, so
    // everything checked below is the work of the constructor.
    anexo01();
    frmAnexo10 f;
    const struct {
        const char* caixa;
        const char* valor;
    } esperados[] = {
        {"txt1ace2", "400,00"}, {"txt1bdf2", "150,00"}, {"txt1ace3", "80,00"},   {"txt1bdf3", "20,00"},
        {"txt1ace1", "480,00"}, {"txt1bdf1", "170,00"}, {"txtsaldo1", "310,00"}, {"txtsaldo2", "250,00"},
        {"txt2ace6", "300,00"}, {"txt2bdf6", "120,00"}, {"txtefg6", "0,00"},     {"txtsaldo6", "180,00"},
        {"txt2ace5", "300,00"}, {"txt2ace4", "300,00"}, {"txt2bdf4", "120,00"},  {"txtsaldo4", "180,00"},
        {"txt2ace9", "0,00"},   {"txt3ace12", "0,00"},  {"txt3bdf12", "50,00"},  {"txtsaldo12", "50,00"},
    };
    for (const auto& e : esperados) EXPECT_EQ(t(f, e.caixa), QString::fromLatin1(e.valor)) << e.caixa;
    EXPECT_EQ(f.labTotal_A->text(), QStringLiteral("480,00"));
    EXPECT_EQ(f.labTotal_B->text(), QStringLiteral("170,00"));
    EXPECT_EQ(f.labTotal_Saldo1->text(), QStringLiteral("310,00"));
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("300,00"));
    EXPECT_EQ(f.labTotal_Saldo2->text(), QStringLiteral("180,00"));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    // Entered and computed boxes.
    for (const char* n : {"txt1ace1", "txt2bdf5", "txtefg9", "txtsaldo7", "txt3bdf12", "txtsaldo12"})
        EXPECT_FALSE(f.caixa(QString::fromLatin1(n))->isEnabled()) << n;
    for (const char* n : {"txt1ace2", "txt2bdf7", "txtefg11", "txt3ace12"}) EXPECT_TRUE(f.caixa(QString::fromLatin1(n))->isEnabled()) << n;
    for (const char* n : {"txtefg1", "txtefg12", "txt1bdf12"}) EXPECT_EQ(f.caixa(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Each capital expenditure group fills its own line of Part II: investments (4) line 6,
// financial inversions (5) line 7, debt amortisation (6) line 8.
TEST_F(Anexo10, CadaGrupoDeDespesaNaSuaLinha)
{
    const struct {
        const char* grupo;
        const char* dotacao;
        const char* liquidada;
    } despesas[] = {{"4", "400", "150"}, {"5", "50", "10"}, {"6", "20", "20"}, {"3", "999", "999"}};
    for (const auto& d : despesas) despesa("201204", d.grupo, d.dotacao, d.liquidada);
    frmAnexo10 f;
    const struct {
        const char* caixa;
        const char* valor;
    } esperados[] = {
        {"txt2ace6", "400,00"}, {"txt2bdf6", "150,00"}, {"txt2ace7", "50,00"}, {"txt2bdf7", "10,00"},
        {"txt2ace8", "20,00"},  {"txt2bdf8", "20,00"},  {"txt2ace5", "470,00"}, {"txt2bdf5", "180,00"},
        {"txt2ace9", "0,00"},   {"txt2ace4", "470,00"}, {"txtsaldo4", "290,00"},
    };
    for (const auto& e : esperados) EXPECT_EQ(t(f, e.caixa), QString::fromLatin1(e.valor)) << e.caixa;
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo10, SaldoDoExercicioEAtualAoSairDaCaixa)
{
    anexo01();
    frmAnexo10 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(2);
    // The balance from the year before is entered by hand and added to the 50,00 computed from the
    // fill: 25 + 50 = 75.
    digitaESaiDe(f, "txt3ace12", "25,00", "txt1ace2");
    EXPECT_EQ(t(f, "txt3ace12"), QStringLiteral("25,00"));
    EXPECT_EQ(t(f, "txt3bdf12"), QStringLiteral("50,00"));
    EXPECT_EQ(t(f, "txtsaldo12"), QStringLiteral("75,00"));

    // Revenue 1.000 + 500 realised, Part II liquidating 600 and registering 100 as payables,
    // 50 left from the year before.
    f.SSTab1->setCurrentIndex(0);
    digitaESaiDe(f, "txt1ace2", "1000", "txt1bdf2");
    digitaESaiDe(f, "txt1bdf2", "1000", "txt1ace3");
    digitaESaiDe(f, "txt1ace3", "500", "txt1bdf3");
    digitaESaiDe(f, "txt1bdf3", "500", "txt1ace2");
    f.SSTab1->setCurrentIndex(1);
    digitaESaiDe(f, "txt2ace6", "1000", "txt2bdf6");
    digitaESaiDe(f, "txt2bdf6", "400", "txtefg6");
    digitaESaiDe(f, "txtefg6", "60", "txt2ace10");
    digitaESaiDe(f, "txt2ace10", "300", "txt2bdf10");
    digitaESaiDe(f, "txt2bdf10", "200", "txtefg10");
    digitaESaiDe(f, "txtefg10", "40", "txt2ace6");
    f.SSTab1->setCurrentIndex(2);
    digitaESaiDe(f, "txt3ace12", "50", "txt1ace2");
    EXPECT_EQ(t(f, "txt1bdf1"), QStringLiteral("1.500,00"));
    EXPECT_EQ(t(f, "txt2bdf4"), QStringLiteral("600,00"));
    EXPECT_EQ(t(f, "txtefg4"), QStringLiteral("100,00"));
    EXPECT_EQ(f.lbltotalf->text(), QStringLiteral("100,00"));
    EXPECT_EQ(t(f, "txtsaldo9"), QStringLiteral("60,00"));
    EXPECT_EQ(f.labTotal_Saldo2->text(), QStringLiteral("600,00"));
    EXPECT_EQ(t(f, "txt3bdf12"), QStringLiteral("800,00"));
    EXPECT_EQ(t(f, "txtsaldo12"), QStringLiteral("850,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo10, LiquidadoAcimaDoPrevistoVoltaAZero)
{
    frmAnexo10 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(1);
    digitaESaiDe(f, "txt2ace7", "100", "txt2bdf7");
    // Equal passes.
    digitaESaiDe(f, "txt2bdf7", "100", "txtefg7");
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(t(f, "txt2bdf5"), QStringLiteral("100,00"));
    // One centavo above: the message, and the box back to zero with the focus (the box the
    // focus had gone to is left again, which recomputes with the zero).
    digitaESaiDe(f, "txt2bdf7", "100,01", "txtefg7");
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral(" Valor Liquidado não pode ser maior que o previsto."));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(t(f, "txt2bdf7"), QStringLiteral("0,00"));
    EXPECT_EQ(QApplication::focusWidget(), f.caixa(QStringLiteral("txt2bdf7")));
    EXPECT_EQ(t(f, "txt2bdf5"), QStringLiteral("0,00"));
    EXPECT_EQ(t(f, "txtsaldo7"), QStringLiteral("100,00"));
    // A typed key alone checks nothing here: only leaving a box does.
    f.caixa(QStringLiteral("txt2bdf7"))->selectAll();
    // Typing without leaving keeps the text raw, "200" and not "200,00", and the count of message
    // boxes stays at one although 200 is above the 100 foreseen.
    digita(f.caixa(QStringLiteral("txt2bdf7")), QStringLiteral("200"));
    EXPECT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(t(f, "txt2bdf7"), QStringLiteral("200"));
}

TEST_F(Anexo10, LinhasGravadasValemSobreOAnexo01EAVerificacaoNaAberturaAvisaOErro)
{
    anexo01();
    // Line 13 and a line the catalogue lacks are never shown; stored sums are recomputed.
    executa(QStringLiteral("INSERT INTO tabAnexo10Movimento VALUES ('201204', 1, 0, 0, NULL, 0), "
                           "('201204', 2, 10000, 5000, NULL, 0), ('201204', 3, 0, 0, NULL, 0), "
                           "('201204', 6, 200000, 50000, 10000, 0), ('201204', 12, 70000, 0, NULL, 0), "
                           "('201204', 13, 90000, 90000, 90000, 90000), ('201204', 14, 1, 1, 1, 1)"));
    {
        // The inner scope ends this window before the table is changed, and the second window then
        // reads the new value in its own constructor.
        frmAnexo10 f;
        EXPECT_EQ(t(f, "txt1ace2"), QStringLiteral("1,00"));
        EXPECT_EQ(t(f, "txt1ace3"), QStringLiteral("0,00"));   // the saved row over Anexo 01's 80,00
        EXPECT_EQ(t(f, "txt2ace6"), QStringLiteral("20,00"));
        EXPECT_EQ(t(f, "txtsaldo6"), QStringLiteral("14,00"));
        EXPECT_EQ(t(f, "txt3ace12"), QStringLiteral("7,00"));
        EXPECT_EQ(t(f, "txtsaldo12"), QStringLiteral("1,50"));   // 7 + (0,50 - (5,00 + 1,00))
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
    // A saved liquidation above its appropriation: at opening the focus cannot move, so the
    // error box follows the message, and the run ends there.
    executa(QStringLiteral("UPDATE tabAnexo10Movimento SET BDF = 300000 WHERE Campo = 6"));
    frmAnexo10 f;
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral(" Valor Liquidado não pode ser maior que o previsto."));
    EXPECT_TRUE(dialogos.caixas()[1].texto.startsWith(QStringLiteral("Erro ao Tentar Totalizar os Dados\r")))
        << dialogos.caixas()[1].texto.toStdString();
    EXPECT_EQ(t(f, "txt2bdf6"), QStringLiteral("0,00"));
    EXPECT_EQ(t(f, "txt1ace1"), QStringLiteral("1,00"));   // Part I ran before the check
    EXPECT_EQ(t(f, "txtsaldo6"), QStringLiteral("0,00"));   // the rest did not
}

TEST_F(Anexo10, GravaDozeLinhasERemoveALinha13)
{
    anexo01();
    executa(QStringLiteral("INSERT INTO tabAnexo10Movimento VALUES ('201204', 13, 1, 1, 1, 1), "
                           "('201203', 2, 1, 1, NULL, 1)"));
    frmAnexo10 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(1);
    digitaESaiDe(f, "txtefg8", "12,5", "txt2ace6");
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(gravadas(), (QStringList{"1|480|170||310", "2|400|150||250", "3|80|20||60", "4|300|120|12,5|167,5",
                                       "5|300|120|12,5|167,5", "6|300|120|0|180", "7|0|0|0|0", "8|0|0|12,5|-12,5",
                                       "9|0|0|0|0", "10|0|0|0|0", "11|0|0|0|0", "12|0|37,5||37,5"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Movimento WHERE BimReferencia = '201203'")),
              QStringList{"1"});
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10010}));
}

TEST_F(Anexo10, CaixaEsvaziadaNaoSeGrava)
{
    executa(QStringLiteral("INSERT INTO tabAnexo10Movimento VALUES ('201204', 2, 10000, 0, NULL, 10000)"));
    // Taken before the window opens, so the comparison at the end shows that the refused save left
    // the earlier rows as they were.
    const QStringList antes = gravadas();
    frmAnexo10 f;
    mostra(f);
    QLineEdit* c = f.caixa(QStringLiteral("txt1ace2"));
    c->setFocus(Qt::TabFocusReason);
    // A line edit that gets the focus by Tab selects its whole text, so one Backspace empties it.
    QTest::keyClick(c, Qt::Key_Backspace);
    f.caixa(QStringLiteral("txt1bdf2"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(c->text(), QString());
    EXPECT_EQ(t(f, "txt1ace1"), QStringLiteral("0,00"));   // an empty box counts 0 in the sums
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    // The sums take an empty box as 0, but the save does not: it reads the text as money and
    // refuses it, here with the empty text in the message.
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QString()));
    EXPECT_EQ(gravadas(), antes);
}
// A bimester with saved lines, its tabs looked through and nothing typed: closing asks nothing.
TEST_F(Anexo10, AbasPercorridasSemDigitarFechamSemPergunta)
{
    anexo01();
    {
        // A first window saves the filled values, so that the second one opens on stored lines.
        // Its success message is cleared to leave the list empty for the final check.
        frmAnexo10 f;
        mostra(f);
        clica(f.cmdgravar);
        dialogos.limpa();
    }
    frmAnexo10 f;
    mostra(f);
    // Goes through the other two tabs and back to the first, letting pending events run each time,
    // so that whatever a change of tab sets off has happened before the window is closed.
    for (int aba : {1, 2, 0}) {
        f.SSTab1->setCurrentIndex(aba);
        QApplication::processEvents();
    }
    clica(f.cmdFechar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

}  // namespace
