// Anexo 03, net current revenue: the twelve-month window, the rows every opening writes, the
// cells open to typing, the group lines and line '3' of the edited column, and failures that
// leave the stored rows as they were.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo03.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/RecusaDeValor.h"

#include <QBrush>
#include <QPushButton>

using plataforma::db::Valor;

namespace {
// Fixture for the cases below, built around one order of calls: abre opens the body's database,
// catalogoPequeno and valor plant rows in it, and only then is frmAnexo03 constructed, because its
// constructor already reads the catalogue and writes the opening rows. Results are read straight
// from the tables as text, one string per row with the fields joined by "|".
class Anexo03 : public DemonstrativoDeTeste {
protected:
    // '1' groups '11' and '12', '2' groups '21', '3' is the net current revenue.
    void catalogoPequeno(bool linha3Grupo = true)
    {
        // The shipped lines go first, so the grid holds just these six, in campo order: rows 1 to
        // 6 are '1', '11', '12', '2', '21' and '3'. The row numbers used by the cases depend on
        // this.
        executa(QStringLiteral("DELETE FROM tabAnexo03Campos"));
        // All are inserted with esfera 'EM', which both P001 and C001 show, so the same catalogue
        // serves either body. With linha3Grupo false, line '3' becomes an entry line and its cells
        // take typing.
        const struct {
            const char* campo;
            bool grupo;
        } linhasCatalogo[] = {{"1", true}, {"11", false}, {"12", false}, {"2", true}, {"21", false}, {"3", linha3Grupo}};
        for (const auto& l : linhasCatalogo)
            executa(QStringLiteral("INSERT INTO tabAnexo03Campos (campo, Descricao, esfera, grupo) VALUES (?, ?, 'EM', ?)"),
                    {QString::fromLatin1(l.campo), QStringLiteral("Linha ") + QString::fromLatin1(l.campo), l.grupo});
    }
    // Plants a stored amount, replacing one already there. anoMes is a month as MMYYYY or a
    // bimester's key such as "TOT04" (twelve-month total) or "PA04" (forecast); the amount is
    // pt-BR text, "5,25".
    void valor(const char* campo, const char* anoMes, const char* reaisTexto)
    {
        executa(QStringLiteral("INSERT OR REPLACE INTO tabAnexo03Movimento (Campo, AnoMes, Valor) VALUES (?, ?, ?)"),
                {QString::fromLatin1(campo), QString::fromLatin1(anoMes), reais(reaisTexto)});
    }
    // One stored column as "Campo|Valor", sorted as text, so '11' and '12' come before '2'. A
    // column with no rows gives an empty list, which is different from rows holding 0.
    QStringList daColuna(const char* anoMes)
    {
        return linhas(QStringLiteral("SELECT Campo, Valor FROM tabAnexo03Movimento WHERE AnoMes = ? ORDER BY Campo"),
                      {QString::fromLatin1(anoMes)});
    }
    // Snapshot of the whole table in a fixed order, taken before a forced failure and compared
    // after it.
    QStringList tudo() { return linhas(QStringLiteral("SELECT Campo, AnoMes, Valor FROM tabAnexo03Movimento ORDER BY 1, 2")); }
    // Enter is what commits the cell and sets off the recalculation, so each call is a complete
    // edit. Row and column count from 1, and the form must already be shown.
    static void digitaNaCelula(teste::DirigeGrade& g, int linha, int coluna, const QString& texto)
    {
        g.clicar(linha, coluna);
        g.digitar(texto);
        g.enter();
    }
};

// Bimester 05 ends in October, so the window runs from 11/2011 to 10/2012 in columns 3 to 14. The
// total is column 15 and the forecast 16, positions the later cases rely on.
TEST_F(Anexo03, JanelaDeDozeMesesELinhasGravadasNaAbertura)
{
    abre(QStringLiteral("P001"), QStringLiteral("201205"));
    frmAnexo03 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 03 - Demonstrativo da Receita Corrente Líquida"));
    QStringList cabecalhos;
    for (int c = 1; c <= f.grid->numeroColunas(); ++c) cabecalhos << f.grid->definicaoColuna(c).titulo;
    EXPECT_EQ(cabecalhos, (QStringList{"Campo", "Especificação", "11/2011", "12/2011", "01/2012", "02/2012", "03/2012",
                                        "04/2012", "05/2012", "06/2012", "07/2012", "08/2012", "09/2012", "10/2012",
                                        "Total (Últ. 12 meses)", "Previsão Atualizada Exercício", "grupo"}));
    // The expected count comes from the catalogue itself, with the spheres P001 sees, so adding a
    // line to the catalogue does not break this case.
    const int n = linhas(QStringLiteral("SELECT campo FROM tabAnexo03Campos WHERE esfera IN ('EM', 'M')")).size();
    ASSERT_GT(n, 0);
    EXPECT_EQ(f.grid->itemCount(), n);
    const QString s = QString::number(n);
    // Only four keys get rows: the bimester's two months, its forecast and its total. The ten
    // earlier months are shown in the grid, but the opening stores nothing for them.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AnoMes, COUNT(*), SUM(Valor) FROM tabAnexo03Movimento GROUP BY AnoMes")),
              (QStringList{"092012|" + s + "|0", "102012|" + s + "|0", "PA05|" + s + "|0", "TOT05|" + s + "|0"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

struct CasoCelulas {
    const char* bimestre;
    QList<int> abertas;   // the columns of an entry line that take typing
};
// Joins the fixture's helpers to the parameter, so each bimester runs as a case of its own with a
// freshly built fixture.
class Anexo03Celulas : public Anexo03, public ::testing::WithParamInterface<CasoCelulas> {};

TEST_P(Anexo03Celulas, SoAsCelulasDoBimestreEDaPrevisaoDasLinhasDeEntrada)
{
    const auto& caso = GetParam();
    abre(QStringLiteral("P001"), QString::fromLatin1(caso.bimestre));
    catalogoPequeno();
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    for (int linha : {1, 2}) {   // '1' is a group line, '11' an entry line
        for (int c = 1; c <= 16; ++c) {
            g.clicar(linha, c);
            g.digitar(QStringLiteral("1"));
            // An open editor after a keystroke is the sign that the cell accepted typing; a locked
            // cell ignores the key and leaves no editor.
            const bool aberta = f.grid->editorAtual() != nullptr;
            EXPECT_EQ(aberta, linha == 2 && caso.abertas.contains(c)) << "linha " << linha << " coluna " << c;
            // Escape twice drops the typed "1" before the next cell is tried, so no edit is
            // carried along the row.
            g.esc();
            g.esc();
        }
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// In bimester 01 all twelve months can be typed, as well as the forecast; in the later bimesters
// tried here only the two current months, columns 13 and 14, and the forecast. Column 15 is
// computed and stays closed in each case. The bimester serves as the case name, which must be
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Bimestres, Anexo03Celulas,
                         ::testing::Values(CasoCelulas{"201201", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}},
                                           CasoCelulas{"201202", {13, 14, 16}}, CasoCelulas{"201204", {13, 14, 16}}),
                         [](const auto& info) { return std::string(info.param.bimestre); });

// The window crosses the year: it ends in month 2 of 2012 and starts eleven months earlier.
// Columns 3 and 14 are its two ends.
TEST_F(Anexo03, BimestreUmComecaEmMarcoDoAnoAnterior)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    frmAnexo03 f;
    EXPECT_EQ(f.grid->definicaoColuna(3).titulo, QStringLiteral("03/2011"));
    EXPECT_EQ(f.grid->definicaoColuna(14).titulo, QStringLiteral("02/2012"));
}

TEST_F(Anexo03, CelulaAlteradaRecalculaOsGruposEALinha3DaquelaColuna)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    valor("1", "072012", "999");   // another month's group value stays as it is
    // Both months are inside the window (09/2011 to 08/2012) but closed to typing in bimester 04,
    // so their amounts can only come from storage. They count towards the total checked below.
    valor("11", "092011", "10");
    valor("11", "122011", "5");
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    digitaNaCelula(g, 2, 14, QStringLiteral("250,00"));
    digitaNaCelula(g, 3, 14, QStringLiteral("50,00"));
    digitaNaCelula(g, 5, 14, QStringLiteral("120,00"));

    // Line '1' is 250 + 50 = 300, line '2' is 120, and line '3' is '1' minus '2': 300 - 120 = 180.
    EXPECT_EQ(daColuna("082012"), (QStringList{"1|300", "11|250", "12|50", "2|120", "21|120", "3|180"}));
    // The 999 disagrees with the zeros of its own lines and still survives, which shows that only
    // the edited column is recalculated. The zeros are the rows written at opening.
    EXPECT_EQ(daColuna("072012"), (QStringList{"1|999", "11|0", "12|0", "2|0", "21|0", "3|0"}));
    EXPECT_EQ(g.textoExibido(1, 14), QStringLiteral("300,00"));
    EXPECT_EQ(g.textoExibido(6, 14), QStringLiteral("180,00"));
    // The total adds the stored months to the typed one: 10 + 5 + 250 = 265. It must agree on
    // screen and in the TOT04 row.
    EXPECT_EQ(g.textoExibido(2, 15), QStringLiteral("265,00"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Valor FROM tabAnexo03Movimento WHERE Campo = '11' AND AnoMes = 'TOT04'")),
              QStringList{"265"});
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Anexo03, PrevisaoRecalculaSeusGruposEALinha3)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    catalogoPequeno(false);   // line '3' open to typing: what is typed there gives way to 1 - 2
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    digitaNaCelula(g, 2, 16, QStringLiteral("100"));
    digitaNaCelula(g, 5, 16, QStringLiteral("30,5"));
    digitaNaCelula(g, 6, 16, QStringLiteral("55"));
    // The 55 is typed last, yet committing it runs the same calculation, which puts 100 - 30,5 =
    // 69,5 over it.
    EXPECT_EQ(daColuna("PA04"), (QStringList{"1|100", "11|100", "12|0", "2|30,5", "21|30,5", "3|69,5"}));
    EXPECT_EQ(g.textoExibido(6, 16), QStringLiteral("69,50"));
    EXPECT_EQ(daColuna("PA03"), QStringList{});   // the previous bimester's forecast is not taken over
}

TEST_F(Anexo03, EnterLevaAProximaCelulaAberta)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    // The only click of the case: the second and third amounts reach their cells through Enter
    // alone. If reloading the lines lost the current cell, they would be stored elsewhere or not
    // at all.
    g.clicar(2, 13);
    // Each cell is written (and the lines reloaded) as it is left; the typing goes on along the row.
    for (const char* t : {"1", "2", "3"}) {
        g.digitar(QString::fromLatin1(t));
        g.enter();
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT AnoMes, Valor FROM tabAnexo03Movimento WHERE Campo = '11' "
                                    "AND AnoMes IN ('072012', '082012', 'PA04') ORDER BY AnoMes")),
              (QStringList{"072012|1", "082012|2", "PA04|3"}));   // the total column is skipped
}

