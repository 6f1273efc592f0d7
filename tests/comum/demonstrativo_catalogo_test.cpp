// A statement whose lines the catalogue makes as the window opens: the lines of the body's
// spheres, in the text order of their numbers, each shown with the catalogue's caption and flag,
// loaded and saved as any fixed line; and the reading of a catalogue's numbers on its own.
#include "annexes/comum/Demonstrativo.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/JanelaDeTeste.h"

#include <QPushButton>
#include <stdexcept>

// Named, so that its names stay apart from the other files' in a unity build.
namespace demonstrativo_catalogo {

// Its one line is the pattern of the catalogue's lines.
const char* const Leiaute = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteCat", "teclas": "valor",
  "catalogo": "tabTesteCatCampos", "grupo": {"campo": "grupo", "fecha": "marcada"},
  "colunas": [{"id": "a", "campo": "A", "titulo": "A"}],
  "linhas": [{"campo": 1}],
  "paginas": [{"grade": "GridTeste", "linhas": [1, 1], "colunasDaGrade": ["campo", "legenda", "a", "grupo"],
               "ajustesDaGrade": {"campo": {"titulo": "Campo", "largura": 800, "cinza": true, "oculta": false}}}]
})json";

// Grid columns: campo, caption, a, grupo.
constexpr int ColCampo = 1, ColLegenda = 2, ColA = 3, ColGrupo = 4;

class Janela : public comum::Demonstrativo {
public:
    Janela()
        : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(Leiaute, QStringLiteral("teste")),
                        [](const plataforma::db::Banco& banco, const PerfilOrgao& perfil) {
                            return comum::NumerosDoCatalogo(banco, QStringLiteral("tabTesteCatCampos"),
                                                            {QStringLiteral("EM"), perfil.esferaDosCatalogos()});
                        })
    {
        abre();
    }
    plataforma::ui::GradeNaoVinculada* grid() const { return findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridTeste")); }
};

class DemonstrativoDoCatalogo : public JanelaDeTeste {
protected:
    void abreOrgao(const QString& codigo)
    {
        abreBimestre(codigo, QStringLiteral("201204"), QStringLiteral("CAT") + codigo);
        // The catalogue's numbers stored as text, out of order; money as ten-thousandths.
        executa({"CREATE TABLE tabTesteCat (BimReferencia TEXT, Campo INTEGER, A CURRENCY)",
                 "CREATE TABLE tabTesteCatCampos (Campo TEXT, Descricao TEXT, esfera TEXT, grupo BOOLEAN)",
                 "INSERT INTO tabTesteCatCampos VALUES ('2', 'Dois', 'EM', 0), ('111', 'Um um um', 'M', 0), "
                 "('11', 'Um um', 'EM', 1), ('12', 'Um dois', 'E', 0), ('1', 'Um', 'EM', 1), ('21', 'Dois um', 'X', 0)",
                 "INSERT INTO tabTesteCat VALUES ('201204', 111, 75000), ('201204', 12, 40000), ('201203', 2, 90000)"});
    }
};

TEST_F(DemonstrativoDoCatalogo, AsLinhasSaoAsDaEsferaDoOrgaoEmOrdemDeTextoComLegendaMarcaEGravados)
{
    const struct {
        const char* orgao;
        QStringList linhas;   // campo|caption|A|grupo, in grid order
    } casos[] = {
        {"P001", {"1|Um|0,00|1", "11|Um um|0,00|1", "111|Um um um|7,50|0", "2|Dois|0,00|0"}},
        {"C001", {"1|Um|0,00|1", "11|Um um|0,00|1", "12|Um dois|4,00|0", "2|Dois|0,00|0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orgao);
        abreOrgao(QString::fromLatin1(c.orgao));
        Janela j;
        mostra(j);
        ASSERT_NE(j.grid(), nullptr);
        EXPECT_EQ(teste::DirigeGrade(j.grid()).linhasExibidas({ColCampo, ColLegenda, ColA, ColGrupo}), c.linhas);
        // The line's number in sight, as its adjustment asks.
        EXPECT_TRUE(j.grid()->definicaoColuna(ColCampo).visivel);
        EXPECT_EQ(j.grid()->definicaoColuna(ColCampo).titulo, QStringLiteral("Campo"));
        EXPECT_EQ(j.grid()->definicaoColuna(ColCampo).estilo, QStringLiteral("Cinza"));
        EXPECT_FALSE(j.grid()->definicaoColuna(ColGrupo).visivel);
    }
}

TEST_F(DemonstrativoDoCatalogo, UmaLinhaDoCatalogoDigitadaGravaSobOSeuNumero)
{
    abreOrgao(QStringLiteral("P001"));
    {
        Janela j;
        mostra(j);
        digitaLinhaNova(j.grid(), {{ColA, QStringLiteral("3")}}, 4, FimDaLinha::Grava);
        clica(j.cmdGravar);
    }
    EXPECT_EQ(linhas(QStringLiteral("SELECT Campo, A FROM tabTesteCat WHERE BimReferencia = '201204' ORDER BY Campo")),
              (QStringList{"1|0", "2|3", "11|0", "111|7,5"}));
}

TEST_F(DemonstrativoDoCatalogo, NumerosEmOrdemDeTextoSoDasEsferasPedidas)
{
    abreOrgao(QStringLiteral("P001"));
    executa({"CREATE TABLE tabNumeros (Campo INTEGER, esfera TEXT)",
             "INSERT INTO tabNumeros VALUES (2, 'EM'), (11, 'EM'), (1, 'M'), (100, 'E'), (3, 'M')"});
    const struct {
        QStringList esferas;
        QList<int> numeros;
    } casos[] = {
        {{"EM", "M"}, {1, 11, 2, 3}},
        {{"EM", "E"}, {100, 11, 2}},
        {{"X"}, {}},
        {{}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esferas.join(u',').toStdString());
        EXPECT_EQ(comum::NumerosDoCatalogo(estado().BancoOrgao, QStringLiteral("tabNumeros"), c.esferas), c.numeros);
    }
    executa({"INSERT INTO tabNumeros VALUES ('1a', 'EM')"});
    EXPECT_THROW(comum::NumerosDoCatalogo(estado().BancoOrgao, QStringLiteral("tabNumeros"), {QStringLiteral("EM")}),
                 std::runtime_error);
}

}  // namespace demonstrativo_catalogo
