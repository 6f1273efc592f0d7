// Anexo 08, credit operations and capital expenditure: the fill from Anexo 01, the saved rows
// by rank, the check and recomputation at every key and box left, and the six-line save.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo08.h"
#include "support/RecusaDeValor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {
class Anexo08 : public DemonstrativoDeTeste {
protected:
    // Inserts one revenue row. The funding source is a parameter so that one revenue code can
    // appear twice in a bimester, which lets a test see that the form adds the rows up.
    static void receita(const char* bim, const char* codigo, const char* fonte, const char* atualizado,
                        const char* realizado)
    {
        executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
                               "ValorPrevistoAtualizado, ValorRealizadoExercicio) VALUES (?, ?, ?, ?, ?)"),
                {QString::fromLatin1(bim), QString::fromLatin1(codigo), QString::fromLatin1(fonte), reais(atualizado),
                 reais(realizado)});
    }
    static void despesa(const char* bim, const char* categoria, const char* grupo, const char* elemento,
                        const char* dotacao, const char* liquidada)
    {
        executa(QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, "
                               "Codigo_ClassInstitucional, Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, "
                               "Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, Codigo_tabDespesaGrupoDespesa, "
                               "Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, ValorDotAtualizada, "
                               "ValorLiqExercicio) VALUES (?, '001', '01', '04', '122', '0001', '1001', ?, ?, '90', ?, ?, ?)"),
                {QString::fromLatin1(bim), QString::fromLatin1(categoria), QString::fromLatin1(grupo),
                 QString::fromLatin1(elemento), reais(dotacao), reais(liquidada)});
    }
    // The fixture of the bimester 201204: revenue of codes "21" and capital expenditure
    // (category 4).
    static void anexo01()
    {
        receita("201204", "21120000", "001", "400", "100");
        receita("201204", "21120000", "002", "300", "200");
        receita("201204", "22100000", "001", "5000", "5000");   // not a credit operation
        receita("201203", "21120000", "001", "9000", "9000");   // another bimester
        despesa("201204", "4", "4", "51", "600", "150");
        despesa("201204", "4", "6", "71", "300", "250");
        despesa("201204", "3", "3", "39", "7000", "7000");      // current spending
    }
    static QString texto(frmAnexo08& f, int linha, char letra) { return f.caixa(linha, letra)->text(); }
    // Reads back the saved lines of 201204 only, in Campo order, one string per row with the
    // columns joined by bars. A NULL column shows as nothing between two bars, as in
    // "1|700||300|400".
    static QStringList gravadas()
    {
        return linhas(QStringLiteral("SELECT Campo, atualizada, nobimestre, ateBimAtual, Saldo FROM tabAnexo08Movimento "
                                     "WHERE BimReferencia = '201204' ORDER BY Campo"));
    }
};

