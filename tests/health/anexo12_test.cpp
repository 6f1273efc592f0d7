// Anexo 12, health statement: the lines stored at the first opening, the catalogue by body,
// the computed lines and percentages, the participation box and the whole-bimester save.
#include "SaudeDeTeste.h"
#include "annexes/health/frmAnexo12.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

using plataforma::ui::GradeNaoVinculada;

namespace {
class Anexo12 : public SaudeDeTeste {
protected:
    // Types a value into a line's cell and commits the row, as leaving it would.
    static void digitaLinha(frmAnexo12& f, GradeNaoVinculada* grade, int linha, int coluna, const QString& texto)
    {
        f.SSTab1->setCurrentWidget(grade->parentWidget());
        digitaLinhaNova(grade, {{coluna, texto}}, linha, FimDaLinha::Grava);
    }
    static QString celula(GradeNaoVinculada* grade, int linha, int coluna)
    {
        return teste::DirigeGrade(grade).textoExibido(linha, coluna);
    }
    // Stores a bimester's line (campo) with its four amounts, before the window opens.
    static void linha(const QString& bim, int campo, const char* inicial, const char* previsao, const char* realizado,
                      const char* rpnp = "0", double porcentagem = 0)
    {
        estado().BancoOrgao.executa(
            QStringLiteral("INSERT OR REPLACE INTO tabAnexo12Movimento (BimReferencia, Campo, Inicial, previsao, "
                           "ateoBimestre, RPNP, porcentagem) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {bim, campo, reais(inicial), reais(previsao), reais(realizado), reais(rpnp), plataforma::db::Valor(porcentagem)});
    }
    // Every line of a bimester at zero, as a first opening leaves it.
    static void zeradas(const QString& bim, int campos)
    {
        for (int c = 1; c <= campos; ++c) linha(bim, c, "0", "0", "0");
    }
};

TEST_F(Anexo12, PrimeiraAberturaGravaAsLinhasZeradasDoCatalogoDoOrgaoAntesDeMostrar)
{
    struct Caso {
        const char* orgao;
        int gravadas;
        int receita;
        const char* primeira;
        const char* subfuncao;
    } casos[] = {
        {"P001", 42, 15, "RECEITA DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (I)", "Atenção Básica"},
        {"C003", 43, 14, "RECEITA DE IMPOSTOS LÍQUIDA E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (I)", "Atenção Básica"},
        // Only a capital "P" is a municipal executive.
        {"p004", 43, 14, "RECEITA DE IMPOSTOS LÍQUIDA E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS (I)", "Atenção Básica"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orgao);
        abre(QString::fromLatin1(c.orgao), QStringLiteral("201204"));
        // Another bimester's rows do not count as this one's.
        linha(QStringLiteral("201203"), 2, "1", "2", "3");
        frmAnexo12 f;
        EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*), MIN(Campo), MAX(Campo), SUM(Inicial) + SUM(previsao) + "
                                        "SUM(ateoBimestre) + SUM(RPNP) + SUM(porcentagem) FROM tabAnexo12Movimento "
                                        "WHERE BimReferencia = '201204'")),
                  QStringList{QStringLiteral("%1|1|%1|0").arg(c.gravadas)});
        EXPECT_EQ(f.municipal(), c.orgao[0] == 'P');
        const QList<std::pair<GradeNaoVinculada*, int>> contagens{
            {f.GridRecSaude, c.receita}, {f.Griddesp, 9}, {f.GriddespPropia, 8}, {f.GridDespFuncao, 8}};
        for (const auto& [grade, n] : contagens) {
            ASSERT_EQ(grade->itemCount(), n) << grade->objectName().toStdString();
            for (int r = 1; r <= n; ++r)
                for (int col : {3, 4, 5, 7}) EXPECT_EQ(celula(grade, r, col), QStringLiteral("0,00")) << r << "," << col;
        }
        EXPECT_EQ(celula(f.GridRecSaude, 1, 2), QString::fromUtf8(c.primeira));
        EXPECT_EQ(celula(f.GridDespFuncao, 1, 2), QString::fromUtf8(c.subfuncao));
        for (auto* caixa : {f.txtrpa, f.txtrpb, f.txtpocentagem}) EXPECT_EQ(caixa->text(), QStringLiteral("0,00"));
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }
}

