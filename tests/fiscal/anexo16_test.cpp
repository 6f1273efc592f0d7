// Anexo 16, consolidated net debt, in both layouts: the totals and ratios of each column, the
// load of the bimester's rows by line, the save of 39 rows and its failures, the boxes' keys.
#include "FiscalDeTeste.h"
#include "annexes/fiscal/frmAnexo16.h"
#include "support/RecusaDeValor.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Fixture for both layouts of Annex 16. A saved row holds one value for each of four columns, and
// the boxes are reached by line number through txta, txtb, txtc and txtd.
class Anexo16 : public FiscalDeTeste {
protected:
    // Entries read "line|a|b|c|d". With all 39 rows saved, line n is at index n - 1, which the
    // tests use to pick a line.
    QStringList gravadas16(const QString& bim = QStringLiteral("201204"))
    {
        return gravadas(QStringLiteral("tabAnexo16Movimento"),
                        QStringLiteral("SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad, SaldoAte3Quad"), bim);
    }
};

TEST_F(Anexo16, QuadrimestreCalculaTotaisRazoesELimiteNaColuna)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo16 f;
    mostra(f);
    const struct {
        int linha;
        const char* valor;
    } digitados[] = {{4, "300"}, {5, "200"}, {9, "100"}, {10, "50"}, {11, "30"}, {13, "2000"}};
    for (const auto& d : digitados) digita(f.txtb(d.linha), QString::fromLatin1(d.valor), f.cmdFechar);
    const struct {
        int linha;
        const char* mostra;
    } esperados[] = {{3, "500,00"},  {1, "500,00"},  {8, "120,00"},   {12, "380,00"},
                     {14, "25,00"},  {15, "19,00"},  {16, "2.400,00"}, {13, "2.000,00"}};
    for (const auto& e : esperados) EXPECT_EQ(f.txtb(e.linha)->text(), QString::fromLatin1(e.mostra)) << e.linha;
    // Other columns are untouched by column b's values.
    for (int n : {1, 12, 16}) EXPECT_EQ(f.txta(n)->text(), QStringLiteral("0,00")) << n;

    // With no revenue the ratios keep their text; the limit follows it to zero.
    digita(f.txtb(13), QStringLiteral("0"), f.cmdFechar);
    EXPECT_EQ(f.txtb(14)->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f.txtb(15)->text(), QStringLiteral("19,00"));
    EXPECT_EQ(f.txtb(16)->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo16, SubtracoesEALinhaQueNaoEntraEmConta)
{
    abre(QStringLiteral("G001"), QStringLiteral("201202"));
    frmAnexo16 f;
    mostra(f);
    // The first element is spelled std::pair so that the type of the list can be deduced. It holds
    // the text as a pointer, which lets texts of different lengths share one list.
    for (auto [linha, valor] : {std::pair{34, "100"}, {35, "20"}, {36, "5"}, {37, "40"}, {31, "1000"}, {38, "777"}})
        digita(f.txtd(linha), QString::fromLatin1(valor), f.cmdFechar);
    EXPECT_EQ(f.txtd(33)->text(), QStringLiteral("85,00"));
    EXPECT_EQ(f.txtd(30)->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(f.txtd(39)->text(), QStringLiteral("915,00"));
    EXPECT_EQ(f.txtd(38)->text(), QStringLiteral("777,00"));
    // A debt smaller than its deductions gives a negative net debt.
    digita(f.txtd(9), QStringLiteral("10"), f.cmdFechar);
    EXPECT_EQ(f.txtd(12)->text(), QStringLiteral("-10,00"));
}

// Two saves in a row must leave 39 rows and not 78, so each save removes the rows of its own
// bimester before writing. The row of 201203 checks that the removal goes no further.
TEST_F(Anexo16, GravarDuasVezesDeixaTrintaENoveLinhasSoDoBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo16Movimento VALUES ('201203', 1, 70000, 70000, 70000, 70000)"));
    frmAnexo16 f;
    mostra(f);
    digita(f.txta(2), QStringLiteral("1234,5"), f.cmdFechar);
    EXPECT_EQ(f.txta(2)->text(), QStringLiteral("1.234,50"));
    digita(f.txtd(13), QStringLiteral("4000"), f.cmdFechar);
    digita(f.txtd(2), QStringLiteral("1000"), f.cmdFechar);
    clica(f.cmdGravar);
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("Valores gravados com sucesso!")));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    const QStringList g = gravadas16();
    ASSERT_EQ(g.size(), 39);
    EXPECT_EQ(g.at(0), QStringLiteral("1|1234,5|0|0|1000"));
    EXPECT_EQ(g.at(13), QStringLiteral("14|0|0|0|25"));      // the ratio as a plain number
    EXPECT_EQ(g.at(15), QStringLiteral("16|0|0|0|4800"));
    EXPECT_EQ(gravadas16(QStringLiteral("201203")), QStringList{QStringLiteral("1|7|7|7|7")});

    // Reopening shows what was stored.
    frmAnexo16 outra;
    EXPECT_EQ(outra.txta(1)->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(outra.txtd(14)->text(), QStringLiteral("25,00"));
}

