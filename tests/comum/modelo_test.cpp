// The model of a statement's named cells on its own: the layout's formulas and a form's rule run
// on it, the steps that follow a change run when a text changes (written or read back), and a
// grid line keeps its amount whole; no window takes part.
#include "annexes/comum/Formulas.h"
#include "annexes/comum/LeiauteDemonstrativo.h"
#include "annexes/comum/ModeloDemonstrativo.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using comum::Endereco;
using comum::ModeloDemonstrativo;

// Line 1 is lines 2 and 3 when line 2 is left; line 4 follows line 1 as it changes; then the
// form's check; line 5 (column b only) is 1a plus 4a. Lines 6 and 7 are a grid, 7 = 6 twice.
const char* const LeiauteDoModelo = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteMovimento",
  "colunas": [{"id": "a", "campo": "A", "nome": "txta{campo}"}, {"id": "b", "campo": "B", "nome": "txtb{campo}"}],
  "linhas": [
    {"campo": 1, "legenda": "Um", "tipo": "calculada"}, {"campo": 2, "legenda": "Dois"}, {"campo": 3, "legenda": "Três"},
    {"campo": 4, "legenda": "Quatro", "tipo": "rotulo"},
    {"campo": 5, "legenda": "Cinco", "tipo": "calculada", "tipos": {"a": "nenhuma"}},
    {"campo": 6, "legenda": "Seis"}, {"campo": 7, "legenda": "Sete", "tipo": "calculada"}
  ],
  "paginas": [{"aba": "Caixas", "linhas": [1, 5]}, {"aba": "Grade", "grade": "GridTeste", "linhas": [6, 7]}],
  "formulas": [
    {"alvo": 1, "soma": [2, 3], "aoSair": [2]},
    {"alvo": 4, "soma": [1], "aoMudar": true},
    {"regra": "confere"},
    {"alvo": "5b", "soma": ["1a", "4a"]},
    {"alvo": 7, "soma": [6, 6]}
  ]
})json";

struct ModeloDeTeste {
    ModeloDemonstrativo m{comum::LeiauteDemonstrativo::deJson(LeiauteDoModelo, QStringLiteral("teste"))};
    QStringList escritas;              // cells written, "campo/coluna", as a window would render them
    QList<std::optional<QString>> terminados;
    bool recusa = false;               // the form's check refuses

    ModeloDeTeste()
    {
        m.regra = [this](const QString&) { return !recusa; };
        m.aoEscrever = [this](int campo, int coluna) { escritas << QStringLiteral("%1/%2").arg(campo).arg(coluna); };
        m.aoTerminar = [this](const std::optional<QString>& t) { terminados << t; };
    }
};

TEST(ModeloDemonstrativo, FormulasRegraEGatilhosCorremSobreAsCelulas)
{
    ModeloDeTeste t;
    ModeloDemonstrativo& m = t.m;
    EXPECT_EQ(m.texto(1, 0), QStringLiteral("0,00"));
    EXPECT_FALSE(m.tem(5, 0));
    EXPECT_THROW(m.escreve(5, 0, Moeda()), std::logic_error);

    // Typed and read back: not rendered again, and line 1 waits for line 2 to be left.
    m.recebe(2, 0, QStringLiteral("10"));
    m.recebe(3, 0, QStringLiteral("5,5"));
    EXPECT_TRUE(t.escritas.isEmpty());
    EXPECT_EQ(m.texto(1, 0), QStringLiteral("0,00"));
    // Leaving line 3 runs the steps that name no trigger, not line 1's.
    m.calculaAoDeixar(Endereco(3, 0));
    EXPECT_EQ(m.texto(1, 0), QStringLiteral("0,00"));
    EXPECT_EQ(m.texto(5, 1), QStringLiteral("0,00"));
    // Leaving line 2 makes line 1, and line 4 follows the change of its text at once.
    t.escritas.clear();
    t.terminados.clear();
    EXPECT_TRUE(m.calculaAoDeixar(Endereco(2, 0)));
    EXPECT_EQ(m.texto(1, 0), QStringLiteral("15,50"));
    EXPECT_EQ(m.texto(4, 0), QStringLiteral("15,50"));
    EXPECT_EQ(m.texto(5, 1), QStringLiteral("31,00"));
    EXPECT_TRUE(t.escritas.contains(QStringLiteral("1/0")) && t.escritas.contains(QStringLiteral("4/0"))) << t.escritas.join(u' ').toStdString();
    // The computation inside the one that wrote line 1 ended with it: one end, nothing untold.
    EXPECT_EQ(t.terminados, (QList<std::optional<QString>>{std::nullopt}));

    // A refusing rule stops the computation where the layout puts it.
    t.recusa = true;
    m.recebe(2, 0, QStringLiteral("20"));
    EXPECT_FALSE(m.calcula());
    EXPECT_EQ(m.texto(1, 0), QStringLiteral("25,50"));
    EXPECT_EQ(m.texto(5, 1), QStringLiteral("31,00"));
    t.recusa = false;

    // A text that holds no amount leaves its formula and those that read its target, is told
    // once when the computation ends, and the rest is still made.
    t.terminados.clear();
    m.recebe(3, 0, QStringLiteral("1,2,3"));
    m.recebe(6, 1, Moeda::deDezMilesimos(12345));
    EXPECT_TRUE(m.calcula());
    EXPECT_EQ(m.texto(1, 0), QStringLiteral("25,50"));
    EXPECT_EQ(m.texto(5, 1), QStringLiteral("31,00")) << "5b lê 1a, que não foi feita";
    EXPECT_EQ(m.texto(1, 1), QStringLiteral("0,00"));
    EXPECT_EQ(t.terminados, (QList<std::optional<QString>>{QStringLiteral("1,2,3")}));
    // A grid line keeps its amount whole (1,2345 twice), shown with two decimals.
    EXPECT_EQ(m.valor(7, 1), Moeda::deDezMilesimos(24690));
    EXPECT_EQ(m.texto(7, 1), QStringLiteral("2,47"));
    EXPECT_THROW(m.escreve(7, 1, QStringLiteral("1")), std::logic_error);

    // A fill adds onto a cell as figures shown are read.
    m.soma(2, 1, Moeda::deCentavos(250));
    m.soma(2, 1, Moeda::deCentavos(250));
    EXPECT_EQ(m.texto(2, 1), QStringLiteral("5,00"));
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
