// Anexo 22B, the limits statement: the thirteen lines gathered from the other annexes, the
// limit percentages of the body's kind, the quadrimester column, the whole-bimester save.
#include "ResumoDeTeste.h"
#include "support/RecusaDeValor.h"
#include "annexes/summary/frmAnexo22b.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture that sets the limits form against rows planted in the source annex tables. The tests
// follow one order: open a body and period, insert the source rows, then construct the form,
// because the texts are already checked right after construction. From there they either read the
// thirteen line pairs from the boxes, or press save and read the stored rows back. Message boxes
// are collected in dialogos, so a test can count them and compare their text.
class Anexo22b : public ResumoDeTeste {
protected:
    static QStringList linhas22b(const frmAnexo22b& j)
    {
        QStringList r;
        // The first arg fills %1 alone. The two-text arg fills %2 and %3 in a single pass, so a
        // box text is never searched for place markers.
        for (int n = 1; n <= 13; ++n) r << QStringLiteral("%1:%2|%3").arg(n).arg(j.txta(n)->text(), j.txtb(n)->text());
        return r;
    }
    // The period is fixed at 201205, so rows of another period have to be checked with a separate
    // query. Stored numbers come back without thousands separators or trailing zeros: 50.000,00
    // reads as 50000 and 51,30 as 51,3.
    QStringList gravadas22b() { return gravadas(QStringLiteral("tabAnexo22bMovimento"), QStringLiteral("Valor, Percent"), QStringLiteral("201205")); }
};

TEST_F(Anexo22b, LinhasDasFontesDoBimestre)
{
    abre(QStringLiteral("P002"), QStringLiteral("201205"));
    insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT05', ?), ('3', 'TOT04', ?)", {"50.000,00", "1,00"});
    insere("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES ('201205', 12, ?), ('201205', 15, ?), "
           "('201205', 16, ?), ('201204', 17, ?)",
           {"24.000,00", "48,00", "27.000,00", "1,00"});
    insere("INSERT INTO tabAnexo16Movimento (BimReferencia, Campo, SaldoAte1Quad, SaldoAte2Quad) VALUES "
           "('201205', 21, ?, ?), ('201205', 24, ?, ?), ('201205', 25, ?, ?)",
           {"1.500,00", "9,00", "1.234,56", "9,00", "60.000,00", "9,00"});
    insere("INSERT INTO tabAnexo17Movimento (BimReferencia, Campo, AteQuadri1, AteQuadri2) VALUES "
           "('201205', 7, ?, ?), ('201205', 9, ?, ?), ('201205', 10, ?, ?)",
           {"700,00", "9,00", "1,40", "9,00", "11.000,00", "9,00"});
    insere("INSERT INTO tabAnexo18Movimento (BimReferencia, Campo, AteQuadrimestre) VALUES ('201205', 1, ?), "
           "('201205', 7, ?), ('201205', 4, ?), ('201205', 8, ?), ('201205', 9, ?), ('201205', 10, ?), ('201204', 1, ?)",
           {"900,00", "1,80", "300,00", "0,60", "8.000,00", "3.500,00", "5,00"});
    insere("INSERT INTO tabAnexo20Movimento (ID, bimreferencia, Exercicio_Anterior_NP, disponibilidade) VALUES "
           "(1, '201205', ?, ?), (2, '201205', ?, ?), (3, '201204', ?, ?)",
           {"100,00", "1.000,00", "250,00", "2.000,00", "5,00", "5,00"});
    frmAnexo22b j;
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Anexo 22 - Demonstrativo dos Limites"));
    EXPECT_EQ(linhas22b(j), QStringList({"1:50.000,00|100,00", "2:24.000,00|48,00", "3:27.000,00|54,00",
                                         "4:0,00|51,30", "5:1.500,00|1234,56", "6:60.000,00|120,00", "7:700,00|1,40",
                                         "8:11.000,00|22,00", "9:900,00|1,80", "10:300,00|0,60", "11:8.000,00|16,00",
                                         "12:3.500,00|7,00", "13:350,00|3.000,00"}));
    EXPECT_EQ(j.lblDisponibilidade->text(), QStringLiteral("DISPONIBILIDADE DE CAIXA LÍQUIDA (ANTES DA INSCRIÇÃO EM R P 2012)"));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // Only the guarantee limit's percentage takes typing, and no box is on the Tab path.
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(j.txta(n)->isEnabled(), false) << n;
        EXPECT_EQ(j.txtb(n)->isEnabled(), n == 8) << n;
        EXPECT_FALSE(j.txtb(n)->focusPolicy() & Qt::TabFocus) << n;
    }
}

