// Anexo 06, primary result: the bimester's 43 lines made whole at opening, the two fixed-line
// grids and their total lines, the result and target boxes, and the whole-bimester save.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo06.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/RecusaDeValor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

using plataforma::ui::GradeNaoVinculada;

namespace {
class Anexo06 : public DemonstrativoDeTeste {
protected:
    // Types a value into a line's cell (grid column) and commits the row, as leaving it would.
    static void lanca(frmAnexo06& f, int linha, int coluna, const QString& texto)
    {
        GradeNaoVinculada* grade = linha <= 24 ? f.Grid : f.Griddesp;
        // The tab is selected before the click, because the cell has to be on the visible page to
        // be clicked and typed into.
        f.SSTab1->setCurrentIndex(linha <= 24 ? 0 : 1);
        teste::DirigeGrade g(grade);
        g.clicar(linha <= 24 ? linha : linha - 24, coluna);
        g.digitar(texto);
        // Committing explicitly spares the test from moving to another row. If it fails, the
        // assertion leaves this helper but not the calling test.
        ASSERT_TRUE(grade->gravarLinhaPendente());
    }
    // Gives "line|" and the six amounts in table order. A null amount reads as an empty field,
    // which tells a row left as it was from one filled with zeros.
    static QStringList gravadas(const QString& bim = QStringLiteral("201204"))
    {
        return linhas(QStringLiteral("SELECT Campo, Atualizada, NoBimestre, ateBimAnoAtual, ateBimAnoAtualRPNP, "
                                     "ateBimAnoAnterior, ateBimAnoAnteriorRPNP FROM tabAnexo06Movimento "
                                     "WHERE BimReferencia = ? ORDER BY Campo"),
                      {bim});
    }
};

TEST_F(Anexo06, PrimeiraAberturaGravaAs43LinhasAntesDeMostrar)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    {
        // The inner scope destroys the form without a save, so the rows counted afterwards can
        // come from nothing but the opening.
        frmAnexo06 f;
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), MIN(Campo), MAX(Campo), SUM(ABS(Atualizada) + ABS(NoBimestre) + "
                                        "ABS(ateBimAnoAtual) + ABS(ateBimAnoAtualRPNP) + ABS(ateBimAnoAnterior) + "
                                        "ABS(ateBimAnoAnteriorRPNP)) FROM tabAnexo06Movimento")),
                  QStringList{"43|1|43|0"});
        EXPECT_EQ(f.Grid->itemCount(), 24);
        EXPECT_EQ(f.Griddesp->itemCount(), 16);
        EXPECT_EQ(teste::DirigeGrade(f.Grid).textoExibido(24, 6), QStringLiteral("0,00"));
        EXPECT_EQ(teste::DirigeGrade(f.Griddesp).textoExibido(16, 7), QStringLiteral("0,00"));
        for (auto* c : {f.txta, f.txtb, f.txtc, f.txtd, f.txt42, f.txt43}) EXPECT_EQ(c->text(), QStringLiteral("0,00"));
        // Captions of the exercise and of the one before; the RPNP column only in 200906.
        EXPECT_EQ(f.Grid->definicaoColuna(5).titulo, QStringLiteral("Receita Realizada até o Bimestre 2012"));
        EXPECT_EQ(f.Grid->definicaoColuna(6).titulo, QStringLiteral("Receita Realizada até o Bimestre 2011"));
        EXPECT_EQ(f.Griddesp->definicaoColuna(7).titulo, QStringLiteral("Despesas Liquidadas até o Bimestre 2011"));
        // The column is hidden, not removed, so the previous exercise remains column 7 in every
        // period.
        EXPECT_FALSE(f.Griddesp->definicaoColuna(6).visivel);
        EXPECT_EQ(f.SSTab1->tabText(1), QStringLiteral("Despesas  Fiscais "));
    }
    // Closed at once: the 43 rows stay.
    EXPECT_EQ(gravadas().size(), 43);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo06, LegendasMaisLargasQueACelulaSaoLidasInteiras)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo06 f;
    mostra(f);
    for (int aba : {0, 1}) {
        f.SSTab1->setCurrentIndex(aba);
        // The page is painted, then its lines are measured again.
        QApplication::processEvents();
        QApplication::processEvents();
        const teste::DirigeGrade g(aba == 0 ? f.Grid : f.Griddesp);
        // Column 2 holds the captions. An empty list means that none of them is cut on this tab.
        EXPECT_EQ(g.textosCortados(2), QStringList()) << aba;
    }
    // The total line whose formula ended in "…".
    const teste::DirigeGrade despesas(f.Griddesp);
    EXPECT_EQ(despesas.textoExibido(16, 2), QStringLiteral("DESPESA PRIMÁRIA TOTAL (XVIII) = (X + XV + XVI + XVII)"));
    // The long caption is readable because its row grows in height, so the total's row must be
    // taller than an ordinary one.
    EXPECT_GT(f.Griddesp->rowHeight(15), f.Griddesp->rowHeight(1));
}

