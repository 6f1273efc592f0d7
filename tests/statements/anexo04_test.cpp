// Anexo 04, pension regime: the lines created at opening, the five fixed-line grids, the
// computed lines, the money boxes and the whole-bimester save.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo04.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <cstdlib>

using plataforma::ui::GradeNaoVinculada;

namespace {
class Anexo04 : public DemonstrativoDeTeste {
protected:
    // The grid that holds a line and the line's row in it.
    static std::pair<GradeNaoVinculada*, int> lugar(frmAnexo04& f, int linha)
    {
        if (linha <= 27) return {f.GridRecPrev, linha};
        if (linha <= 46) return {f.GridDespPrev, linha - 27};
        if (linha <= 55) return {f.GridAporte, linha - 46};
        if (linha <= 81) return {f.GridReceitaIntra, linha - 59};
        return {f.GridDespPrevIntra, linha - 81};
    }
    // Types a value into a line's cell and commits the row, as leaving it would.
    void digitaLinha(frmAnexo04& f, int linha, int coluna, const QString& texto)
    {
        auto [grade, r] = lugar(f, linha);
        f.SSTab1->setCurrentWidget(grade->parentWidget());
        digitaLinhaNova(grade, {{coluna, texto}}, r, FimDaLinha::Grava);
    }
    QStringList gravadas(const char* colunas, const QString& bim = QStringLiteral("201204"))
    {
        return linhas(QStringLiteral("SELECT Campo, %1 FROM tabAnexo04Movimento WHERE BimReferencia = ? ORDER BY Campo")
                          .arg(QLatin1String(colunas)),
                      {bim});
    }
};

TEST_F(Anexo04, PrimeiraAberturaCriaAsLinhasDe1a85EGravarDeixa86)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    EXPECT_EQ(gravadas("Inicial + Atualizada + NoBimestre + ateoBimestre + ateoBimestreAnterior").size(), 85);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), MIN(Campo), MAX(Campo), SUM(Inicial), SUM(ateoBimestreAnterior) "
                                    "FROM tabAnexo04Movimento")),
              QStringList{"85|1|85|0|0"});
    const QList<std::pair<GradeNaoVinculada*, int>> contagens{
        {f.GridRecPrev, 27}, {f.GridDespPrev, 19}, {f.GridAporte, 9}, {f.GridReceitaIntra, 22}, {f.GridDespPrevIntra, 4}};
    for (const auto& [grade, n] : contagens) {
        EXPECT_EQ(grade->itemCount(), n) << grade->objectName().toStdString();
        EXPECT_EQ(teste::DirigeGrade(grade).textoExibido(n, 7), QStringLiteral("0,00"));
    }
    for (auto* c : {f.txt56a, f.txt57b, f.txt59c, f.txt86}) EXPECT_EQ(c->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);

    mostra(f);
    f.SSTab1->setCurrentIndex(4);
    digita(f.txt56a, QStringLiteral("10"));
    digita(f.txt58c, QStringLiteral("3,5"));
    digita(f.txt86, QStringLiteral("1234,5"));
    clica(f.cmdgravar);
    const QStringList g = gravadas("Inicial, Atualizada, NoBimestre, ateoBimestre, ateoBimestreAnterior");
    ASSERT_EQ(g.size(), 86);
    EXPECT_EQ(g.mid(55, 4), (QStringList{"56|0|0|10|0|0", "57|0|0|0|0|0", "58|0|0|0|0|3,5", "59|0|0|0|0|0"}));
    EXPECT_EQ(g.last(), QStringLiteral("86|0|0|0|0|1234,5"));
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
}

TEST_F(Anexo04, SomaValorLinhaALinha)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    const QList<std::pair<int, const char*>> entradas{{5, "100"}, {6, "50"}, {25, "30"}, {64, "10"},
                                                     {34, "40"},  {83, "5"},  {49, "7"}};
    for (const auto& [linha, valor] : entradas) digitaLinha(f, linha, 5, QString::fromLatin1(valor));
    clica(f.cmdgravar);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, NoBimestre FROM tabAnexo04Movimento WHERE BimReferencia = '201204' "
                                    "AND Campo IN (1, 26, 27, 28, 44, 45, 46, 47, 81, 85) ORDER BY Campo")),
              (QStringList{"1|120", "26|10", "27|130", "28|40", "44|5", "45|45", "46|85", "47|7", "81|10", "85|5"}));
    // The other columns stay 0 on every line.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SUM(ABS(Inicial) + ABS(Atualizada) + ABS(ateoBimestre) + "
                                    "ABS(ateoBimestreAnterior)) FROM tabAnexo04Movimento")),
              QStringList{"0"});
    // A total held in another grid shows its new value there.
    EXPECT_EQ(teste::DirigeGrade(f.GridRecPrev).textoExibido(26, 5), QStringLiteral("10,00"));
    EXPECT_EQ(teste::DirigeGrade(f.GridDespPrev).textoExibido(19, 5), QStringLiteral("85,00"));
}

