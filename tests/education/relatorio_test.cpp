// The Anexo 11 reports, asked for through the report dialog and written to PDF.
#include "reports/RelatoriosDeTeste.h"

#include <QRegularExpression>

namespace {

// Writes the lines of 201204 straight into the table, without the annex window, so a report shows
// exactly the values given here.
class RelatorioEducacao : public RelatoriosDeTeste {
protected:
    // RPNP is fixed at 0 and the bimester at 201204, so a test has to open that bimester and ask
    // for 04/2012. The percentage is bound as a plain number, not as money.
    void linha(int campo, const char* inicial, const char* atualizada, const char* noBimestre, const char* ate,
               double percentual = 0)
    {
        executa("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, Inicial, Atualizada, NoBimestre, ateoBimestre, "
                "RPNP, Percentual) VALUES ('201204', ?, ?, ?, ?, ?, 0, ?)",
                {campo, reais(inicial), reais(atualizada), reais(noBimestre), reais(ate), plataforma::db::Valor(percentual)});
    }
    // Whether a line of the printed text holds these pieces, in this order.
    static bool linhaCom(const QString& texto, const QStringList& pedacos)
    {
        // The pieces contain dots, parentheses and plus signs, which a regular expression would
        // read as operators. The joining pattern excludes the line break, so the pieces must all
        // stand on one printed line.
        QStringList escapados;
        for (const QString& p : pedacos) escapados << QRegularExpression::escape(p);
        return texto.contains(QRegularExpression(escapados.join(QStringLiteral("[^\\n]*"))));
    }
};

TEST_F(RelatorioEducacao, MunicipioImprimeOsBlocosComOsTextosDoCatalogoEAsLinhasLimite)
{
    abre(QStringLiteral("P001"), QStringLiteral("201204"), QStringLiteral("PREFEITURA MUNICIPAL DE ÁGUA CLARA"));
    for (int c = 1; c <= 112; ++c) {
        if (c == 3) linha(c, "1.000", "2.000", "300", "1.234,56", 61.728);
        else if (c == 76) linha(c, "0", "0", "0", "61,5");
        else if (c == 100) linha(c, "0", "0", "0", "25,33");
        else if (c == 107) linha(c, "0", "0", "7.000", "80");
        else linha(c, "0", "0", "0", "0");
    }
    auto d = dialogo(QStringLiteral("Anexo 11"));
    pede(*d, QStringLiteral("04/2012"));
    // Stops the test when nothing was printed, showing the dialogs' texts as the likely reason.
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    for (const char* s : {"PREFEITURA MUNICIPAL DE ÁGUA CLARA", "04/2012", "RECEITAS DO ENSINO",
                          "FLUXO FINANCEIRO DOS RECURSOS DO FUNDEB", "1.1.1- IPTU", "3- TOTAL DA RECEITA DE IMPOSTOS (1 + 2)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(linhaCom(t, {"1.1.1- IPTU", "1.000,00", "2.000,00", "300,00", "1.234,56", "61,73%"})) << t.toStdString();
    EXPECT_TRUE(linhaCom(t, {"39- MÍNIMO DE 25% DAS RECEITAS", "25,33%"})) << t.toStdString();
    EXPECT_TRUE(linhaCom(t, {"19- MÍNIMO DE 60% DO FUNDEB", "61,50%"})) << t.toStdString();
    EXPECT_TRUE(linhaCom(t, {"46- RESTOS A PAGAR DE DESPESAS COM MDE - Saldo até o Bimestre", "7.000,00"})) << t.toStdString();
    EXPECT_TRUE(linhaCom(t, {"46- RESTOS A PAGAR DE DESPESAS COM MDE - Cancelado em 2010(g)", "80,00"})) << t.toStdString();
}

TEST_F(RelatorioEducacao, EstadoUsaOSeuLayout)
{
    abre(QStringLiteral("G001"), QStringLiteral("201204"), QStringLiteral("GOVERNO DO ESTADO"));
    // The state layout has 108 lines. Campo 96 holds the 25 % limit, so 30,1 prints as 30,10%,
    // while campo 108 is an amount and prints as 12,00.
    for (int c = 1; c <= 108; ++c) linha(c, "0", "0", "0", c == 96 ? "30,1" : c == 108 ? "12" : "0");
    auto d = dialogo(QStringLiteral("Anexo 11"));
    pede(*d, QStringLiteral("04/2012"));
    ASSERT_EQ(impressao.saidas.size(), 1) << dialogos.textos().join(u'\n').toStdString();
    const QString t = impressao.texto();
    EXPECT_TRUE(t.contains(u"GOVERNO DO ESTADO"));
    EXPECT_TRUE(t.contains(u"1.1.1- ICMS"));
    EXPECT_TRUE(linhaCom(t, {"44- MÍNIMO DE 25% DAS RECEITAS RESULTANTES DE IMPOSTOS EM MDE5", "30,10%"})) << t.toStdString();
    EXPECT_TRUE(linhaCom(t, {"56 (=) SALDO FINANCEIRO NO EXERCÍCIO ATUAL - FUNDEF", "12,00"})) << t.toStdString();
}

}  // namespace