TEST_F(Anexo06, BimestreComParteDasLinhasGanhaAsQueFaltam)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("WITH RECURSIVE n(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM n WHERE c < 30) "
                           "INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, Atualizada) SELECT '201204', c, c * 10000 "
                           "FROM n"));
    frmAnexo06 f;
    const QStringList g = gravadas();
    ASSERT_EQ(g.size(), 43);
    EXPECT_EQ(g[29], QStringLiteral("30|30|||||"));   // stored rows as they were
    EXPECT_EQ(g[30], QStringLiteral("31|0|0|0|0|0|0"));
    EXPECT_EQ(g[42], QStringLiteral("43|0|0|0|0|0|0"));
    EXPECT_EQ(f.Griddesp->itemCount(), 16);
    // Each line in its place: line 31 is row 7 of the expenditure grid.
    EXPECT_EQ(f.LinhasDespesa.moeda(6, 2), reais("30"));
    EXPECT_EQ(f.LinhasDespesa.moeda(7, 2), reais("0"));
}

TEST_F(Anexo06, LinhasTotaisEResultadoPrimario)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo06 f;
    mostra(f);
    // One or two amounts per group, so that each subtotal has its own value and an amount added to
    // the wrong group changes at least one expected total.
    const QList<std::pair<int, const char*>> receita{{2, "500"}, {4, "20"}, {5, "30"}, {7, "100"},
                                                     {8, "40"},  {16, "10"}, {20, "5"}};
    for (const auto& [linha, valor] : receita) lanca(f, linha, 3, QString::fromLatin1(valor));
    const QList<std::pair<int, const char*>> totaisReceita{{3, "50"},   {6, "60"},  {1, "610"},
                                                           {15, "15"}, {23, "5"}, {24, "615"}};
    for (const auto& [linha, valor] : totaisReceita) EXPECT_EQ(f.LinhasReceita.moeda(linha, 2), reais(valor)) << linha;
    EXPECT_EQ(teste::DirigeGrade(f.Grid).textoExibido(24, 3), QStringLiteral("615,00"));

    const QList<std::pair<int, const char*>> despesa{{26, "300"}, {27, "50"}, {31, "20"},
                                                     {33, "10"},  {36, "5"},  {38, "7"}};
    for (const auto& [linha, valor] : despesa) lanca(f, linha, 3, QString::fromLatin1(valor));
    const QList<std::pair<int, const char*>> totaisDespesa{{25, "350"}, {29, "300"}, {32, "10"},
                                                           {30, "35"},  {37, "20"},  {40, "327"}};
    for (const auto& [linha, valor] : totaisDespesa) EXPECT_EQ(f.LinhasDespesa.moeda(linha - 24, 2), reais(valor)) << linha;
    // The result is total revenue less total expenditure, 615 - 327 = 288. The next box stays at
    // zero because nothing was typed in the NoBimestre columns.
    EXPECT_EQ(f.txta->text(), QStringLiteral("288,00"));
    EXPECT_EQ(f.txtb->text(), QStringLiteral("0,00"));

    // The previous exercise's column and line 8 above line 7: line 6 goes negative.
    lanca(f, 8, 6, QStringLiteral("40"));
    // The previous exercise is column 7 in the expenditure grid but column 6 in the revenue grid,
    // since only the former has an RPNP column in between.
    lanca(f, 38, 7, QStringLiteral("1,5"));
    EXPECT_EQ(f.LinhasReceita.moeda(6, 5), reais("-40"));
    EXPECT_EQ(f.txtd->text(), QStringLiteral("-41,50"));

    f.SSTab1->setCurrentIndex(2);
    digitaESai(f.txt42, QStringLiteral("1234,5"), f.cmdgravar);
    EXPECT_EQ(f.txt42->text(), QStringLiteral("1.234,50"));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    const QStringList g = gravadas();
    ASSERT_EQ(g.size(), 43);
    EXPECT_EQ(g[23], QStringLiteral("24|615|0|0|0|-40|0"));
    EXPECT_EQ(g[5], QStringLiteral("6|60|0|0|0|-40|0"));
    EXPECT_EQ(g[39], QStringLiteral("40|327|0|0|0|1,5|0"));
    EXPECT_EQ(g[40], QStringLiteral("41|288|0|0|0|-41,5|0"));
    EXPECT_EQ(g[41], QStringLiteral("42|0|0|1234,5|0|0|0"));
    EXPECT_EQ(g[42], QStringLiteral("43|0|0|0|0|0|0"));
}