TEST_F(Anexo04, ComputaCadaColunaComAsMesmasFormulas)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    // A change in the intra-budget grids reaches, in the same call, the totals of the others.
    for (int coluna = 3; coluna <= 7; ++coluna) digitaLinha(f, 80, coluna, QString::number(coluna));
    digitaLinha(f, 84, 7, QStringLiteral("2,5"));
    const auto& m = f.MatrizDespPrev;
    EXPECT_EQ(m.moeda(46 - 27, 2), reais("-3"));   // 46 = 27 - 45 = (1 + 26) - 45, with 26 = -80
    EXPECT_EQ(m.moeda(46 - 27, 6), reais("-9,5"));
    EXPECT_EQ(m.moeda(44 - 27, 6), reais("2,5"));
    EXPECT_EQ(f.MatrizRecPrev.moeda(26, 4), reais("-5"));
    EXPECT_EQ(f.MatrizReceitaIntra.moeda(81 - 59, 3), reais("-4"));
}

TEST_F(Anexo04, LinhaCinzaNaoRecebeDigitacaoNasCincoColunas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    // One grey and one entry line in every grid.
    for (const auto& [cinza, entrada] : {std::pair{1, 5}, {28, 30}, {47, 49}, {60, 64}, {82, 83}}) {
        for (int linha : {cinza, entrada}) {
            auto [grade, r] = lugar(f, linha);
            f.SSTab1->setCurrentWidget(grade->parentWidget());
            teste::DirigeGrade g(grade);
            EXPECT_EQ(grade->estiloDaCelula(r, 3), linha == cinza ? QStringLiteral("Cinza") : QString()) << linha;
            for (int c = 3; c <= 7; ++c) {
                g.clicar(r, c);
                g.digitar(QStringLiteral("1"));
                EXPECT_EQ(grade->editorAtual() != nullptr, linha == entrada) << "linha " << linha << " coluna " << c;
                g.esc();
                g.esc();
            }
        }
    }
}

TEST_F(Anexo04, GravarLogoAposDigitarGuardaOValorESeusTotais)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, Inicial) VALUES ('201204', 120, 1), "
                           "('201203', 5, 90000)"));
    frmAnexo04 f;
    mostra(f);
    teste::DirigeGrade g(f.GridRecPrev);
    g.clicar(9, 3);
    g.digitar(QStringLiteral("1234,56"));   // the editor still open
    clica(f.cmdgravar);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, Inicial FROM tabAnexo04Movimento WHERE BimReferencia = '201204' "
                                    "AND Campo IN (1, 8, 9, 27, 46) ORDER BY Campo")),
              (QStringList{"1|1234,56", "8|1234,56", "9|1234,56", "27|1234,56", "46|1234,56"}));
    // Rows outside the 86 lines go; another bimester stays.
    EXPECT_EQ(linhas(QStringLiteral("SELECT MAX(Campo), COUNT(*) FROM tabAnexo04Movimento WHERE BimReferencia = '201204'")),
              QStringList{"86|86"});
    EXPECT_EQ(gravadas("Inicial", QStringLiteral("201203")), QStringList{"5|9"});
}

TEST_F(Anexo04, GravarAntesDeQualquerLinhaGuardaOQueFoiCarregado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // Stored totals that disagree with their lines are shown and saved as they are.
    executa(QStringLiteral("INSERT INTO tabAnexo04Movimento VALUES ('201204', 1, 9990000, 0, 0, 0, 0), "
                           "('201204', 5, 10000, 0, 0, 0, 0), ('201204', 57, 0, 0, 12345000, 0, 0), "
                           "('201204', 86, 0, 0, 0, 0, 15000)"));
    frmAnexo04 f;
    mostra(f);
    EXPECT_EQ(teste::DirigeGrade(f.GridRecPrev).textoExibido(1, 3), QStringLiteral("999,00"));
    EXPECT_EQ(f.txt57a->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.txt86->text(), QStringLiteral("1,50"));
    clica(f.cmdgravar);
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, Inicial, NoBimestre, ateoBimestreAnterior FROM tabAnexo04Movimento "
                                    "WHERE Campo IN (1, 5, 57, 86) ORDER BY Campo")),
              (QStringList{"1|999|0|0", "5|1|0|0", "57|0|1234,5|0", "86|0|0|1,5"}));
}