TEST_F(Anexo16, CarregaCadaLinhaPeloSeuNumero)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // An import wrote only some lines, one with an empty value, and a line the statement lacks.
    banco().executa(QStringLiteral("INSERT INTO tabAnexo16Movimento VALUES ('201204', 13, 500000, NULL, 3, 4), "
                                   "('201204', 2, 10000, 20000, 30000, 40000), ('201204', 40, 9, 9, 9, 9), "
                                   "('201205', 5, 80000, 80000, 80000, 80000)"));
    frmAnexo16 f;
    EXPECT_EQ(f.txta(2)->text(), QStringLiteral("1,00"));
    EXPECT_EQ(f.txtd(2)->text(), QStringLiteral("4,00"));
    EXPECT_EQ(f.txta(13)->text(), QStringLiteral("50,00"));
    EXPECT_EQ(f.txtb(13)->text(), QStringLiteral("0,00"));
    for (int n : {1, 3, 5, 12, 39}) EXPECT_EQ(f.txta(n)->text(), QStringLiteral("0,00")) << n;
    // Nothing is computed at load: line 1 shows its stored value.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
}

// This form refuses a bad text rather than turning it into zero. The box keeps it, the sums that
// need it are not redone, and a save that meets it is undone as a whole.
TEST_F(Anexo16, TextoQueNaoEDinheiroNaoEntraNasContasNemNaGravacao)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo16Movimento VALUES ('201204', 2, 70000, 0, 0, 0)"));
    frmAnexo16 f;
    mostra(f);
    digita(f.txta(4), QStringLiteral("100"), f.cmdFechar);
    ASSERT_EQ(f.txta(3)->text(), QStringLiteral("100,00"));
    cola(f.txta(5), QStringLiteral("abc"), f.cmdFechar);
    // The text stays as it was pasted; the reader's box tells it once; the column's totals
    // keep what they showed rather than count it as 0.
    EXPECT_EQ(f.txta(5)->text(), QStringLiteral("abc"));
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().value(0), QStringLiteral("abc"))) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(f.txta(3)->text(), QStringLiteral("100,00"));
    // The other columns are still computed.
    dialogos.limpa();
    // The save reads the boxes again, so the text refused on leaving is refused once more. One
    // message is expected, not one for each line or total.
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("abc")));
    EXPECT_EQ(gravadas16(), QStringList{QStringLiteral("2|7|0|0|0")}) << "a gravação desfeita deixa as linhas de antes";

    // An emptied box is no amount either.
    digita(f.txta(5), QStringLiteral("5"), f.cmdFechar);
    f.txta(7)->setFocus(Qt::TabFocusReason);
    f.txta(7)->selectAll();
    QTest::keyClick(f.txta(7), Qt::Key_Backspace);
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txta(7)->text(), QString());
    EXPECT_EQ(f.txta(1)->text(), QStringLiteral("112,00"));
    // Leaving the emptied box may have recorded a message of its own, so the list is cleared to
    // count that of the save alone.
    dialogos.limpa();
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QString()));
    EXPECT_EQ(gravadas16().size(), 1);
}

