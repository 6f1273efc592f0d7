// The municipal layout window (every body but "G001"): first openings, formulas, limit lines,
// the locks of each body kind, the sixth bimester and the save.
#include "JanelaEducacaoDeTeste.h"
#include "import/FechaJanelas.h"
#include "support/RecusaDeValor.h"

using plataforma::ui::TipoEdicao;

namespace {

class Municipal : public JanelaEducacaoDeTeste {
protected:
    // Changes one stored value before a window is opened. The column name goes into the SQL text
    // because a placeholder can bind a value but not an identifier; the value, the bimester and
    // the campo are bound. Being an UPDATE, it does nothing for a campo without a row, so the
    // tests that use it fill the bimester first.
    static void atualiza(const char* bim, int campo, const char* coluna, const char* valor)
    {
        estado().BancoOrgao.executa(
            QStringLiteral("UPDATE tabAnexo11Movimento SET %1 = ? WHERE BimReferencia = ? AND Campo = ?").arg(QLatin1String(coluna)),
            {m(valor), QString::fromLatin1(bim), campo});
    }
};

// Seeds the stored lines before opening the window, so the first checks see totals worked out at
// opening and the later ones see totals worked out while typing.
TEST_F(Municipal, FormulasELinhasLimiteAoDigitar)
{
    abre("P001", "201204");
    bimestre("201204", 112);
    atualiza("201204", 3, "ateoBimestre", "33,33");
    atualiza("201204", 67, "ateoBimestre", "1.300");
    atualiza("201204", 62, "ateoBimestre", "1.000");
    atualiza("201204", 27, "ateoBimestre", "500");   // line 1.5.1: through line 1.5 into line 1
    auto j = janela<frmAnexo11_mun>();
    EXPECT_EQ(j->windowTitle(), "Anexo 11 - Demonstrativo das Receitas e Despesas com MDE");
    EXPECT_EQ(j->Matriz(QStringLiteral("MatrizRecAcoes")).moeda(1, educacao::CampoAteoBimestre), m("133,3325"));
    EXPECT_EQ(celula(j->GridRecEduca, 1, 6), "533,33");
    EXPECT_EQ(celula(j->GridRecEduca, 26, 6), "500,00");
    EXPECT_EQ(celula(j->GridRecEduca, 42, 6), "533,33");
    digitaNaCaixa(*j, j->txt73, QStringLiteral("400"));
    digitaNaCaixa(*j, j->txt74, QStringLiteral("250"));
    // 400 + 250 = 650. The percentage in the next box is 65,00 because its base is 1.000; over the
    // 1.300 that is also stored it would be 50,00.
    EXPECT_EQ(j->txt75->text(), "650,00");
    EXPECT_EQ(j->txt76->text(), "65,00");
    EXPECT_EQ(j->txt91->text(), "1.000,00");   // line 30 = line 12
    digitaNaCaixa(*j, j->txt108b, QStringLiteral("10"));
    digitaNaCaixa(*j, j->txt110b, QStringLiteral("4"));
    digitaNaCaixa(*j, j->txt112b, QStringLiteral("999"));
    EXPECT_EQ(j->txt112b->text(), "6,00");   // 47 + 48 - 49 + 50, whatever was typed
    digitaNaCaixa(*j, j->txt111a, QStringLiteral("250"));
    EXPECT_EQ(j->txt93->text(), "250,00");   // line 32 repeats line 50 (FUNDEB)
    digitaNaCaixa(*j, j->txt107b, QStringLiteral("80"));
    EXPECT_EQ(j->txt97->text(), "80,00");    // line 36 repeats line 46 (g)
    // 1.000,00 in txt91 + 250,00 in txt93 + 80,00 in txt97: the total also follows boxes that were
    // themselves filled from other lines.
    EXPECT_EQ(j->txt98->text(), "1.330,00");
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    for (auto* c : {j->txt75, j->txt76, j->txt91, j->txt97, j->txt98, j->txt99, j->txt100, j->txt112a})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // A result like the ones above, yet open to typing; its formula then replaces the typed value,
    // as the 999 showed.
    EXPECT_TRUE(j->txt112b->isEnabled());
    // Lines 21 and 50 do not select their text on entry; the others do.
    j->SSTab1->setCurrentIndex(2);
    // A QLineEdit selects its text by itself when focus arrives by Tab, but not by mouse. With the
    // mouse reason, a selection can only come from the window's own handling.
    j->txt78->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(j->txt78->selectedText().isEmpty());
    j->txt77->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(j->txt77->selectedText(), "0,00");
}

TEST_F(Municipal, LegendasMaisLargasQueACelulaSaoLidasInteiras)
{
    abre("P001", "201204");
    auto j = janela<frmAnexo11_mun>();
    int longas = 0;
    for (auto* g : {j->GridRecEduca, j->GridOutraReceitas, j->GridRceitaFundeb, j->GridDespEduca, j->griddespacoes,
                    j->GridDespCusteada}) {
        // setCurrentWidget takes a page of the tab control, so each of these grids has to be a
        // direct child of its page for the right one to be shown.
        j->SSTab1->setCurrentWidget(g->parentWidget());
        QApplication::processEvents();
        QApplication::processEvents();
        const teste::DirigeGrade d(g);
        EXPECT_EQ(d.textosCortados(2), QStringList()) << g->objectName().toStdString();
        // Row 0 is the yardstick: a taller row has grown to hold its caption. The count keeps the
        // test from passing merely because no caption was too long.
        for (int r = 0; r < g->itemCount(); ++r) longas += g->rowHeight(r) > g->rowHeight(0) ? 1 : 0;
    }
    // "1.1- Receita Resultante do Imposto Predial e Territorial Urbano - IPTU" and others.
    EXPECT_GT(longas, 0);
}

TEST_F(Municipal, ExecutivoTravaAsLinhasCinzaDeCadaGradeEARecAcoesNaoRecebeNada)
{
    abre("P001", "201201");
    bimestre("201201", 112);
    auto j = janela<frmAnexo11_mun>();
    // One grey row and one open row of each grid. GridDespCusteada has them the other way round,
    // row 5 grey and row 1 open, so the lock does not follow from the position.
    const struct {
        plataforma::ui::GradeNaoVinculada* grade;
        int cinza, aberta;
    } casos[] = {{j->GridRecEduca, 2, 3},     {j->GridOutraReceitas, 2, 3}, {j->GridRceitaFundeb, 1, 2},
                 {j->GridDespEduca, 1, 2},    {j->griddespacoes, 1, 2},     {j->GridDespCusteada, 5, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grade->objectName().toStdString());
        EXPECT_EQ(c.grade->estiloDaCelula(c.cinza, 4), "Cinza");
        EXPECT_FALSE(aceitaDigitacao(*j, c.grade, c.cinza, 4));
        EXPECT_TRUE(aceitaDigitacao(*j, c.grade, c.aberta, 4));
    }
    // The line of the MDE revenue is a quarter of line 3: no cell of it takes typing.
    for (int coluna = 3; coluna <= 6; ++coluna) EXPECT_FALSE(aceitaDigitacao(*j, j->gridrecacoes, 1, coluna)) << coluna;
    // An open line of the other revenues also opens its description, which then stays open.
    EXPECT_TRUE(aceitaDigitacao(*j, j->GridOutraReceitas, 3, 2));
    // Row 2 is the grey row of this grid, and its description takes typing here after row 3 was
    // visited. The two probes have to stay in this order.
    EXPECT_TRUE(aceitaDigitacao(*j, j->GridOutraReceitas, 2, 2));
}

TEST_F(Municipal, CamaraSemCinzaDesenhaASuaLinhaTravadaEGravaAs112Linhas)
{
    abre("C002", "201204");
    for (int c = 1; c <= 112; ++c) linha("201203", c, "8", "9", "10", "11");
    auto j = janela<frmAnexo11_mun>();
    // Opening has already stored 106 rows for 201204, although only 201203 was seeded; the save
    // further down brings them to 112.
    EXPECT_EQ(contaLinhas("201204"), 106);
    teste::DirigeGrade d(j->GridOutraReceitas);
    j->SSTab1->setCurrentIndex(1);
    d.pintar();
    EXPECT_EQ(celula(j->GridOutraReceitas, 3, 3), "8,00");
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // Only the tax revenues and the FUNDEB expenditure lock their lines for this body.
    EXPECT_FALSE(aceitaDigitacao(*j, j->GridRecEduca, 2, 4));
    EXPECT_TRUE(aceitaDigitacao(*j, j->GridOutraReceitas, 2, 4));
    EXPECT_FALSE(aceitaDigitacao(*j, j->GridDespEduca, 1, 4));
    clica(j->cmdgravar);
    EXPECT_EQ(campos("201204"), faixa(1, 112));
    // Campo 107 holds 8, 9, 10 and 11 in 201203 and is still stored as zeros here: none of them is
    // carried into the new row.
    EXPECT_EQ(gravada("201204", 107), "0|0|0|0|0|0");
    EXPECT_EQ(j->cmdgravar->objectName(), "cmdGravar");
}

TEST_F(Municipal, SextoBimestreMostraAColunaDeRestosEMoveDepoisDela)
{
    abre("P001", "201206");
    bimestre("201206", 112);
    linha("201205", 81, "0", "0", "7");
    auto j = janela<frmAnexo11_mun>();
    for (auto* g : {j->GridDespEduca, j->griddespacoes, j->GridDespCusteada}) EXPECT_TRUE(g->definicaoColuna(7).visivel);
    for (auto* g : {j->GridRecEduca, j->GridOutraReceitas, j->GridRceitaFundeb, j->gridrecacoes})
        EXPECT_FALSE(g->definicaoColuna(7).visivel);
    auto* g = j->griddespacoes;
    digitaNaGrade(*j, g, 2, 5, QStringLiteral("3"));
    // The cursor stays on row 2 after column 5, as column 7 of that row can still be typed in this
    // bimester. Once column 7 is filled it goes to column 4 of the next row.
    EXPECT_EQ(g->linha(), 2);
    // The 3 typed for the bimester plus the 7 stored for 201205 make 10,00 accumulated.
    EXPECT_EQ(celula(g, 2, 6), "10,00");
    digitaNaGrade(*j, g, 2, 7, QStringLiteral("1"));
    EXPECT_EQ(g->linha(), 3);
    EXPECT_EQ(g->coluna(), 4);
    EXPECT_EQ(celula(g, 1, 7), "1,00");   // line 23 totals its RPNP too
    EXPECT_EQ(celula(g, 2, 8), "0,00");
}

TEST_F(Municipal, DespesaDoFundebRecusaAcumuladoAcimaDoAtualizado)
{
    abre("P001", "201201");
    bimestre("201201", 112);
    auto j = janela<frmAnexo11_mun>();
    auto* g = j->GridDespEduca;
    digitaNaGrade(*j, g, 2, 4, QStringLiteral("100"));
    digitaNaGrade(*j, g, 2, 5, QStringLiteral("150"));
    // Column 5 carries the accumulated value to 150 over an updated 100 with no message. Typing in
    // column 6 does raise the refusal, and leaves the cell at 0,00, not back at 150,00.
    EXPECT_EQ(celula(g, 2, 6), "150,00");
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    digitaNaGrade(*j, g, 2, 6, QStringLiteral("1"));
    EXPECT_EQ(dialogos.textos(), QStringList{"Valor Acumulado não pode ser maior que o Previsto"});
    EXPECT_EQ(celula(g, 2, 6), "0,00");
}

TEST_F(Municipal, ReabrirGuardaOInicialSemLinhaNoBimestreAnteriorEGravaTudo)
{
    abre("P001", "201204");
    // Each campo but 45 has a row in 201203, and all have 250 in 201204. Opening takes Inicial
    // from the earlier bimester where a row exists and otherwise keeps the stored one: 100 for 46
    // and 47, 250 for 45, so 250 + 100 + 100 = 450 for 44.
    for (int c = 1; c <= 112; ++c)
        if (c != 45) linha("201203", c, "100", "0", "5", "6");
    for (int c = 1; c <= 112; ++c) linha("201204", c, "250");
    {
        auto j = janela<frmAnexo11_mun>();
        EXPECT_EQ(celula(j->GridOutraReceitas, 3, 3), "250,00");   // campo 45
        EXPECT_EQ(celula(j->GridOutraReceitas, 2, 3), "450,00");   // campo 44 = 45 + 46 + 47
        // Closing saves without a click on the button, as the single success message below shows.
        j->close();
    }
    EXPECT_EQ(gravada("201204", 45), "250|0|0|0|0|0");
    EXPECT_EQ(gravada("201204", 46), "100|0|0|0|0|0");
    EXPECT_EQ(gravada("201204", 111), "0|0|0|0|0|0");   // a box line: only its boxes are stored
    EXPECT_EQ(gravada("201203", 46), "100|0|5|6|0|0");
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
}

TEST_F(Municipal, PreenchimentoPelaPerguntaEFormatacaoDoControleAtual)
{
    abre("P001", "201201");
    bimestre("201201", 112);
    receita("201201", "1112", "001", "4", "10", "1", "2");
    auto j = janela<frmAnexo11_mun>();
    // The answer has to be set beforehand, because the question is asked inside the next call.
    dialogos.sim();
    j->ConfirmaImportacaoAnexo1();
    EXPECT_EQ(dialogos.textos(),
              QStringList{"Todos os dados serão equilvalentes aos preenchidos no Anexo I e II. Deseja continuar."});
    // The last number is the percentage: 2 up to the bimester over 10 updated is 20. The 0 before
    // it is the RPNP.
    EXPECT_EQ(gravada("201201", 3), "4|10|1|2|0|20");
    EXPECT_EQ(celula(j->GridRecEduca, 3, 4), "10,00");
    EXPECT_EQ(celula(j->GridRecEduca, 42, 4), "10,00");   // the window's own total
    EXPECT_EQ(celula(j->gridrecacoes, 1, 4), "2,50");
    // The control last typed in, shown as money.
    j->SSTab1->setCurrentIndex(4);
    j->txt92->setFocus(Qt::MouseFocusReason);
    // The key press makes txt92 the control last typed in. setText does not count as editing by
    // the user in Qt, so without the key the window would have no such control to format.
    QTest::keyClick(j->txt92, '7');
    j->txt92->setText(QStringLiteral("12,5"));
    j->FormataControleAtual();
    EXPECT_EQ(j->txt92->text(), "12,50");
}

// A paste that is not money is refused as in every other window: the box keeps it, the user
// is taken back to it, and nothing is stored until it is corrected.
TEST_F(Municipal, ColagemQueNaoEhDinheiroRecusadaENadaGravado)
{
    abre("P001", "201204");
    bimestre("201204", 112);
    auto j = janela<frmAnexo11_mun>();
    const QString colado = QStringLiteral("999999999999999999999");
    // Climbs from the box to the ancestor that is a page of the tab control; indexOf gives -1 for
    // the widgets in between. The box must be on the visible page to receive the focus.
    for (QWidget* w = j->txt92; w; w = w->parentWidget())
        if (j->SSTab1->indexOf(w) >= 0) j->SSTab1->setCurrentWidget(w);
    j->txt92->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    j->txt92->setText(colado);
    // Leaving the box is what triggers the check, so the refusal comes after the Tab and not when
    // the text is set.
    QTest::keyClick(j->txt92, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], colado));
    EXPECT_EQ(j->txt92->text(), colado);
    EXPECT_EQ(QApplication::focusWidget(), j->txt92);

    // Empties the list so that the refusal checked next is the one raised by the save, not the
    // earlier one.
    dialogos.limpa();
    clica(j->cmdgravar);
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], colado));
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("Valores gravados com sucesso!")));
    EXPECT_EQ(gravada("201204", 92), "0|0|0|0|0|0");
    EXPECT_EQ(j->txt92->text(), colado);

    // Corrected, it is stored.
    dialogos.limpa();
    digitaNaCaixa(*j, j->txt92, QStringLiteral("31"));
    clica(j->cmdgravar);
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
    // A box value lands in the fourth place, up to the bimester, while the other five stay at
    // zero.
    EXPECT_EQ(gravada("201204", 92), "0|0|0|31|0|0");
}

TEST_F(Municipal, AImportacaoFechaAJanelaQueGravaAntesOQueMostrava)
{
    abre("P001", "201204");
    bimestre("201204", 112);
    auto j = janela<frmAnexo11_mun>();
    digitaNaCaixa(*j, j->txt92, QStringLiteral("31"));
    // The generic importer closes the annex's windows before its run.
    ASSERT_TRUE(FechaJanelasDoAnexo({QStringLiteral("frmAnexo11"), QStringLiteral("frmAnexo11_mun")}));
    // The window is still read after it was closed, so closing must hide it without destroying it.
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(gravada("201204", 92), "0|0|0|31|0|0");
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
}

}  // namespace
