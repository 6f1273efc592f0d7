// Anexos 19 and 20, the cash statements by destination of resources: the two grids and their
// numbering, the required cells, the totals at each change of tab, the pension-regime line and
// its save.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/CaixaPorDestinacao.h"
#include "platform/ui/ColunaGrade.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/RecusaDeValor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <memory>

using plataforma::ui::GradeNaoVinculada;

namespace {
// Runs the two cash statements through one set of tests, with this record holding what differs
// between them: the table, the number of amount columns, the naming of the boxes and how the
// window is made. The fixture points at one such record, and its helpers read it to seed rows,
// build box names and query the table. In the stored rows, tipo 1 feeds the linked grid, tipo 2
// the non-linked grid and tipo 3 the pension-regime line, and the three share one numbering within
// a bimester. A test opens the state, seeds its rows, then opens the window, since the window
// loads its bimester only once. Parameterised tests cover the behaviour common to both statements,
// and plain ones what belongs to a single statement.
struct AnexoCaixa {
    const char* nome;
    // Put into the SQL text itself, because a table name cannot be bound as a parameter.
    const char* tabela;
    int valores;          // amount columns
    bool grupos;          // boxes named "txenv1(0)"
    // A plain function pointer is enough, as the lambdas below capture nothing. The window comes
    // back as the base type, which is all the shared tests use.
    std::unique_ptr<CaixaPorDestinacao> (*cria)();
};
const AnexoCaixa Anexo19Caixa{"Anexo19", "tabAnexo19Movimento", 3, false,
                              [] { return std::unique_ptr<CaixaPorDestinacao>(new frmAnexo19); }};
const AnexoCaixa Anexo20Caixa{"Anexo20", "tabAnexo20Movimento", 6, true,
                              [] { return std::unique_ptr<CaixaPorDestinacao>(new frmAnexo20); }};

// Plain tests get Anexo 19 unless they say otherwise; those on Anexo 20 change the pointer
// themselves.
class Caixa : public DemonstrativoDeTeste {
protected:
    // Must be set before the first call of linha, doBimestre or abreJanela, which take the table,
    // the columns and the window from it.
    const AnexoCaixa* anexo = &Anexo19Caixa;

