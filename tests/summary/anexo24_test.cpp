// Anexo 24, expenditure of the legislature: the legal percentages from the inhabitants, the
// legal limit amounts and the shares reached as the boxes are left, the load and the save of
// the bimester's row.
#include "ResumoDeTeste.h"
#include "annexes/summary/LimitesAnexo24.h"
#include "annexes/summary/frmAnexo24.h"
#include "support/RecusaDeValor.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Fixture for tests that drive the window as a user would and then compare what it shows with what
// it stored. A test opens a body and bimester with abre, puts rows or triggers in the database if
// it needs them, and after that builds and shows the window. Boxes are filled through digita24,
// shown values are read by name with texto, and stored rows come from gravada. The dialog record
// adds up over a test, so it has to be cleared before a count that must leave out earlier boxes.
class Anexo24 : public ResumoDeTeste {
protected:
    // Boxes are looked up before labels. An unknown name adds a test failure and gives an empty
    // string, so a misspelt name cannot pass for a box that is really empty.
    static QString texto(const frmAnexo24& j, const char* nome)
    {
        const QString n = QString::fromLatin1(nome);
        if (QLineEdit* c = j.caixa(n)) return c->text();
        if (QLabel* l = j.rotulo(n)) return l->text();
        ADD_FAILURE() << nome;
        return {};
    }
    // The box named `nome`, its tab brought to the front.
    static QLineEdit* naAba(frmAnexo24& j, const char* nome)
    {
        QLineEdit* c = j.caixa(QString::fromLatin1(nome));
        // A box on a page behind another is not visible and cannot take the focus, so its page
        // must come to the front before the typing. isAncestorOf finds the box at any depth below
        // the page.
        for (int i = 0; i < j.Tab19->count(); ++i)
            if (j.Tab19->widget(i)->isAncestorOf(c)) j.Tab19->setCurrentIndex(i);
        return c;
    }
    // The close button is just where the focus goes next. Leaving the box is what formats its text
    // and recalculates the limits, so the results can be read right after this call.
    void digita24(frmAnexo24& j, const char* nome, const QString& t) { digita(naAba(j, nome), t, j.cmdFechar); }
    QStringList gravada(const char* colunas)
    {
        // The column list goes into the SQL as written, so expressions such as count(*) work too.
        // With "*" an empty table gives an empty list, while count(*) gives one row even then.
        return linhas(QStringLiteral("SELECT %1 FROM tabAnexo24Movimento ORDER BY BimReferencia").arg(QLatin1String(colunas)));
    }
};