TEST_F(Anexo06, TotaisGravadosAparecemComoEstaoAteAPrimeiraEdicao)
{
    abre(QStringLiteral("P001"), QStringLiteral("200906"));
    // Line 1 stored at 999 though its lines add to 0; line 41 and the RPNP values as stored.
    executa(QStringLiteral("INSERT INTO tabAnexo06Movimento VALUES ('200906', 1, 9990000, 0, 0, 0, 0, 0), "
                           "('200906', 26, 0, 0, 0, 20000, 0, 30000), ('200906', 41, 70000, 0, 0, 0, 0, 0), "
                           "('200906', 42, 0, 0, 50000, 0, 0, 0)"));
    frmAnexo06 f;
    mostra(f);
    // Opening adds the missing lines but does not recompute, so the inconsistent 999 is shown as
    // stored.
    EXPECT_EQ(teste::DirigeGrade(f.Grid).textoExibido(1, 3), QStringLiteral("999,00"));
    EXPECT_EQ(f.txta->text(), QStringLiteral("7,00"));
    EXPECT_EQ(f.txt42->text(), QStringLiteral("5,00"));
    // In 200906 the RPNP column is shown and typed; the previous exercise's RPNP has no column
    // but is kept, recomputed on the total lines and stored.
    EXPECT_TRUE(f.Griddesp->definicaoColuna(6).visivel);
    lanca(f, 28, 6, QStringLiteral("4"));
    EXPECT_EQ(f.LinhasReceita.moeda(1, 2), reais("0"));   // the first edit recomputed every line
    // The stored 7 gives way as well: an edit in the expenditure grid recomputes the revenue
    // totals and the result along with its own lines.
    EXPECT_EQ(f.txta->text(), QStringLiteral("0,00"));
    clica(f.cmdgravar);
    const QStringList g = gravadas(QStringLiteral("200906"));
    EXPECT_EQ(g[0], QStringLiteral("1|0|0|0|0|0|0"));
    EXPECT_EQ(g[24], QStringLiteral("25|0|0|0|6|0|3"));
    EXPECT_EQ(g[25], QStringLiteral("26|0|0|0|2|0|3"));
    EXPECT_EQ(g[27], QStringLiteral("28|0|0|0|4|0|0"));
    EXPECT_EQ(g[39], QStringLiteral("40|0|0|0|6|0|3"));
    EXPECT_EQ(g[41], QStringLiteral("42|0|0|5|0|0|0"));
}

TEST_F(Anexo06, LinhaCinzaNaoRecebeDigitacaoECelulaVaziaViraZero)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, Atualizada, NoBimestre) "
                           "VALUES ('201204', 2, 70000, 80000)"));
    frmAnexo06 f;
    mostra(f);
    teste::DirigeGrade g(f.Grid);
    EXPECT_EQ(f.Grid->estiloDaCelula(1, 3), QStringLiteral("Cinza"));
    EXPECT_EQ(f.Grid->estiloDaCelula(2, 3), QString());
    // Columns 3 to 6 are all the money columns of this grid. Typing must open no editor in any of
    // them, and Esc clears the state before the next click.
    for (int c = 3; c <= 6; ++c) {
        g.clicar(1, c);
        g.digitar(QStringLiteral("1"));
        EXPECT_EQ(f.Grid->editorAtual(), nullptr) << c;
        g.esc();
    }
    // An emptied money cell becomes zero; the apostrophe and letters are not money keys.
    g.clicar(2, 3);
    g.f2();
    // The cell shows "7,00", four characters, so six backspaces are enough to empty it.
    for (int i = 0; i < 6; ++i) g.tecla(Qt::Key_Backspace);
    g.digitar(QStringLiteral("'x"));
    g.tab();
    ASSERT_TRUE(f.Grid->gravarLinhaPendente());
    EXPECT_EQ(f.LinhasReceita.moeda(2, 2), Moeda());
    EXPECT_EQ(f.LinhasReceita.moeda(2, 3), reais("8"));
    EXPECT_EQ(f.LinhasReceita.moeda(1, 3), reais("8"));
}

