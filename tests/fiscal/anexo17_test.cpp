// Anexo 17, guarantees and counter-guarantees, in both layouts: the net current revenue of the
// bimester that closes a period, the totals, share and limit of each column, the save.
#include "FiscalDeTeste.h"
#include "annexes/fiscal/frmAnexo17.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Fixture for both layouts of Annex 17. Boxes are reached by line and by column, given either as a
// letter through txt or as an index from 0 through caixa.
class Anexo17 : public FiscalDeTeste {
protected:
    // Entries read "line|a|b|c|d". The last value is empty where AteQuadri3 is NULL, as in rows
    // saved by the half-year layout.
    QStringList gravadas17(const QString& bim)
    {
        return gravadas(QStringLiteral("tabAnexo17Movimento"),
                        QStringLiteral("SaldoAnterior, AteQuadri1, AteQuadri2, AteQuadri3"), bim);
    }
    // The line-8 boxes that can be typed.
    static QString linha8Editavel(fiscal::JanelaAnexo17& f, const QString& colunas)
    {
        // Builds one character per column, the letter when the box is enabled and "-" when it is
        // locked. "a-cd" therefore means that column b alone is locked, and one comparison covers
        // the whole line.
        QString r;
        for (QChar c : colunas) r += f.txt(8, c)->isEnabled() ? c : u'-';
        return r;
    }
};

// In the four-column layout, bimesters 2, 4 and 6 close a period and fill columns b, c and d in
// turn. The bimesters between them leave every line-8 box free, even though they have a total of
// their own.
TEST_F(Anexo17, RclDoQuadrimestreFechadoPreencheETravaSuaColuna)
{
    const struct {
        const char* codigo;
        const char* bimestre;
        bool semestral;
        const char* editaveis;   // the line-8 boxes left to type, "-" for the locked one
        int coluna;              // the locked column, -1 for none
    } casos[] = {
        {"G001", "201202", false, "a-cd", 1}, {"G001", "201204", false, "ab-d", 2}, {"P001", "201206", false, "abc-", 3},
        {"P001", "201201", false, "abcd", -1}, {"P001", "201203", false, "abcd", -1}, {"P001", "201205", false, "abcd", -1},
        {"C001", "201203", true, "a-c", 1},    {"C001", "201206", true, "abc", -1},   {"C001", "201202", true, "abc", -1},
    };
    QString aberto;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.bimestre);
        // Cases of the same body stand together in the table, so the body is opened and its six
        // totals are stored once for each run of equal codes. Moving a case away from its group
        // would open the body again.
        if (aberto != QLatin1String(c.codigo)) {
            aberto = QString::fromLatin1(c.codigo);
            abre(aberto, QString::fromLatin1(c.bimestre));
            // The month text is written in any case; every bimester has its total.
            for (const char* m : {"TOT01", "tot02", "Tot03", "TOT04", "TOT05", "TOT06"}) rcl(m, "800000");
        }
        // Set on every pass, because a case that reuses the open body skips abre. The form is
        // built afterwards and takes its locked column from this value.
        estado().BimReferencia = QString::fromLatin1(c.bimestre);
        // Both layouts derive from one base window, so the checks below work on either. The
        // pointer destroys each form at the end of its pass.
        std::unique_ptr<fiscal::JanelaAnexo17> f;
        if (c.semestral) f = std::make_unique<frmAnexo17mn>();
        else f = std::make_unique<frmAnexo17>();
        EXPECT_EQ(linha8Editavel(*f, c.semestral ? QStringLiteral("abc") : QStringLiteral("abcd")),
                  QString::fromLatin1(c.editaveis));
        for (int col = 0; col < (c.semestral ? 3 : 4); ++col)
            EXPECT_EQ(f->caixa(8, col)->text(), col == c.coluna ? QStringLiteral("800.000,00") : QStringLiteral("0,00")) << col;
        // The revenue's limit follows it at once.
        if (c.coluna >= 0) {
            EXPECT_EQ(f->caixa(10, c.coluna)->text(), QStringLiteral("176.000,00"));
        }
    }
}