TEST_F(Anexo24, PercentualPorHabitantesLimiteLegalEAtingidoEGravacao)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Anexo 24 - Despesas do Poder Legislativo"));
    EXPECT_EQ(j.Tab19->tabText(0), QStringLiteral("1 - Remuneração Individual dos Vereadores"));
    // A new bimester: nothing can be saved before the inhabitants were given.
    clica(j.cmdGravar);
    // The assertion ends the test here when no box came up, because at(0) on an empty list is out
    // of range.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, QStringLiteral("Valor do Limite Legal em Despesas Gerais está zerado!"));
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Tuvo"));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    EXPECT_TRUE(gravada("*").isEmpty());

    digita24(j, "txtNumero_Habitantes", QStringLiteral("42000"));
    EXPECT_EQ(texto(j, "txtNumero_Habitantes"), QStringLiteral("42.000"));
    // 42000 inhabitants fall in the first band, hence 8% for the general expenditure. The other
    // three percentages are read after the same entry.
    EXPECT_EQ(QStringList({texto(j, "lbDG_Limite_Legal_Perc"), texto(j, "lbDP_Limite_Legal_Perc"),
                           texto(j, "lbRTV_Limite_Legal_Perc"), texto(j, "lbDTP_Limite_Legal_Perc")}),
              QStringList({"8%", "70%", "5%", "6%"}));
    digita24(j, "txtNumero_Habitantes", QStringLiteral("750000"));
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal_Perc"), QStringLiteral("5%"));
    // The percentage is known by now, but the revenue is still missing, so the amount stays at
    // zero.
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal"), QStringLiteral("0,00"));
    digita24(j, "txtReceitas_Efetivas", QStringLiteral("3500000"));
    EXPECT_EQ(texto(j, "txtReceitas_Efetivas"), QStringLiteral("3.500.000,00"));
    // 5% of 3.500.000,00 is 175.000,00.
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal"), QStringLiteral("175.000,00"));
    EXPECT_EQ(texto(j, "txtDG_Limite_Atingido_Perc"), QStringLiteral("0,00%"));
    digita24(j, "txtDespesas_Legislativo", QStringLiteral("70000"));
    // The share is measured on the revenue and not on the legal limit: 70.000 / 3.500.000 is 2%,
    // whereas 70.000 / 175.000 would be 40%.
    EXPECT_EQ(texto(j, "txtDG_Limite_Atingido_Perc"), QStringLiteral("2,00%"));
    // The payroll limit: 70 % of the legislature's revenue.
    digita24(j, "txtReceita_Legislativo", QStringLiteral("1000000"));
    digita24(j, "txtDespesas_Folha_Pagto", QStringLiteral("75000"));
    EXPECT_EQ(texto(j, "lbDP_Limite_Legal"), QStringLiteral("700.000,00"));
    // Again measured on the revenue: 75.000 / 1.000.000 is 7,50%, not the 10,71% that the limit of
    // 700.000 would give.
    EXPECT_EQ(texto(j, "txtDP_Limite_Atingido_Perc"), QStringLiteral("7,50%"));
    digita24(j, "txtNumero_Vereadores", QStringLiteral("13"));
    digita24(j, "txtRemun_Vereadores", QStringLiteral("6000,5"));
    EXPECT_EQ(texto(j, "txtRemun_Vereadores"), QStringLiteral("6.000,50"));

    // The refusal from the first save is still recorded and would make the count below two.
    dialogos.limpa();
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, QStringLiteral("Registro gravado com sucesso!"));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Nenhum);
    // Amounts come back without grouping or padding, so 6.000,50 reads 6000,5. Boxes left
    // untouched are stored as 0, the empty normative act as "Não Informado", and the last two
    // limits are 0 because the revenues they are measured on were not typed.
    EXPECT_EQ(gravada("BimReferencia, Numero_Habitantes, Numero_Vereadores, Remun_Vereadores, Remun_Presidente, "
                      "Ato_Normativo, Receitas_Efetivas, Despesas_Legislativo, DG_Limite_Legal, Receita_Legislativo, "
                      "Despesas_Folha_Pagto, DP_Limite_Legal, RTV_Limite_Legal, DTP_Limite_Legal"),
              QStringList({"201204|750000|13|6000,5|0|Não Informado|3500000|70000|175000|1000000|75000|700000|0|0"}));
}

TEST_F(Anexo24, FaixasDeHabitantes)
{
    // Both edges of the bands are tried: 100000 still gives 8 and 100001 gives 7, and likewise at
    // 300000 and 500000. The bands run between whole numbers, so 100000,5 lies above the first and
    // below the second and gets no percentage, as do zero, negative and empty input.
    const struct {
        const char* habitantes;
        std::optional<int> percentual;
    } casos[] = {{"1", 8},      {"100000", 8},   {"100001", 7},         {"300000", 7}, {"300001", 6},
                 {"500000", 6}, {"500001", 5},   {"9000000", 5},        {"0", {}},     {"-5", {}},
                 {"", {}},      {"100000,5", {}}, {"300000,25", {}}};
    for (const auto& c : casos)
        EXPECT_EQ(resumo::PercentualDG(ConverteValor(QString::fromLatin1(c.habitantes))), c.percentual) << c.habitantes;
    // In the window a number out of the bands leaves the percentage as it was.
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    digita24(j, "txtNumero_Habitantes", QStringLiteral("0"));
    // Zero fits no band, so the label keeps the 0% it had in a new bimester.
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal_Perc"), QStringLiteral("0%"));
    // 200000 first sets 7%. Without it, a percentage that was kept could not be told from one put
    // back to 0%.
    digita24(j, "txtNumero_Habitantes", QStringLiteral("200000"));
    digita24(j, "txtNumero_Habitantes", QStringLiteral("abc"));
    EXPECT_EQ(texto(j, "txtNumero_Habitantes"), QStringLiteral("0"));
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal_Perc"), QStringLiteral("7%"));
}

