// The state layout window (body "G001"): formulas and limit lines on opening, typing in its
// grids and boxes, the save, and the fill from Anexo 01 and 02.
#include "JanelaEducacaoDeTeste.h"
#include "support/RecusaDeValor.h"

using plataforma::ui::TipoEdicao;

namespace {

class Estadual : public JanelaEducacaoDeTeste {
protected:
    // A stored bimester of 108 lines with these amounts (campo, column, value).
    struct Valor {
        int campo;
        const char* coluna;
        const char* valor;
    };
    static void guarda(const char* bim, std::initializer_list<Valor> valores)
    {
        bimestre(bim, 108);
        for (const Valor& v : valores)
            estado().BancoOrgao.executa(QStringLiteral("UPDATE tabAnexo11Movimento SET %1 = ? WHERE BimReferencia = ? "
                                                       "AND Campo = ?")
                                            .arg(QLatin1String(v.coluna)),
                                        {m(v.valor), QString::fromLatin1(bim), v.campo});
    }
};

TEST_F(Estadual, AbreComAsLinhasCalculadasOsPercentuaisEAsLinhasLimite)
{
    abre("G001", "201203");
    guarda("201203", {{3, "Atualizada", "400"}, {8, "Atualizada", "60"}, {9, "Atualizada", "20"},
                      {23, "Atualizada", "40"}, {24, "Atualizada", "10"}, {25, "Atualizada", "5"},
                      {27, "Atualizada", "15"}, {3, "ateoBimestre", "100"}, {58, "ateoBimestre", "500"},
                      {63, "ateoBimestre", "380"}, {69, "ateoBimestre", "15"}, {70, "ateoBimestre", "5"},
                      {2, "Atualizada", "9999"}});   // a computed line stored by an import: recomputed
    auto j = janela<frmAnexo11>();
    EXPECT_EQ(j->windowTitle(), "Anexo 11 - Demonstrativo das Rec. e Desp. c/ Manut. e Desenv. do Ensino");
    EXPECT_EQ(celula(j->GridRecEduca, 2, 4), "440,00");
    EXPECT_EQ(celula(j->GridRecEduca, 34, 4), "100,00");
    EXPECT_EQ(celula(j->GridRecEduca, 22, 4), "40,00");
    EXPECT_EQ(celula(j->GridRecEduca, 3, 8), "25,00");
    EXPECT_EQ(j->txt71->text(), "20,00");
    EXPECT_EQ(j->txt72->text(), "72,00");
    EXPECT_EQ(j->Matriz(QStringLiteral("MatrizRecEduca")).moeda(2, educacao::CampoAtualizada), m("440"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // Every grid shows its lines; the unpaid-commitments column stays hidden in 2012.
    const int tamanhos[] = {38, 11, 12, 7, 1, 11, 6};
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(j->grade(g)->itemCount(), tamanhos[g]);
        EXPECT_FALSE(j->grade(g)->definicaoColuna(7).visivel) << g;
        EXPECT_EQ(j->grade(g)->colunasFixas(), 2);
    }
    EXPECT_EQ(j->SSTab1->count(), 6);
    EXPECT_EQ(j->SSTab1->currentIndex(), 0);
}

// Every grid has the same nine columns: the hidden line flag, the grey description, four
// amounts and the unpaid commitments (column 3 takes 10 characters, the others 15), the
// percentage with two decimals and no grouping, and the line number at no width.
TEST_F(Estadual, NoveColunasDeCadaGrade)
{
    abre("G001", "201203");
    auto j = janela<frmAnexo11>();
    using plataforma::ui::Alinhamento;
    const struct {
        int coluna, largura, tamanho;
        const char* formato;
        Alinhamento alinhamento;
    } casos[] = {
        {2, 4000, 100, "", Alinhamento::Esquerda},
        {3, 1500, 10, "standard", Alinhamento::Direita},
        {4, 1500, 15, "standard", Alinhamento::Direita},
        {5, 1500, 15, "standard", Alinhamento::Direita},
        {6, 1500, 15, "standard", Alinhamento::Direita},
        {7, 1500, 15, "standard", Alinhamento::Direita},
        {8, 850, 15, "fixed", Alinhamento::Direita},
        {9, 0, 2, "", Alinhamento::Esquerda},
    };
    for (int g = 0; g < 7; ++g) {
        const auto* grade = j->grade(g);
        ASSERT_EQ(grade->numeroColunas(), 9) << g;
        EXPECT_FALSE(grade->definicaoColuna(1).visivel) << g;
        EXPECT_EQ(grade->definicaoColuna(1).tamanhoMaximo, 6) << g;
        EXPECT_EQ(grade->definicaoColuna(2).estilo, QStringLiteral("Cinza")) << g;
        for (const auto& c : casos) {
            const auto& d = grade->definicaoColuna(c.coluna);
            EXPECT_EQ(d.larguraTwips, c.largura) << g << " " << c.coluna;
            EXPECT_EQ(d.tamanhoMaximo, c.tamanho) << g << " " << c.coluna;
            EXPECT_EQ(d.formato, QString::fromLatin1(c.formato)) << g << " " << c.coluna;
            EXPECT_EQ(d.alinhamento, c.alinhamento) << g << " " << c.coluna;
            if (c.coluna != 7) EXPECT_TRUE(d.visivel) << g << " " << c.coluna;
        }
        for (int c : {6, 8, 9}) EXPECT_EQ(grade->definicaoColuna(c).edicao, TipoEdicao::Nenhuma) << g << " " << c;
    }
    // The arrays behind the grids keep the line number as a whole number, the percentage as it
    // was written (a number, or the text a zero base leaves) and the amounts as money.
    const MatrizLinhas& receitas = j->Matriz(QStringLiteral("MatrizRecEduca"));
    EXPECT_EQ(receitas.campos(), 9);
    EXPECT_EQ(receitas.tipo(educacao::CampoNumero), MatrizLinhas::Campo::Inteiro);
    EXPECT_EQ(receitas.tipo(educacao::CampoPercentual), MatrizLinhas::Campo::Qualquer);
    EXPECT_EQ(receitas.tipo(educacao::CampoRpnp), MatrizLinhas::Campo::Moeda);
}

TEST_F(Estadual, CaixasDoFluxoFinanceiroTotalizamAoSair)
{
    abre("G001", "201203");
    bimestre("201203", 108);
    auto j = janela<frmAnexo11>();
    digitaNaCaixa(*j, j->txt104a, QStringLiteral("300"));
    digitaNaCaixa(*j, j->txt105a, QStringLiteral("120"));
    digitaNaCaixa(*j, j->txt106a, QStringLiteral("80"));
    digitaNaCaixa(*j, j->txt107a, QStringLiteral("10"));
    EXPECT_EQ(j->txt104a->text(), "300,00");
    EXPECT_EQ(j->txt108a->text(), "350,00");
    digitaNaCaixa(*j, j->txt107a, QStringLiteral("33,3"));
    EXPECT_EQ(j->txt107a->text(), "33,30");
    EXPECT_EQ(j->txt89->text(), "33,30");   // line 37 repeats line 55 (FUNDEB)
    EXPECT_EQ(j->txt108a->text(), "373,30");
    EXPECT_EQ(j->txt94->text(), "33,30");
    digitaNaCaixa(*j, j->txt103b, QStringLiteral("12,5"));
    EXPECT_EQ(j->txt93->text(), "12,50");   // line 41 repeats line 51 (g)
    EXPECT_EQ(j->txt94->text(), "45,80");
    // A value typed over the 60 % line is replaced by the computed one.
    digitaNaCaixa(*j, j->txt72, QStringLiteral("55"));
    EXPECT_EQ(j->txt72->text(), "0,00");
    // Text pasted into a box (the key filter never sees it) is refused on leaving, and kept.
    j->txt69->setFocus(Qt::MouseFocusReason);
    j->txt69->setText(QStringLiteral("doze reais"));
    QTest::keyClick(j->txt69, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(j->txt69->text(), "doze reais");
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("doze reais")));
    EXPECT_FALSE(j->txt71->isEnabled());
    EXPECT_FALSE(j->txt108a->isEnabled());
    EXPECT_TRUE(j->txt72->isEnabled());
}

TEST_F(Estadual, FiltroDeTeclasDasCaixas)
{
    abre("G001", "201203");
    auto j = janela<frmAnexo11>();
    QLineEdit* c = j->txt69;
    j->SSTab1->setCurrentIndex(2);
    c->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(c->selectedText(), "0,00");   // entering selects the whole text
    QTest::keyClick(c, ',');
    EXPECT_EQ(c->text(), "0,");
    c->setText(QStringLiteral("12,34"));
    c->end(false);
    for (char k : {'5', '-', 'a'}) QTest::keyClick(c, k);
    EXPECT_EQ(c->text(), "12,34");
    QTest::keyClick(c, '.');   // kept, for leaving the box to refuse it
    EXPECT_EQ(c->text(), "12,34.");
    QTest::keyClick(c, Qt::Key_Backspace);   // taken back before the box is left
    // A box of line 36 does not select its text on entry; those of lines 25 and 52 do.
    j->SSTab1->setCurrentIndex(4);
    j->txt88->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(j->txt88->selectedText().isEmpty());
    for (QLineEdit* selecionada : {j->txt73, j->txt104a}) {
        j->SSTab1->setCurrentWidget(selecionada->parentWidget()->parentWidget());
        selecionada->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(selecionada->selectedText(), "0,00") << selecionada->objectName().toStdString();
    }
    EXPECT_EQ(j->ControleAtual(), c);
    c->setText(QStringLiteral("1234,5"));
    j->FormataControleAtual();
    EXPECT_EQ(c->text(), "1.234,50");
    // Going away with the focus in a box is no leaving of the box.
    j->txt70->setFocus(Qt::MouseFocusReason);
    j.reset();
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TEST_F(Estadual, AcumulaOsBimestresAnterioresEMoveOCursor)
{
    abre("G001", "201205");
    bimestre("201205", 108);
    const char* anteriores[] = {"10", "20", "30", "40"};
    for (int b = 1; b <= 4; ++b) linha(qPrintable(QStringLiteral("20120%1").arg(b)), 78, "0", "0", anteriores[b - 1]);
    linha("201106", 78, "0", "0", "1000");   // another exercise: not counted
    auto j = janela<frmAnexo11>();
    digitaNaGrade(*j, j->griddespacoes, 3, 5, QStringLiteral("5"));
    EXPECT_EQ(celula(j->griddespacoes, 3, 6), "105,00");
    EXPECT_EQ(j->griddespacoes->linha(), 4);
    EXPECT_EQ(j->griddespacoes->coluna(), 4);
    // The line was stored in its array and the statement recomputed: line 29 and line 34.
    EXPECT_EQ(celula(j->griddespacoes, 2, 6), "105,00");
    EXPECT_EQ(celula(j->griddespacoes, 11, 6), "105,00");
    EXPECT_EQ(celula(j->GridDespCusteada, 6, 6), "105,00");   // line 50 = 34 + 49, in another grid
    // Column 3 of the tax revenues is typed only in the first bimester.
    j->SSTab1->setCurrentIndex(0);
    teste::DirigeGrade r(j->GridRecEduca);
    r.clicar(3, 3);
    r.digitar(QStringLiteral("1"));
    EXPECT_EQ(j->GridRecEduca->definicaoColuna(3).edicao, TipoEdicao::Nenhuma);
    EXPECT_EQ(j->GridRecEduca->editorAtual(), nullptr);
}

TEST_F(Estadual, NoPrimeiroBimestreOAteOBimestreEhODoBimestre)
{
    abre("G001", "201201");
    bimestre("201201", 108);
    auto j = janela<frmAnexo11>();
    digitaNaGrade(*j, j->griddespacoes, 3, 5, QStringLiteral("5"));
    EXPECT_EQ(celula(j->griddespacoes, 3, 6), "5,00");
    EXPECT_EQ(j->griddespacoes->linha(), 4);
    EXPECT_EQ(j->griddespacoes->coluna(), 3);
}

TEST_F(Estadual, ReceitaDeImpostosPulaAsLinhasCinzaEParaNaUltima)
{
    abre("G001", "201201");
    bimestre("201201", 108);
    auto j = janela<frmAnexo11>();
    auto* g = j->GridRecEduca;
    // Line 9 (campo 9) is followed by the grey line 10 (1.2 ITCD): the cursor lands on line 11.
    digitaNaGrade(*j, g, 9, 5, QStringLiteral("7"));
    EXPECT_EQ(g->linha(), 11);
    EXPECT_EQ(g->coluna(), 3);
    EXPECT_EQ(celula(g, 9, 6), "7,00");
    // After line 32 only grey lines follow: the cursor rests on the last line.
    digitaNaGrade(*j, g, 32, 5, QStringLiteral("1"));
    EXPECT_EQ(g->linha(), 38);
    EXPECT_EQ(celula(g, 28, 5), "1,00");   // line 32 was stored and totalled
    EXPECT_EQ(g->estiloDaCelula(1, 3), "Cinza");
    EXPECT_EQ(g->estiloDaCelula(3, 3), QString());
    // A grey line takes no typing in this grid; starting an edit on the last line goes to "&Gravar".
    teste::DirigeGrade d(g);
    d.clicar(1, 4);
    d.digitar(QStringLiteral("1"));
    EXPECT_EQ(g->editorAtual(), nullptr);
    d.clicar(38, 4);
    d.digitar(QStringLiteral("1"));
    EXPECT_TRUE(j->cmdgravar->hasFocus());
}

TEST_F(Estadual, OEstadoDigitaNasLinhasCinzaDasOutrasGradesEAFormulaAsRefaz)
{
    abre("G001", "201201");
    bimestre("201201", 108);
    auto j = janela<frmAnexo11>();
    // Line 40 (FNDE transfers) is a total: grey, but open to the state government, and
    // recomputed when the line is stored.
    auto* g = j->GridOutraReceitas;
    EXPECT_EQ(g->estiloDaCelula(2, 4), "Cinza");
    digitaNaGrade(*j, g, 2, 4, QStringLiteral("99"));
    digitaNaGrade(*j, g, 3, 4, QStringLiteral("10"));
    ASSERT_TRUE(g->gravarLinhaPendente());
    EXPECT_EQ(celula(g, 2, 4), "10,00");
    EXPECT_EQ(celula(g, 3, 8), "0,00");
    // The MDE revenue line: its percentage follows its own cells.
    digitaNaGrade(*j, j->gridrecacoes, 1, 4, QStringLiteral("400"));
    digitaNaGrade(*j, j->gridrecacoes, 1, 5, QStringLiteral("100"));
    EXPECT_EQ(celula(j->gridrecacoes, 1, 6), "100,00");
    EXPECT_EQ(celula(j->gridrecacoes, 1, 8), "25,00");
}

// The state layout with a body code beginning with "P" (never opened so from the menu): the
// grids other than the tax revenues and the FUNDEB expenditure lock their grey lines too.
TEST_F(Estadual, ParaUmExecutivoMunicipalAsOutrasGradesTravamAsLinhasCinza)
{
    abre("P001", "201201");
    bimestre("201201", 108);
    auto j = janela<frmAnexo11>();
    const struct {
        plataforma::ui::GradeNaoVinculada* grade;
        int cinza, aberta;
    } casos[] = {{j->GridOutraReceitas, 2, 3}, {j->GridRceitaFundeb, 1, 2}, {j->griddespacoes, 2, 1},
                 {j->GridDespCusteada, 5, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grade->objectName().toStdString());
        EXPECT_FALSE(aceitaDigitacao(*j, c.grade, c.cinza, 4));
        EXPECT_TRUE(aceitaDigitacao(*j, c.grade, c.aberta, 4));
    }
    // An open line of the other revenues opens its description, which stays open on grey lines.
    EXPECT_TRUE(aceitaDigitacao(*j, j->GridOutraReceitas, 3, 2));
    EXPECT_TRUE(aceitaDigitacao(*j, j->GridOutraReceitas, 2, 2));
    // The MDE revenue line is open: columns 3 to 6 take typing, column 7 keeps its kind.
    EXPECT_TRUE(aceitaDigitacao(*j, j->gridrecacoes, 1, 6));
    EXPECT_EQ(j->gridrecacoes->definicaoColuna(7).edicao, TipoEdicao::Texto);
}

TEST_F(Estadual, CelulaIlegivelMostraOErroEFicaComoDigitada)
{
    abre("G001", "201201");
    bimestre("201201", 108);
    auto j = janela<frmAnexo11>();
    auto* g = j->GridRceitaFundeb;
    j->SSTab1->setCurrentWidget(g->parentWidget());
    teste::DirigeGrade d(g);
    d.clicar(3, 5);
    d.digitar(QStringLiteral("1,2,3"));
    d.tab();
    ASSERT_GE(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("1,2,3")));
    EXPECT_EQ(g->valor(5).toString(), "1,2,3");
    // Leaving the line refuses it: the array never holds the text.
    dialogos.limpa();
    EXPECT_FALSE(g->gravarLinhaPendente());
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QStringLiteral("1,2,3")));
    EXPECT_EQ(j->Matriz(2).moeda(3, educacao::CampoNoBimestre), Moeda());
    // An emptied amount of the FUNDEB expenditure is no amount either.
    dialogos.limpa();
    j->SSTab1->setCurrentWidget(j->GridDespEduca->parentWidget());
    g->cancelarLinhaPendente();
    teste::DirigeGrade e(j->GridDespEduca);
    e.clicar(2, 5);
    e.f2();
    for (int i = 0; i < 6; ++i) e.tecla(Qt::Key_Backspace);
    e.tab();
    ASSERT_FALSE(dialogos.caixas().isEmpty());
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas()[0], QString()));
}