// From bimester 02 the ten earlier months are locked: painted grey like the computed total, and
// Home, Tab and Enter pass over them; the two months of the bimester look like cells to type in.
TEST_F(Anexo03, MesesFechadosCinzaEPuladosPeloTeclado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    catalogoPequeno();
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    const QColor cinza = plataforma::ui::CorSomenteExibicao;
    // For bimester 02 these columns are 05/2011 to 02/2012; columns 13 and 14 are 03/2012 and
    // 04/2012.
    for (int c = 3; c <= 12; ++c) EXPECT_EQ(g.fundo(2, c), cinza) << "coluna " << c;
    EXPECT_EQ(g.fundo(2, 15), cinza);                 // the twelve-month total
    for (int c : {13, 14, 16}) EXPECT_NE(g.fundo(2, c), cinza) << "coluna " << c;
    // Starting from the last open cell makes Home travel back over the total and stop at 13, the
    // first open column, rather than at column 1.
    g.clicar(2, 16);
    g.tecla(Qt::Key_Home);
    EXPECT_EQ(f.grid->coluna(), 13);
    QList<int> paradas;
    for (int i = 0; i < 3; ++i) {
        g.tab();
        paradas << f.grid->coluna();
    }
    // Tab goes from 13 to 14, skips the total at 15 to reach 16, then comes round to 13. Only the
    // column is checked here, not the row it lands on.
    EXPECT_EQ(paradas, (QList<int>{14, 16, 13}));
}

