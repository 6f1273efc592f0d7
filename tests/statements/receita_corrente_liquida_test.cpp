// The net current revenue statement's column arithmetic on a table of lines, with no window:
// group lines as the sums of the entry lines whose numbers they begin, and line '1' minus
// line '2'.
#include "annexes/statements/ReceitaCorrenteLiquida.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace {
Moeda r(const char* texto)
{
    const auto m = Moeda::deTexto(QString::fromLatin1(texto));
    if (!m) throw std::logic_error(texto);
    return *m;
}

struct Linha {
    const char* campo;
    bool grupo;
    const char* valor;     // before the recomputation
    const char* esperado;  // after it
};
struct Caso {
    const char* nome;
    QList<Linha> linhas;
    const char* liquida;   // line '1' minus line '2'
};

TEST(ReceitaCorrenteLiquida, RecalculaColunaSomaOsGruposPeloPrefixoEDaALiquida)
{
    const Caso casos[] = {
        {"grupos de um nivel",
         {{"1", true, "999", "300"}, {"11", false, "250", "250"}, {"12", false, "50", "50"},
          {"2", true, "0", "120"}, {"21", false, "120", "120"}, {"3", true, "7", "0"}},
         "180"},
        // A group inside a group: the outer one sums the entry lines only, never the inner total.
        {"grupos aninhados",
         {{"1", true, "0", "35,75"}, {"11", true, "1000", "30,5"}, {"111", false, "10", "10"},
          {"112", false, "20,5", "20,5"}, {"12", false, "5,25", "5,25"}, {"2", true, "0", "0"}},
         "35,75"},
        {"grupo sem linhas abaixo fica zero",
         {{"1", true, "44", "0"}, {"2", true, "12", "2"}, {"21", false, "2", "2"}, {"3", false, "9", "9"}}, "-2"},
        // '21' begins with '2' but '12' does not: the prefix is the text's start, not any digit.
        {"prefixo e o comeco do numero",
         {{"1", true, "0", "8"}, {"12", false, "8", "8"}, {"2", true, "0", "-3"}, {"21", false, "-3", "-3"},
          {"22", false, "0", "0"}},
         "11"},
        {"sem as linhas 1 e 2", {{"4", true, "1", "6"}, {"41", false, "6", "6"}}, "0"},
        {"nenhuma linha", {}, "0"},
    };
    for (const Caso& c : casos) {
        QList<rcl::LinhaDaColuna> linhas;
        for (const Linha& l : c.linhas) linhas.append({QString::fromLatin1(l.campo), l.grupo, r(l.valor)});
        EXPECT_EQ(rcl::RecalculaColuna(linhas), r(c.liquida)) << c.nome;
        ASSERT_EQ(linhas.size(), c.linhas.size()) << c.nome;
        for (int i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].campo, QString::fromLatin1(c.linhas[i].campo)) << c.nome;
            EXPECT_EQ(linhas[i].valor, r(c.linhas[i].esperado)) << c.nome << " linha " << c.linhas[i].campo;
        }
    }
}

TEST(ReceitaCorrenteLiquida, CodigosDoTotalEDaPrevisaoDoBimestre)
{
    EXPECT_EQ(rcl::AnoMesTotal(QStringLiteral("04")), QStringLiteral("TOT04"));
    EXPECT_EQ(rcl::AnoMesPrevisao(QStringLiteral("01")), QStringLiteral("PA01"));
    EXPECT_EQ(rcl::LinhasComTotal(), (QStringList{"1", "11", "2", "22", "3"}));
}
}  // namespace
