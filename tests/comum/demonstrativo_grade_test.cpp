// A statement grid that speaks for its own columns (captions, hidden columns, fixed columns, the
// closed lines' flag), a column open only in some bimesters, a share kept as the unrounded number
// a rule wrote, a line of boxes that stores zeros where it shows nothing and computes nothing
// when one of its boxes is left, a window that saves at every close, the captions beside the
// buttons, and labels that tell their changes.
#include "annexes/comum/Demonstrativo.h"
#include "comum/RecusaDeLeiaute.h"
#include "annexes/comum/RotuloValor.h"
#include "platform/base/LeitorJson.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Named, so that its names stay apart from the other files' in a unity build.
namespace demonstrativo_grade {

// Line 1 is the total of lines 2 and 3 in columns a, b and r, the catalogue's one group line; the
// rule writes each line's share of the total of column a into column p. Line 4 is a line of two
// boxes.
const char* const Leiaute = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteParte", "teclas": "valor",
  "catalogo": "tabTesteParteCampos", "grupo": {"campo": "Grupo", "fecha": "marcada"},
  "abaixo": ["Nota da base", "em R$"], "gravaAoFechar": true, "erroGravacao": "Erro ao gravar.",
  "colunas": [
    {"id": "a", "campo": "A", "titulo": "A do leiaute", "nome": "txta{campo}"},
    {"id": "b", "campo": "B", "titulo": "B", "nome": "txtb{campo}"},
    {"id": "r", "campo": "R", "titulo": "R", "bimestres": ["201006"]},
    {"id": "p", "campo": "P", "titulo": "%", "real": true, "exato": true, "largura": 850}
  ],
  "linhas": [
    {"campo": 1, "legenda": "Total", "tipo": "calculada"},
    {"campo": 2, "legenda": "Dois", "tipos": {"p": "calculada"}},
    {"campo": 3, "legenda": "Três", "tipos": {"p": "calculada"}},
    {"campo": 4, "legenda": "Quatro", "tipos": {"r": "nenhuma", "p": "nenhuma"}, "zeros": ["p"], "semCalculo": ["a"]}
  ],
  "paginas": [{"itens": [
    {"grade": "GridTeste", "linhas": [1, 3], "colunasDaGrade": ["grupo", "legenda", "a", "b", "r", "p", "campo"],
     "ajustesDaGrade": {"legenda": {"titulo": "Linhas", "cinza": true}, "a": {"titulo": "A da grade", "tamanho": 6}, "b": {"oculta": true}},
     "colunasFixas": 2},
    {"linhas": [4, 4]}
  ]}],
  "formulas": [{"alvo": 1, "soma": [2, 3], "colunas": ["a", "b", "r"]}, {"regra": "partes"}]
})json";

// Grid columns: grupo, caption, a, b, r, p, campo.
constexpr int ColA = 3, ColB = 4, ColR = 5, ColP = 6;

class Janela : public comum::Demonstrativo {
public:
    explicit Janela(const QByteArray& json = Leiaute)
        : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(json, QStringLiteral("teste")))
    {
        abre();
    }
    plataforma::ui::GradeNaoVinculada* grade() const { return Demonstrativo::grade(2); }
    MatrizLinhas& tabela() { return tabelaDaGrade(QStringLiteral("GridTeste")); }
    int regras = 0;   // runs of the rule

protected:
    bool regra(const QString& nome) override
    {
        if (nome != u"partes") return Demonstrativo::regra(nome);
        ++regras;
        const Moeda total = modelo().valor(1, 0);
        for (int campo = 1; campo <= 3; ++campo)
            modelo().escreveExato(campo, 3, total.zero() ? 0.0 : 100.0 * modelo().valor(campo, 0).paraDouble() / total.paraDouble());
        return true;
    }
};

class DemonstrativoGrade : public JanelaDeTeste {
protected:
    void SetUp() override { abreNo(QStringLiteral("201204")); }
    void abreNo(const QString& bim)
    {
        // A fresh body database each time, the same body.
        if (estado().BancoCadastro.aberto())
            estado().BancoCadastro.executa(QStringLiteral("DELETE FROM OrgaosCad WHERE Codigo_Lrf = 'P001'"));
        abreBimestre(QStringLiteral("P001"), bim, QStringLiteral("DGR%1").arg(++aberturas_));
        executa({"CREATE TABLE tabTesteParte (BimReferencia TEXT, Campo INTEGER, A CURRENCY, B CURRENCY, R CURRENCY, P REAL)",
                 "CREATE TABLE tabTesteParteCampos (Campo INTEGER, Descricao TEXT, Grupo BOOLEAN)",
                 "INSERT INTO tabTesteParteCampos VALUES (1, 'Total', 1), (2, 'Dois', 0), (3, 'Três', 0), (4, 'Quatro', 0)"});
    }
    QStringList gravadas()
    {
        return linhas(QStringLiteral("SELECT Campo, A, B, R, P FROM tabTesteParte ORDER BY Campo"));
    }
    static void digitaNaGrade(Janela& j, int linha, int coluna, const QString& texto)
    {
        digitaLinhaNova(j.grade(), {{coluna, texto}}, linha, FimDaLinha::Grava);
    }

private:
    int aberturas_ = 0;
};