TEST_F(Anexo22b, PercentuaisDeLimitePorEspecieDoOrgao)
{
    const struct {
        const char* codigo;
        const char* maximo;
        const char* prudencial;
        const char* divida;
    } casos[] = {
        {"P001", "54,00", "51,30", "120,00"}, {"G001", "49,00", "46,55", "200,00"}, {"C001", "6,00", "5,70", "0,00"},
        {"J001", "6,00", "5,70", "0,00"},     {"D005", "2,00", "1,90", "0,00"},     {"D006", "2,00", "1,90", "0,00"},
        {"D001", "0,00", "0,00", "0,00"},     {"L001", "2,38", "2,26", "0,00"},     {"L002", "0,62", "0,59", "0,00"},
        {"I001", "0,00", "0,00", "0,00"},     {"p001", "0,00", "0,00", "0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        abre(QString::fromLatin1(c.codigo), QStringLiteral("201205"));
        frmAnexo22b j;
        EXPECT_EQ(QStringList({j.txtb(3)->text(), j.txtb(4)->text(), j.txtb(6)->text()}),
                  QStringList({c.maximo, c.prudencial, c.divida}));
        // These four percentages are the same for every body in the table.
        EXPECT_EQ(QStringList({j.txtb(1)->text(), j.txtb(8)->text(), j.txtb(11)->text(), j.txtb(12)->text()}),
                  QStringList({"100,00", "22,00", "16,00", "7,00"}));
    }
}

TEST_F(Anexo22b, SegundoQuadrimestreSoEmJunhoDe2011ParaQuemNaoEhQuadrimestral)
{
    const struct {
        const char* codigo;     // its menu kind in the shipped catalogue
        const char* bimestre;
        const char* esperado;   // line 5 and line 7
    } casos[] = {
        {"P002", "201106", "2,00|20,00"}, {"G001", "201106", "1,00|10,00"},  // G001 is of kind F
        {"P002", "201105", "1,00|10,00"}, {"P002", "201206", "1,00|10,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.bimestre);
        abre(QString::fromLatin1(c.codigo), QString::fromLatin1(c.bimestre));
        // Puts P002 in kind C before the form is built. With G001 as the contrast, only kind C in
        // 201106 is expected to show the second quadrimester.
        executa({"UPDATE tabOrgaos SET TipoMenu = 'C' WHERE codigo = 'P002'"});
        // Element 0 is the period, 1 and 2 are the annex 16 amounts, 3 and 4 the annex 17 ones.
        // Different amounts per column and table tell which cell was read.
        const QList<plataforma::db::Valor> v{QString::fromLatin1(c.bimestre), Moeda::deCentavos(100), Moeda::deCentavos(200),
                                              Moeda::deCentavos(1000), Moeda::deCentavos(2000)};
        banco().executa(QStringLiteral("INSERT INTO tabAnexo16Movimento (BimReferencia, Campo, SaldoAte1Quad, SaldoAte2Quad) "
                                       "VALUES (?1, 21, ?2, ?3)"),
                        v.mid(0, 3));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo17Movimento (BimReferencia, Campo, AteQuadri1, AteQuadri2) "
                                       "VALUES (?1, 7, ?2, ?3)"),
                        {v[0], v[3], v[4]});
        frmAnexo22b j;
        EXPECT_EQ(j.txta(5)->text() + u'|' + j.txta(7)->text(), QString::fromLatin1(c.esperado));
    }
}