TEST_F(Anexo04, CaixasDeValor)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    f.SSTab1->setCurrentIndex(4);
    const struct {
        const char* digitado;
        const char* aoSair;
    } casos[] = {
        {"-1.5", "1.5"},             // "-" is dropped: no negative value can be typed; the "." is kept
                                     // and refused as the box is left
        {"12,345", "12,34"},         // a third decimal is refused
        {"1234,5", "1.234,50"},
    };
    for (const auto& c : casos) {
        f.txt57b->setFocus(Qt::TabFocusReason);   // the focus selects the whole text
        QTest::keyClicks(f.txt57b, QString::fromLatin1(c.digitado));
        f.txt57c->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f.txt57b->text(), QString::fromUtf8(c.aoSair)) << c.digitado;
    }
    EXPECT_EQ(f.ControleAtual(), f.txt57b);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("1.5")));
}

TEST_F(Anexo04, CaixaEsvaziadaFazAGravacaoFalharSemMudarNada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabAnexo04Movimento VALUES ('201204', 86, 0, 0, 0, 0, 70000)"));
    frmAnexo04 f;
    mostra(f);
    const QStringList antes = gravadas("Inicial, Atualizada, NoBimestre, ateoBimestre, ateoBimestreAnterior");
    digitaLinha(f, 5, 3, QStringLiteral("100"));
    f.SSTab1->setCurrentIndex(4);
    f.txt58a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.txt58a, Qt::Key_Backspace);
    f.txt86->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txt58a->text(), QString());   // an empty box stays empty
    clica(f.cmdgravar);
    EXPECT_EQ(gravadas("Inicial, Atualizada, NoBimestre, ateoBimestre, ateoBimestreAnterior"), antes);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QString()));
    EXPECT_EQ(f.MatrizRecPrev.moeda(5, 2), reais("100"));   // what was typed is still there
}

TEST_F(Anexo04, CatalogoComLinhasDeMenosFazCalculoEGravacaoFalharem)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("DELETE FROM tabAnexo04Campos WHERE Campo = 85"));
    frmAnexo04 f;
    mostra(f);
    EXPECT_EQ(f.GridDespPrevIntra->itemCount(), 3);
    const QStringList antes = gravadas("Inicial");
    digitaLinha(f, 5, 3, QStringLiteral("100"));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar somar valores.\r")));
    EXPECT_TRUE(dialogos.caixas()[1].texto.startsWith(QStringLiteral("Erro ao TenTar Gravar Dados\r")));
    EXPECT_EQ(gravadas("Inicial"), antes);
    // Lines computed before the failure keep their new values.
    EXPECT_EQ(f.MatrizRecPrev.moeda(1, 2), reais("100"));
}

TEST_F(Anexo04, ValorQueNaoEDinheiroNaGradeRecusaALinha)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    teste::DirigeGrade g(f.GridRecPrev);
    g.clicar(5, 3);
    g.digitar(QStringLiteral("12a"));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("12a")));
    EXPECT_TRUE(f.GridRecPrev->linhaPendente());
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo04Movimento")), QStringList{"85"});
    // Closing keeps the window open while the row cannot be taken.
    dialogos.limpa();
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    g.esc();
    g.esc();
    EXPECT_TRUE(f.close());
}

TEST_F(Anexo04, ValorRecusadoAoSairDaLinhaDeixaOCursorNaSuaCelula)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    teste::DirigeGrade g(f.GridRecPrev);
    // "No Bimestre" typed with the point key, then the next cell, then Down to leave the line.
    g.clicar(5, 5);
    g.digitar(QStringLiteral("1500.75"));
    g.tab();
    g.digitar(QStringLiteral("900"));
    g.tecla(Qt::Key_Down);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("1500.75")));
    EXPECT_EQ(f.GridRecPrev->linha(), 5);
    EXPECT_EQ(f.GridRecPrev->coluna(), 5);
    // The correction typed next replaces the refused amount, not the one beside it.
    dialogos.limpa();
    g.digitar(QStringLiteral("1500,75"));
    g.tecla(Qt::Key_Down);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    clica(f.cmdgravar);
    EXPECT_EQ(gravadas("NoBimestre, ateoBimestre").value(4), QStringLiteral("5|1500,75|900"));
}