    // The caller owns the window. It is made the active one explicitly because Qt gives keyboard
    // focus only within an active window, and several tests depend on a box being entered and
    // left.
    std::unique_ptr<CaixaPorDestinacao> abreJanela()
    {
        auto f = anexo->cria();
        f->show();
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        return f;
    }
    // Turns an amount column counted from 1 into a box name. Without groups, column 2 is
    // "txtprev2". With groups the columns run in threes: column 5 gives (5 - 1) % 3 + 1 = 2 and (5
    // - 1) / 3 = 1, so "txtprev2(1)".
    QString caixa(const char* base, int c) const
    {
        if (!anexo->grupos) return QStringLiteral("%1%2").arg(QLatin1String(base)).arg(c);
        return QStringLiteral("%1%2(%3)").arg(QLatin1String(base)).arg((c - 1) % 3 + 1).arg((c - 1) / 3);
    }
    // The texts of one row of boxes of the totals tab.
    QStringList caixas(CaixaPorDestinacao& f, const char* base) const
    {
        QStringList r;
        // The result of the lookup is used unchecked, so the base must be one that has a box for
        // every amount column.
        for (int c = 1; c <= anexo->valores; ++c) r << f.caixa(caixa(base, c))->text();
        return r;
    }
    // A stored row: the amounts from `primeiro` on, one apart (1, 2, 3 …).
    void linha(const char* bim, int id, int tipo, const char* descricao, int primeiro = 1)
    {
        QStringList colunas, marcas;
        // The order has to follow the INSERT below: four fixed columns, then the amounts in the
        // order of the names in todas.
        QList<plataforma::db::Valor> valores{QString::fromLatin1(bim), id, tipo, QString::fromUtf8(descricao)};
        // The net column of Anexo 19 is seeded like the others and not as a - b: with primeiro 1
        // the row holds 1, 2 and 3, not -1. A total that comes to the seeded figures was therefore
        // summed from the stored column.
        const QStringList todas = anexo->valores == 3
                                      ? QStringList{"ValorDisponibilidade", "ObrigacoesFinanceiras", "saldo"}
                                      : QStringList{"Exercicios_AnterioresProc", "Exercicio_AtualProc", "Exercicio_Atual_NP",
                                                    "Exercicio_Anterior_NP", "disponibilidade", "empenho_cancelado"};
        for (int i = 0; i < todas.size(); ++i) {
            colunas << todas.at(i);
            marcas << QStringLiteral("?");
            // With primeiro 10 and three columns this stores 10,00, 11,00 and 12,00. The step
            // between columns reveals an amount that lands in the wrong one.
            valores << Moeda::deCentavos(100 * (primeiro + i));
        }
        // The three texts are given in a single arg call, which replaces all the markers in one
        // pass; only the values are bound.
        executa(QStringLiteral("INSERT INTO %1 (BimReferencia, ID, tipo, descricao, %2) VALUES (?, ?, ?, ?, %3)")
                    .arg(QLatin1String(anexo->tabela), colunas.join(u','), marcas.join(u',')),
                valores);
    }
    // Rows come in the order of their ID across the three types, so the lists expected by the
    // tests show the numbering as well as the content.
    QStringList doBimestre(const char* bim, const char* colunas = "ID, tipo, descricao")
    {
        return linhas(QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? ORDER BY ID")
                          .arg(QLatin1String(colunas), QLatin1String(anexo->tabela)),
                      {QString::fromLatin1(bim)});
    }
    // Types a row on the grid's new-row line: the description, then amounts from column 3 on;
    // the cursor then goes back to the description, so the last amount is taken.
    static void digitaLinha(GradeNaoVinculada* grade, const QString& descricao, const QStringList& valores)
    {
        teste::DirigeGrade g(grade);
        // Row -1 is the line for new rows, and column 2 the description. Column 1 is left alone,
        // as the number is given when the row is stored.
        g.clicar(-1, 2);
        g.digitar(descricao);
        // An empty text still costs its Tab, which lets a caller step over a column and fill a
        // later one.
        for (const QString& v : valores) {
            g.tab();
            g.digitar(v);
        }
        // The cursor stays on the same row, so the row is still pending when this returns. The
        // caller decides when it is committed, by gravarLinhaPendente or by the save button.
        g.clicar(-1, 2);
    }
};

// Each test of this class runs once per statement, with the record as its parameter.
class CaixaAmbos : public Caixa, public ::testing::WithParamInterface<const AnexoCaixa*> {
protected:
    // The base set-up comes first; the pointer is then moved from the default to the statement
    // under test.
    void SetUp() override
    {
        Caixa::SetUp();
        anexo = GetParam();
    }
};

TEST_P(CaixaAmbos, BimestreVazioMostraZerosEOsTitulos)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // Only another bimester has rows, one of them a pension-regime line, so a load that forgot the
    // bimester would show up in a grid or in the txtprev boxes.
    linha("201203", 1, 1, "Outro bimestre");
    linha("201203", 2, 3, "RPPS");
    auto f = abreJanela();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(0), QStringLiteral("Recursos  Vinculados"));
    EXPECT_EQ(f->SSTab1->tabText(2), QStringLiteral("Total Das Disponibilidades"));
    EXPECT_EQ(f->GridVinc->itemCount(), 0);
    EXPECT_EQ(f->GridNVinc->itemCount(), 0);
    const QStringList zeros(anexo->valores, QStringLiteral("0,00"));
    for (const char* base : {"txenv", "txtv", "txttotal", "txtprev"}) EXPECT_EQ(caixas(*f, base), zeros) << base;
}

