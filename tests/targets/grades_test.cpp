// The target statements in grids over their catalogues (Anexos 29, 30 and 31): lines placed by
// their number, the zero rows of a new bimester, the totals of committed rows, the live
// differences of Anexo 30 and the whole-bimester save, which takes the cell still in edit.
#include "annexes/targets/MetasEmGrade.h"
#include "fiscal/FiscalDeTeste.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"

#include <QBrush>
#include <QColor>

#include <memory>

namespace {

// Drives the grid windows of Anexos 29, 30 and 31 by clicks and typing, then compares the text the
// grid shows with the rows left in the database. A body and bimester are opened first, because the
// windows take their rows, titles and zero rows from them when they are built. Values are then
// typed through a grid driver, committed by leaving the line or by "&Gravar", and read back as
// text. Message boxes pile up in one shared recorder, so a test that counts them after a second
// save has to clear it first.
class MetasEmGrade : public FiscalDeTeste {
protected:
    // The driver is initialised from the form's grid, so the form must stay declared before it.
    // Reversing the two members would call GridMeta() on a form not yet constructed.
    struct Anexo29Aberto {
        frmAnexo29 f;
        teste::DirigeGrade g{f.GridMeta()};
    };
    // Anexo 29 of body P001 in bimester 201204, shown, with a driver on its grid.
    std::unique_ptr<Anexo29Aberto> abre29()
    {
        // This must precede building the form: the constructor alone already works on the open
        // bimester, as the new-bimester test shows with windows that are not shown.
        abre(QStringLiteral("P001"), QStringLiteral("201204"));
        auto a = std::make_unique<Anexo29Aberto>();
        mostra(a->f);
        return a;
    }
    // Each row comes back as its line number and the requested columns joined by "|", so with all
    // eleven stored, index n - 1 holds line n.
    QStringList gravadas29(const QString& bim = QStringLiteral("201204"))
    {
        return gravadas(QStringLiteral("tabAnexo29Movimento"), QStringLiteral("Valor_corrente_2006, Porc_c"), bim);
    }
    // The table name is spliced into the text because SQL cannot bind an identifier; the bimester
    // is bound as a parameter.
    int linhasDe(const char* tabela, const char* bim)
    {
        return int(linhas(QStringLiteral("SELECT Campo FROM %1 WHERE BimReferencia = ?").arg(QString::fromLatin1(tabela)),
                          {QString::fromLatin1(bim)})
                       .size());
    }
};

TEST_F(MetasEmGrade, Anexo29MostraCadaLinhaNoSeuLugarEGravaAsOnze)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    // A partial import: line 7 missing; line 7 of another bimester must not show.
    for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11})
        banco().executa(QStringLiteral("INSERT INTO tabAnexo29Movimento VALUES ('201204', ?, ?, 0, 0, 0, 0, 0, 0, 0, ?)"),
                        {n, Moeda::deCentavos(n * 100), plataforma::db::Valor(n / 100.0)});
    // Raw SQL amounts are in ten-thousandths: 770000 is 77 reais, which is why the last check of
    // this test reads "7|77|0".
    banco().executa(QStringLiteral("INSERT INTO tabAnexo29Movimento VALUES ('201203', 7, 770000, 0, 0, 0, 0, 0, 0, 0, 0)"));
    frmAnexo29 f;
    mostra(f);
    teste::DirigeGrade g(f.GridMeta());
    // Eleven lines although only ten are stored: the missing one still has its caption and a zero.
    ASSERT_EQ(f.GridMeta()->itemCount(), 11);
    EXPECT_EQ(g.textoExibido(7, 1), QStringLiteral("Dívida Pública Consolidada"));
    EXPECT_EQ(g.textoExibido(7, 2), QStringLiteral("0,00"));
    EXPECT_EQ(g.textoExibido(8, 2), QStringLiteral("8,00"));
    EXPECT_EQ(g.textoExibido(8, 10), QStringLiteral("0,08"));
    EXPECT_EQ(f.GridMeta()->objectName(), QStringLiteral("GridMeta"));

    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
    const QStringList r = gravadas29();
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r.at(6), QStringLiteral("7|0|0"));
    EXPECT_EQ(r.at(7), QStringLiteral("8|8|0.08")) << "a participação no PIB, número real";
    EXPECT_EQ(gravadas29(QStringLiteral("201203")), QStringList{QStringLiteral("7|77|0")});
}

