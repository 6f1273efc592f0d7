// Anexo 05, nominal result: the period titles and the goal box of each bimester, the computed
// lines as the boxes are left, the loading by rank and by line, and the whole-bimester save.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo05.h"
#include "support/RecusaDeValor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The helpers address the form by line (1 to 22) and column (0, 1, 2 for a, b, c) through
// controle, so the tests need few box names. gravadas then reads the same lines back from the
// table, which lets a test compare screen and storage.
class Anexo05 : public DemonstrativoDeTeste {
protected:
    static QLineEdit* caixa(frmAnexo05& f, int linha, int coluna)
    {
        // A line shown as a label, or a missing control, gives null here. EXPECT_TRUE records the
        // failure with its position but does not stop, so the caller still receives the null.
        auto* c = qobject_cast<QLineEdit*>(f.controle(linha, coluna));
        EXPECT_TRUE(c) << "linha " << linha << " coluna " << coluna;
        return c;
    }
    // Reads typed and computed lines alike, since controle may return an edit box or a label. The
    // marker "<nenhum>" can't be taken for an amount, so a missing control shows up in the failed
    // comparison.
    static QString texto(frmAnexo05& f, int linha, int coluna)
    {
        QWidget* w = f.controle(linha, coluna);
        if (auto* c = qobject_cast<QLineEdit*>(w)) return c->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return QStringLiteral("<nenhum>");
    }
    // Types a value into a line's box and leaves it for the box of line 1 (a), or of line 12 (a)
    // on the pension tab.
    static void lanca(frmAnexo05& f, int linha, int coluna, const char* valor)
    {
        f.SSTab1->setCurrentIndex(linha >= 11 && linha <= 21 ? 1 : 0);
        QLineEdit* saida = caixa(f, linha >= 11 && linha <= 21 ? 13 : 7, 0);
        if (saida == f.controle(linha, coluna)) saida = caixa(f, linha >= 11 && linha <= 21 ? 12 : 8, 0);
        digitaESai(caixa(f, linha, coluna), QString::fromUtf8(valor), saida);
    }
    // Each row comes back as "line|a|b|c". The order by Campo matters: with all 22 lines stored,
    // index n - 1 is line n.
    static QStringList gravadas(const QString& bim = QStringLiteral("201204"))
    {
        return linhas(QStringLiteral("SELECT Campo, Em31DezAnoAnterior, BimAnterior, BimAtual FROM tabAnexo05Movimento "
                                     "WHERE BimReferencia = ? ORDER BY Campo"),
                      {bim});
    }
};