// A money cell opened in place (a second click, F2) has its amount selected: what is typed
// replaces "0,00" instead of being added after it ("0,0015000" stored as 0,00).
TEST_F(Anexo03, CelulaDeValorAbertaComF2TemOValorSelecionado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    g.clicar(2, 14);
    g.tecla(Qt::Key_F2);
    g.digitar(QStringLiteral("15000"));
    g.enter();
    // Index 1 is line '11', after '1'. value() gives an empty string when the row is missing, so
    // the comparison fails instead of reading past the list.
    EXPECT_EQ(daColuna("082012").value(1), QStringLiteral("11|15000"));
    EXPECT_EQ(g.textoExibido(2, 14), QStringLiteral("15.000,00"));
}

TEST_F(Anexo03, CadaOrgaoVeAsLinhasDaSuaEsfera)
{
    // Both bodies on one machine, each with its own database.
    for (const auto& [codigo, esferas] : {std::pair{"P001", "'EM', 'M'"}, {"C001", "'EM', 'E'"}}) {
        abre(QString::fromLatin1(codigo), QStringLiteral("201203"));
        frmAnexo03 f;
        QStringList mostradas;
        for (int r = 1; r <= f.grid->itemCount(); ++r) mostradas << f.grid->valorNaLinha(r, 1).toString();
        // The expected list is read from the database abre has just opened, so it follows the body
        // of this turn of the loop. Each form is destroyed before the next body is opened.
        EXPECT_EQ(mostradas, linhas(QStringLiteral("SELECT campo FROM tabAnexo03Campos WHERE esfera IN (%1) ORDER BY campo")
                                        .arg(QLatin1String(esferas))))
            << codigo;
        // These two fixed lines check the spheres without relying on the query above. codigo is a
        // plain char pointer, so the string_view is what makes the comparison look at the text and
        // not at addresses.
        EXPECT_EQ(mostradas.contains(QStringLiteral("111")), codigo == std::string_view("P001"));   // IPTU
        EXPECT_EQ(mostradas.contains(QStringLiteral("116")), codigo == std::string_view("C001"));   // ICMS
    }
}