TEST_F(Estadual, GravarDeixa108LinhasComAsCaixasEmSuasColunas)
{
    abre("G001", "201203");
    bimestre("201203", 108, "5");
    linha("201203", 140, "1");   // a stray line of the bimester goes
    linha("201202", 3, "77");
    auto j = janela<frmAnexo11>();
    digitaNaCaixa(*j, j->txt88, QStringLiteral("12"));
    digitaNaCaixa(*j, j->txt104a, QStringLiteral("3"));
    digitaNaCaixa(*j, j->txt104b, QStringLiteral("4"));
    digitaNaGrade(*j, j->GridRceitaFundeb, 3, 4, QStringLiteral("200"));
    teste::DirigeGrade fundeb(j->GridRceitaFundeb);
    fundeb.clicar(3, 5);
    fundeb.digitar(QStringLiteral("50"));   // the editor still open
    clica(j->cmdgravar);
    const QStringList g = gravadas("201203");
    ASSERT_EQ(g.size(), 108);
    EXPECT_EQ(g.first(), "1|77|0|0|0|0|0");
    EXPECT_EQ(g.at(2), "3|77|0|0|0|0|0");   // the previous bimester's Inicial, as shown
    EXPECT_EQ(g.at(3), "4|0|0|0|0|0|0");
    EXPECT_EQ(g.at(51), "52|0|200|50|50|0|25");
    EXPECT_EQ(g.at(87), "88|0|0|0|12|0|0");
    EXPECT_EQ(g.at(103), "104|0|0|3|4|0|0");
    EXPECT_EQ(g.at(107), "108|0|0|3|4|0|0");
    EXPECT_EQ(gravada("201202", 3), "77|0|0|0|0|0");
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(dialogos.caixas()[0].texto, "Valores gravados com sucesso!");
    EXPECT_EQ(dialogos.caixas()[0].titulo, "Tuvo");
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Nenhum);
    // Closing saves again, with the same rows.
    dialogos.limpa();
    j->close();
    EXPECT_EQ(gravadas("201203"), g);
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
}