TEST_P(CaixaAmbos, NumeracaoPorBimestreSobreOsTresTiposEOutroBimestreIntocado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // One row of each type: the linked grid shows a single row, yet the next number has to be 4,
    // one above the largest in the bimester whatever its type.
    linha("201204", 1, 1, "Vinculado");
    linha("201204", 2, 2, "Livre");
    linha("201204", 3, 3, "RPPS");
    // Same ID 1 as a row of the open bimester, with other amounts. It catches an update or a
    // delete that goes by ID alone.
    linha("201203", 1, 1, "Antigo", 7);
    auto f = abreJanela();
    ASSERT_EQ(f->GridVinc->itemCount(), 1);
    ASSERT_EQ(f->GridNVinc->itemCount(), 1);
    digitaLinha(f->GridVinc, QStringLiteral("Saúde"), {QStringLiteral("10")});
    ASSERT_TRUE(f->GridVinc->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|1|Vinculado", "2|2|Livre", "3|3|RPPS", "4|1|Saúde"}));
    // The rows held by the window follow the table: there are now two, and the second already
    // carries the number 4 it was given.
    EXPECT_EQ(f->DadosVinc().linhas(), 2);
    EXPECT_EQ(f->DadosVinc().inteiro(2, 0), 4);

    // Changing and deleting row ID 1 of this bimester leaves ID 1 of the other alone.
    teste::DirigeGrade g(f->GridVinc);
    g.clicar(1, 2);
    g.digitar(QStringLiteral("Educação"));
    ASSERT_TRUE(f->GridVinc->gravarLinhaPendente());
    EXPECT_EQ(doBimestre("201204").first(), QStringLiteral("1|1|Educação"));
    // Puts the cursor back on the first row, the one the deletion is expected to take.
    g.clicar(1, 2);
    // The answer has to be set before the click, because the question is asked while the click is
    // being handled.
    dialogos.sim();
    clica(f->cmdExcluir);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(doBimestre("201204"), (QStringList{"2|2|Livre", "3|3|RPPS", "4|1|Saúde"}));
    EXPECT_EQ(doBimestre("201203"), QStringList{"1|1|Antigo"});
    EXPECT_EQ(f->GridVinc->itemCount(), 1);
    EXPECT_EQ(f->DadosVinc().linhas(), 1);
}

TEST_P(CaixaAmbos, PrimeiraLinhaDeUmBimestreTomaOUm)
{
    abre(QStringLiteral("P001"), QStringLiteral("201205"));
    // The bimester before already reaches ID 3, so a numbering over the whole table would give 4
    // here instead of 1.
    linha("201204", 1, 1, "A");
    linha("201204", 2, 2, "B");
    linha("201204", 3, 3, "RPPS");
    auto f = abreJanela();
    f->SSTab1->setCurrentIndex(1);
    // One amount fewer than there are columns: in Anexo 19 the last is the computed net, in Anexo
    // 20 the cancelled commitments, which may stay empty.
    digitaLinha(f->GridNVinc, QStringLiteral("Livre"), QStringList(anexo->valores - 1, QStringLiteral("1")));
    ASSERT_TRUE(f->GridNVinc->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(doBimestre("201205"), QStringList{"1|2|Livre"});
}

TEST_P(CaixaAmbos, ExcluirDeCadaAbaSoTocaSuaGrade)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201204", 1, 1, "Vinculado");
    linha("201204", 2, 2, "Livre");
    auto f = abreJanela();
    f->SSTab1->setCurrentIndex(1);
    teste::DirigeGrade(f->GridNVinc).clicar(1, 2);
    // Refused first, then confirmed on the same row without another click in the grid: a refusal
    // must leave both the rows and the cursor where they were.
    dialogos.nao();
    clica(f->Command1);
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|1|Vinculado", "2|2|Livre"}));
    dialogos.sim();
    clica(f->Command1);
    EXPECT_EQ(doBimestre("201204"), QStringList{"1|1|Vinculado"});
    EXPECT_EQ(f->GridVinc->itemCount(), 1);
    EXPECT_EQ(f->GridNVinc->itemCount(), 0);
}

TEST_P(CaixaAmbos, ValorColadoQueNaoEDinheiroRecusaAInclusaoEApostrofoColadoFica)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    auto f = abreJanela();
    digitaLinha(f->GridVinc, QStringLiteral("D'Oeste"), {QStringLiteral("5"), QStringLiteral("6")});   // the key types no apostrophe
    // Pasting gets round the filter on typed keys. With two commas the text is not a number, and
    // it stays in the cell until the row is committed.
    colaNaCelula(f->GridVinc, -1, 3, QStringLiteral("12,3,4"));
    teste::DirigeGrade(f->GridVinc).clicar(-1, 2);
    dialogos.limpa();   // the conversion box of the computed column, where there is one
    EXPECT_FALSE(f->GridVinc->gravarLinhaPendente());
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().last(), QStringLiteral("12,3,4")));
    EXPECT_TRUE(doBimestre("201204").isEmpty());
    // A refused insert must leave no trace in the rows held by the window either, or they would no
    // longer match the table.
    EXPECT_EQ(f->DadosVinc().linhas(), 0);

    // The refused row is still pending, so it is corrected in place and committed again. The 6
    // typed at the start is kept and stored along with the pasted values.
    colaNaCelula(f->GridVinc, -1, 3, QStringLiteral("12,34"));
    colaNaCelula(f->GridVinc, -1, 2, QStringLiteral("Câmara D'Oeste"));
    dialogos.limpa();
    ASSERT_TRUE(f->GridVinc->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    const QString valores = QStringLiteral("12,34|6");
    EXPECT_EQ(doBimestre("201204", anexo->valores == 3 ? "ID, descricao, ValorDisponibilidade, ObrigacoesFinanceiras"
                                                        : "ID, descricao, Exercicios_AnterioresProc, Exercicio_AtualProc"),
              QStringList{QStringLiteral("1|Câmara D'Oeste|") + valores});
}

