// Anexo 09, actuarial projection: the yearly rows of the bimester, each stored as it is
// committed, with its result and its balance over the exercise before it.
#include "DemonstrativoDeTeste.h"
#include "annexes/statements/frmAnexo09.h"
#include "support/DirigeGrade.h"

#include <QPushButton>

namespace {
class Anexo09 : public DemonstrativoDeTeste {
protected:
    void SetUp() override { abre(QStringLiteral("P001"), QStringLiteral("201204")); }

    // A new row typed as a user does: the exercise, Tab, (a), Tab, (b); the Tab after (b) leaves
    // the row (the computed cells take no typing), which commits it.
    static void novaLinha(frmAnexo09& f, const QString& exercicio, const QString& receita, const QString& despesa)
    {
        teste::DirigeGrade g(f.GridAnexo);
        g.clicar(-1, 3);
        if (!exercicio.isEmpty()) g.digitar(exercicio);
        g.tab();
        if (!receita.isEmpty()) g.digitar(receita);
        g.tab();
        if (!despesa.isEmpty()) g.digitar(despesa);
        g.tab();
    }
    static QStringList mostradas(frmAnexo09& f)
    {
        teste::DirigeGrade g(f.GridAnexo);
        QStringList r;
        for (int l = 1; l <= f.GridAnexo->itemCount(); ++l) {
            QStringList c;
            for (int col = 2; col <= 7; ++col) c << g.textoExibido(l, col);
            r << c.join(u'|');
        }
        return r;
    }
    static QStringList gravadas(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT Seq, Exercicio, RecValor, DespValor, ResultadoValor, SaldoFinanceiroExercicio "
                                     "FROM tabAnexo09Movimento WHERE BimReferencia = '%1' ORDER BY Seq")
                          .arg(QLatin1String(bim)));
    }
};