// The half-year layout has three columns but shares the table with the four-column one. The stored
// values of the fourth column and of the locked lines are seeded here to show that a save
// overwrites them with zero.
TEST_F(Anexo16, SemestreCalculaALinha17ETravaAs26a28)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo16Movimento VALUES ('201204', 26, 1, 2, 3, 990000), "
                                   "('201204', 27, 0, 0, 0, 880000)"));
    frmAnexo16mn f;
    mostra(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 16  -  Demonstrativo da Dívida Consolidada Líquida"));
    // The accessor gives a null pointer for a column that the layout lacks, so callers working
    // with either layout must check before using the box.
    EXPECT_EQ(f.txtd(1), nullptr) << "sem a coluna do 3º quadrimestre";
    for (auto [linha, valor] : {std::pair{19, "40"}, {21, "25"}, {22, "15"}, {23, "10"}, {24, "30"}})
        digita(f.txtc(linha), QString::fromLatin1(valor), f.cmdFechar);
    EXPECT_EQ(f.txtc(20)->text(), QStringLiteral("40,00"));
    EXPECT_EQ(f.txtc(18)->text(), QStringLiteral("90,00"));
    EXPECT_EQ(f.txtc(17)->text(), QStringLiteral("120,00"));
    EXPECT_FALSE(f.txtc(17)->isEnabled());
    for (int n : {26, 27, 28})
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(f.caixa(n, c)->isEnabled()) << n << " " << c;
    EXPECT_EQ(f.txta(26)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txtc(26)->text(), QStringLiteral("0,00"));

    clica(f.cmdGravar);
    const QStringList g = gravadas16();
    ASSERT_EQ(g.size(), 39);
    // The 99.00 and 88.00 seeded in the fourth column are gone. This layout writes 0 there,
    // whereas the half-year layout of Annex 17 writes NULL.
    for (const QString& l : g) EXPECT_TRUE(l.endsWith(QStringLiteral("|0"))) << l.toStdString();
    EXPECT_EQ(g.at(16), QStringLiteral("17|0|0|120|0"));
    EXPECT_EQ(g.at(25), QStringLiteral("26|0|0|0|0"));
}

// Column c of this layout is the exception to selecting on entry. Its formatting and its sums on
// leaving still work like those of the other columns.
TEST_F(Anexo16, TerceiraColunaDoSemestreNaoSelecionaAoEntrarMasFormataAoSair)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo16mn f;
    mostra(f);
    f.txtb(2)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.txtb(2)->selectedText(), QStringLiteral("0,00"));
    f.txtc(2)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.txtc(2)->selectedText(), QString());
    // Since nothing is selected, the old text has to be removed first, or the keys would join
    // "0,00".
    f.txtc(2)->setText(QString());
    QTest::keyClicks(f.txtc(2), QStringLiteral("75,5"));
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtc(2)->text(), QStringLiteral("75,50"));
    EXPECT_EQ(f.txtc(1)->text(), QStringLiteral("75,50"));
}

TEST_F(Anexo16, CabecalhosAbasLinhaDozeEAjuda)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo16 f;
    mostra(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 16 -  Demonstrativo da Dívida Consolidada Líquida"));
    ASSERT_EQ(f.SSTab1->count(), 4);
    EXPECT_EQ(f.SSTab1->tabText(3), QStringLiteral("REGIME PREVIDENCIÁRIO"));
    for (int i = 0; i < 4; ++i) {
        int cabecalhos = 0;
        // Counts the heading on each page separately, so a page with two headings cannot make up
        // for a page with none. The year comes from the bimester, 201204.
        for (auto* l : f.SSTab1->widget(i)->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("SALDO DO EXERCÍCIO DE 2012")) ++cabecalhos;
        EXPECT_EQ(cabecalhos, 1) << i;
    }
    // Line 12 takes a click but not Tab, and leaving it recomputes over what was typed.
    EXPECT_EQ(f.txtb(12)->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(f.txtb(12)->isEnabled());
    EXPECT_FALSE(f.txtb(1)->isEnabled());
    f.SSTab1->setCurrentIndex(1);
    digita(f.txtb(12), QStringLiteral("99"), f.cmdFechar);
    EXPECT_EQ(f.txtb(12)->text(), QStringLiteral("0,00"));
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10016}));
}

}  // namespace