TEST_P(CaixaAmbos, TotaisSomamIeIISemARegimeProprioESoAoMudarDeAba)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201204", 1, 1, "V1", 1);
    linha("201204", 2, 1, "V2", 10);
    linha("201204", 3, 2, "N1", 100);
    linha("201204", 4, 3, "RPPS", 1000);
    linha("201203", 1, 1, "Outro", 5000);
    auto f = abreJanela();
    // Repeats the arithmetic of linha: column c of a row seeded from p holds p + c. For {1, 10}
    // the first column is 11 and the second 2 + 11 = 13.
    const auto somas = [this](std::initializer_list<int> primeiros) {
        QStringList r;
        for (int c = 0; c < anexo->valores; ++c) {
            qint64 s = 0;
            for (int p : primeiros) s += p + c;
            r << Moeda::deCentavos(100 * s).formatado(2);
        }
        return r;
    };
    EXPECT_EQ(caixas(*f, "txenv"), somas({1, 10}));
    EXPECT_EQ(caixas(*f, "txtv"), somas({100}));
    // The grand total takes both grids, 1 + 10 + 100 = 111 in the first column. The 1000 of the
    // pension regime appears only in its own boxes.
    EXPECT_EQ(caixas(*f, "txttotal"), somas({1, 10, 100}));
    EXPECT_EQ(caixas(*f, "txtprev"), somas({1000}));

    // A row added on tab 0 reaches the totals at the next change of tab, not before.
    digitaLinha(f->GridVinc, QStringLiteral("V3"), QStringList(anexo->valores - 1, QStringLiteral("1.000,00")));
    ASSERT_TRUE(f->GridVinc->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(caixas(*f, "txttotal"), somas({1, 10, 100}));
    // The change of tab is what recomputes. The first column goes from 11 to 1011 and the grand
    // total from 111 to 1111; only this column is compared, since the last one is not typed in
    // either statement.
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(caixas(*f, "txenv").first(), QStringLiteral("1.011,00"));
    EXPECT_EQ(caixas(*f, "txttotal").first(), QStringLiteral("1.111,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_P(CaixaAmbos, GravarQueFalhaGuardaALinhaAntigaENaoConfirmaAsGrades)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201204", 1, 3, "RPPS", 40);
    auto f = abreJanela();
    // Left uncommitted on purpose, to see whether a failed save touches the grids.
    digitaLinha(f->GridVinc, QStringLiteral("Pendente"), {QStringLiteral("1")});
    f->SSTab1->setCurrentIndex(2);
    // The second amount is an entered box in both statements, so the same test serves the two.
    QLineEdit* prev = f->caixa(caixa("txtprev", 2));
    // A box that does not read as money, then the database refusing the new line.
    for (const bool ilegivel : {true, false}) {
        SCOPED_TRACE(ilegivel ? "texto ilegível" : "falha do banco");
        dialogos.limpa();
        if (ilegivel) {
            // Setting the text directly bypasses the keyboard, which is how an unreadable amount
            // can get into the box.
            prev->setText(QStringLiteral("12,3,4"));
        } else {
            prev->setText(QStringLiteral("9,00"));
            // The trigger refuses only rows of tipo 3, so the pension-regime line fails while a
            // grid row could still be stored. Both uses of %1 receive the same table name.
            executa(QStringLiteral("CREATE TRIGGER falha%1 BEFORE INSERT ON %1 WHEN NEW.tipo = 3 "
                                   "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END")
                        .arg(QLatin1String(anexo->tabela)));
        }
        clica(f->cmdgravar);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        if (ilegivel)
            EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().first(), QStringLiteral("12,3,4")));
        else
            EXPECT_TRUE(dialogos.caixas().first().texto.startsWith(QStringLiteral("Erro ao tentar gravar dados.\r")))
                << dialogos.caixas().first().texto.toStdString();
        // Saving replaces the old pension-regime line with a new one, so a failure at the insert
        // must also undo the removal; otherwise the bimester would be left with no line at all.
        EXPECT_EQ(doBimestre("201204"), QStringList{"1|3|RPPS"});
        // The grids are committed only after the pension-regime line has been stored, so the typed
        // row is still waiting and can be saved again.
        EXPECT_TRUE(f->GridVinc->linhaPendente());
    }
}