TEST_F(Anexo04, Ajuda)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    mostra(f);
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10004}));
}
}  // namespace

// Opened from the menu: the item chosen again shows the same window with what was typed in it;
// after "&Fechar" the next opening shows what is stored.
#include "core/Janelas.h"
#include "core/SessaoDeTeste.h"
#include "support/RecusaDeValor.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
class Anexo04PeloMenu : public SessaoDeTeste {};

TEST_F(Anexo04PeloMenu, MenuDeNovoMostraAMesmaJanelaComOQueFoiDigitado)
{
    RegistraJanela<frmAnexo04>();
    preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"), QStringLiteral("201204"));
    estado().BimReferencia = QStringLiteral("201204");
    entra();
    janela->show();
    QMdiArea* area = janela->areaTrabalho();
    janela->aciona(QStringLiteral("G"), 3);
    ASSERT_EQ(area->subWindowList().size(), 1);
    auto* f = qobject_cast<frmAnexo04*>(area->subWindowList().first()->widget());
    ASSERT_TRUE(f);
    f->SSTab1->setCurrentIndex(4);
    f->txt57a->setFocus(Qt::TabFocusReason);
    f->txt57a->selectAll();
    QTest::keyClicks(f->txt57a, QStringLiteral("42"));
    ASSERT_EQ(f->txt57a->text(), QStringLiteral("42"));
    teste::DirigeGrade g(f->GridAporte);
    f->SSTab1->setCurrentIndex(3);
    g.clicar(3, 5);
    g.digitar(QStringLiteral("7"));
    ASSERT_TRUE(f->GridAporte->linhaPendente());

    janela->aciona(QStringLiteral("G"), 3);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first()->widget(), f);
    EXPECT_EQ(f->txt57a->text(), QStringLiteral("42"));
    EXPECT_TRUE(f->GridAporte->linhaPendente());
    EXPECT_EQ(f->GridAporte->valor(5).toString(), QStringLiteral("7"));

    // Closing takes the pending row into the window's lines first, then asks about the values
    // not saved: "Não" drops them and nothing is stored.
    dialogos.nao();
    clica(f->cmdFechar);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(area->subWindowList().isEmpty());
    janela->aciona(QStringLiteral("G"), 3);
    ASSERT_EQ(area->subWindowList().size(), 1);
    auto* nova = qobject_cast<frmAnexo04*>(area->subWindowList().first()->widget());
    ASSERT_TRUE(nova);
    EXPECT_EQ(nova->txt57a->text(), QStringLiteral("0,00"));
    EXPECT_EQ(nova->MatrizAporte.moeda(3, 4), Moeda());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?")});
}
TEST_F(Anexo04, FalhaAoCriarAsLinhasAvisaEACargaContinua)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, Inicial) VALUES ('201204', 5, 10000)"));
    executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo04Movimento BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    frmAnexo04 f;
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro Ajustando Anexo 04\r")));
    // Nothing was created, and the stored line still shows in its place.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo04Movimento")), QStringList{"1"});
    EXPECT_EQ(f.GridRecPrev->itemCount(), 27);
    EXPECT_EQ(f.MatrizRecPrev.moeda(5, 2), reais("1"));
}
TEST_F(Anexo04, FalhaAoMostrarGradesOuCaixasTemSuaCaixaEACargaSegue)
{
    // A fault in one step of the load: the grids' lines (their catalogue, their stored rows,
    // grid by grid in the order of the tabs) or the boxes' lines. Each shows its own box and
    // leaves the other step to load. The grid that failed and those after it stay empty, and a
    // save then fails rather than storing zeros for what was never loaded.
    const struct {
        const char* orgao;   // a database of its own per case
        const char* falha;
        const char* texto;
        QList<int> linhas;   // rows of GridRecPrev, GridReceitaIntra, GridDespPrev, GridDespPrevIntra, GridAporte
        const char* txt56b;
        const char* txt57a;  // the box after the failing row, on the boxes' step
    } casos[] = {
        {"P001", "DROP TABLE tabAnexo04Campos", "Erro na exibição dos Dados.", {0, 0, 0, 0, 0}, "5,60", "57,00"},
        // Line 62 is on the second tab: the expenditures (lines 28 to 46, third tab) stay empty.
        {"P002", "UPDATE tabAnexo04Movimento SET Atualizada = 'xis' WHERE Campo = 62", "Erro na exibição dos Dados.",
         {27, 0, 0, 0, 0}, "5,60", "57,00"},
        {"P003", "UPDATE tabAnexo04Movimento SET ateoBimestre = 'xis' WHERE Campo = 56", "Erro ao Tentar Carregar Registro.",
         {27, 22, 19, 4, 9}, "0,00", "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.falha);
        abre(QString::fromLatin1(c.orgao), QStringLiteral("201204"));
        executa(QStringLiteral("INSERT INTO tabAnexo04Movimento (BimReferencia, Campo, Inicial, Atualizada, NoBimestre, "
                               "ateoBimestre, ateoBimestreAnterior) VALUES ('201204', 3, 0, 0, 30000, 0, 0), "
                               "('201204', 30, 0, 0, 300000, 0, 0), ('201204', 62, 0, 0, 620000, 0, 0), "
                               "('201204', 56, 0, 0, 0, 56000, 0), ('201204', 57, 0, 0, 570000, 0, 0)"));
        executa(QString::fromUtf8(c.falha));
        dialogos.limpa();
        frmAnexo04 f;
        const QStringList antes = gravadas("NoBimestre");   // the opening's zero rows included
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QString::fromUtf8(c.texto) + u'\r'))
            << dialogos.caixas()[0].texto.toStdString();
        EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Mensagem do Sistema"));
        EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
        const QList<GradeNaoVinculada*> grades{f.GridRecPrev, f.GridReceitaIntra, f.GridDespPrev, f.GridDespPrevIntra,
                                               f.GridAporte};
        QList<int> linhasNasGrades;
        for (auto* g : grades) linhasNasGrades << g->itemCount();
        EXPECT_EQ(linhasNasGrades, c.linhas);
        // What was loaded shows; the boxes' step ran whatever the grids' did.
        if (c.linhas[0] > 0) {
            EXPECT_EQ(teste::DirigeGrade(f.GridRecPrev).textoExibido(3, 5), QStringLiteral("3,00"));
        }
        if (c.linhas[2] > 0) {
            EXPECT_EQ(teste::DirigeGrade(f.GridDespPrev).textoExibido(30 - 27, 5), QStringLiteral("30,00"));
        }
        EXPECT_EQ(f.txt56b->text(), QString::fromUtf8(c.txt56b));
        EXPECT_EQ(f.txt57a->text(), QString::fromUtf8(c.txt57a));
        if (c.linhas.contains(0)) {
            dialogos.limpa();
            mostra(f);
            clica(f.cmdgravar);
            ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
            EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao TenTar Gravar Dados\r")))
                << dialogos.caixas()[0].texto.toStdString();
            EXPECT_EQ(gravadas("NoBimestre"), antes);
        }
    }
}
}  // namespace