TEST_F(Anexo08, SemLinhasGravadasPreencheDoAnexo01)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    anexo01();
    frmAnexo08 f;
    const struct {
        int linha;
        char letra;
        const char* valor;
    } esperados[] = {{1, 'a', "700,00"}, {1, 'c', "300,00"}, {1, 'd', "400,00"}, {2, 'a', "900,00"}, {2, 'b', "0,00"},
                     {2, 'c', "400,00"}, {2, 'd', "500,00"}, {5, 'a', "900,00"}, {5, 'c', "400,00"}, {5, 'd', "500,00"}};
    for (const auto& e : esperados) EXPECT_EQ(texto(f, e.linha, e.letra), QString::fromLatin1(e.valor)) << e.linha << e.letra;
    // Totals may be negative: 700 - 900 = -200 in column a, 300 - 400 = -100 in c, and 400 - 500 =
    // -100 in d.
    EXPECT_EQ(f.lbltotal_a->text(), QStringLiteral("-200,00"));
    EXPECT_EQ(f.lbltotal_c->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(f.lbltotal_d->text(), QStringLiteral("-100,00"));
    EXPECT_EQ(f.lblateobim1->text(), QStringLiteral("<ate o bim. atual>"));
    EXPECT_EQ(f.lblateobim2->text(), QStringLiteral("LIQUIDADAS"));
    EXPECT_EQ(f.caixa(1, 'b'), nullptr);
    for (int linha = 1; linha <= 5; ++linha) EXPECT_FALSE(f.caixa(linha, 'd')->isEnabled());
    EXPECT_FALSE(f.caixa(5, 'b')->isEnabled());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// The golden rule weighs credit operations against capital expenditure: investments (449051)
// and amortisation (469071) count, current spending (339039) does not.
TEST_F(Anexo08, DespesaDeCapitalEhACategoria4)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    receita("201204", "21140100", "001", "850000", "850000");
    despesa("201204", "3", "3", "39", "150000", "150000");
    despesa("201204", "4", "4", "51", "500000", "500000");
    despesa("201204", "4", "6", "71", "200000", "200000");
    frmAnexo08 f;
    EXPECT_EQ(texto(f, 2, 'a'), QStringLiteral("700.000,00"));
    EXPECT_EQ(texto(f, 2, 'c'), QStringLiteral("700.000,00"));
    // 850,000 of credit operations less 700,000 of capital expenditure. Had the 150,000 of current
    // spending counted, the result would be 0,00.
    EXPECT_EQ(f.lbltotal_c->text(), QStringLiteral("150.000,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Saved rows are assigned by their rank in the bimester, not by their Campo number. The Anexo 01
// rows are there too, to show that saved rows take precedence. The amounts are raw stored values,
// scaled by 10,000, so 500000 reads 50,00. The INSERT names no columns and so depends on the
// table's column order.
TEST_F(Anexo08, LinhasGravadasValemPelaPosicaoEMostramSeNoLugarDoAnexo01)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    anexo01();
    // Line 3 missing: the rows of lines 4, 5 and 6 fill lines 3, 4 and 5.
    executa(QStringLiteral("INSERT INTO tabAnexo08Movimento VALUES ('201204', 1, 500000, NULL, 200000, 0), "
                           "('201204', 2, 900000, 10000, 100000, 0), ('201204', 4, 80000, 0, 30000, 0), "
                           "('201204', 5, 40000, 0, 10000, 0), ('201204', 6, 0, 0, 0, 0), ('201204', 7, 1, 1, 1, 1)"));
    frmAnexo08 f;
    EXPECT_EQ(texto(f, 1, 'a'), QStringLiteral("50,00"));
    EXPECT_EQ(texto(f, 1, 'd'), QStringLiteral("30,00"));   // the stored 0 is recomputed
    EXPECT_EQ(texto(f, 2, 'b'), QStringLiteral("1,00"));
    // Third row in rank, although its Campo is 4: 80000 / 10000 = 8,00.
    EXPECT_EQ(texto(f, 3, 'a'), QStringLiteral("8,00"));
    EXPECT_EQ(texto(f, 4, 'a'), QStringLiteral("4,00"));
    EXPECT_EQ(texto(f, 5, 'a'), QStringLiteral("78,00"));   // line 5 recomputed: 90 - (8 + 4)
    EXPECT_EQ(texto(f, 5, 'c'), QStringLiteral("6,00"));
    EXPECT_EQ(f.lbltotal_c->text(), QStringLiteral("13,00"));   // the row of line 6 is not read
    EXPECT_EQ(f.lbltotal_d->text(), QStringLiteral("-41,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Loading expects five saved rows. With two, the lines found are shown, the missing third raises
// the error box, and the recomputation that would follow is skipped. The Anexo 01 rows are not
// used as a fallback, since 90,00 comes from the saved row.
TEST_F(Anexo08, MenosDeCincoLinhasGravadasAvisaENaoRecalcula)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    anexo01();
    executa(QStringLiteral("INSERT INTO tabAnexo08Movimento VALUES ('201204', 1, 500000, NULL, 200000, 0), "
                           "('201204', 2, 900000, 10000, 100000, 0)"));
    frmAnexo08 f;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao Tentar Carregar Registros.\r")));
    EXPECT_EQ(texto(f, 2, 'a'), QStringLiteral("90,00"));
    // A recomputation would give 50 - 20 = 30,00 here, so the stored 0 still showing proves that
    // none ran.
    EXPECT_EQ(texto(f, 1, 'd'), QStringLiteral("0,00"));   // no recomputation
}

// The revenue row leaves ValorRealizadoExercicio NULL. Its forecast is added first, then the NULL
// stops the fill with an error box, before the expenditure is reached. Unlike a short set of saved
// rows, this failure does not prevent the recomputation.
TEST_F(Anexo08, ValorSemInformacaoNoAnexo01ParaOPreenchimentoEACargaSegue)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
                           "ValorPrevistoAtualizado) VALUES ('201204', '21130000', '001', 1000000)"));
    despesa("201204", "4", "4", "51", "600", "150");
    frmAnexo08 f;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao Importar dados do Anexo I.\r")))
        << dialogos.caixas()[0].texto.toStdString();
    // What was added before the empty value stays, the expenditure was not added, and the
    // recomputation ran.
    EXPECT_EQ(texto(f, 1, 'a'), QStringLiteral("100,00"));
    EXPECT_EQ(texto(f, 1, 'c'), QStringLiteral("0,00"));
    EXPECT_EQ(texto(f, 2, 'a'), QStringLiteral("0,00"));
    EXPECT_EQ(f.lbltotal_a->text(), QStringLiteral("100,00"));
}

// Covers the limit of column c against column a of the same line, at its exact boundary, by both
// triggers: the next key press and leaving the box.
TEST_F(Anexo08, ValorNoBimestreAcimaDoAtualizadoVoltaAZero)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    anexo01();
    frmAnexo08 f;
    mostra(f);
    // Equal values pass.
    digitaESai(f.caixa(3, 'a'), QStringLiteral("50"), f.caixa(3, 'b'));
    // 50 against a forecast of 50 is accepted, and the balance becomes 50 - 50 = 0.
    digitaESai(f.caixa(3, 'c'), QStringLiteral("50"), f.caixa(4, 'a'));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    EXPECT_EQ(texto(f, 3, 'd'), QStringLiteral("0,00"));
    // One centavo above: at the next key the check sees the text before it, resets the box,
    // gives it the focus and drops the key.
    digita(f.caixa(3, 'c'), QStringLiteral("50,01"));
    // No box yet: when the final "1" was pressed, the check still saw "50,0", which is within the
    // limit.
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    QTest::keyClick(f.caixa(3, 'c'), Qt::Key_Backspace);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valor no Bimestre não pode ser superior ao Atualizado."));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    // The full "0,00" shows that the Backspace was dropped after the reset; had it been applied, a
    // character would be missing.
    EXPECT_EQ(texto(f, 3, 'c'), QStringLiteral("0,00"));
    EXPECT_EQ(QApplication::focusWidget(), f.caixa(3, 'c'));
    // Leaving the box above its forecast does the same.
    dialogos.limpa();
    digitaESai(f.caixa(1, 'c'), QStringLiteral("700,01"), f.caixa(2, 'a'));
    ASSERT_EQ(dialogos.textos(), QStringList{"Valor no Bimestre não pode ser superior ao Atualizado."});
    EXPECT_EQ(texto(f, 1, 'c'), QStringLiteral("0,00"));
    EXPECT_EQ(QApplication::focusWidget(), f.caixa(1, 'c'));
    // Every key recomputes on the texts as they were before it.
    digita(f.caixa(4, 'a'), QStringLiteral("12"));
    // When "2" is pressed the box still holds "1", so the balance is 1,00 although the box now
    // reads 12. It catches up at the next key or on leaving.
    EXPECT_EQ(texto(f, 4, 'd'), QStringLiteral("1,00"));
    EXPECT_EQ(f.ControleAtual(), f.caixa(4, 'a'));
}