TEST_F(Anexo22b, GravarTrezeLinhasERecarregar)
{
    abre(QStringLiteral("P002"), QStringLiteral("201205"));
    insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT05', ?)", {"50.000,00"});
    insere("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES ('201205', 12, ?)", {"24.000,00"});
    insere("INSERT INTO tabAnexo20Movimento (ID, bimreferencia, Exercicio_Anterior_NP, disponibilidade) VALUES "
           "(1, '201205', ?, ?), (2, '201205', ?, ?)",
           {"100,00", "10,00", "250,00", "20,00"});
    insere("INSERT INTO tabAnexo22bMovimento VALUES ('201204', 1, ?, ?)", {"5,00", "5,00"});
    frmAnexo22b j;
    mostra(j);
    EXPECT_EQ(QStringList({j.txta(1)->text(), j.txta(2)->text(), j.txta(13)->text()}),
              QStringList({"50.000,00", "24.000,00", "350,00"}));
    digita(j.txtb(8), QStringLiteral("19.5"), j.cmdFechar);
    // A typed decimal point is accepted and shown as a comma.
    EXPECT_EQ(j.txtb(8)->text(), QStringLiteral("19,5"));
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(gravadas22b(), QStringList({"1|50000|100", "2|24000|0", "3|0|54", "4|0|51,3", "5|0|0", "6|0|120", "7|0|0",
                                          "8|0|19,5", "9|0|0", "10|0|0", "11|0|16", "12|0|7", "13|350|30"}));
    // After the save the boxes are filled again, so the typed percentage gives way to 22,00
    // although 19,5 was stored.
    EXPECT_EQ(j.txtb(8)->text(), QStringLiteral("22,00"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabAnexo22bMovimento WHERE BimReferencia = '201204'")),
              QStringList({"1"}));

    // A change in a source shows after the next save, which stores the same thirteen lines.
    insere("UPDATE tabAnexo15Movimento SET Ult12Mes = ? WHERE Campo = 12", {"25.000,00"});
    clica(j.cmdGravar);
    EXPECT_EQ(j.txta(2)->text(), QStringLiteral("25.000,00"));
    // Still 13 and not 26: a save replaces the period's rows.
    EXPECT_EQ(gravadas22b().size(), 13);
    EXPECT_EQ(gravadas22b().at(7), QStringLiteral("8|0|22"));
}

TEST_F(Anexo22b, AbreComAsFontesENaoComAsLinhasGravadas)
{
    // The saved rows are what the statement showed then; opened again it gathers anew, and a
    // line whose source has no row shows the design text, not the stored value.
    abre(QStringLiteral("P002"), QStringLiteral("201205"));
    insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT05', ?)", {"50.000,00"});
    // Each stored row disagrees with what the form should show: 40.000,00 against the source's
    // 50.000,00, 9.999,00 with no source row, and 19,50 against 22,00.
    insere("INSERT INTO tabAnexo22bMovimento VALUES ('201205', 1, ?, ?), ('201205', 2, ?, ?), ('201205', 8, ?, ?)",
           {"40.000,00", "100,00", "9.999,00", "99,00", "0,00", "19,50"});
    frmAnexo22b j;
    EXPECT_EQ(linhas22b(j).mid(0, 2), QStringList({"1:50.000,00|100,00", "2:0,00|0,00"}));
    EXPECT_EQ(j.txtb(8)->text(), QStringLiteral("22,00"));
}

TEST_F(Anexo22b, FalhaNaDecimaInsercaoDeixaAsTrezeLinhasAnteriores)
{
    abre(QStringLiteral("P002"), QStringLiteral("201205"));
    frmAnexo22b j;
    mostra(j);
    clica(j.cmdGravar);
    const QStringList antes = gravadas22b();
    ASSERT_EQ(antes.size(), 13);
    executa({"CREATE TRIGGER recusa BEFORE INSERT ON tabAnexo22bMovimento WHEN NEW.Campo = 10 "
             "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"});
    // Drops the success message of the first save, so the count below covers the failure alone.
    dialogos.limpa();
    digita(j.txtb(8), QStringLiteral("19,5"), j.cmdFechar);
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao tentar Gravar Dados.\rOrigem.: ")))
        << dialogos.textos().first().toStdString();
    EXPECT_EQ(gravadas22b(), antes);
    // A percentage that is not a number is refused whole, nothing is stored.
    executa({"DROP TRIGGER recusa"});
    dialogos.limpa();
    // setText enters the text without keystrokes, so the save itself has to turn it down.
    j.txtb(8)->setText(QStringLiteral("19'5"));
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().first(), QStringLiteral("19'5")));
    EXPECT_EQ(gravadas22b(), antes);
}

TEST_F(Anexo22b, FonteQueFalhaAvisaUmaVezEAsOutrasLinhasCarregam)
{
    abre(QStringLiteral("P002"), QStringLiteral("201205"));
    insere("INSERT INTO tabAnexo03Movimento VALUES ('3', 'TOT05', ?)", {"50.000,00"});
    // A NULL amount must load as 0,00 without a message; the single box expected below belongs to
    // the dropped table.
    insere("INSERT INTO tabAnexo15Movimento (BimReferencia, Campo, Ult12Mes) VALUES ('201205', 12, NULL)", {});
    insere("INSERT INTO tabAnexo18Movimento (BimReferencia, Campo, AteQuadrimestre) VALUES ('201205', 1, ?)", {"900,00"});
    executa({"DROP TABLE tabAnexo16Movimento"});
    frmAnexo22b j;
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Erro ao tentar Carregar Dados.")));
    EXPECT_EQ(QStringList({j.txta(1)->text(), j.txta(2)->text(), j.txta(5)->text(), j.txta(9)->text()}),
              QStringList({"50.000,00", "0,00", "0,00", "900,00"}));
}

TEST_F(Anexo22b, AjudaNaoAbreNada)
{
    abre(QStringLiteral("P002"), QStringLiteral("201205"));
    frmAnexo22b j;
    mostra(j);
    clica(j.cmdAjuda);
    EXPECT_TRUE(ajuda.aberturas.isEmpty());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

}  // namespace