TEST_F(Anexo12, ColunaRPNPSoNoBimestre201006EnuncaNaReceita)
{
    for (const char* bim : {"201204", "201006"}) {
        abre(QStringLiteral("P001"), QString::fromLatin1(bim));
        frmAnexo12 f;
        const bool aberta = QLatin1String(bim) == QLatin1String("201006");
        EXPECT_FALSE(f.GridRecSaude->definicaoColuna(6).visivel) << bim;
        for (auto* g : {f.Griddesp, f.GriddespPropia, f.GridDespFuncao})
            EXPECT_EQ(g->definicaoColuna(6).visivel, aberta) << bim << " " << g->objectName().toStdString();
    }
}

// Lines typed into the realised column of the revenue grid, committed one by one, and the
// computed lines that follow; the formulas differ by catalogue.
TEST_F(Anexo12, LinhasCalculadasDaReceitaSeguemOCatalogoDoOrgao)
{
    struct Caso {
        const char* orgao;
        QList<std::pair<int, const char*>> digitadas;
        QList<std::pair<int, const char*>> esperadas;
    } casos[] = {
        {"P001",
         {{5, "60"}, {6, "40"}, {2, "400"}, {8, "30"}, {9, "20"}, {11, "50"}, {12, "10"}, {13, "5"}, {14, "15"}},
         {{4, "100,00"}, {1, "500,00"}, {7, "100,00"}, {15, "600,00"}}},
        // Other bodies subtract line 5 in line 1 and line 13 in line 14.
        {"C003",
         {{2, "1000"}, {3, "200"}, {4, "300"}, {5, "150"}, {7, "10"}, {8, "20"}, {9, "30"}, {10, "40"}, {11, "5"},
          {12, "6"}, {13, "7"}},
         {{1, "1.350,00"}, {6, "100,00"}, {14, "1.454,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orgao);
        abre(QString::fromLatin1(c.orgao), QStringLiteral("201204"));
        frmAnexo12 f;
        mostra(f);
        for (const auto& [l, v] : c.digitadas) digitaLinha(f, f.GridRecSaude, l, 5, QString::fromLatin1(v));
        for (const auto& [l, v] : c.esperadas) EXPECT_EQ(celula(f.GridRecSaude, l, 5), QString::fromUtf8(v)) << l;
        // A computed line takes no typing.
        const QString linha1 = celula(f.GridRecSaude, 1, 5);
        teste::DirigeGrade g(f.GridRecSaude);
        g.clicar(1, 5);
        g.digitar(QStringLiteral("9"));
        EXPECT_TRUE(f.GridRecSaude->gravarLinhaPendente());
        EXPECT_EQ(celula(f.GridRecSaude, 1, 5), linha1);
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        f.hide();
    }
}

// The expenditure lines in all four value columns, read at the load: own expenditure's line 1
// is the total by nature, its line 8 what is left of it, the subfunction total the sum.
TEST_F(Anexo12, LinhasCalculadasDasDespesasEmCadaColuna)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    const QString bim = QStringLiteral("201204");
    zeradas(bim, 42);
    // Expenditure by nature (campos 16 to 24): lines 2, 3, 6 and 8.
    linha(bim, 17, "100", "200", "300", "10");
    linha(bim, 18, "1", "2", "3", "1");
    linha(bim, 21, "50", "60", "70", "5");
    linha(bim, 23, "7", "8", "9", "0");
    // Own expenditure (campos 25 to 32): lines 2, 4, 5 and 7.
    linha(bim, 26, "10", "20", "30", "1");
    linha(bim, 28, "1", "1", "1", "0");
    linha(bim, 29, "2", "2", "2", "0");
    linha(bim, 31, "3", "4", "5", "1");
    // By subfunction (campos 35 to 42): lines 1 and 7.
    linha(bim, 35, "40", "50", "60", "2");
    linha(bim, 41, "4", "5", "6", "1");
    frmAnexo12 f;
    const QStringList colunas{"Inicial", "previsao", "ateoBimestre", "RPNP"};
    const struct {
        const char* grade;
        const MatrizLinhas& tabela;
        int linha;
        QStringList valores;   // Inicial, previsao, ateoBimestre, RPNP
    } esperados[] = {
        {"Griddesp", f.Matrizdesp, 1, {"101,00", "202,00", "303,00", "11,00"}},
        {"Griddesp", f.Matrizdesp, 5, {"57,00", "68,00", "79,00", "5,00"}},
        {"Griddesp", f.Matrizdesp, 9, {"158,00", "270,00", "382,00", "16,00"}},
        {"GriddespPropia", f.MatrizdespPropia, 1, {"158,00", "270,00", "382,00", "16,00"}},
        {"GriddespPropia", f.MatrizdespPropia, 3, {"3,00", "3,00", "3,00", "0,00"}},
        {"GriddespPropia", f.MatrizdespPropia, 8, {"142,00", "243,00", "344,00", "14,00"}},
        {"GridDespFuncao", f.MatrizDespFuncao, 8, {"44,00", "55,00", "66,00", "3,00"}},
    };
    for (const auto& e : esperados)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(e.tabela.moeda(e.linha, 2 + i).formatado(2), e.valores[i])
                << e.grade << " linha " << e.linha << " " << colunas[i].toStdString();
}

TEST_F(Anexo12, PercentuaisDasLinhas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201006"));
    frmAnexo12 f;
    mostra(f);
    // Revenue: realised over the updated forecast.
    digitaLinha(f, f.GridRecSaude, 2, 4, QStringLiteral("500"));
    digitaLinha(f, f.GridRecSaude, 2, 5, QStringLiteral("175"));
    EXPECT_EQ(f.MatrizRecSaude.valor(2, 6).toDouble(), 35.0);
    EXPECT_EQ(celula(f.GridRecSaude, 2, 7), QStringLiteral("35,00"));
    // By nature: realised plus RPNP over the updated appropriation (RPNP typed in 201006).
    digitaLinha(f, f.Griddesp, 2, 4, QStringLiteral("2000"));
    digitaLinha(f, f.Griddesp, 2, 5, QStringLiteral("300"));
    digitaLinha(f, f.Griddesp, 2, 6, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(f.Matrizdesp.valor(2, 6).toDouble(), 20.0);
    // A line with no forecast reads 0,00 whatever it realised.
    digitaLinha(f, f.GridRecSaude, 3, 5, QStringLiteral("80"));
    EXPECT_EQ(celula(f.GridRecSaude, 3, 7), QStringLiteral("0,00"));
    // Own expenditure over its line 1 (the total by nature, 400 with RPNP): line 1 shows 100.
    EXPECT_DOUBLE_EQ(f.MatrizdespPropia.valor(1, 6).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(f.MatrizdespPropia.valor(8, 6).toDouble(), 100.0);
    // By subfunction: the lines' shares of the total add up to 100.
    digitaLinha(f, f.GridDespFuncao, 1, 5, QStringLiteral("30"));
    digitaLinha(f, f.GridDespFuncao, 4, 5, QStringLiteral("50"));
    digitaLinha(f, f.GridDespFuncao, 7, 6, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(f.MatrizDespFuncao.valor(1, 6).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(f.MatrizDespFuncao.valor(4, 6).toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(f.MatrizDespFuncao.valor(7, 6).toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(f.MatrizDespFuncao.valor(8, 6).toDouble(), 100.0);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo12, SemRealizadoNaLinhaUmDasPropriasTodasAsLinhasLeemZero)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    const QString bim = QStringLiteral("201204");
    zeradas(bim, 42);
    linha(bim, 17, "0", "0", "0", "50");   // RPNP only: line 1 of own expenditure realised 0
    linha(bim, 26, "0", "0", "0", "20");
    frmAnexo12 f;
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(celula(f.GriddespPropia, r, 7), QStringLiteral("0,00")) << r;
}

// The participation box: (own expenditure, realised plus RPNP, less the restos cancelled) over
// the net tax revenue, rounded to four places of the ratio.
TEST_F(Anexo12, ParticipacaoNaReceita)
{
    struct Caso {
        const char* receita;      // revenue line 2, realised (line 1 is computed from it)
        const char* realizado;    // expenditure by nature line 2, realised: own line 8
        const char* rpnp;
        double guardada;          // the percentage the bimester holds
        const char* esperada;
    } casos[] = {
        {"2.000.000,00", "250.000,00", "1.000,00", 0, "12,55"},
        {"1.000,00", "300,00", "0", 0, "30"},
        // No net revenue: the box keeps what was stored.
        {"0", "300,00", "0", 12.5, "12,50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperada);
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        const QString bim = QStringLiteral("201204");
        zeradas(bim, 42);
        linha(bim, 2, "0", "0", c.receita);
        linha(bim, 17, "0", "0", c.realizado, c.rpnp);
        linha(bim, 34, "0", "0", "0", "0", c.guardada);
        frmAnexo12 f;
        EXPECT_EQ(f.txtpocentagem->text(), QString::fromLatin1(c.esperada));
    }
}

TEST_F(Anexo12, SairDosRestosFormataEORestoCanceladoRecalcula)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    const QString bim = QStringLiteral("201204");
    zeradas(bim, 42);
    linha(bim, 2, "0", "0", "1.000.000,00");
    linha(bim, 17, "0", "0", "150.000,00", "10.000,00");
    frmAnexo12 f;
    EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("16"));
    mostra(f);
    f.SSTab1->setCurrentIndex(2);
    digita(f.txtrpa, QStringLiteral("1234,5"));
    QTest::keyClick(f.txtrpa, Qt::Key_Tab);
    EXPECT_EQ(f.txtrpa->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("16"));
    // Letters do not reach the boxes; "." types a comma.
    digita(f.txtrpb, QStringLiteral("5a.000"));
    EXPECT_EQ(f.txtrpb->text(), QStringLiteral("5,000"));
    f.txtrpb->setText(QStringLiteral("5000"));
    QTest::keyClick(f.txtrpb, Qt::Key_Tab);
    EXPECT_EQ(f.txtrpb->text(), QStringLiteral("5.000,00"));
    EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("15,5"));
    // An emptied box reads 0,00.
    f.txtrpb->setFocus();
    f.txtrpb->clear();
    QTest::keyClick(f.txtrpb, Qt::Key_Tab);
    EXPECT_EQ(f.txtrpb->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("16"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo12, TecladoComecaNaPrimeiraLinhaDigitavelESegueAOrdemDaPagina)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo12 f;
    mostra(f);
    // Typing starts at once, on the first amount of the first line that is no total.
    ASSERT_EQ(QApplication::focusWidget(), f.GridRecSaude);
    EXPECT_EQ(f.GridRecSaude->linha(), 2);
    EXPECT_EQ(f.GridRecSaude->coluna(), 3);
    teste::DirigeGrade(f.GridRecSaude).digitar(QStringLiteral("1234.5"));
    ASSERT_TRUE(f.GridRecSaude->gravarLinhaPendente());
    EXPECT_EQ(celula(f.GridRecSaude, 2, 3), QStringLiteral("1.234,50"));
    EXPECT_EQ(celula(f.GridRecSaude, 1, 3), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.GridDespFuncao->linha(), 1);
    EXPECT_EQ(f.GridDespFuncao->coluna(), 3);

    // On the last page Tab goes from the restos boxes down into the grid below them.
    f.SSTab1->setCurrentIndex(2);
    f.txtrpa->setFocus();
    QTest::keyClick(f.txtrpa, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.txtrpb);
    QTest::keyClick(f.txtrpb, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.GridDespFuncao);
}

TEST_F(Anexo12, DivisaoPorZeroParaARecomposicaoComSuaCaixa)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    const QString bim = QStringLiteral("201204");
    zeradas(bim, 42);
    linha(bim, 2, "0", "0", "1.000,00");
    linha(bim, 17, "0", "0", "100,00", "-100,00");   // own line 1: realised 100, RPNP -100
    linha(bim, 34, "0", "0", "0", "0", 7.25);
    frmAnexo12 f;
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar somar valores.\r")))
        << dialogos.caixas()[0].texto.toStdString();
    EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("7,25"));
}

TEST_F(Anexo12, FecharGravaOBimestreInteiroNaNumeracaoDoOrgao)
{
    struct Caso {
        const char* orgao;
        int campos;
        int restos;
        int percentual;
    } casos[] = {{"P001", 42, 33, 34}, {"C003", 41, 32, 33}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orgao);
        const QString bim = QStringLiteral("201204");
        abre(QString::fromLatin1(c.orgao), bim);
        {
            frmAnexo12 f;
            mostra(f);
            digitaLinha(f, f.GridRecSaude, 2, 5, QStringLiteral("1000"));
            digitaLinha(f, f.Griddesp, 2, 5, QStringLiteral("150"));
            f.SSTab1->setCurrentIndex(2);
            digita(f.txtrpa, QStringLiteral("70"));
            digita(f.txtrpb, QStringLiteral("30"));
            QTest::keyClick(f.txtrpb, Qt::Key_Tab);
            EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("12"));
            // A value typed just before closing, its row still pending.
            f.SSTab1->setCurrentIndex(2);
            teste::DirigeGrade g(f.GridDespFuncao);
            g.clicar(3, 4);
            g.digitar(QStringLiteral("42"));
            dialogos.limpa();
            clica(f.cmdFechar);
            EXPECT_FALSE(f.isVisible());
            ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
            EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
            EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Tuvo"));
            EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
        }
        const QStringList g = gravadas("Inicial, previsao, ateoBimestre, RPNP, porcentagem", bim);
        ASSERT_EQ(g.size(), c.campos);
        for (int k = 0; k < c.campos; ++k) EXPECT_TRUE(g[k].startsWith(QString::number(k + 1) + u'|')) << g[k].toStdString();
        // No Inicial on the restos-a-pagar and percentage lines.
        EXPECT_EQ(g[c.restos - 1], QStringLiteral("%1||70|30|0|0").arg(c.restos));
        EXPECT_EQ(g[c.percentual - 1], QStringLiteral("%1||0|0|0|12").arg(c.percentual));
        EXPECT_EQ(g[c.percentual + 2], QStringLiteral("%1|0|42|0|0|0").arg(c.percentual + 3));
        // Reopened, the window shows the two boxes and the percentage again.
        frmAnexo12 f;
        EXPECT_EQ(f.txtrpa->text(), QStringLiteral("70,00"));
        EXPECT_EQ(f.txtrpb->text(), QStringLiteral("30,00"));
        EXPECT_EQ(f.txtpocentagem->text(), QStringLiteral("12"));
        EXPECT_EQ(celula(f.GridDespFuncao, 3, 4), QStringLiteral("42,00"));
        dialogos.limpa();
    }
}

TEST_F(Anexo12, GravacaoQueFalhaDeixaOBimestreComoEstavaEAJanelaAberta)
{
    const QString bim = QStringLiteral("201204");
    abre(QStringLiteral("P001"), bim);
    frmAnexo12 f;
    mostra(f);
    digitaLinha(f, f.GridRecSaude, 2, 5, QStringLiteral("1000"));
    const QStringList antes = gravadas("Inicial, previsao, ateoBimestre, RPNP, porcentagem", bim);
    executa({"CREATE TRIGGER falha_decima BEFORE INSERT ON tabAnexo12Movimento WHEN NEW.Campo = 10 "
             "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"});
    for (auto* botao : {f.cmdgravar, f.cmdFechar}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        dialogos.limpa();
        clica(botao);
        EXPECT_EQ(gravadas("Inicial, previsao, ateoBimestre, RPNP, porcentagem", bim), antes);
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar gravar dados.\r")))
            << dialogos.caixas()[0].texto.toStdString();
        EXPECT_TRUE(dialogos.caixas()[0].texto.contains(QStringLiteral("falha forçada")));
        EXPECT_TRUE(f.isVisible());
    }
    // Once the fault is gone, the close stores what the window held.
    executa({"DROP TRIGGER falha_decima"});
    dialogos.limpa();
    clica(f.cmdFechar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(gravadas("ateoBimestre", bim).value(1), QStringLiteral("2|1000"));
}

TEST_F(Anexo12, LegendasLongasQuebramEmLinhasAltasOBastante)
{
    // The grids read their lines when painting them, after the window measured their heights.
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo12 f;
    mostra(f);
    int longas = 0;
    for (int aba = 0; aba < f.SSTab1->count(); ++aba) {
        f.SSTab1->setCurrentIndex(aba);
        // The page is painted, then its lines are measured again.
        QApplication::processEvents();
        QApplication::processEvents();
        for (auto* g : {f.GridRecSaude, f.Griddesp, f.GriddespPropia, f.GridDespFuncao}) {
            if (!g->isVisible()) continue;
            const QFontMetrics fm(g->font());
            const int largura = g->columnWidth(1);
            for (int r = 0; r < g->model()->rowCount(); ++r) {
                const QString legenda = g->model()->index(r, 1).data().toString();
                // However the words break, a line holds no more than the column is wide.
                const int linhas = (fm.horizontalAdvance(legenda) + largura - 1) / largura;
                if (linhas < 2) continue;
                ++longas;
                EXPECT_GE(g->rowHeight(r), linhas * fm.height()) << g->objectName().toStdString() << ": " << legenda.toStdString();
            }
        }
    }
    EXPECT_GT(longas, 0) << "o catálogo tem legendas que não cabem numa linha";
}
// The closed lines of every grid are the catalogue's heading and total lines, each grid row the
// catalogue line of its number, for both catalogues.
TEST_F(Anexo12, LinhasFechadasSaoAsDoGrupoDoCatalogoDoOrgao)
{
    for (const char* orgao : {"P001", "C003"}) {
        SCOPED_TRACE(orgao);
        abre(QString::fromLatin1(orgao), QStringLiteral("201204"));
        frmAnexo12 f;
        const QString catalogo = f.municipal() ? QStringLiteral("tabAnexo12CamposMun") : QStringLiteral("tabAnexo12Campos");
        QStringList esperadas, vistas;
        for (const QString& l : linhas(QStringLiteral("SELECT campo, grupo, descricao, tipocampo FROM %1 "
                                                      "WHERE tipocampo IN (1, 2, 3, 6) ORDER BY tipocampo, campo")
                                           .arg(catalogo)))
            esperadas << l.section(u'|', 0, 2);
        for (const MatrizLinhas* t : {&f.MatrizRecSaude, &f.Matrizdesp, &f.MatrizdespPropia, &f.MatrizDespFuncao})
            for (int r = 1; r <= t->linhas(); ++r)
                vistas << QStringLiteral("%1|%2|%3").arg(t->valor(r, 7).toInt()).arg(t->valor(r, 0).toBool() ? 1 : 0).arg(t->texto(r, 1));
        EXPECT_EQ(vistas, esperadas);
    }
}

// A line's percentage is kept and stored as computed, not rounded to the cent nor to four places.
TEST_F(Anexo12, PercentualDaLinhaGravadoComoCalculado)
{
    const QString bim = QStringLiteral("201204");
    abre(QStringLiteral("P001"), bim);
    {
        frmAnexo12 f;
        mostra(f);
        digitaLinha(f, f.GridRecSaude, 2, 4, QStringLiteral("300"));
        digitaLinha(f, f.GridRecSaude, 2, 5, QStringLiteral("100"));
        EXPECT_EQ(celula(f.GridRecSaude, 2, 7), QStringLiteral("33,33"));
        dialogos.limpa();
        clica(f.cmdFechar);
    }
    auto rs = estado().BancoOrgao.consulta(
        QStringLiteral("SELECT porcentagem FROM tabAnexo12Movimento WHERE BimReferencia = ? AND Campo = 2"), {bim});
    ASSERT_FALSE(rs.eof());
    EXPECT_DOUBLE_EQ(rs.campo(0).paraReal(), 100.0 / 3);
    frmAnexo12 f;
    EXPECT_DOUBLE_EQ(f.MatrizRecSaude.valor(2, 6).toDouble(), 100.0 / 3);
}
}  // namespace