TEST_F(Anexo17, TotaisParticipacaoELimiteDaColuna)
{
    abre(QStringLiteral("G001"), QStringLiteral("201202"));
    rcl("TOT02", "800000");
    frmAnexo17 f;
    mostra(f);
    EXPECT_EQ(f.txt(9, u'b')->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txt(9, u'a')->text(), QStringLiteral("0"));
    digita(f.txt(2, u'b'), QStringLiteral("120000"), f.cmdFechar);
    EXPECT_EQ(f.txt(2, u'b')->text(), QStringLiteral("120.000,00"));
    EXPECT_EQ(f.txt(1, u'b')->text(), QStringLiteral("120.000,00"));
    EXPECT_EQ(f.txt(7, u'b')->text(), QStringLiteral("120.000,00"));
    EXPECT_EQ(f.txt(9, u'b')->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f.txt(10, u'b')->text(), QStringLiteral("176.000,00"));

    f.SSTab1->setCurrentIndex(1);
    digita(f.txt(13, u'c'), QStringLiteral("40"), f.cmdFechar);
    digita(f.txt(15, u'c'), QStringLiteral("25"), f.cmdFechar);
    EXPECT_EQ(f.txt(11, u'c')->text(), QStringLiteral("40,00"));
    EXPECT_EQ(f.txt(14, u'c')->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f.txt(17, u'c')->text(), QStringLiteral("65,00"));
    // A share over a revenue that is not above zero is the text "0".
    digita(f.txt(2, u'c'), QStringLiteral("10"), f.cmdFechar);
    EXPECT_EQ(f.txt(9, u'c')->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// In this form an empty or unreadable box becomes 0.00 on leaving, with the totals redone and no
// message. Annex 16 keeps such a text and reports it instead.
TEST_F(Anexo17, CaixaEsvaziadaOuTextoColadoViraZeroAoSair)
{
    abre(QStringLiteral("P001"), QStringLiteral("201205"));
    frmAnexo17 f;
    mostra(f);
    digita(f.txt(3, u'a'), QStringLiteral("750,5"), f.cmdFechar);
    EXPECT_EQ(f.txt(3, u'a')->text(), QStringLiteral("750,50"));
    EXPECT_EQ(f.txt(1, u'a')->text(), QStringLiteral("750,50"));
    f.txt(3, u'a')->setFocus(Qt::TabFocusReason);
    // One key empties the box only because its text was selected on entry. Otherwise "750,50"
    // would just lose its last digit and be formatted back to the same amount.
    QTest::keyClick(f.txt(3, u'a'), Qt::Key_Backspace);
    f.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txt(3, u'a')->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txt(1, u'a')->text(), QStringLiteral("0,00"));
    cola(f.txt(5, u'd'), QStringLiteral("1'2x"), f.cmdFechar);
    EXPECT_EQ(f.txt(5, u'd')->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Anexo17, GravarEscreveDezesseteLinhasERecarrega)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"));
    rcl("TOT04", "2000000");
    // A row of the bimester the catalogue does not know is not shown and goes at the next save.
    banco().executa(QStringLiteral("INSERT INTO tabAnexo17Movimento VALUES ('201204', 18, 1, 1, 1, 1), "
                                   "('201204', 2, 10000, 20000, 30000, 40000), ('201203', 2, 1, 1, 1, 1)"));
    frmAnexo17 f;
    mostra(f);
    EXPECT_EQ(f.txt(2, u'd')->text(), QStringLiteral("4,00"));
    digita(f.txt(2, u'c'), QStringLiteral("500000"), f.cmdFechar);
    // 500,000 / 2,000,000 is 25%, and 22% of 2,000,000 is 440,000.
    EXPECT_EQ(f.txt(9, u'c')->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f.txt(10, u'c')->text(), QStringLiteral("440.000,00"));
    clica(f.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
    const QStringList g = gravadas17(QStringLiteral("201204"));
    ASSERT_EQ(g.size(), 17);
    // Just the third value was typed. The 1, 2 and 4 come from the loaded 10000, 20000 and 40000,
    // so a save also writes back what was not touched.
    EXPECT_EQ(g.at(1), QStringLiteral("2|1|2|500000|4"));
    EXPECT_EQ(g.at(7), QStringLiteral("8|0|0|2000000|0"));
    EXPECT_EQ(g.at(8), QStringLiteral("9|0|0|25|0"));       // "0" and "25,00" as numbers
    // The row was inserted with a raw 1, which is one ten-thousandth and reads as 0,0001. It shows
    // that the other bimester was neither removed nor rewritten.
    EXPECT_EQ(gravadas17(QStringLiteral("201203")), QStringList{QStringLiteral("2|0,0001|0,0001|0,0001|0,0001")});
    // After the reload the revenue box is still filled and locked.
    EXPECT_FALSE(f.txt(8, u'c')->isEnabled());
    EXPECT_EQ(f.txt(8, u'c')->text(), QStringLiteral("2.000.000,00"));
}

TEST_F(Anexo17, SemestreNaoEscreveOTerceiroSaldo)
{
    abre(QStringLiteral("C001"), QStringLiteral("201203"));
    rcl("TOT03", "2000000");
    banco().executa(QStringLiteral("INSERT INTO tabAnexo17Movimento VALUES ('201203', 2, 0, 0, 0, 990000)"));
    frmAnexo17mn f;
    mostra(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anexo 17"));
    // The boxes of the fourth column must not exist at all, since a hidden one could still be
    // found by its name.
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("txt1d2")), nullptr);
    digita(f.txt(2, u'b'), QStringLiteral("500000"), f.cmdFechar);
    EXPECT_EQ(f.txt(7, u'b')->text(), QStringLiteral("500.000,00"));
    EXPECT_EQ(f.txt(9, u'b')->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f.txt(10, u'b')->text(), QStringLiteral("440.000,00"));
    f.SSTab1->setCurrentIndex(1);
    digita(f.txt(12, u'c'), QStringLiteral("100"), f.cmdFechar);
    digita(f.txt(16, u'c'), QStringLiteral("50"), f.cmdFechar);
    EXPECT_EQ(f.txt(17, u'c')->text(), QStringLiteral("150,00"));
    clica(f.cmdGravar);
    const QStringList g = gravadas17(QStringLiteral("201203"));
    ASSERT_EQ(g.size(), 17);
    // Null, which reads as the empty text.
    for (const QString& l : g) EXPECT_TRUE(l.endsWith(u'|')) << l.toStdString();
    EXPECT_EQ(g.at(1), QStringLiteral("2|0|500000|0|"));
    // Asks the database directly, because the reader's empty text could also come from an empty
    // string. The count covers the whole table, whose one seeded row was replaced by the save.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM tabAnexo17Movimento WHERE AteQuadri3 IS NULL")), QStringList{"17"});
}

TEST_F(Anexo17, LegendasDoSemestreECabecalhos)
{
    abre(QStringLiteral("C001"), QStringLiteral("201204"));
    frmAnexo17mn s;
    QStringList textos;
    // The labels exist once the form is constructed, so the texts can be collected without showing
    // it.
    for (auto* l : s.findChildren<QLabel*>()) textos << l->text();
    for (const char* t : {"TOTAL DAS CONTRAGARANTIAS RECEBIDAS (VII) = (V+VI)", "CONTRAGARANTIAS RECEBIDAS",
                          "Até o 1o Semestre.", "Até o 2o Semestre.", "LRF, art. 55, inciso I, alínea \"c\" e art. 40, § 1º - Anexo 17"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    // An exact count is needed because the same caption serves several lines, and contains() would
    // pass even if some of them had lost it.
    EXPECT_EQ(textos.count(QStringLiteral("Aval ou fiança em operações de crédito")), 4);
    for (const char* nome : {"Label12", "Label28"})
        EXPECT_EQ(encontra<QLabel>(&s, QString::fromLatin1(nome))->text(), QStringLiteral("SALDO DO EXERCÍCIO DE 2012"));

    frmAnexo17 q;
    mostra(q);
    EXPECT_EQ(encontra<QLabel>(&q, QStringLiteral("Label28"))->text(), QStringLiteral("SALDO DO EXERCÍCIO DE 2012"));
    EXPECT_FALSE(q.txt(1, u'a')->isEnabled());
    // A double click on a tab takes the keyboard to its first typed box.
    emit q.SSTab1->tabBarDoubleClicked(1);
    EXPECT_EQ(q.SSTab1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), q.txt(12, u'a'));
    clica(q.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10017}));
}

// A save that fails partway must leave the bimester as it was.
TEST_F(Anexo17, GravacaoQueFalhaDeixaAsLinhasDeAntes)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"));
    banco().executa(QStringLiteral("INSERT INTO tabAnexo17Movimento VALUES ('201204', 2, 10000, 0, 0, 0)"));
    frmAnexo17 f;
    mostra(f);
    // The table refuses a row in the middle of the save.
    banco().executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo17Movimento WHEN NEW.Campo = 9 "
                                   "BEGIN SELECT RAISE(ABORT, 'linha recusada'); END"));
    clica(f.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(QStringLiteral("Erro ao tentar Gravar Dados.\r")));
    // The message carries the database's own text after the fixed heading, so the user can see why
    // the row was refused.
    EXPECT_TRUE(dialogos.textos().at(0).contains(QStringLiteral("linha recusada")));
    // The row of 10000, read as 1, is there alone. Neither an empty bimester nor a partial set of
    // new rows is acceptable.
    EXPECT_EQ(gravadas17(QStringLiteral("201204")), QStringList{QStringLiteral("2|1|0|0|0")});
}

}  // namespace