// Column (b) carries the end of the bimester before and column (c) the end of the open one, so
// 201203 gives 30 Apr and 30 Jun. In these cases the goal box opens in bimester 03, and in 01
// unless the body's type is "C": C001 has it open in 201201 and P003 has it closed.
TEST_F(Anexo05, TitulosDoPeriodoEMetaPorBimestreETipoDeOrgao)
{
    const struct {
        const char* orgao;   // TipoMenu: P003, P004, P005 "C"; C001, C002 "B"; others neither
        const char* bim;
        const char* b;
        const char* c;
        const char* esp;
        bool meta;
    } casos[] = {
        {"P003", "201201", "Em 31 de Dez 2011", "Em 29 de Fev 2012", "Até o Bimestre", false},
        {"C001", "201201", "Em 31 de Dez 2011", "Em 29 de Fev 2012", "Até o Bimestre", true},
        {"P004", "201203", "Em 30 de Abr 2012", "Em 30 de Jun 2012", "Até o Bimestre", true},
        {"C002", "201204", "Em 30 de Jun 2012", "Em 31 de Ago 2012", "Até o Bimestre", false},
        {"P005", "201205", "Em 31 de Ago 2012", "Em 31 de Out 2012", "Até o Bimestre", false},
        {"P001", "201206", "Em 31 de Out 2012", "Em 31 de Dez 2012", "Até o Bimestre", false},
        // Another exercise shows the bimester codes; bimester 01 follows 06 of the year before.
        {"P002", "201101", "201006", "201101", "Até o Bimestre", true},
        {"I001", "201105", "201104", "201105", "Até o Bimestre", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orgao) + " " + c.bim);
        abre(QString::fromLatin1(c.orgao), QString::fromLatin1(c.bim));
        // The titles and the goal box are settled while the form is constructed, so each case
        // needs a new form after abre has set the body and the period.
        frmAnexo05 f;
        // The title of column (a) is the same in every case, whatever the exercise.
        for (QLabel* a : {f.labTitulo_A, f.Label10}) EXPECT_EQ(a->text(), QStringLiteral("Em 31 Dez 2010"));
        for (QLabel* b : {f.labTitulo_B, f.Label5}) EXPECT_EQ(b->text(), QString::fromUtf8(c.b));
        for (QLabel* t : {f.labTitulo_C, f.Label7}) EXPECT_EQ(t->text(), QString::fromUtf8(c.c));
        EXPECT_EQ(f.lblesp->text(), QString::fromUtf8(c.esp));
        EXPECT_EQ(f.txt9c->isEnabled(), c.meta);
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// Bimester 03 would open the goal box for P001, as the save test below relies on. With the body's
// row gone its type can't be read, and the box stays closed without a message.
TEST_F(Anexo05, SemLinhaDoOrgaoEmTabOrgaosAMetaFicaFechada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    executa(QStringLiteral("DELETE FROM tabOrgaos WHERE Codigo = 'P001'"));
    frmAnexo05 f;
    EXPECT_FALSE(f.txt9c->isEnabled());
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo05, LinhasCalculadasAoDeixarAsCaixas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo05 f;
    mostra(f);
    // Every box and label starts at zero; the computed lines take no focus.
    for (int linha = 1; linha <= 21; ++linha)
        for (int c = linha == 10 ? 1 : 0; c < 3; ++c) EXPECT_EQ(texto(f, linha, c), QStringLiteral("0,00")) << linha;
    for (int linha : {2, 6, 11, 14, 19}) EXPECT_FALSE(f.controle(linha, 1)->isEnabled()) << linha;

    // The amounts are chosen so that each column exercises a different rule: (b) plain sums, (a) a
    // deduction below zero on both tabs, and pension (c) thousands separators and cents.
    const struct {
        int linha, coluna;
        const char* valor;
    } entradas[] = {
        {1, 1, "2000"}, {3, 1, "300"}, {4, 1, "100"}, {5, 1, "150"}, {8, 1, "50"},   // column (b)
        {3, 0, "10"},   {4, 0, "0"},   {5, 0, "40"},                                 // column (a)
        {15, 0, "10"},  {16, 0, "0"},  {18, 0, "40"},                                // pension (a)
        {12, 2, "1.000,5"}, {13, 2, "500"}, {20, 2, "99,99"},
    };
    for (const auto& e : entradas) lanca(f, e.linha, e.coluna, e.valor);
    const struct {
        int linha, coluna;
        const char* mostra;
    } esperados[] = {
        {2, 1, "250,00"},  {6, 1, "1.750,00"}, {9, 1, "1.700,00"},
        {2, 0, "0,00"},    // 10 + 0 - 40 is below zero: line 2 never is
        {6, 0, "0,00"},    {9, 0, "0,00"},
        {14, 0, "-30,00"}, // the pension deductions may be negative
        {19, 0, "30,00"},  {21, 0, "30,00"},
        {11, 2, "1.500,50"}, {19, 2, "1.500,50"}, {21, 2, "1.400,51"},
        {10, 1, "-1.700,00"},   // (c - b)
        {10, 2, "0,00"},        // (c - a)
    };
    for (const auto& e : esperados) EXPECT_EQ(texto(f, e.linha, e.coluna), QString::fromUtf8(e.mostra)) << e.linha;
    EXPECT_EQ(caixa(f, 1, 1)->text(), QStringLiteral("2.000,00"));   // formatted on leaving
    EXPECT_EQ(f.ControleAtual(), caixa(f, 20, 2));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo05, ResultadoNominalEGravacaoDas22Linhas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));   // the goal box is open in bimester 03
    // This row belongs to another bimester and must survive the save. Amounts are stored
    // multiplied by 10000, so it reads back as 0, 1 and 2.
    executa(QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201202', 10, 0, 10000, 20000)"));
    frmAnexo05 f;
    EXPECT_TRUE(f.txt9c->isEnabled());
    executa(QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201203', 30, 1, 1, 1)"));
    mostra(f);
    lanca(f, 1, 0, "2400");
    lanca(f, 1, 1, "1700");
    lanca(f, 1, 2, "1900");
    // The first result is (c) - (b), 1900 - 1700 = 200; the second is (c) - (a), 1900 - 2400 =
    // -500.
    EXPECT_EQ(f.labResultado_Nominal_1->text(), QStringLiteral("200,00"));
    EXPECT_EQ(f.labResultado_Nominal_2->text(), QStringLiteral("-500,00"));
    lanca(f, 22, 2, "321,5");
    EXPECT_EQ(f.txt9c->text(), QStringLiteral("321,50"));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    const QStringList g = gravadas(QStringLiteral("201203"));
    // An assertion that stops the test, since the fixed indexes below need all 22 rows.
    ASSERT_EQ(g.size(), 22);   // the row of line 30 is gone
    EXPECT_EQ(g[0], QStringLiteral("1|2400|1700|1900"));
    EXPECT_EQ(g[5], QStringLiteral("6|2400|1700|1900"));
    EXPECT_EQ(g[8], QStringLiteral("9|2400|1700|1900"));
    EXPECT_EQ(g[9], QStringLiteral("10|0|200|-500"));
    EXPECT_EQ(g[21], QStringLiteral("22|0|0|321,5"));
    EXPECT_EQ(g[20], QStringLiteral("21|0|0|0"));
    EXPECT_EQ(gravadas(QStringLiteral("201202")), QStringList{"10|0|1|2"});

    // Opened again: every box shows what was stored and the computed lines follow.
    dialogos.limpa();
    // The second form is never shown: loading and recomputing are complete once the constructor
    // returns.
    frmAnexo05 outra;
    EXPECT_EQ(texto(outra, 1, 2), QStringLiteral("1.900,00"));
    EXPECT_EQ(texto(outra, 9, 0), QStringLiteral("2.400,00"));
    EXPECT_EQ(outra.labResultado_Nominal_2->text(), QStringLiteral("-500,00"));
    EXPECT_EQ(outra.txt9c->text(), QStringLiteral("321,50"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo05, NovoBimestreGravaVinteEDuasLinhasDeZeros)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo05 f;
    mostra(f);
    clica(f.cmdgravar);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), MIN(Campo), MAX(Campo), SUM(ABS(Em31DezAnoAnterior) + ABS(BimAnterior) "
                                    "+ ABS(BimAtual)) FROM tabAnexo05Movimento")),
              QStringList{"22|1|22|0"});
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10005}));
}