TEST_F(MetasEmGrade, Anexo29TotalDaLinhaConfirmadaEGravarLevaACelulaEmEdicao)
{
    const auto aberta = abre29();
    // Bound by reference to the members of the heap object; `aberta` must outlive both names.
    auto& [f, g] = *aberta;
    g.clicar(9, 2);
    g.digitar(QStringLiteral("700"));
    g.clicar(10, 2);
    EXPECT_EQ(g.textoExibido(11, 2), QStringLiteral("700,00")) << "a linha 9 confirmada refaz a 11";
    g.digitar(QStringLiteral("260"));
    // Still in edit: "&Gravar" commits it first.
    clica(f.cmdGravar);
    // 700 - 260 = 440 proves that the cell in edit was committed and the total redone before the
    // rows were written.
    EXPECT_EQ(g.textoExibido(11, 2), QStringLiteral("440,00"));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.textos().at(0), QStringLiteral("Valores Incluidos Com Sucesso"));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    const QStringList r = gravadas29();
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r.at(9), QStringLiteral("10|260|0"));
    EXPECT_EQ(r.at(10), QStringLiteral("11|440|0"));

    // A save that fails on its sixth row leaves the rows it found.
    banco().executa(QStringLiteral("CREATE TRIGGER sexta BEFORE INSERT ON tabAnexo29Movimento WHEN NEW.Campo = 6 "
                                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    g.clicar(1, 2);
    g.digitar(QStringLiteral("5"));
    // Drops the success message of the first save, so the single box counted below belongs to the
    // failed one.
    dialogos.limpa();
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Erro ao tentar Gravar Dados."))) << dialogos.textos().at(0).toStdString();
    EXPECT_EQ(gravadas29(), r);
}

TEST_F(MetasEmGrade, BimestreNovoGravaLinhasZeradasSoQuandoOutroJaTem)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    {
        // Building the windows is enough to trigger the zero rows when they are due, so none is
        // shown. The block destroys them before other bimesters are seeded.
        frmAnexo29 f;
        frmAnexo30 f30;
        frmAnexo31 f31;
        EXPECT_EQ(f.GridMeta()->itemCount(), 11);
    }
    EXPECT_EQ(linhasDe("tabAnexo29Movimento", "201202"), 0) << "primeiro uso: nada gravado ao abrir";
    banco().executa(QStringLiteral("INSERT INTO tabAnexo29Movimento (BimReferencia, Campo, Valor_corrente_2006) VALUES ('201201', 1, 50000)"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo30Movimento (BimReferencia, Campo) VALUES ('201201', 1)"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo31Movimento (BimReferencia, Campo) VALUES ('201201', 1)"));
    // Built anew because the decision to write zero rows is taken on construction, now that each
    // table holds a row of 201201.
    frmAnexo29 f;
    frmAnexo30 f30;
    frmAnexo31 f31;
    EXPECT_EQ(gravadas29(QStringLiteral("201202")).size(), 11);
    // The 201201 row holds 50000, that is 5 reais, so a copy of the earlier bimester would show up
    // here as "1|5|0".
    EXPECT_EQ(gravadas29(QStringLiteral("201202")).at(0), QStringLiteral("1|0|0")) << "nada vem do bimestre anterior";
    EXPECT_EQ(linhasDe("tabAnexo30Movimento", "201202"), 8);
    // Sixteen rows are the eight lines of each of the two grids.
    EXPECT_EQ(linhasDe("tabAnexo31Movimento", "201202"), 16);
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(MetasEmGrade, LinhaCalculadaCinzaSoParaOrgaoPEFechadaParaTodos)
{
    for (const char* orgao : {"P001", "C001"}) {
        abre(QString::fromLatin1(orgao), QStringLiteral("201204"));
        frmAnexo29 f;
        mostra(f);
        teste::DirigeGrade g(f.GridMeta());
        g.pintar();
        const bool p = orgao[0] == 'P';
        // Takes the driver's line number, counted from 1, while the model counts from 0. Model
        // column 2 is therefore the driver's column 3, the one typed into below.
        const auto fundo = [&](int linha) {
            return f.GridMeta()->model()->data(f.GridMeta()->model()->index(linha - 1, 2), Qt::BackgroundRole).value<QBrush>().color();
        };
        // Comparing the colour test with `p` checks both ways: grey for P001 and not grey for
        // C001.
        EXPECT_EQ(fundo(5) == QColor(0xE0, 0xE0, 0xE0), p) << orgao;
        EXPECT_NE(fundo(4), QColor(0xE0, 0xE0, 0xE0)) << orgao;
        g.clicar(5, 3);
        g.digitar(QStringLiteral("9"));
        EXPECT_TRUE(f.GridMeta()->gravarLinhaPendente());
        EXPECT_EQ(g.textoExibido(5, 3), QStringLiteral("0,00")) << orgao;
    }
}

TEST_F(MetasEmGrade, Anexo30DiferencasDaLinhaAoEditarETitulosDoAnoAnterior)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo30 f;
    mostra(f);
    plataforma::ui::GradeNaoVinculada* grade = f.GridMeta();
    // The year comes from the open bimester: 201204 gives 2011.
    EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Metas Previstas em 2011(a)"));
    EXPECT_EQ(grade->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Metas Realizadas em 2011(b)"));
    teste::DirigeGrade g(grade);
    g.clicar(2, 2);
    // Typing goes through columns 2 to 5. Column 6 is column 4 minus column 2 (0 - 40, then 65 -
    // 40), while column 7 is column 3 minus column 5 (5 - 0, then 5 - 7), so the two subtract in
    // opposite directions.
    const struct {
        const char* digitado;
        int coluna;
        const char* mostrado;
    } passos[] = {{"40", 6, "-40,00"}, {"5", 7, "5,00"}, {"65", 6, "25,00"}, {"7", 7, "-2,00"}};
    for (const auto& p : passos) {
        g.digitar(QString::fromLatin1(p.digitado));
        g.tab();
        EXPECT_EQ(g.textoExibido(2, p.coluna), QString::fromLatin1(p.mostrado)) << p.digitado;
    }
    // Committing the row makes line 5 = line 2 - line 4 in every column, the computed ones too.
    g.clicar(4, 2);
    EXPECT_EQ(g.textoExibido(5, 6), QStringLiteral("25,00"));
    EXPECT_EQ(g.textoExibido(5, 7), QStringLiteral("-2,00"));
    clica(f.cmdGravar);
    EXPECT_EQ(gravadas(QStringLiteral("tabAnexo30Movimento"), QStringLiteral("Meta_previstas, Varaicao, Porc_c"),
                       QStringLiteral("201204"))
                  .mid(1, 1),
              QStringList{QStringLiteral("2|40|25|-2")});
}

TEST_F(MetasEmGrade, Anexo31DuasGradesComOsAnosEmVoltaDoExercicio)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    frmAnexo31 f;
    mostra(f);
    ASSERT_NE(f.GridMeta1(), f.GridMeta2());
    EXPECT_EQ(f.GridMeta2()->objectName(), QStringLiteral("GridMeta2"));
    EXPECT_EQ(f.GridMeta2()->itemCount(), 8);
    QStringList anos;
    // The years run from two before the open 2012 to three after it.
    for (int c : {1, 2, 4, 6, 8, 10}) anos << f.GridMeta1()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(anos, (QStringList{"2010", "2011", "2012", "2013", "2014", "2015"}));
    teste::DirigeGrade g(f.GridMeta2());
    // Driver column 5 is model column 4, titled 2012 and stored in v2006: the column's name does
    // not follow the year shown.
    g.clicar(2, 5);
    g.digitar(QStringLiteral("100"));
    g.clicar(3, 5);
    g.digitar(QStringLiteral("12,5"));
    g.clicar(4, 5);
    g.digitar(QStringLiteral("30"));
    clica(f.cmdGravar);
    const QStringList r = gravadas(QStringLiteral("tabAnexo31Movimento"), QStringLiteral("v2006"), QStringLiteral("201204"));
    ASSERT_EQ(r.size(), 16);
    EXPECT_EQ(r.at(10), QStringLiteral("11|12,5"));
    EXPECT_EQ(r.at(12), QStringLiteral("13|70")) << "linha 10 menos linha 12";
    EXPECT_EQ(r.at(4), QStringLiteral("5|0"));
}

// In the grid's money cells the numeric pad's decimal key types the decimal comma.
TEST_F(MetasEmGrade, Anexo29DecimalDoTecladoNumericoNaCelula)
{
    const auto aberta = abre29();
    auto& [f, g] = *aberta;
    g.clicar(1, 2);
    g.digitar(QStringLiteral("15"));
    // The keypad modifier is what matters: the key sent is a period, yet the cell must receive a
    // comma.
    g.tecla(Qt::Key_Period, Qt::KeypadModifier);
    g.digitar(QStringLiteral("25"));
    g.enter();
    EXPECT_EQ(g.textoExibido(1, 2), QStringLiteral("15,25"));
    clica(f.cmdGravar);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Valores Incluidos Com Sucesso"))) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(gravadas29().value(0), QStringLiteral("1|15,25|0"));
}
}  // namespace