TEST_F(Anexo24, ParticipacaoArredondadaAQuatroCasasParEmPar)
{
    // The quotient is rounded to four decimals, ties going to the even digit, and then shown as a
    // percentage. 1 / 20.000 is 0,00005, a tie that goes down to 0,0000, while 3 / 20.000 is
    // 0,00015 and goes up to 0,0002, shown as 0,02. A zero or negative base gives 0,00 instead of
    // a division; a negative measured value keeps its sign.
    const struct {
        const char* medido;
        const char* base;
        const char* percentual;
    } casos[] = {
        {"75.000,00", "1.000.000,00", "7,50"}, {"1,00", "3,00", "33,33"},   {"1,00", "80.000,00", "0,00"},
        {"1,00", "20.000,00", "0,00"},         {"3,00", "20.000,00", "0,02"}, {"5,00", "0,00", "0,00"},
        {"5,00", "-10,00", "0,00"},            {"-1,00", "8,00", "-12,50"}, {"30,00", "2,00", "1500,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(resumo::ParticipacaoAtingida(*LeValor(QString::fromLatin1(c.medido)), *LeValor(QString::fromLatin1(c.base)))
                      .formatadoFixo(2),
                  QString::fromLatin1(c.percentual))
            << c.medido << " / " << c.base;
}

TEST_F(Anexo24, TextoQueNaoEhNumeroViraZeroAoSair)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    // The form of the zero depends on the box: some show a bare "0", the others "0,00". A new box
    // in this table needs the form its own leaving code gives.
    const struct {
        const char* caixa;
        const char* esperado;
    } casos[] = {{"txtRemun_Vereadores", "0"},  {"txtReceitas_Efetivas", "0,00"}, {"txtDespesas_Legislativo", "0,00"},
                 {"txtReceita_Legislativo", "0,00"}, {"txtDespesas_Folha_Pagto", "0"}, {"txtReceita_Municipio", "0,00"},
                 {"txtRemun_Total_Vereadores", "0"}, {"txtTotal_Receita", "0,00"},    {"txtDespesas_Pessoal", "0"}};
    for (const auto& c : casos) {
        digita24(j, c.caixa, QStringLiteral("abc"));
        EXPECT_EQ(texto(j, c.caixa), QString::fromLatin1(c.esperado)) << c.caixa;
    }
    EXPECT_EQ(texto(j, "txtRTV_Limite_Atingido_Perc"), QStringLiteral("0,00%"));
    // Text that is no number at all turns into zero silently, unlike a number with a misplaced
    // point, which brings up the value box.
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// A number typed with a point pt-BR does not write ("9000.5") reads as another amount when its
// point is skipped (90.005,00): leaving the box refuses it with the value box and takes the user
// back to it, the box Tab went to untouched; the correction typed next is formatted as usual.
TEST_F(Anexo24, NumeroComPontoForaDoLugarRecusadoAoSairComOFocoDeVolta)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    // The corrections cover three forms: no grouping, grouping typed by the user, and a whole
    // number. The inhabitants come back without decimals, the two amounts with two.
    const struct {
        const char* caixa;
        const char* digitado;
        const char* corrigido;
        const char* mostrado;
    } casos[] = {{"txtRemun_Presidente", "9000.5", "9000,5", "9.000,50"},
                 {"txtReceitas_Efetivas", "1234.5", "1.234,5", "1.234,50"},
                 {"txtNumero_Habitantes", "150000.5", "150.000", "150.000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        dialogos.limpa();
        QLineEdit* caixa = naAba(j, c.caixa);
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        // The next widget in the focus chain need not be a line edit. The cast then gives null,
        // and the check that its text stayed the same is skipped.
        QWidget* seguinte = caixa->nextInFocusChain();
        auto* proxima = qobject_cast<QLineEdit*>(seguinte);
        const QString antes = proxima ? proxima->text() : QString();
        QTest::keyClicks(caixa, QString::fromLatin1(c.digitado));
        // A real Tab key moves the focus, so the refusal has to bring it back from where Tab took
        // it.
        QTest::keyClick(caixa, Qt::Key_Tab);
        // Events still pending after the key are handled before the focus is looked at.
        QApplication::processEvents();
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QString::fromLatin1(c.digitado)));
        ASSERT_EQ(QApplication::focusWidget(), caixa);
        // The refused text is selected, and the correction below relies on that: it is typed
        // without selecting or clearing first, and replaces the old text.
        EXPECT_EQ(caixa->selectedText(), QString::fromLatin1(c.digitado));
        if (proxima) EXPECT_EQ(proxima->text(), antes);

        dialogos.limpa();
        QTest::keyClicks(caixa, QString::fromLatin1(c.corrigido));
        QTest::keyClick(caixa, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.mostrado));
    }
    // The last case left 150.000 inhabitants, which lies in the 7% band, so the corrected number
    // reached the calculation too.
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal_Perc"), QStringLiteral("7%"));
}