TEST_F(Anexo08, GravaSeisLinhas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    anexo01();
    executa(QStringLiteral("INSERT INTO tabAnexo08Movimento VALUES ('201203', 1, 10000, 10000, 10000, 10000)"));
    frmAnexo08 f;
    mostra(f);
    digitaESai(f.caixa(2, 'b'), QStringLiteral("25,5"), f.caixa(3, 'a'));
    digitaESai(f.caixa(4, 'a'), QStringLiteral("1234"), f.caixa(4, 'c'));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores Gravados com Sucesso!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(gravadas(), (QStringList{"1|700||300|400", "2|900|25,5|400|474,5", "3|0|0|0|0", "4|1234|0|0|1234",
                                       "5|-334|25,5|400|-759,5", "6|1034||-125,5|1159,5"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo08Movimento WHERE BimReferencia = '201203'")),
              QStringList{"1"});
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10008}));
}

// All five lines are saved beforehand so that the form loads without a warning, and the only box
// left to count is the refusal on saving.
TEST_F(Anexo08, CaixaEsvaziadaNaoSeGravaEOBimestreFicaComoEstava)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabAnexo08Movimento (BimReferencia, Campo, atualizada, nobimestre, ateBimAtual, Saldo) "
                           "VALUES ('201204', 1, 10000, NULL, 0, 10000), ('201204', 2, 0, 0, 0, 0), "
                           "('201204', 3, 0, 0, 0, 0), ('201204', 4, 0, 0, 0, 0), ('201204', 5, 0, 0, 0, 0)"));
    const QStringList antes = gravadas();
    frmAnexo08 f;
    mostra(f);
    // An emptied box stays empty when left and counts 0 in the totals, but it is no money.
    f.caixa(3, 'a')->setFocus(Qt::TabFocusReason);
    // Focus gained by Tab selects the whole text of a QLineEdit, so a single Backspace empties the
    // box.
    QTest::keyClick(f.caixa(3, 'a'), Qt::Key_Backspace);
    f.caixa(3, 'b')->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(texto(f, 3, 'a'), QString());
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QString()));
    // The refusal must leave the earlier rows whole, with none deleted or rewritten.
    EXPECT_EQ(gravadas(), antes);
}

// The period runs to the last month of the bimester: the third ends in month 3 x 2 = 6, June. In
// 2012 the same labels keep their fixed texts, as the test of the fill from Anexo 01 shows.
TEST_F(Anexo08, RotulosDoPeriodoSoEm2005)
{
    abre(QStringLiteral("P001"), QStringLiteral("200503"));
    frmAnexo08 f;
    EXPECT_EQ(f.lblateobim1->text(), QStringLiteral("Jan a Jun/2005"));
    EXPECT_EQ(f.lblateobim2->text(), QStringLiteral("Jan a Jun/2005"));
}
}  // namespace