TEST_F(Anexo09, ResultadoESaldoSobreOExercicioAnterior)
{
    // Which stored balance of 2014 counts: the latest bimester's, and there the highest Seq.
    const struct {
        const char* caso;
        const char* linhas2014;
        const char* saldo;
        const char* gravada;
    } casos[] = {
        {"sem 2014 em lugar algum", "", "-300,00", "1|2015|2500|2800|-300|-300"},
        {"2014 num bimestre anterior", "('201202', 3, 2014, 0, 0, 0, 100000000)", "9.700,00", "1|2015|2500|2800|-300|9700"},
        {"o bimestre mais recente e a maior Seq",
         "('201202', 1, 2014, 0, 0, 0, 500000000), ('201203', 1, 2014, 0, 0, 0, 10000000), "
         "('201203', 4, 2014, 0, 0, 0, 100000000), ('201204', 9, 2013, 0, 0, 0, 70000000)",
         "9.700,00", "10|2015|2500|2800|-300|9700"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executa(QStringLiteral("DELETE FROM tabAnexo09Movimento"));
        if (*c.linhas2014) executa(QStringLiteral("INSERT INTO tabAnexo09Movimento VALUES %1").arg(QLatin1String(c.linhas2014)));
        frmAnexo09 f;
        mostra(f);
        novaLinha(f, QStringLiteral("2015"), QStringLiteral("2500.00"), QStringLiteral("2800.00"));
        teste::DirigeGrade g(f.GridAnexo);
        const int r = f.GridAnexo->itemCount();
        EXPECT_EQ(g.textoExibido(r, 3), QStringLiteral("2015"));
        EXPECT_EQ(g.textoExibido(r, 4), QStringLiteral("2.500,00"));
        EXPECT_EQ(g.textoExibido(r, 6), QStringLiteral("-300,00"));
        EXPECT_EQ(g.textoExibido(r, 7), QString::fromLatin1(c.saldo));
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        EXPECT_TRUE(gravadas().contains(QString::fromLatin1(c.gravada))) << gravadas().join(u' ').toStdString();
    }
}

TEST_F(Anexo09, SeqNovaSegueAMaiorDoBimestreELinhasVemPorExercicio)
{
    executa(QStringLiteral("INSERT INTO tabAnexo09Movimento VALUES ('201204', 5, 2014, 10000, 0, 10000, 10000), "
                           "('201204', 1, 2013, 20000, 0, 20000, 20000), ('201203', 8, 2012, 0, 0, 0, 0)"));
    frmAnexo09 f;
    mostra(f);
    EXPECT_EQ(mostradas(f), (QStringList{"1|2013|2,00|0,00|2,00|2,00", "5|2014|1,00|0,00|1,00|1,00"}));
    novaLinha(f, QStringLiteral("2016"), QStringLiteral("10"), QStringLiteral("4"));
    clica(f.cmdgravar);
    // The row added stays at the end until the window opens again.
    EXPECT_EQ(mostradas(f), (QStringList{"1|2013|2,00|0,00|2,00|2,00", "5|2014|1,00|0,00|1,00|1,00",
                                         "6|2016|10,00|4,00|6,00|6,00"}));
    EXPECT_EQ(gravadas(), (QStringList{"1|2013|2|0|2|2", "5|2014|1|0|1|1", "6|2016|10|4|6|6"}));
    // Changing a row updates it in place; the later exercises keep their balance.
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(1, 4);
    g.digitar(QStringLiteral("7.5"));
    g.tab();
    clica(f.cmdgravar);
    EXPECT_EQ(gravadas(), (QStringList{"1|2013|7,5|0|7,5|7,5", "5|2014|1|0|1|1", "6|2016|10|4|6|6"}));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TEST_F(Anexo09, CelulaVaziaOuExercicioQueNaoENumeroNaoGrava)
{
    frmAnexo09 f;
    mostra(f);
    // No exercise: the row stays in edit.
    novaLinha(f, QString(), QStringLiteral("10"), QStringLiteral("4"));
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
    EXPECT_EQ(f.GridAnexo->itemCount(), 0);
    EXPECT_TRUE(f.GridAnexo->linhaPendente());
    EXPECT_TRUE(gravadas().isEmpty());
    // The first exercise of the projection gets no balance, so its new row cannot be stored.
    f.GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();
    novaLinha(f, QStringLiteral("2011"), QStringLiteral("10"), QStringLiteral("4"));
    EXPECT_EQ(teste::DirigeGrade(f.GridAnexo).textoExibido(-1, 6), QStringLiteral("6,00"));
    EXPECT_EQ(teste::DirigeGrade(f.GridAnexo).textoExibido(-1, 7), QString());
    EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
    EXPECT_TRUE(gravadas().isEmpty());
    // An exercise that is not a whole number is refused by the insert.
    f.GridAnexo->cancelarLinhaPendente();
    dialogos.limpa();
    novaLinha(f, QStringLiteral("20a5"), QStringLiteral("10"), QStringLiteral("4"));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro na Inclusão dados no Anexo\r")))
        << dialogos.caixas()[0].texto.toStdString();
    EXPECT_TRUE(gravadas().isEmpty());
    EXPECT_EQ(f.GridAnexo->itemCount(), 0);
}

TEST_F(Anexo09, LinhaDe2011GuardaSeuSaldoEValorApagadoViraZero)
{
    executa(QStringLiteral("INSERT INTO tabAnexo09Movimento VALUES ('201204', 1, 2011, 100000, 0, 100000, 990000)"));
    frmAnexo09 f;
    mostra(f);
    teste::DirigeGrade g(f.GridAnexo);
    g.clicar(1, 5);
    g.digitar(QStringLiteral("4"));
    g.tab();
    EXPECT_EQ(g.textoExibido(1, 6), QStringLiteral("6,00"));
    EXPECT_EQ(g.textoExibido(1, 7), QStringLiteral("99,00"));
    // An emptied money cell becomes 0,00.
    g.clicar(1, 4);
    g.f2();
    for (int i = 0; i < 6; ++i) g.tecla(Qt::Key_Backspace);
    g.tab();
    EXPECT_EQ(g.textoExibido(1, 4), QStringLiteral("0,00"));
    EXPECT_EQ(g.textoExibido(1, 6), QStringLiteral("-4,00"));
    clica(f.cmdgravar);
    EXPECT_EQ(gravadas(), QStringList{"1|2011|0|4|-4|99"});
}

TEST_F(Anexo09, ExclusaoPerguntaENaoMantemALinha)
{
    executa(QStringLiteral("INSERT INTO tabAnexo09Movimento VALUES ('201204', 1, 2013, 0, 0, 0, 0), "
                           "('201204', 2, 2014, 0, 0, 0, 0)"));
    frmAnexo09 f;
    mostra(f);
    teste::DirigeGrade g(f.GridAnexo);
    dialogos.nao();
    g.clicarSeletor(1);
    clica(f.cmdExcluir);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(gravadas().size(), 2);
    EXPECT_EQ(f.GridAnexo->itemCount(), 2);
    dialogos.sim();
    g.clicarSeletor(1);
    clica(f.cmdExcluir);
    EXPECT_EQ(gravadas(), QStringList{"2|2014|0|0|0|0"});
    EXPECT_EQ(mostradas(f), QStringList{"2|2014|0,00|0,00|0,00|0,00"});
    // A new row after a deletion: the largest Seq + 1, the gap stays.
    novaLinha(f, QStringLiteral("2015"), QStringLiteral("1"), QStringLiteral("1"));
    clica(f.cmdgravar);
    EXPECT_EQ(gravadas(), (QStringList{"2|2014|0|0|0|0", "3|2015|1|1|0|0"}));
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, (QList<std::optional<int>>{10009}));
}
}  // namespace