TEST_P(CaixaAmbos, AJanelaGuardaOBimestreQueCarregouMesmoSeOEstadoMudar)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201204", 1, 2, "Livre");
    // ID 7 in the later bimester makes a mix-up visible: a row numbered there would get 8, not 2
    // or 3.
    linha("201205", 7, 1, "Depois");
    auto f = abreJanela();
    estado().BimReferencia = QStringLiteral("201205");
    digitaLinha(f->GridVinc, QStringLiteral("Saúde"), {QStringLiteral("1")});
    // The save also commits the row pending in the grid, after the pension-regime line: the line
    // takes 2 and the typed row 3.
    clica(f->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
    EXPECT_EQ(doBimestre("201204"), (QStringList{"1|2|Livre", "2|3|RPPS", "3|1|Saúde"}));
    EXPECT_EQ(doBimestre("201205"), QStringList{"7|1|Depois"});
}

// The name of the record becomes the suffix of each test, so it must be unique and made only of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Anexos, CaixaAmbos, ::testing::Values(&Anexo19Caixa, &Anexo20Caixa),
                         [](const auto& info) { return std::string(info.param->nome); });

// The net column c (a - b) is computed: grey in both grids and passed over by Tab.
TEST_F(Caixa, Anexo19LiquidaCinzaEPuladaPeloTeclado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    auto f = abreJanela();
    for (GradeNaoVinculada* grade : {f->GridNVinc, f->GridVinc}) {
        SCOPED_TRACE(grade->objectName().toStdString());
        // Each grid sits on its own tab, which has to be in front before its cells can be clicked
        // and tabbed through.
        f->SSTab1->setCurrentIndex(grade == f->GridVinc ? 0 : 1);
        teste::DirigeGrade g(grade);
        EXPECT_EQ(g.fundo(-1, 5), plataforma::ui::CorSomenteExibicao);
        EXPECT_NE(g.fundo(-1, 4), plataforma::ui::CorSomenteExibicao);
        g.clicar(-1, 4);
        g.tab();
        // Says only that Tab does not stop on the net column, not where it goes.
        EXPECT_NE(grade->coluna(), 5);
    }
}

