// A statement stored as one row per line and key in place of the bimester's rows: the load
// takes the keys of its columns (letter case aside, 0 where nothing is stored), the save writes
// every line under every keyed column, whole or not at all, and leaves other keys alone.
#include "annexes/comum/Demonstrativo.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/JanelaDeTeste.h"

#include <QPushButton>

// Named, so that its names stay apart from the other files' in a unity build.
namespace demonstrativo_por_chave {

// Column x has no key: shown, never stored.
const char* const Leiaute = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteChaveBim", "teclas": "valor",
  "erroGravacao": "Erro ao gravar.",
  "colunas": [{"id": "a", "titulo": "A"}, {"id": "b", "titulo": "B"}, {"id": "t", "titulo": "T"}, {"id": "x", "titulo": "X"}],
  "linhas": [{"campo": 1, "legenda": "Um"}, {"campo": 2, "legenda": "Dois"}],
  "paginas": [{"grade": "GridTeste", "linhas": [1, 2]}]
})json";

// Grid columns: caption, a, b, t, x.
constexpr int ColA = 2, ColB = 3, ColT = 4, ColX = 5;

class Janela : public comum::Demonstrativo {
public:
    Janela() : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(Leiaute, QStringLiteral("teste")))
    {
        guardaPorChave({{QStringLiteral("tabTesteChave"), QStringLiteral("AnoMes"), QStringLiteral("Valor")},
                        [](int coluna) {
                            return QStringList{QStringLiteral("012012"), QStringLiteral("022012"), QStringLiteral("TOT01")}
                                .value(coluna);
                        }});
        abre();
    }
    plataforma::ui::GradeNaoVinculada* grid() const { return findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridTeste")); }
};

class DemonstrativoPorChave : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201201"), QStringLiteral("CHV"));
        // Money as ten-thousandths; a total stored under its key in small letters.
        executa({"CREATE TABLE tabTesteChaveBim (BimReferencia TEXT, Campo INTEGER)",
                 "CREATE TABLE tabTesteChave (Campo TEXT, AnoMes TEXT, Valor CURRENCY)",
                 "INSERT INTO tabTesteChave VALUES ('1', '012012', 100000), ('2', 'tot01', 50000), ('2', '032012', 90000)"});
    }
    static QStringList guardadas()
    {
        return linhas(QStringLiteral("SELECT Campo, AnoMes, Valor FROM tabTesteChave ORDER BY Campo, AnoMes"));
    }
    static QStringList exibidas(const Janela& j)
    {
        return teste::DirigeGrade(j.grid()).linhasExibidas({1, ColA, ColB, ColT, ColX});
    }
};

TEST_F(DemonstrativoPorChave, CarregaAsChavesDasColunasSemDistinguirCaixa)
{
    Janela j;
    mostra(j);
    ASSERT_NE(j.grid(), nullptr);
    EXPECT_EQ(exibidas(j), (QStringList{"Um|10,00|0,00|0,00|0,00", "Dois|0,00|0,00|5,00|0,00"}));
}

TEST_F(DemonstrativoPorChave, GravarEscreveCadaLinhaSobCadaChaveENadaMais)
{
    {
        Janela j;
        mostra(j);
        digitaLinhaNova(j.grid(), {{ColB, QStringLiteral("3")}, {ColX, QStringLiteral("8")}}, 1, FimDaLinha::Grava);
        dialogos.limpa();
        clica(j.cmdGravar);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
    }
    // The small-letter total is replaced by one row; the month no column shows stays as it was.
    EXPECT_EQ(guardadas(), (QStringList{"1|012012|10", "1|022012|3", "1|TOT01|0", "2|012012|0", "2|022012|0",
                                        "2|032012|9", "2|TOT01|5"}));
    EXPECT_TRUE(linhas(QStringLiteral("SELECT * FROM tabTesteChaveBim")).isEmpty()) << "nenhuma linha do bimestre";
    Janela outra;
    EXPECT_EQ(exibidas(outra), (QStringList{"Um|10,00|3,00|0,00|0,00", "Dois|0,00|0,00|5,00|0,00"}));
}

TEST_F(DemonstrativoPorChave, FalhaNoMeioDaGravacaoNaoGuardaNada)
{
    const QStringList antes = guardadas();
    Janela j;
    mostra(j);
    digitaLinhaNova(j.grid(), {{ColA, QStringLiteral("4")}}, 1, FimDaLinha::Grava);
    // Line 1 is written first: the failure on line 2 must take line 1's rows back.
    executa({"CREATE TRIGGER falha BEFORE INSERT ON tabTesteChave WHEN NEW.Campo = '2' "
             "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"});
    dialogos.limpa();
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao gravar."))) << dialogos.caixas()[0].texto.toStdString();
    EXPECT_EQ(guardadas(), antes);
}

// Grid titles that name the months of the twelve-month window of the open bimester.
const char* const LeiauteMeses = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteChaveBim",
  "colunas": [{"id": "a"}, {"id": "b"}, {"id": "c"}, {"id": "d"}],
  "linhas": [{"campo": 1, "legenda": "Um"}],
  "paginas": [{"grade": "GridTeste", "linhas": [1, 1],
               "ajustesDaGrade": {"a": {"titulo": "{mes1}"}, "b": {"titulo": "{mes12}"}, "c": {"titulo": "De {mes2} a {mes11}"},
                                  "d": {"titulo": "{mes13}"}}}]
})json";

class JanelaMeses : public comum::Demonstrativo {
public:
    JanelaMeses() : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(LeiauteMeses, QStringLiteral("teste"))) { abre(); }
    QStringList titulos() const
    {
        auto* g = findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridTeste"));
        QStringList r;
        for (int c = 2; c <= 5; ++c) r << g->definicaoColuna(c).titulo;
        return r;
    }
};

class TitulosDosMeses : public JanelaDeTeste {};

TEST_F(TitulosDosMeses, OsDozeMesesQueTerminamNoBimestreAberto)
{
    const struct {
        const char* bimestre;
        QStringList titulos;
    } casos[] = {
        {"201201", {"03/2011", "02/2012", "De 04/2011 a 01/2012", ""}},
        {"201205", {"11/2011", "10/2012", "De 12/2011 a 09/2012", ""}},
        {"201206", {"01/2012", "12/2012", "De 02/2012 a 11/2012", ""}},
    };
    int orgao = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bimestre);
        // A body of its own for each bimester.
        abreBimestre(QStringLiteral("P%1").arg(++orgao, 3, 10, QLatin1Char('0')), QString::fromLatin1(c.bimestre),
                     QStringLiteral("MES") + QString::fromLatin1(c.bimestre));
        executa({"CREATE TABLE tabTesteChaveBim (BimReferencia TEXT, Campo INTEGER)"});
        EXPECT_EQ(JanelaMeses().titulos(), c.titulos);
    }
}

}  // namespace demonstrativo_por_chave