TEST_F(Anexo06, MetaVemDoPrimeiroOuDoTerceiroBimestreDe2011)
{
    const struct {
        const char* orgao;   // TipoMenu: P003, P004 "C"; the others neither
        const char* bim;
        const char* metas;   // rows of line 43 besides the open bimester's
        const char* mostra;
        bool aberta;
    } casos[] = {
        {"P001", "201204", "('201101', 43, 0, 0, 1110000, 0, 0, 0), ('201103', 43, 0, 0, 3330000, 0, 0, 0)", "111,00", false},
        {"P002", "201203", "('201103', 43, 0, 0, 3330000, 0, 0, 0)", "333,00", true},
        {"P003", "201201", "", "0,00", false},
        {"P004", "201203", "", "0,00", true},
        {"C001", "201201", "", "0,00", true},
        {"C002", "201101", "('201103', 43, 0, 0, 3330000, 0, 0, 0)", "77,00", true},   // its own line 43
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orgao) + " " + c.bim);
        // Each abre starts without the rows of the case before. Otherwise the 111 that P001 stored
        // in 201101 would win over the 333 expected for P002.
        abre(QString::fromLatin1(c.orgao), QString::fromLatin1(c.bim));
        executa(QStringLiteral("INSERT INTO tabAnexo06Movimento VALUES (?, 43, 0, 0, 770000, 0, 0, 0)"),
                {QString::fromLatin1(c.bim)});
        // VALUES needs at least one row, so a case that brings no extra rows skips the insert.
        if (*c.metas) executa(QStringLiteral("INSERT INTO tabAnexo06Movimento VALUES ") + QString::fromLatin1(c.metas));
        frmAnexo06 f;
        EXPECT_EQ(f.txt43->text(), QString::fromLatin1(c.mostra));
        EXPECT_EQ(f.txt43->isEnabled(), c.aberta);
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Bimester 03 would normally open the target box. Without the body's row its type can't be read,
// so a message appears and the box stays closed.
TEST_F(Anexo06, SemOrgaoEmTabOrgaosAvisaEMetaFicaFechada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    executa(QStringLiteral("DELETE FROM tabOrgaos"));
    frmAnexo06 f;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao carregar formulário.\r")));
    EXPECT_FALSE(f.txt43->isEnabled());
    EXPECT_EQ(f.Grid->itemCount(), 24);   // what was set up before stays
}

TEST_F(Anexo06, CaixaQueNaoEDinheiroFazAGravacaoFalharSemMudarNada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    frmAnexo06 f;
    mostra(f);
    // Read after the form has opened, because opening itself adds the 43 rows.
    const QStringList antes = gravadas(QStringLiteral("201203"));
    // A valid edit goes along with the bad box, so the test also shows that the good part isn't
    // saved alone.
    lanca(f, 2, 3, QStringLiteral("10"));
    f.SSTab1->setCurrentIndex(2);
    digitaESai(f.txt43, QStringLiteral("abc"), f.txt42);
    EXPECT_EQ(f.txt43->text(), QStringLiteral("abc"));   // kept as typed, no message
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("abc")));
    EXPECT_EQ(gravadas(QStringLiteral("201203")), antes);
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10006}));
}
TEST_F(Anexo06, LinhaForaDoCatalogoNaoTomaOLugarDeOutraEFazCalculoEGravacaoFalharem)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("DELETE FROM tabAnexo06Campos WHERE campo = 30"));
    frmAnexo06 f;
    mostra(f);
    const QStringList antes = gravadas();
    ASSERT_EQ(f.Griddesp->itemCount(), 15);
    // Each line keeps its number: line 31 is the row after line 29, not line 30's.
    EXPECT_EQ(f.LinhasDespesa.inteiro(6, 0), 31);
    EXPECT_EQ(teste::DirigeGrade(f.Griddesp).textoExibido(6, 2), QStringLiteral("Investimentos"));
    lanca(f, 26, 3, QStringLiteral("10"));
    clica(f.cmdgravar);
    // The edited cell and the committed row each recompute and fail; then the save fails.
    ASSERT_EQ(dialogos.caixas().size(), 3) << dialogos.textos().join(u'\n').toStdString();
    for (int i : {0, 1}) EXPECT_TRUE(dialogos.caixas()[i].texto.startsWith(QStringLiteral("Erro ao tentar somar valores.\r")));
    EXPECT_TRUE(dialogos.caixas()[2].texto.startsWith(QStringLiteral("Erro ao tentar gravar dados.\r")));
    // The rows match those read just after opening, so the failed save removed and changed
    // nothing.
    EXPECT_EQ(gravadas(), antes);
    // The lines computed before the one that needs line 30 keep their new values.
    EXPECT_EQ(f.LinhasDespesa.moeda(1, 2), reais("10"));
}
}  // namespace