TEST_F(DemonstrativoGrade, ColunasDaPropriaGradeELinhasFechadas)
{
    Janela j;
    auto* g = j.grade();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->objectName(), QStringLiteral("GridTeste"));
    EXPECT_FALSE(g->definicaoColuna(1).visivel) << "grupo";
    EXPECT_EQ(g->definicaoColuna(2).titulo, QStringLiteral("Linhas"));
    EXPECT_EQ(g->definicaoColuna(2).estilo, QStringLiteral("Cinza"));
    EXPECT_EQ(g->definicaoColuna(ColA).titulo, QStringLiteral("A da grade"));
    EXPECT_EQ(g->definicaoColuna(ColA).tamanhoMaximo, 6);
    EXPECT_EQ(g->definicaoColuna(ColP).titulo, QStringLiteral("%")) << "sem título da grade, o do leiaute";
    EXPECT_EQ(g->definicaoColuna(ColP).formato, QStringLiteral("fixed"));
    EXPECT_FALSE(g->definicaoColuna(ColB).visivel) << "oculta nesta grade";
    EXPECT_FALSE(g->definicaoColuna(7).visivel) << "campo";
    EXPECT_EQ(g->colunasFixas(), 2);
    EXPECT_EQ(j.tabela().valor(1, 0).toBool(), true);
    EXPECT_EQ(j.tabela().valor(2, 0).toBool(), false);
    EXPECT_EQ(j.tabela().valor(3, 6).toInt(), 3);
    // The captions beside the buttons, in order, left of "&Gravar".
    mostra(j);
    QLabel* base = nullptr;
    QLabel* reais = nullptr;
    for (QLabel* l : j.findChildren<QLabel*>()) {
        if (l->text() == u"Nota da base") base = l;
        if (l->text() == u"em R$") reais = l;
    }
    ASSERT_TRUE(base && reais);
    EXPECT_LT(base->x(), reais->x());
    EXPECT_LT(reais->x(), j.cmdGravar->x());
}

// A share that is no whole number of ten-thousandths is shown with two decimals and kept, and
// stored, as the rule wrote it; the load brings it back the same.
TEST_F(DemonstrativoGrade, ParteGuardadaComoARegraAEscreveu)
{
    {
        Janela j;
        mostra(j);
        digitaNaGrade(j, 2, ColA, QStringLiteral("1"));
        digitaNaGrade(j, 3, ColA, QStringLiteral("2"));
        EXPECT_EQ(teste::DirigeGrade(j.grade()).textoExibido(1, ColA), QStringLiteral("3,00"));
        EXPECT_DOUBLE_EQ(j.tabela().valor(2, 5).toDouble(), 100.0 / 3);
        EXPECT_DOUBLE_EQ(j.modelo().exato(3, 3), 200.0 / 3);
        EXPECT_EQ(j.modelo().valor(2, 3), Moeda::deDezMilesimos(333333)) << "para as fórmulas, a quantia";
        EXPECT_EQ(teste::DirigeGrade(j.grade()).textoExibido(2, ColP), QStringLiteral("33,33"));
        clica(j.cmdGravar);
    }
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT P FROM tabTesteParte WHERE Campo = 2"));
    EXPECT_DOUBLE_EQ(rs.campo(0).paraReal(), 100.0 / 3);
    EXPECT_NE(rs.campo(0).paraReal(), 33.3333);
    Janela outra;
    EXPECT_DOUBLE_EQ(outra.tabela().valor(2, 5).toDouble(), 100.0 / 3);
    // A value typed over it again is an amount like any other.
    outra.modelo().escreve(2, 3, Moeda::deCentavos(1250));
    EXPECT_DOUBLE_EQ(outra.modelo().exato(2, 3), 12.5);
}

TEST_F(DemonstrativoGrade, ColunaAbertaSoNosBimestresQueOLeiauteNomeia)
{
    const struct {
        const char* bim;
        bool aberta;
    } casos[] = {{"201204", false}, {"201006", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bim);
        abreNo(QString::fromLatin1(c.bim));
        Janela j;
        mostra(j);
        EXPECT_EQ(j.grade()->definicaoColuna(ColR).visivel, c.aberta);
        if (!c.aberta) continue;   // out of sight, it takes no typing
        teste::DirigeGrade g(j.grade());
        g.clicar(2, ColR);
        g.digitar(QStringLiteral("7"));
        ASSERT_TRUE(j.grade()->gravarLinhaPendente());
        EXPECT_EQ(j.modelo().valor(1, 2), Moeda::deCentavos(700)) << "a linha 1 soma o digitado";
        j.hide();
        dialogos.limpa();
    }
}