TEST_F(Anexo03, TotalGuardadoQueNaoConfereESubstituidoNaAbertura)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    valor("11", "092011", "10");
    valor("11", "082012", "5,25");
    valor("11", "tot04", "12345");   // AnoMes read without regard to case
    frmAnexo03 f;
    // The total is worked out again from the months, 10 + 5,25 = 15,25, and the stored 12345 is
    // discarded. The form is never shown: constructing it is enough.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Valor FROM tabAnexo03Movimento WHERE Campo = '11' AND AnoMes = 'TOT04'")),
              QStringList{"15,25"});
    teste::DirigeGrade g(f.grid);
    EXPECT_EQ(g.textoExibido(2, 15), QStringLiteral("15,25"));
}

TEST_F(Anexo03, FalhaNoMeioDaAberturaDeixaTudoComoEstava)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    // A successful opening would replace the 99, since line '11' has no months to add up. Finding
    // it intact afterwards shows that the opening was undone as a whole.
    valor("1", "082012", "7");
    valor("11", "TOT04", "99");
    const QStringList antes = tudo();
    executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabAnexo03Movimento WHEN NEW.Campo = '2' "
                           "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    frmAnexo03 f;
    EXPECT_EQ(tudo(), antes);
    // The failure is reported in a single box and does not escape the constructor. The size is
    // asserted first because the next lines index the list.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro na exibição dos Dados\rOrigem.: ")));
    EXPECT_TRUE(dialogos.caixas()[0].texto.endsWith(QStringLiteral("falha forçada")));
}

TEST_F(Anexo03, FalhaAoAtualizarAColunaNaoGuardaNada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    frmAnexo03 f;
    f.show();
    const QStringList antes = tudo();
    // Created after the opening and limited to non-zero values, so only the recalculation trips
    // it: 250 in '11' makes '3' equal 250 - 0. The edited cell and its group must then be undone
    // along with line '3'.
    executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabAnexo03Movimento "
                           "WHEN NEW.Campo = '3' AND NEW.Valor <> 0 BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    teste::DirigeGrade g(f.grid);
    digitaNaCelula(g, 2, 14, QStringLiteral("250"));
    EXPECT_EQ(tudo(), antes);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao tentar Atualizar Dados.\rOrigem.: ")));
    EXPECT_EQ(g.textoExibido(2, 14), QStringLiteral("0,00"));   // the grid shows what is stored
}

TEST_F(Anexo03, CelulaVaziaGuardaZeroETextoInvalidoERecusado)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    catalogoPequeno();
    valor("11", "082012", "40");
    frmAnexo03 f;
    f.show();
    teste::DirigeGrade g(f.grid);
    g.clicar(2, 14);
    g.f2();
    // Eight presses are more than the characters of "40,00", so the editor is empty when Enter
    // commits it.
    for (int i = 0; i < 8; ++i) g.tecla(Qt::Key_Backspace);
    g.enter();
    EXPECT_EQ(g.textoExibido(2, 14), QStringLiteral("0,00"));
    EXPECT_EQ(daColuna("082012"), (QStringList{"1|0", "11|0", "12|0", "2|0", "21|0", "3|0"}));

    // "." types ",", so "1.234,5" becomes text that is not money: refused where it was typed.
    g.clicar(2, 14);
    g.digitar(QStringLiteral("1.234,5"));
    g.enter();
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("1,234,5")));
    // The refused text stays in its open editor for correction; Escape then abandons it, and the
    // column keeps the zeros stored before.
    EXPECT_NE(f.grid->editorAtual(), nullptr);
    g.esc();
    g.esc();
    EXPECT_EQ(daColuna("082012"), (QStringList{"1|0", "11|0", "12|0", "2|0", "21|0", "3|0"}));

    // An apostrophe and letters never reach a money cell.
    g.clicar(2, 14);
    g.digitar(QStringLiteral("-1'2a"));
    g.enter();
    // The minus sign is kept, so a money cell of this grid accepts negative amounts.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Valor FROM tabAnexo03Movimento WHERE Campo = '11' AND AnoMes = '082012'")),
              QStringList{"-12"});
}

TEST_F(Anexo03, AjudaEFechar)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo03 f;
    f.show();
    clica(encontra<QPushButton>(&f, QStringLiteral("cmdAjuda")));
    // Comparing the whole list also checks that one click opens the help just once.
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10003}));
    clica(f.cmdFechar);
    EXPECT_FALSE(f.isVisible());
}
}  // namespace