namespace {

// Where the reserve's box and the intra-budget tab's two grids stand: the box right after its
// "VALOR" caption, left of the assets block's columns (not under its "2011" heading), and the
// contributions grid, with more than twice the lines, twice the intra-budget grid's height.
TEST_F(Anexo04, ReservaAoLadoDaLegendaEGradesIntraEAportesNaProporcaoDeUmParaDois)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo04 f;
    f.resize(1366, 740);
    mostra(f);
    const auto retangulo = [&f](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };

    f.SSTab1->setCurrentIndex(4);
    QApplication::processEvents();
    QLabel* valor = nullptr;
    for (auto* l : f.SSTab1->currentWidget()->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("VALOR")) valor = l;
    ASSERT_NE(valor, nullptr);
    const QRect legenda = retangulo(valor), caixa = retangulo(f.txt86);
    EXPECT_GE(caixa.left(), legenda.right()) << "a caixa não cobre a legenda";
    EXPECT_LE(caixa.left() - legenda.right(), 24) << "a caixa fica logo depois da legenda";
    EXPECT_LT(caixa.right(), retangulo(f.txt56a).left()) << "a caixa fica fora das colunas dos bens";
    EXPECT_LE(std::abs(caixa.center().y() - legenda.center().y()), 4) << "legenda e caixa na mesma linha";

    f.SSTab1->setCurrentIndex(3);
    QApplication::processEvents();
    const QRect intra = retangulo(f.GridDespPrevIntra), aportes = retangulo(f.GridAporte);
    ASSERT_GT(intra.height(), 0);
    const double proporcao = double(aportes.height()) / intra.height();
    EXPECT_NEAR(proporcao, 2.0, 0.15) << intra.height() << " : " << aportes.height();
    EXPECT_LT(intra.bottom(), aportes.top());
}

}  // namespace