TEST_F(Anexo24, VereadoresSeReformatamACadaMudanca)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    QLineEdit* v = j.txtNumero_Vereadores;
    v->setFocus();
    QTest::keyClicks(v, QStringLiteral("1234"));
    EXPECT_EQ(v->text(), QStringLiteral("1.234"));
    // The added point makes the text five characters long and the cursor must stay behind the last
    // one. If it stayed at four, the next digit would land before the 4 and not give 12.345.
    EXPECT_EQ(v->cursorPosition(), 5);
    QTest::keyClick(v, '5');
    EXPECT_EQ(v->text(), QStringLiteral("12.345"));
    v->selectAll();
    QTest::keyClick(v, Qt::Key_Backspace);
    // Emptying the box counts as a change too and leaves a zero, without waiting for the box to be
    // left.
    EXPECT_EQ(v->text(), QStringLiteral("0"));
    QTest::keyClick(v, 'x');
    EXPECT_EQ(v->text(), QStringLiteral("0"));
}

TEST_F(Anexo24, CarregaORegistroEGravaDeNovoNaMesmaLinha)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    // The row has to exist before the window is shown. Its limit of 12.345,00 is not 7% of
    // 1.000.000,00, and its shares 3.25 and 0.5 do not match its amounts, so stored and calculated
    // values can be told apart. Remun_Presidente is left out of the columns.
    insere("INSERT INTO tabAnexo24Movimento (BimReferencia, Numero_Habitantes, Numero_Vereadores, Remun_Vereadores, "
           "Ato_Normativo, Receitas_Efetivas, Despesas_Legislativo, DG_Limite_Legal, DG_Limite_Atingido, "
           "Receita_Municipio, Remun_Total_Vereadores, RTV_Limite_Legal, RTV_Limite_Atingido) "
           "VALUES ('201204', 150000, 11, ?, 'Lei 1/2012', ?, ?, ?, 3.25, ?, ?, ?, 0.5)",
           {"5.000,00", "1.000.000,00", "75.000,00", "12.345,00", "200.000,00", "1,00", "3,00"});
    frmAnexo24 j;
    mostra(j);
    // The limit is shown as stored, but the shares are worked out anew: 75.000 / 1.000.000 gives
    // 7,50% in place of 3.25, and 1 / 200.000 rounds to 0,00% in place of 0.5. The president's
    // pay, which the row does not give, shows as an empty box.
    EXPECT_EQ(QStringList({texto(j, "txtNumero_Habitantes"), texto(j, "txtNumero_Vereadores"), texto(j, "txtRemun_Vereadores"),
                           texto(j, "txtAto_Normativo"), texto(j, "lbDG_Limite_Legal_Perc"), texto(j, "txtReceitas_Efetivas"),
                           texto(j, "lbDG_Limite_Legal"), texto(j, "txtDG_Limite_Atingido_Perc"),
                           texto(j, "txtRTV_Limite_Atingido_Perc"), texto(j, "txtRemun_Presidente")}),
              QStringList({"150.000", "11", "5.000,00", "Lei 1/2012", "7%", "1.000.000,00", "12.345,00", "7,50%", "0,00%",
                           ""}));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();

    // The limit amount stays as stored until a box of its tab is left; a blank normative act is
    // "Não Informado"; the shares an import stored stay.
    digita24(j, "txtAto_Normativo", QStringLiteral("   "));
    clica(j.cmdGravar);
    // The count of 1 shows that the save changed the loaded row and added none. The empty
    // president's pay is now stored as 0.
    EXPECT_EQ(gravada("count(*), DG_Limite_Legal, DG_Limite_Atingido, RTV_Limite_Atingido, Ato_Normativo, Remun_Presidente"),
              QStringList({"1|12345|3.25|0.5|Não Informado|0"}));
    digita24(j, "txtDespesas_Legislativo", QStringLiteral("80000"));
    // Leaving an expenditure box recalculates the limit: 7% of 1.000.000,00 replaces the stored
    // 12.345,00.
    EXPECT_EQ(texto(j, "lbDG_Limite_Legal"), QStringLiteral("70.000,00"));
    digita24(j, "txtAto_Normativo", QStringLiteral(" Res. 7 "));
    clica(j.cmdGravar);
    // An act with some text keeps its outer spaces; just a wholly blank one is replaced.
    EXPECT_EQ(gravada("count(*), DG_Limite_Legal, Despesas_Legislativo, Ato_Normativo"),
              QStringList({"1|70000|80000| Res. 7 "}));
}

