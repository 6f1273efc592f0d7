// Anexo 34, the pension regime's situation: the value grids over the catalogue (zero lines for a
// new bimester, lines by number, the totalling steps in their order, the whole-bimester save)
// and the actuarial projection, one statement per row.
#include "annexes/targets/frmAnexo34.h"
#include "fiscal/FiscalDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/SelecaoDeLinhas.h"

#include <QTabWidget>

namespace {

class Anexo34 : public FiscalDeTeste {
protected:
    void SetUp() override { abre(QStringLiteral("P001"), QStringLiteral("201204")); }
    QStringList valores(const char* colunas = "V2005") const
    {
        return linhas(QStringLiteral("SELECT campo, %1 FROM tabAnexo34Movimento WHERE BimReferencia = '201204' ORDER BY campo")
                          .arg(QLatin1String(colunas)));
    }
    QString valor(int campo, const char* coluna = "V2005") const
    {
        for (const QString& l : valores(coluna))
            if (l.section(u'|', 0, 0).toInt() == campo) return l.section(u'|', 1);
        return QStringLiteral("(sem linha)");
    }
    QStringList projecao() const
    {
        return linhas(QStringLiteral("SELECT Seq, Exercicio, RepasseContPatronal, RecValor, DespValor, ResultadoValor, "
                                     "RepasseDeficit FROM tabAnexo34MovimentoProjecao WHERE BimReferencia = '201204' "
                                     "ORDER BY Seq"));
    }
    // Types `texto` into row `linha` of a value grid's first value column and commits the row.
    static void digitaLinha(plataforma::ui::GradeNaoVinculada* grade, int linha, const QString& texto, int coluna = 2)
    {
        digitaLinhaNova(grade, {{coluna, texto}}, linha, FimDaLinha::Grava);
    }
    // A new projection row, typed cell by cell with Tab; the Tab after the last cell commits it.
    static void novaProjecao(frmAnexo34& f, const QStringList& celulas)
    {
        f.SSTab1->setCurrentIndex(2);
        teste::DirigeGrade g(f.GridAnexo);
        g.clicar(-1, 3);
        for (const QString& c : celulas) {
            if (!c.isEmpty()) g.digitar(c);
            g.tab();
        }
    }
};

TEST_F(Anexo34, BimestreNovoGravaLinhasZeradasEAsGradesDividemOCatalogo)
{
    frmAnexo34 f;
    mostra(f);
    // Every catalogue line but 47, the title of the third grid, which no grid shows.
    const QStringList r = valores();
    ASSERT_EQ(r.size(), 57);
    EXPECT_EQ(r.first(), QStringLiteral("1|0"));
    EXPECT_FALSE(r.contains(QStringLiteral("47|0")));
    EXPECT_EQ(f.GridMeta1()->itemCount(), 30);
    EXPECT_EQ(f.GridMeta2()->itemCount(), 16);
    EXPECT_EQ(f.GridMeta3()->itemCount(), 11);
    EXPECT_EQ(f.GridMeta3()->objectName(), QStringLiteral("GridMeta3"));
    QStringList abas;
    for (int i = 0; i < f.SSTab1->count(); ++i) abas << f.SSTab1->tabText(i);
    EXPECT_EQ(abas, (QStringList{"RECEITAS PREVIDENCIÁRIAS", "DESPESAS/APORTES", "PROJEÇÃO ATUARIAL DO RPPS"}));
    QStringList titulos;
    for (int c = 0; c < 4; ++c) titulos << f.GridMeta2()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"DESPESAS", "2006", "2007", "2008"})) << "os anos fixos, em qualquer exercício";
    teste::DirigeGrade g3(f.GridMeta3());
    EXPECT_EQ(g3.textoExibido(1, 1), QStringLiteral("TOTAL DOS APORTES PARA O RPPS"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo34, ImportacaoParcialMostraLinhasQueFaltamEmZeroEGravaUmaPorLinha)
{
    // An import without lines 40 to 46, and a line 47 that the save does not keep.
    for (int n = 1; n <= 58; ++n)
        if (n < 40 || n > 46)
            banco().executa(QStringLiteral("INSERT INTO tabAnexo34Movimento VALUES ('201204', %1, %2, 0, 0)").arg(n).arg(n * 10000));
    frmAnexo34 f;
    mostra(f);
    teste::DirigeGrade g2(f.GridMeta2());
    EXPECT_EQ(g2.textoExibido(9, 2), QStringLiteral("39,00"));
    EXPECT_EQ(g2.textoExibido(10, 2), QStringLiteral("0,00")) << "a linha 40 que faltava";
    EXPECT_EQ(g2.textoExibido(16, 2), QStringLiteral("0,00"));
    EXPECT_EQ(g2.textoExibido(16, 1), QStringLiteral("RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)"));
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores Incluidos Com Sucesso"});
    const QStringList r = valores();
    ASSERT_EQ(r.size(), 57);
    EXPECT_EQ(valor(39), QStringLiteral("39"));
    EXPECT_EQ(valor(40), QStringLiteral("0"));
    EXPECT_EQ(valor(47), QStringLiteral("(sem linha)"));
    EXPECT_EQ(valor(58), QStringLiteral("58"));
}

TEST_F(Anexo34, TotaisDosPassosNaOrdemDeSempre)
{
    frmAnexo34 f;
    mostra(f);
    // Line 4 feeds 3, 2, 1, 30 and 46; line 16 is subtracted; 46 is the result its caption
    // names, "(III - VI)": line 30 less line 45.
    digitaLinha(f.GridMeta1(), 4, QStringLiteral("100"));
    digitaLinha(f.GridMeta1(), 16, QStringLiteral("30"));
    digitaLinha(f.GridMeta1(), 29, QStringLiteral("5"));
    digitaLinha(f.GridMeta2(), 3, QStringLiteral("7"));    // line 33
    digitaLinha(f.GridMeta1(), 5, QStringLiteral("2"), 3); // line 5 in the second year only
    teste::DirigeGrade g1(f.GridMeta1()), g2(f.GridMeta2());
    const struct {
        teste::DirigeGrade* g;
        int linha, coluna;
        const char* esperado;
    } casos[] = {
        {&g1, 3, 2, "100,00"},  {&g1, 2, 2, "100,00"}, {&g1, 1, 2, "70,00"},  {&g1, 17, 2, "-5,00"},
        {&g1, 30, 2, "65,00"},  {&g2, 1, 2, "7,00"},   {&g2, 15, 2, "7,00"},  {&g2, 16, 2, "58,00"},
        {&g1, 1, 3, "2,00"},    {&g1, 30, 3, "2,00"},  {&g2, 16, 4, "0,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.g->textoExibido(c.linha, c.coluna), QString::fromLatin1(c.esperado)) << c.linha << "/" << c.coluna;

    clica(f.cmdGravar);
    EXPECT_EQ(valor(1), QStringLiteral("70"));
    EXPECT_EQ(valor(46), QStringLiteral("58"));
    EXPECT_EQ(valor(5, "V2004"), QStringLiteral("2"));
}

// The contributions' totals agree with their captions: "Plano Financeiro" (third row 2) is
// rows 3 to 5, row 4 ("Recursos para Formação de Reserva") among them, typed like the others;
// "Plano Previdenciário" (row 6) is rows 7 to 9; the total (row 1) is rows 2 and 6. Totalling
// again with nothing changed gives the same figures.
TEST_F(Anexo34, AportesSomamComoSuasLegendasEDeNovoDaoOMesmo)
{
    // Lines 50 to 56 (third rows 3 to 9) hold 1.
    for (int n = 1; n <= 58; ++n)
        banco().executa(QStringLiteral("INSERT INTO tabAnexo34Movimento VALUES ('201204', %1, %2, 0, 0)")
                            .arg(n)
                            .arg(n >= 50 && n <= 56 ? 10000 : 0));
    frmAnexo34 f;
    mostra(f);
    teste::DirigeGrade g3(f.GridMeta3());
    EXPECT_EQ(g3.textoExibido(4, 1), QStringLiteral("Recursos para Formação de Reserva"));
    EXPECT_EQ(f.GridMeta3()->estiloDaCelula(4, 2), QString()) << "a linha 51 não é cinza";
    const auto terceira = [&] {
        QStringList r;
        for (int linha : {1, 2, 4, 6}) r << g3.textoExibido(linha, 2);
        return r;
    };
    digitaLinha(f.GridMeta3(), 3, QStringLiteral("1"));
    EXPECT_EQ(terceira(), (QStringList{"6,00", "3,00", "1,00", "3,00"}));
    digitaLinha(f.GridMeta3(), 3, QStringLiteral("1"));
    EXPECT_EQ(terceira(), (QStringList{"6,00", "3,00", "1,00", "3,00"}));
    // Row 4 takes what is typed, and the plan and the total follow it.
    digitaLinha(f.GridMeta3(), 4, QStringLiteral("5"));
    EXPECT_EQ(terceira(), (QStringList{"10,00", "7,00", "5,00", "3,00"}));
    clica(f.cmdGravar);
    EXPECT_EQ(valor(51), QStringLiteral("5"));
    EXPECT_EQ(valor(49), QStringLiteral("7"));
    EXPECT_EQ(valor(48), QStringLiteral("10"));
}

TEST_F(Anexo34, LinhaCalculadaCinzaEFechadaEFecharSemGravarNaoMudaNada)
{
    {
        frmAnexo34 f;
        mostra(f);
        teste::DirigeGrade g(f.GridMeta1());
        g.pintar();
        const auto fundo = [&](int linha) {
            return f.GridMeta1()->model()->data(f.GridMeta1()->model()->index(linha - 1, 1), Qt::BackgroundRole).value<QBrush>().color();
        };
        EXPECT_EQ(fundo(3), QColor(0xE0, 0xE0, 0xE0));
        EXPECT_NE(fundo(4), QColor(0xE0, 0xE0, 0xE0));
        g.clicar(3, 2);
        g.digitar(QStringLiteral("9"));
        EXPECT_TRUE(f.GridMeta1()->gravarLinhaPendente());
        EXPECT_EQ(g.textoExibido(3, 2), QStringLiteral("0,00"));
        digitaLinha(f.GridMeta1(), 4, QStringLiteral("100"));
        dialogos.nao();
        clica(f.cmdFechar);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{"Há valores alterados que não foram gravados. Deseja gravá-los antes de fechar?"});
    }
    EXPECT_EQ(valor(4), QStringLiteral("0")) << "fechar sem gravar descarta";
}

TEST_F(Anexo34, ProjecaoNumeraPorBimestreCalculaOResultadoEExcluiAsSelecionadas)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo34MovimentoProjecao VALUES ('201203', 7, 2010, 0, 0, 0, 0, 0)"));
    frmAnexo34 f;
    mostra(f);
    EXPECT_EQ(f.GridAnexo->itemCount(), 0) << "outro bimestre não aparece e nada é criado";
    // (d) = (a) + (b) - (c) as the cells are typed; what is typed in (d) does not stay.
    novaProjecao(f, {"2013", "100", "50", "30", "999", "8"});
    teste::DirigeGrade g(f.GridAnexo);
    EXPECT_EQ(g.textoExibido(1, 7), QStringLiteral("120,00"));
    novaProjecao(f, {"2012", "", "50", "30", "", "saldo"});
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos().at(0), QStringLiteral("Preencha Todos os Campos.")) << "(a) vazio";
    f.GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();
    novaProjecao(f, {"2012", "0", "50", "30", "", "4,5"});
    novaProjecao(f, {"2014", "1", "1", "1", "", "1"});
    EXPECT_EQ(projecao(), (QStringList{"1|2013|100|50|30|120|8", "2|2012|0|50|30|20|4,5", "3|2014|1|1|1|1|1"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();

    // Emptying (b) empties the result; the row cannot be stored so.
    g.clicar(1, 5);
    g.f2();
    for (int i = 0; i < 6; ++i) g.tecla(Qt::Key_Backspace);
    g.tab();
    EXPECT_EQ(g.textoExibido(1, 7), QString());
    EXPECT_FALSE(f.GridAnexo->gravarLinhaPendente());
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
    f.GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();

    // Two rows selected: each deletes its own row.
    dialogos.sim().sim();
    teste::selecionaLinhas(g, {1, 3});
    clica(f.cmdExcluir);
    EXPECT_EQ(dialogos.textos(), (QStringList{"Confirma a Exclusão da Linha ?", "Confirma a Exclusão da Linha ?"}));
    EXPECT_EQ(projecao(), QStringList{"2|2012|0|50|30|20|4,5"});
    // The number of the deleted last row is given again.
    novaProjecao(f, {"2015", "1", "2", "3", "", "0"});
    EXPECT_EQ(projecao().last(), QStringLiteral("3|2015|1|2|3|0|0"));

    // Reopening lists the bimester's rows by year.
    frmAnexo34 outra;
    teste::DirigeGrade o(outra.GridAnexo);
    EXPECT_EQ(o.textoExibido(1, 3), QStringLiteral("2012"));
    EXPECT_EQ(o.textoExibido(2, 3), QStringLiteral("2015"));
}

TEST_F(Anexo34, GravarLevaAsCelulasEmEdicaoEAjuda)
{
    frmAnexo34 f;
    mostra(f);
    teste::DirigeGrade g(f.GridMeta1());
    g.clicar(4, 2);
    g.digitar(QStringLiteral("12.5"));
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores Incluidos Com Sucesso"});
    EXPECT_EQ(valor(4), QStringLiteral("12,5"));
    EXPECT_EQ(valor(1), QStringLiteral("12,5")) << "a linha confirmada totaliza antes de gravar";
    novaProjecao(f, {"2013", "1", "1", "1", "", "1"});
    teste::DirigeGrade p(f.GridAnexo);
    p.clicar(1, 3);
    p.digitar(QStringLiteral("2020"));
    clica(f.cmdGravar);
    EXPECT_EQ(projecao(), QStringList{"1|2020|1|1|1|1|1"});
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10034}));
}

}  // namespace
