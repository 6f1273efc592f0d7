// The rules of the fiscal statements on their models of named cells, with no window: the lines
// typed into the model as the window reads them back, the layout's formulas and the form's rules
// run on it, the figures read from its cells.
#include "annexes/comum/Formulas.h"
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "annexes/comum/ModeloDemonstrativo.h"
#include "annexes/fiscal/LimitesPessoal.h"
#include "annexes/fiscal/RegrasFiscais.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

namespace {

using comum::Endereco;
using comum::LeiauteDemonstrativo;
using comum::ModeloDemonstrativo;
namespace linha15 = fiscal::linha15;

Moeda reais(const char* texto) { return *Moeda::deTexto(QString::fromUtf8(texto)); }

// Anexo 15 on its model: the window's rules over the limits of body kind `tipo`, code `codigo`.
struct Modelo15 {
    ModeloDemonstrativo m{LeiauteDemonstrativo::le(QStringLiteral("anexo15"))};
    std::optional<fiscal::LimitePessoal> limite;

    Modelo15(const char* tipo, const char* codigo)
        : limite(fiscal::LimiteDoOrgao(QString::fromLatin1(tipo), QString::fromLatin1(codigo)))
    {
        m.regra = [this](const QString& nome) {
            if (nome == u"acompanhaLinha12") {
                fiscal::AcompanhaLinha12Anexo15(m);
                return true;
            }
            EXPECT_EQ(nome, QStringLiteral("rcl"));
            // As the window runs it: over a revenue that reads and is not zero.
            const auto rcl = m.quantia(linha15::Rcl, 0);
            if (!rcl || rcl->zero()) return true;
            fiscal::TotalEPercentualAnexo15(m, *rcl);
            if (limite) fiscal::LimitesAnexo15(m, *rcl, *limite);
            return true;
        };
    }
    // Types a text into a box and leaves it, as the window reads it back and recomputes.
    void digita(int campo, int coluna, const char* texto)
    {
        m.recebe(campo, coluna, QString::fromUtf8(texto));
        m.calculaAoDeixar(Endereco(campo, coluna));
    }
    QString texto(int campo, int coluna = 0) const { return m.texto(campo, coluna); }
};

TEST(ModeloAnexo15, RclDaOPercentualDaDespesaTotalEOsLimitesDoTipoDeOrgao)
{
    struct Caso {
        const char *tipo, *codigo;
        const char *ativo, *inativo, *indenizacoes, *rcl;
        const char *dtp, *percentual, *maximo, *prudencial;
    };
    const Caso casos[] = {
        {"A", "P001", "1.500.000,00", "300.000,00", "100.000,00", "4.000.000,00", "1.700.000,00", "42,50", "2.160.000,00", "2.052.000,00"},
        {"F", "G001", "1.500.000,00", "300.000,00", "100.000,00", "4.000.000,00", "1.700.000,00", "42,50", "1.960.000,00", "1.862.000,00"},
        {"D", "C003", "1", "0", "0", "3", "1,00", "33,33", "0,18", "0,17"},
        // The legislature's audit court has rates of its own within its kind.
        {"J", "L002", "100,00", "0", "0", "1234567,89", "100,00", "0,01", "7.654,32", "7.283,95"},
        {"J", "L001", "100,00", "0", "0", "1234567,89", "100,00", "0,01", "29.382,72", "27.901,23"},
        // No prudential rate: line 17 keeps what it showed; no limits at all: neither line moves.
        {"H", "D005", "500,00", "0", "0", "2000", "500,00", "25,00", "40,00", "0,00"},
        {"E", "X001", "500,00", "0", "0", "2000", "500,00", "25,00", "0,00", "0,00"},
        // Expenditure below what is not counted, and a share far above the revenue: the
        // percentage has fixed decimals and no thousands points.
        {"A", "P001", "100,00", "0", "300,00", "1000", "-200,00", "-20,00", "540,00", "513,00"},
        {"A", "P001", "50.000.000,00", "0", "0", "1.000.000,00", "50.000.000,00", "5000,00", "540.000,00", "513.000,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.ativo + " / " + c.rcl);
        Modelo15 a(c.tipo, c.codigo);
        a.digita(2, 0, c.ativo);
        a.digita(3, 0, c.inativo);
        a.digita(6, 0, c.indenizacoes);
        // Nothing past line 12 moves before the RCL computation.
        EXPECT_EQ(a.texto(linha15::Dtp), QStringLiteral("0,00"));
        EXPECT_EQ(a.texto(linha15::Percentual), QStringLiteral("0,00"));
        a.digita(linha15::Rcl, 0, c.rcl);
        EXPECT_EQ(a.texto(linha15::Rcl), QString::fromUtf8(c.rcl)) << "a RCL fica como digitada";
        EXPECT_EQ(a.texto(linha15::Dtp), QString::fromUtf8(c.dtp));
        EXPECT_EQ(a.texto(linha15::Percentual), QString::fromUtf8(c.percentual));
        EXPECT_EQ(a.texto(linha15::Maximo), QString::fromUtf8(c.maximo));
        EXPECT_EQ(a.texto(linha15::Prudencial), QString::fromUtf8(c.prudencial));
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(ModeloAnexo15, DepoisDaRclOTotalEOPercentualSeguemALinha12)
{
    Modelo15 a("F", "G001");
    a.digita(2, 0, "1.500.000,00");
    a.digita(3, 0, "300.000,00");
    a.digita(6, 0, "100.000,00");
    a.digita(linha15::Rcl, 0, "4000000");
    ASSERT_EQ(a.texto(linha15::Percentual), QStringLiteral("42,50"));
    // Line 7 joins what is not counted: line 12 changes, and the total and the percentage follow
    // it through the step that follows a change of line 12.
    a.digita(7, 0, "100.000,00");
    EXPECT_EQ(a.texto(linha15::Liquida), QStringLiteral("1.600.000,00"));
    EXPECT_EQ(a.texto(linha15::Dtp), QStringLiteral("1.600.000,00"));
    EXPECT_EQ(a.texto(linha15::Percentual), QStringLiteral("40,00"));
    // Column (b) counts in the total too.
    a.digita(2, 1, "400.000,00");
    EXPECT_EQ(a.texto(linha15::Liquida, 1), QStringLiteral("400.000,00"));
    EXPECT_EQ(a.texto(linha15::Dtp), QStringLiteral("2.000.000,00"));
    EXPECT_EQ(a.texto(linha15::Percentual), QStringLiteral("50,00"));
    // A revenue that holds no amount stops the following: the figures keep what they show.
    a.m.recebe(linha15::Rcl, 0, QStringLiteral("4.000.000,001"));
    a.digita(8, 0, "100.000,00");
    EXPECT_EQ(a.texto(linha15::Liquida), QStringLiteral("1.500.000,00"));
    EXPECT_EQ(a.texto(linha15::Dtp), QStringLiteral("2.000.000,00"));
    EXPECT_EQ(a.texto(linha15::Percentual), QStringLiteral("50,00"));
    EXPECT_EQ(a.texto(linha15::Maximo), QStringLiteral("1.960.000,00"));
}

// Anexo 18 on its model: the revenue as the load writes it, the lines typed, every formula and
// the share rule in the layout's order.
TEST(ModeloAnexo18, PercentuaisDaRclEmPassosProprios)
{
    struct Caso {
        const char* nome;
        const char *rcl, *linha28, *linha3b, *linha31;
        // Second column of lines 28, 29, 30, 31, 32, 33; then 29 (a) and 30 (a).
        const char *p28, *p29, *p30, *p31, *p32, *p33, *v29, *v30;
        const char* ilegivel;   // the first text of the computation that held no amount
    };
    const Caso casos[] = {
        {"quotas da RCL", "1.000.000,00", "100.000,00", "50.000,00", "10.000,00",
         "10,00", "15,00", "16,00", "1,00", "7,00", "15,00", "150.000,00", "160.000,00", nullptr},
        {"arredondadas ao centavo", "3", "1", "0", "2", "33,33", "33,33", "16,00", "66,67", "7,00", "33,33", "1,00", "0,48", nullptr},
        {"com pontos de milhar", "1.000.000,00", "15.000.000,00", "0", "0",
         "1.500,00", "1.500,00", "16,00", "0,00", "7,00", "1.500,00", "15.000.000,00", "160.000,00", nullptr},
        // Without a revenue the shares keep what they showed; the limits' own are fixed.
        {"sem RCL", "0", "100,00", "0", "100,00", "0,00", "0,00", "16,00", "0,00", "7,00", "0,00", "100,00", "0,00", nullptr},
        // A line that holds no amount stops its own step and the formulas that read it; the
        // other shares are still made, and the text is told once.
        {"linha 28 ilegível", "1.000,00", "1,2,3", "0", "50,00", "0,00", "0,00", "16,00", "5,00", "7,00", "0,00", "0,00", "160,00", "1,2,3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloDemonstrativo m(LeiauteDemonstrativo::le(QStringLiteral("anexo18")));
        m.regra = [&m](const QString& nome) {
            EXPECT_EQ(nome, QStringLiteral("percentuais"));
            fiscal::PercentuaisAnexo18(m);
            return true;
        };
        std::optional<QString> ilegivel;
        int calculos = 0;
        m.aoTerminar = [&](const std::optional<QString>& t) {
            ilegivel = t;
            ++calculos;
        };
        m.escreve(fiscal::LinhaRclAnexo18, 0, reais(c.rcl));
        m.recebe(28, 0, QString::fromUtf8(c.linha28));
        m.recebe(3, 1, QString::fromUtf8(c.linha3b));
        m.recebe(31, 0, QString::fromUtf8(c.linha31));
        EXPECT_TRUE(m.calcula());
        EXPECT_EQ(calculos, 1);
        const int linhas[] = {28, 29, 30, 31, 32, 33};
        const char* const esperados[] = {c.p28, c.p29, c.p30, c.p31, c.p32, c.p33};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(m.texto(linhas[i], 1), QString::fromUtf8(esperados[i])) << "linha " << linhas[i];
        EXPECT_EQ(m.texto(29, 0), QString::fromUtf8(c.v29));
        EXPECT_EQ(m.texto(30, 0), QString::fromUtf8(c.v30));
        EXPECT_EQ(ilegivel, c.ilegivel ? std::optional<QString>(QString::fromUtf8(c.ilegivel)) : std::nullopt);
        // Totalling again with nothing changed gives the same figures.
        QStringList antes;
        for (int l : linhas) antes << m.texto(l, 0) + u'|' + m.texto(l, 1);
        m.calcula();
        QStringList depois;
        for (int l : linhas) depois << m.texto(l, 0) + u'|' + m.texto(l, 1);
        EXPECT_EQ(depois, antes);
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// Anexos 16 and 17: the ratios of each column to its own revenue, and the column of the period
// that closes with the bimester.
TEST(ModeloAnexos16e17, RazoesEParticipacaoPorColunaSobreSuaRcl)
{
    ModeloDemonstrativo m16(LeiauteDemonstrativo::le(QStringLiteral("anexo16")));
    ModeloDemonstrativo m17(LeiauteDemonstrativo::le(QStringLiteral("anexo17")));
    // Per column: the revenue, line 1 (16) or line 7 (17), line 12 (16).
    const char* const rcl[] = {"1.000,00", "0", "-5,00", "3"};
    const char* const parte[] = {"250,00", "10,00", "10,00", "1"};
    for (int c = 0; c < 4; ++c) {
        m16.recebe(13, c, QString::fromUtf8(rcl[c]));
        m16.escreve(1, c, reais(parte[c]));
        m16.recebe(12, c, QStringLiteral("12.345,67"));
        m17.recebe(fiscal::LinhaRclAnexo17, c, QString::fromUtf8(rcl[c]));
        m17.escreve(7, c, reais(parte[c]));
    }
    m16.escreve(14, 1, QStringLiteral("9,99"));
    fiscal::RazoesAnexo16(m16);
    fiscal::ParticipacaoAnexo17(m17);
    // A column whose revenue is not above zero keeps its ratios (16) or shows "0" (17).
    const char* const razao1[] = {"25,00", "9,99", "0,00", "33,33"};
    const char* const razao12[] = {"1234,57", "0,00", "0,00", "411522,33"};
    const char* const participacao[] = {"25,00", "0", "0", "33,33"};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(m16.texto(14, c), QString::fromUtf8(razao1[c]));
        EXPECT_EQ(m16.texto(15, c), QString::fromUtf8(razao12[c]));
        EXPECT_EQ(m17.texto(9, c), QString::fromUtf8(participacao[c]));
    }

    struct Caso {
        const char* bimestre;
        int quadrimestral, semestral;
    };
    const Caso casos[] = {{"201201", -1, -1}, {"201202", 1, -1}, {"201203", -1, 1}, {"201204", 2, -1}, {"201205", -1, -1}, {"201206", 3, -1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(fiscal::ColunaRclAnexo17(QString::fromLatin1(c.bimestre), false), c.quadrimestral) << c.bimestre;
        EXPECT_EQ(fiscal::ColunaRclAnexo17(QString::fromLatin1(c.bimestre), true), c.semestral) << c.bimestre;
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