TEST_F(Anexo05, TextoQueNaoEDinheiroContaSeusDigitosMasNaoSeGrava)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // Gives each catalogued line its own number as column (a), 10000 * Campo being the stored form
    // of Campo. Distinct amounts make a partial or reordered rewrite visible, and (b) and (c) stay
    // at zero.
    executa(QStringLiteral("INSERT INTO tabAnexo05Movimento (BimReferencia, Campo, Em31DezAnoAnterior, BimAnterior, BimAtual) "
                           "SELECT '201204', Campo, 10000 * Campo, 0, 0 FROM tabAnexo05Campos"));
    const QStringList antes = gravadas();
    frmAnexo05 f;
    mostra(f);
    lanca(f, 7, 2, "12a");
    EXPECT_EQ(caixa(f, 7, 2)->text(), QStringLiteral("12a"));   // kept as typed, no message
    EXPECT_EQ(f.labTotal_C->text(), QStringLiteral("12,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("12a")));
    // The refused save leaves every row of the bimester as it was before the form opened.
    EXPECT_EQ(gravadas(), antes);
}

TEST_F(Anexo05, CarregaLinhas1a8PelaPosicaoEAsDemaisPeloNumero)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // Line 4 is missing: the rows of lines 5 to 9 fill lines 4 to 8. Stored totals are
    // replaced by the recomputation, except where the form shows them as they are.
    executa(QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201204', 1, 10000000, 0, 0), ('201204', 2, 0, 0, 0), "
                           "('201204', 3, 1000000, 0, 0), ('201204', 5, 2000000, 0, 0), ('201204', 6, 0, 0, 0), "
                           "('201204', 7, 3000000, 0, 0), ('201204', 8, 4000000, 0, 0), ('201204', 9, 5000000, 0, 0), "
                           "('201204', 10, 0, 70000, 80000), ('201204', 12, 110000, 0, 0), ('201204', 20, 0, 0, 220000), "
                           "('201204', 22, 0, 0, 90000)"));
    frmAnexo05 f;
    const QStringList a = {texto(f, 1, 0), texto(f, 3, 0), texto(f, 4, 0), texto(f, 5, 0), texto(f, 7, 0), texto(f, 8, 0)};
    EXPECT_EQ(a, (QStringList{"1.000,00", "100,00", "200,00", "0,00", "400,00", "500,00"}));
    EXPECT_EQ(texto(f, 2, 0), QStringLiteral("300,00"));
    EXPECT_EQ(texto(f, 6, 0), QStringLiteral("700,00"));   // the stored 300,00 is recomputed
    EXPECT_EQ(texto(f, 9, 0), QStringLiteral("600,00"));   // 700 + 400 - 500
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txt13a"))->text(), QStringLiteral("11,00"));   // line 12
    EXPECT_EQ(texto(f, 21, 2), QStringLiteral("-22,00"));
    EXPECT_EQ(f.txt9c->text(), QStringLiteral("9,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo05, MenosDeOitoLinhasGravadasAvisaEAindaRecalcula)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201204', 1, 0, 0, 1000000), ('201204', 3, 0, 0, 300000), "
                           "('201204', 22, 0, 0, 90000)"));
    frmAnexo05 f;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    // Only the start of the message is fixed; the detail after the carriage return is not
    // compared.
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar carregar registro.\r")));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Mensagem do Sistema"));
    // Filled so far: lines 1 and 2 (from the rows of lines 1 and 3), then line 3 from the row
    // of line 22; the recomputation follows.
    EXPECT_EQ(texto(f, 1, 2), QStringLiteral("100,00"));
    EXPECT_EQ(texto(f, 3, 2), QStringLiteral("9,00"));
    EXPECT_EQ(texto(f, 2, 2), QStringLiteral("9,00"));
    EXPECT_EQ(texto(f, 6, 2), QStringLiteral("91,00"));
    // Loading stopped before it reached the rows found by number, so the goal stored as 9 never
    // gets to its box.
    EXPECT_EQ(f.txt9c->text(), QStringLiteral("0,00"));
}
}  // namespace