// The line of boxes stores 0 in the column it marks and nothing in the other it lacks; leaving
// its box of column a formats it and computes nothing, leaving the box of column b computes.
TEST_F(DemonstrativoGrade, LinhaDeCaixasComZerosESemCalculoNumaColuna)
{
    Janela j;
    mostra(j);
    const int antes = j.regras;
    digitaESai(j.caixa(4, 0), QStringLiteral("5"), j.caixa(4, 1));
    EXPECT_EQ(j.regras, antes);
    EXPECT_EQ(j.caixa(4, 0)->text(), QStringLiteral("5,00"));
    digitaESai(j.caixa(4, 1), QStringLiteral("6"), j.cmdGravar);
    EXPECT_EQ(j.regras, antes + 1);
    clica(j.cmdGravar);
    EXPECT_EQ(gravadas().value(3), QStringLiteral("4|5|6||0"));
}

TEST_F(DemonstrativoGrade, CadaFechamentoGravaSemPerguntar)
{
    {
        Janela j;
        mostra(j);
        digitaNaGrade(j, 2, ColA, QStringLiteral("4"));
        dialogos.limpa();
        clica(j.cmdFechar);
        EXPECT_FALSE(j.isVisible());
        ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
        EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Valores gravados com sucesso!"));
        EXPECT_EQ(gravadas().value(1), QStringLiteral("2|4|0|0|100"));
    }
    // Nothing changed: the close still saves. A save that fails keeps the window open.
    Janela j;
    mostra(j);
    executa({"CREATE TRIGGER falha BEFORE INSERT ON tabTesteParte BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"});
    dialogos.limpa();
    clica(j.cmdFechar);
    EXPECT_TRUE(j.isVisible());
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao gravar."))) << dialogos.caixas()[0].texto.toStdString();
    EXPECT_EQ(gravadas().value(1), QStringLiteral("2|4|0|0|100"));
    executa({"DROP TRIGGER falha"});
    dialogos.limpa();
    clica(j.cmdFechar);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
}

TEST_F(DemonstrativoGrade, OpcaoMalPostaDizOndeEstaOErro)
{
    const struct {
        const char* de;
        const char* para;
        const char* mensagem;
    } casos[] = {
        {R"("real": true, "exato": true)", R"("exato": true)", "\"exato\" é de uma coluna \"real\""},
        {R"("zeros": ["p"])", R"("zeros": ["a"])", "\"zeros\": a linha mostra a coluna \"a\""},
        {R"("semCalculo": ["a"])", R"("semCalculo": ["z"])", "\"semCalculo\": coluna \"z\" desconhecida"},
        {R"({"linhas": [4, 4]})", R"({"linhas": [4, 4], "colunasFixas": 1})", "\"colunasFixas\" é de um item em grade"},
        {R"({"linhas": [4, 4]})", R"({"linhas": [4, 4], "peso": 2})", "\"peso\" é de um item em grade"},
        {R"({"grade": "GridTeste", "linhas": [1, 3],)", R"({"grade": "GridTeste", "peso": 0, "linhas": [1, 3],)",
         "\"peso\" deve ser a partir de 1"},
        {R"("abaixo": ["Nota da base", "em R$"])", R"("abaixo": ["Nota", 3])", "\"abaixo\" dá textos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.para);
        QByteArray json(Leiaute);
        ASSERT_TRUE(json.contains(c.de));
        json.replace(c.de, c.para);
        ConfereRecusaDoLeiaute(json, c.mensagem);
    }
}

// A window of boxes with a named caption beside its buttons; its labels tell each change of what
// the computation writes there, once.
const char* const LeiauteDeCaixas = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteParte",
  "abaixo": "Só com o botão", "nomeAbaixo": "lblBase",
  "colunas": [{"id": "a", "campo": "A", "nome": "txta{campo}"}],
  "linhas": [{"campo": 1, "legenda": "Um"}, {"campo": 2, "legenda": "Dois", "tipo": "rotulo", "nomes": {"a": "lblDois"}}],
  "paginas": [{"linhas": [1, 2]}],
  "formulas": [{"alvo": 2, "soma": [1]}]
})json";

TEST_F(DemonstrativoGrade, LegendaNomeadaERotuloQueDizSuasMudancas)
{
    struct DeCaixas : comum::Demonstrativo {
        DeCaixas() : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(LeiauteDeCaixas, QStringLiteral("teste"))) { abre(); }
    } janela;
    comum::Demonstrativo* j = &janela;
    EXPECT_EQ(j->findChild<QLabel*>(QStringLiteral("lblBase"))->text(), QStringLiteral("Só com o botão"));
    auto* dois = qobject_cast<comum::RotuloValor*>(j->controle(2, 0));
    ASSERT_NE(dois, nullptr);
    QStringList mudancas;
    QObject::connect(dois, &comum::RotuloValor::textoAlterado, [&mudancas](const QString& t) { mudancas << t; });
    mostra(*j);
    digitaESai(j->caixa(1, 0), QStringLiteral("8"), j->cmdFechar);
    j->caixa(1, 0)->setFocus();
    j->cmdFechar->setFocus();   // left again, nothing changed: no change told
    EXPECT_EQ(mudancas, QStringList{QStringLiteral("8,00")});
    j->caixa(1, 0)->setFocus();
    digitaESai(j->caixa(1, 0), QStringLiteral("5"), j->cmdGravar);
    EXPECT_EQ(mudancas, (QStringList{QStringLiteral("8,00"), QStringLiteral("5,00")}));
}

}  // namespace demonstrativo_grade