TEST_F(Caixa, Anexo19CalculaALiquidaNaGradeENaLinhaDoRegimeProprio)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    auto f = abreJanela();
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblLegenda"))->text(),
              QStringLiteral("LRF, art. 55, inciso III, alínea \"a\" - Anexo 19"));
    // Only a and b are typed; column 5 fills itself with 2500 - 1200,75 = 1299,25, and the net is
    // stored with the row.
    digitaLinha(f->GridVinc, QStringLiteral("Saúde"), {QStringLiteral("2.500,00"), QStringLiteral("1.200,75")});
    EXPECT_EQ(teste::DirigeGrade(f->GridVinc).textoExibido(-1, 5), QStringLiteral("1.299,25"));
    EXPECT_EQ(f->GridVinc->definicaoColuna(5).titulo, QStringLiteral("Disp. Liquida(a - b)"));
    ASSERT_TRUE(f->GridVinc->gravarLinhaPendente());
    EXPECT_EQ(doBimestre("201204", "ValorDisponibilidade, ObrigacoesFinanceiras, saldo"), QStringList{"2500|1200,75|1299,25"});

    f->SSTab1->setCurrentIndex(2);
    QLineEdit* prev3 = f->caixa(QStringLiteral("txtprev3"));
    EXPECT_FALSE(prev3->isEnabled());
    digita(f->caixa(QStringLiteral("txtprev1")), QStringLiteral("800"));
    digita(f->caixa(QStringLiteral("txtprev2")), QStringLiteral("150,5"));
    // Going back to the first box makes the second one lose the focus, which formats it and brings
    // the net to 800 - 150,5 = 649,50.
    f->caixa(QStringLiteral("txtprev1"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->caixa(QStringLiteral("txtprev1"))->text(), QStringLiteral("800,00"));
    EXPECT_EQ(f->caixa(QStringLiteral("txtprev2"))->text(), QStringLiteral("150,50"));
    EXPECT_EQ(prev3->text(), QStringLiteral("649,50"));
    // Emptied and left, a box reads 0,00 and the net follows.
    digita(f->caixa(QStringLiteral("txtprev1")), QString());
    QTest::keyClick(f->caixa(QStringLiteral("txtprev1")), Qt::Key_Backspace);
    f->caixa(QStringLiteral("txtprev2"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->caixa(QStringLiteral("txtprev1"))->text(), QStringLiteral("0,00"));
    // The emptied box counts as zero, so the net is 0 - 150,5, negative and shown as such.
    EXPECT_EQ(prev3->text(), QStringLiteral("-150,50"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Caixa, Anexo19GravaALinhaDoRegimeProprioComNumeroNovoESoNoBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201205"));
    // A pension-regime line of another bimester, bearing the very number the new line will get.
    // Saving must neither remove it nor collide with it.
    linha("201204", 3, 3, "RPPS", 40);
    linha("201205", 1, 1, "V");
    linha("201205", 2, 3, "RPPS", 7);
    auto f = abreJanela();
    EXPECT_EQ(f->caixa(QStringLiteral("txtprev1"))->text(), QStringLiteral("7,00"));
    f->SSTab1->setCurrentIndex(2);
    digita(f->caixa(QStringLiteral("txtprev1")), QStringLiteral("800,00"));
    digita(f->caixa(QStringLiteral("txtprev2")), QStringLiteral("150,50"));
    clica(f->cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Mensagem do Sistema"));
    // The new ID is read before the old line goes: 3, not the old 2.
    EXPECT_EQ(doBimestre("201205", "ID, tipo, descricao, ValorDisponibilidade, ObrigacoesFinanceiras, saldo"),
              (QStringList{"1|1|V|1|2|3", "3|3|RPPS|800|150,5|649,5"}));
    // The net of 649,5 checked above comes from a disabled box, so the save writes the computed
    // amount too and not just the typed ones.
    EXPECT_EQ(doBimestre("201204", "ID, tipo, descricao, ValorDisponibilidade"), QStringList{"3|3|RPPS|40"});
}

TEST_F(Caixa, Anexo20GravaALinhaDoRegimeProprioReusandoSeuNumero)
{
    // Comes before linha, which would otherwise seed the table of Anexo 19.
    anexo = &Anexo20Caixa;
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    linha("201204", 1, 1, "V");
    linha("201204", 2, 2, "N");
    auto f = abreJanela();
    // Labels 5 and 9 head the previous exercise and labels 8 and 7 the current one. Both years
    // follow from the bimester: 201204 gives 2011 and 2012.
    for (const char* l : {"Label1(5)", "Label1(8)", "Label1(9)", "Label1(7)"})
        EXPECT_EQ(f->findChild<QLabel*>(QString::fromLatin1(l))->text(),
                  QString::fromLatin1(l) == QLatin1String("Label1(5)") || QString::fromLatin1(l) == QLatin1String("Label1(9)")
                      ? QStringLiteral("2011")
                      : QStringLiteral("2012"));
    f->SSTab1->setCurrentIndex(2);
    // The two boxes are the ends of the row: "txtprev1(0)" is amount column 1,
    // Exercicios_AnterioresProc, and "txtprev3(1)" is column 6, empenho_cancelado.
    digita(f->caixa(QStringLiteral("txtprev1(0)")), QStringLiteral("1234,5"));
    digita(f->caixa(QStringLiteral("txtprev3(1)")), QStringLiteral("7"));
    f->caixa(QStringLiteral("txtprev2(0)"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->caixa(QStringLiteral("txtprev1(0)"))->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f->caixa(QStringLiteral("txtprev3(1)"))->text(), QStringLiteral("7,00"));
    clica(f->cmdgravar);
    // The second save shows that the line is replaced and not added: there is still one row of
    // tipo 3, and it keeps ID 3.
    clica(f->cmdgravar);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Valores gravados com sucesso!", "Valores gravados com sucesso!"}));
    EXPECT_EQ(doBimestre("201204", "ID, tipo, descricao, Exercicios_AnterioresProc, empenho_cancelado"),
              (QStringList{"1|1|V|1|6", "2|2|N|1|6", "3|3|RPPS|1234,5|7"}));
}

TEST_F(Caixa, Anexo20ColunasCruzadasECelulasObrigatoriasDosNaoVinculados)
{
    anexo = &Anexo20Caixa;
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    auto f = abreJanela();
    EXPECT_EQ(f->GridNVinc->definicaoColuna(2).titulo, QStringLiteral("Detinação de Recursos"));
    EXPECT_EQ(f->GridNVinc->definicaoColuna(5).titulo, QStringLiteral("Empenhados e não Liq. Exerc. anterior"));
    f->SSTab1->setCurrentIndex(1);
    // Column 5 is headed as the previous exercise and stored in Exercicio_Atual_NP.
    digitaLinha(f->GridNVinc, QStringLiteral("Livre"),
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QString(), QString()});
    colaNaCelula(f->GridNVinc, -1, 7, QString());
    // Columns 7 and 8 are both empty at this point. Since the commit goes through once column 7
    // alone is filled, it is column 7 that holds the row back.
    colaNaCelula(f->GridNVinc, -1, 8, QString());
    teste::DirigeGrade(f->GridNVinc).clicar(-1, 2);
    EXPECT_FALSE(f->GridNVinc->gravarLinhaPendente());
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().first().texto, QStringLiteral("Preencha Todos os Campos."));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_TRUE(doBimestre("201204").isEmpty());

    // The cancelled commitments may stay empty: stored as 0.
    colaNaCelula(f->GridNVinc, -1, 7, QStringLiteral("5"));
    dialogos.limpa();
    ASSERT_TRUE(f->GridNVinc->gravarLinhaPendente()) << dialogos.textos().join(u'\n').toStdString();
    // The six amounts are read in table order, so 3 from grid column 5 must appear in
    // Exercicio_Atual_NP and 4 from column 6 in Exercicio_Anterior_NP. Swapping the two columns
    // would give 1|2|4|3.
    EXPECT_EQ(doBimestre("201204", "Exercicios_AnterioresProc, Exercicio_AtualProc, Exercicio_Atual_NP, "
                                   "Exercicio_Anterior_NP, disponibilidade, empenho_cancelado"),
              QStringList{"1|2|3|4|5|0"});

    // The linked grid checks nothing: an empty description goes through.
    f->SSTab1->setCurrentIndex(0);
    // The same row would be refused in the other grid. Here neither the missing description nor
    // the amounts left empty stop the commit.
    digitaLinha(f->GridVinc, QString(), {QStringLiteral("1")});
    EXPECT_TRUE(f->GridVinc->gravarLinhaPendente());
}
}  // namespace