TEST_F(Estadual, FalhaAoGravarDeixaAsLinhasAnteriores)
{
    abre("G001", "201203");
    bimestre("201203", 108, "5");
    const QStringList antes = gravadas("201203");
    auto j = janela<frmAnexo11>();
    digitaNaCaixa(*j, j->txt69, QStringLiteral("8"));
    recusaCampo(70);
    clica(j->cmdgravar);
    EXPECT_EQ(gravadas("201203"), antes);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(u"Erro ao tentar gravar dados.\r"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
}

TEST_F(Estadual, FecharGravaNoBimestreEmQueAbriu)
{
    abre("G001", "201203");
    bimestre("201203", 108);
    auto j = janela<frmAnexo11>();
    digitaNaCaixa(*j, j->txt70, QStringLiteral("9"));
    estado().BimReferencia = QStringLiteral("201204");   // the bimester control opened the next one
    j->close();
    EXPECT_EQ(contaLinhas("201204"), 0);
    EXPECT_EQ(gravada("201203", 70), "0|0|0|9|0|0");
}

// Alt+F with the cursor still in a box: the box is left (formatted, the totals follow), then
// the window closes and saves what it shows.
TEST_F(Estadual, AltFNumaCaixaFechaEGravaOQueFoiDigitado)
{
    abre("G001", "201203");
    bimestre("201203", 108);
    auto j = janela<frmAnexo11>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
    j->SSTab1->setCurrentIndex(2);
    j->txt69->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    for (char k : {'1', '2', ',', '5'}) QTest::keyClick(j->txt69, k);
    QTest::keyClick(j->txt69, Qt::Key_F, Qt::AltModifier);
    // A button pressed by its letter shows itself pressed for a moment before it acts.
    EXPECT_TRUE(QTest::qWaitFor([&j] { return !j->isVisible(); }));
    EXPECT_EQ(gravada("201203", 69), "0|0|0|12,5|0|0");
    EXPECT_EQ(gravada("201203", 71), "0|0|0|12,5|0|0");
    EXPECT_EQ(dialogos.textos(), QStringList{"Valores gravados com sucesso!"});
}

TEST_F(Estadual, PreenchimentoDoAnexo1PerguntaEMostraOQueGravou)
{
    abre("G001", "201201");
    bimestre("201201", 108);
    receita("201201", "17220101", "001", "0", "2.000,00", "0", "0");
    despesa("201201", "12", "365", "001", "0", "40", "0", "10");
    auto j = janela<frmAnexo11>();
    dialogos.nao();
    j->ConfirmaImportaAnexo1();
    EXPECT_EQ(gravada("201201", 10), "0|0|0|0|0|0");
    dialogos.sim();
    j->ConfirmaImportaAnexo1();
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[0].texto, "Todos os dados serão equilvalentes aos preenchidos no Anexo I e II. Deseja continuar.");
    EXPECT_EQ(dialogos.caixas()[0].titulo, "Tuvo");
    EXPECT_EQ(gravada("201201", 10), "0|1700|0|0|0|0");
    // The fill's rules are not the window's: campo 10 is a total here (11 + 12 + 13 + 14 - 15),
    // which the window recomputes from the 15 % the fill put into campo 12.
    EXPECT_EQ(celula(j->GridRecEduca, 12, 4), "300,00");
    EXPECT_EQ(celula(j->GridRecEduca, 10, 4), "300,00");
    EXPECT_EQ(celula(j->GridRceitaFundeb, 7, 4), "40,00");   // campo 56
    EXPECT_EQ(celula(j->GridRceitaFundeb, 7, 8), "25,00");
    // A failure shows its box and the window still shows the table.
    dialogos.limpa();
    recusaCampo(3);
    dialogos.sim();
    j->ConfirmaImportaAnexo1();
    EXPECT_TRUE(dialogos.textos().value(1).startsWith(u"Erro ao tentar importar dados do Anexo I.\r"))
        << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(gravada("201201", 10), "0|1700|0|0|0|0");
}

TEST_F(Estadual, ColunaDeRestosNaoProcessadosSoNoSextoBimestreDaDespesaPorVinculacao)
{
    abre("G001", "201206");
    auto j = janela<frmAnexo11>();
    EXPECT_TRUE(j->GridDespCusteada->definicaoColuna(7).visivel);
    EXPECT_FALSE(j->GridDespEduca->definicaoColuna(7).visivel);
    EXPECT_FALSE(j->griddespacoes->definicaoColuna(7).visivel);
    clica(j->cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10011}));
}

}  // namespace