TEST_F(Anexo24, FalhaAoGravarMostraNumeroEDescricao)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    // The trigger makes the database refuse the insert, so the failure comes from the save itself
    // and not from a check in the window.
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo24Movimento BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"});
    frmAnexo24 j;
    mostra(j);
    digita24(j, "txtNumero_Habitantes", QStringLiteral("5000"));
    // 8% of 1000 is 80, a limit above zero, so the save gets past the check for a zero limit and
    // reaches the insert.
    digita24(j, "txtReceitas_Efetivas", QStringLiteral("1000"));
    dialogos.limpa();
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas().at(0).icone, plataforma::Icone::Critico);
    // Just the end of the text is compared: the description given by the trigger, after the
    // separator. The number before it is left open.
    EXPECT_TRUE(dialogos.caixas().at(0).texto.endsWith(QStringLiteral(" - disco cheio"))) << dialogos.textos().first().toStdString();
    EXPECT_TRUE(gravada("*").isEmpty());
}

TEST_F(Anexo24, AjudaNoContexto10024ELimitesDeTexto)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    clica(j.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>({10024}));
    // Keys past the box's limit add nothing.
    digita24(j, "txtAto_Normativo", QString(35, u'x'));
    EXPECT_EQ(j.txtAto_Normativo->text(), QString(30, u'x'));
}

// The numeric pad's decimal key types the decimal comma in the amount boxes; the number of
// inhabitants and the normative act take the key as the keyboard gives it.
TEST_F(Anexo24, DecimalDoTecladoNumericoNasCaixasDeValor)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    for (const char* nome : {"txtRemun_Presidente", "txtReceitas_Efetivas"}) {
        SCOPED_TRACE(nome);
        QLineEdit* c = naAba(j, nome);
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("15"));
        // The keypad modifier is what tells this key from the point on the main keyboard.
        QTest::keyClick(c, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(c, QStringLiteral("25"));
        QTest::keyClick(c, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(c->text(), QStringLiteral("15,25"));
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    QLineEdit* ato = naAba(j, "txtAto_Normativo");
    ato->setFocus(Qt::TabFocusReason);
    ato->clear();
    QTest::keyClicks(ato, QStringLiteral("12"));
    QTest::keyClick(ato, Qt::Key_Period, Qt::KeypadModifier);
    // Read before the box is left, so this is the text as the keys made it.
    EXPECT_EQ(ato->text(), QStringLiteral("12."));
}
// Ctrl+Tab and Ctrl+PgDn change the tab from "&Gravar" too, and the focus lands in the tab.
TEST_F(Anexo24, TeclasDeAbaDoBotaoGravarLevamOFocoParaAAba)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo24 j;
    mostra(j);
    // The loop goes forward twice, which takes three pages when it starts from the first.
    ASSERT_GE(j.Tab19->count(), 3);
    for (const auto tecla : {Qt::Key_Tab, Qt::Key_PageDown}) {
        const int antes = j.Tab19->currentIndex();
        // The tab change moves the focus into the page, so the button needs it again for the
        // second key.
        j.cmdGravar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(j.cmdGravar, tecla, Qt::ControlModifier);
        EXPECT_EQ(j.Tab19->currentIndex(), antes + 1) << tecla;
        // With no focus widget isAncestorOf gets null and returns false, so lost focus fails here
        // too.
        EXPECT_TRUE(j.Tab19->currentWidget()->isAncestorOf(QApplication::focusWidget())) << tecla;
    }
}
}  // namespace
