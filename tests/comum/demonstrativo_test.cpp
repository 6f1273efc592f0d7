// The statement window built from a layout: a grid page computes, saves and loads like the box
// pages; a formula that meets a value that is no amount leaves what depends on it and still
// makes the rest; a variant changes only what it names; the save writes the layout's mapping.
#include "annexes/comum/Demonstrativo.h"
#include "comum/RecusaDeLeiaute.h"
#include "platform/base/LeitorJson.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/JanelaDeTeste.h"
#include "support/RecusaDeValor.h"

#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

// A statement of our own: line 1 is the total of lines 2 and 3; then the form's check (line 6
// of column a at most 100); line 4 is line 5 less line 6 in each column; line 7 (column b only)
// is line 1 of column a plus line 4 of column b.
const char* const Leiaute = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "ajuda": 1,
  "tabela": "tabTesteMovimento", "catalogo": "tabTesteCampos",
  "colunas": [{"id": "a", "campo": "A", "nome": "txta({campo})"}, {"id": "b", "campo": "B", "nome": "txtb({campo})"}],
  "secoes": [{"titulo": "PRIMEIRA", "desde": 1}, {"titulo": "SEGUNDA", "desde": 4}],
  "linhas": [
    {"campo": 1, "tipo": "calculada"}, {"campo": 2}, {"campo": 3, "legenda": "Três"},
    {"campo": 4, "tipo": "calculada"}, {"campo": 5}, {"campo": 6},
    {"campo": 7, "tipo": "calculada", "tipos": {"a": "nenhuma"}}
  ],
  "paginas": [{"aba": "Um", "PAGINA1": 0}, {"aba": "Dois", "linhas": [4, 7], "titulosDeSecao": true}],
  "formulas": [{"alvo": 1, "soma": [2, 3]}, {"regra": "confere"}, {"alvo": 4, "soma": [5, -6]}, {"alvo": "7b", "soma": ["1a", "4b"]}],
  "gravacao": {"constantes": {"C": 3}},
  "variantes": {"grade": {"paginas": [{"grade": "GridTeste", "linhas": [1, 7]}], "linhas": {"3": {"tipo": "calculada"}}}}
})json";

QByteArray leiaute(const QString& primeiraPagina)
{
    return QString::fromUtf8(Leiaute).replace(QStringLiteral("\"PAGINA1\": 0"), primeiraPagina).toUtf8();
}

class Janela : public comum::Demonstrativo {
public:
    explicit Janela(const QByteArray& json, const QString& variante = {})
        : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(json, QStringLiteral("teste"), variante))
    {
        abre();
    }
    using Demonstrativo::valor;

protected:
    bool regra(const QString& nome) override
    {
        if (nome != u"confere") return Demonstrativo::regra(nome);
        return valor(6, 0) <= Moeda::deCentavos(10000);
    }
};

class Demonstrativo : public JanelaDeTeste {
protected:
    void SetUp() override
    {
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
        executa({"CREATE TABLE tabTesteMovimento (BimReferencia TEXT, Campo INTEGER, A CURRENCY, B CURRENCY, C CURRENCY)",
                 "CREATE TABLE tabTesteCampos (Campo INTEGER, Descricao TEXT, TipoCampo INTEGER)",
                 "INSERT INTO tabTesteCampos VALUES (1, 'Total', 1), (2, 'Dois', 1), (3, 'Três do catálogo', 1), "
                 "(4, 'Saldo', 2), (5, 'Cinco', 2), (6, 'Seis', 2), (7, 'Sete', 2)"});
    }
    // Types into the box and leaves it for "&Fechar", as a user moving on would.
    static void digitaESai(Janela& j, QLineEdit* caixa, const QString& texto)
    {
        JanelaDeTeste::digitaESai(caixa, texto, j.cmdFechar);
    }
    QStringList gravadas(const char* bim = "201204")
    {
        return linhas(QStringLiteral("SELECT Campo, A, B, C FROM tabTesteMovimento WHERE BimReferencia = ? ORDER BY Campo"),
                      {QString::fromLatin1(bim)});
    }
};

TEST_F(Demonstrativo, CaixasDaPaginaComLegendasNomesESecoes)
{
    Janela j(leiaute(QStringLiteral("\"linhas\": [1, 3]")));
    ASSERT_NE(j.SSTab1, nullptr);
    EXPECT_EQ(j.objectName(), QStringLiteral("frmTeste"));
    EXPECT_EQ(j.findChild<QLineEdit*>(QStringLiteral("txtb(5)")), j.caixa(5, 1));
    EXPECT_EQ(j.caixa(7, 0), nullptr) << "sem valor na coluna a";
    EXPECT_FALSE(j.caixa(1, 0)->isEnabled());
    EXPECT_TRUE(j.caixa(2, 0)->isEnabled());
    EXPECT_EQ(j.legenda(2)->text(), QStringLiteral("Dois")) << "do catálogo";
    EXPECT_EQ(j.legenda(3)->text(), QStringLiteral("Três")) << "a do leiaute vale sobre a do catálogo";
    // The second page opens a section: its title stands above its first line.
    QStringList textos;
    for (auto* l : j.SSTab1->widget(1)->findChildren<QLabel*>()) textos << l->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("SEGUNDA"))) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("PRIMEIRA")));
}

// Boxes keep their rows together at the top of a page taller than they need, and a heading over
// one value column wraps within the width of its boxes when the layout asks for it.
TEST_F(Demonstrativo, CaixasJuntasNoAltoETitulosNaLarguraDasCaixas)
{
    QByteArray json = leiaute(QStringLiteral("\"linhas\": [1, 3], \"cabecalho\": [[{\"texto\": "
                                             "\"PREVISÃO ATUALIZADA DO EXERCÍCIO CORRENTE (a)\", \"coluna\": 1, \"nome\": \"lblTitulo\"}]]"));
    json.replace("\"ajuda\": 1,", "\"ajuda\": 1, \"titulosNaLargura\": true,");
    Janela j(json);
    j.resize(700, 900);
    mostra(j);
    auto* titulo = j.findChild<QLabel*>(QStringLiteral("lblTitulo"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->width(), j.caixa(2, 0)->width());
    EXPECT_GT(titulo->height(), titulo->fontMetrics().height()) << "quebra dentro da coluna";
    EXPECT_LT(j.caixa(3, 0)->y() - j.caixa(2, 0)->y(), 2 * j.caixa(2, 0)->height());
    EXPECT_LT(j.caixa(1, 0)->y() - (titulo->y() + titulo->height()), 2 * j.caixa(2, 0)->height());
}

TEST_F(Demonstrativo, ValorQueNaoEDinheiroSoImpedeOQueDependeDele)
{
    executa({"INSERT INTO tabTesteMovimento VALUES ('201204', 1, 90000, 0, 0), ('201204', 4, 0, 0, 0)"});
    Janela j(leiaute(QStringLiteral("\"linhas\": [1, 3]")));
    mostra(j);
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("9,00")) << "nada se calcula ao carregar";
    digitaESai(j, j.caixa(5, 0), QStringLiteral("20"));
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j.caixa(4, 0)->text(), QStringLiteral("20,00"));
    digitaESai(j, j.caixa(2, 0), QStringLiteral("7"));
    // Pasted text that is no amount: line 1 of column a keeps what it showed, and so does line
    // 7, which reads it; line 4 is still made; the box tells the text once.
    j.caixa(3, 0)->setFocus(Qt::TabFocusReason);
    j.caixa(3, 0)->setText(QStringLiteral("1,2,3"));
    j.caixa(6, 0)->setText(QStringLiteral("5"));
    j.caixa(5, 1)->setText(QStringLiteral("2"));
    j.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("7,00"));
    EXPECT_EQ(j.caixa(7, 1)->text(), QStringLiteral("7,00"));
    EXPECT_EQ(j.caixa(4, 0)->text(), QStringLiteral("15,00"));
    EXPECT_EQ(j.caixa(4, 1)->text(), QStringLiteral("2,00"));
    ASSERT_EQ(dialogos.caixas().size(), 1) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("1,2,3"))) << dialogos.textos().at(0).toStdString();
}

TEST_F(Demonstrativo, RegraDoFormularioParaOCalculoOndeOLeiauteAPoe)
{
    Janela j(leiaute(QStringLiteral("\"linhas\": [1, 3]")));
    mostra(j);
    digitaESai(j, j.caixa(5, 0), QStringLiteral("50"));
    ASSERT_EQ(j.caixa(4, 0)->text(), QStringLiteral("50,00"));
    // The check refuses: what comes before it is made, what comes after it is not.
    j.caixa(6, 0)->setText(QStringLiteral("150"));
    j.caixa(2, 0)->setText(QStringLiteral("8"));
    EXPECT_FALSE(j.CalculaTotais());
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("8,00"));
    EXPECT_EQ(j.caixa(4, 0)->text(), QStringLiteral("50,00"));
    j.caixa(6, 0)->setText(QStringLiteral("10"));
    EXPECT_TRUE(j.CalculaTotais());
    EXPECT_EQ(j.caixa(4, 0)->text(), QStringLiteral("40,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Demonstrativo, GravaTodasAsLinhasComAsConstantesECarregaPeloCampo)
{
    // A stored row of a line the layout lacks, and one of another bimester.
    executa({"INSERT INTO tabTesteMovimento VALUES ('201204', 9, 1, 1, 1), ('201203', 2, 50000, 50000, 50000), "
             "('201204', 5, 30000, NULL, 0)"});
    Janela j(leiaute(QStringLiteral("\"linhas\": [1, 3]")));
    mostra(j);
    EXPECT_EQ(j.caixa(5, 0)->text(), QStringLiteral("3,00"));
    EXPECT_EQ(j.caixa(5, 1)->text(), QStringLiteral("0,00"));
    digitaESai(j, j.caixa(2, 1), QStringLiteral("1234,5"));
    clica(j.cmdGravar);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
    // Line 7 has no value in column a: Null. Every row carries the constant of C.
    EXPECT_EQ(gravadas(), (QStringList{"1|0|1234,5|3", "2|0|1234,5|3", "3|0|0|3", "4|3|0|3", "5|3|0|3", "6|0|0|3",
                                       "7||0|3"}));
    EXPECT_EQ(gravadas("201203"), QStringList{QStringLiteral("2|5|5|5")});

    // A text that is no amount fails the save, and the rows stay as they were.
    dialogos.limpa();
    j.caixa(6, 1)->setText(QStringLiteral("x"));
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("x"))) << dialogos.textos().at(0).toStdString();
    EXPECT_EQ(gravadas().size(), 7);
    EXPECT_EQ(gravadas().at(5), QStringLiteral("6|0|0|3"));
}

TEST_F(Demonstrativo, PaginaEmGradeCalculaGravaECarrega)
{
    Janela j(leiaute(QStringLiteral("\"linhas\": [1, 3]")), QStringLiteral("grade"));
    EXPECT_EQ(j.SSTab1, nullptr) << "uma página só, sem abas";
    auto* grade = j.findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridTeste"));
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(j.grade(5), grade);
    mostra(j);
    teste::DirigeGrade g(grade);
    EXPECT_EQ(g.textoExibido(3, 1), QStringLiteral("Três"));
    g.clicar(2, 2);
    g.digitar(QStringLiteral("10"));
    g.tab();
    g.digitar(QStringLiteral("4"));
    ASSERT_TRUE(grade->gravarLinhaPendente());
    EXPECT_EQ(g.textoExibido(1, 2), QStringLiteral("10,00"));
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("4,00"));
    EXPECT_EQ(g.textoExibido(7, 3), QStringLiteral("10,00")) << "linha 1 de a mais linha 4 de b";
    // The variant made line 3 computed: its cells take no typing.
    g.clicar(3, 2);
    g.digitar(QStringLiteral("9"));
    EXPECT_TRUE(grade->gravarLinhaPendente());
    EXPECT_EQ(g.textoExibido(3, 2), QStringLiteral("0,00"));

    clica(j.cmdGravar);
    EXPECT_EQ(gravadas().at(1), QStringLiteral("2|10|4|3"));
    Janela outra(leiaute(QStringLiteral("\"linhas\": [1, 3]")), QStringLiteral("grade"));
    EXPECT_EQ(outra.valor(2, 0), Moeda::deCentavos(1000));
    EXPECT_EQ(outra.valor(1, 1), Moeda::deCentavos(400));
}

// A grid may list its columns: the line's number first (hidden), the captions, and only some
// value columns. A value column it leaves out keeps what was loaded, follows the formulas and is
// saved; the columns it shows are typed as before.
TEST_F(Demonstrativo, GradeComNumeroDaLinhaESoAlgumasColunas)
{
    executa({"INSERT INTO tabTesteMovimento VALUES ('201204', 2, 50000, 0, 0), ('201204', 3, 20000, 0, 0)"});
    const auto comColunas = [](const char* colunas) {
        return leiaute(QStringLiteral("\"linhas\": [1, 3]"))
            .replace("{\"grade\": \"GridTeste\", \"linhas\": [1, 7]}",
                     QByteArray("{\"grade\": \"GridTeste\", \"linhas\": [1, 7], \"colunasDaGrade\": ") + colunas + "}");
    };
    Janela j(comColunas("[\"campo\", \"legenda\", \"b\"]"), QStringLiteral("grade"));
    plataforma::ui::GradeNaoVinculada* grade = j.grade(2);
    ASSERT_NE(grade, nullptr);
    mostra(j);
    EXPECT_FALSE(grade->definicaoColuna(1).visivel);
    teste::DirigeGrade g(grade);
    EXPECT_EQ(g.textoExibido(3, 2), QStringLiteral("Três"));
    EXPECT_EQ(g.textoExibido(2, 3), QStringLiteral("0,00"));
    // The caption and the line's number take no typing; column b does, with the money keys.
    g.clicar(2, 2);
    g.digitar(QStringLiteral("9"));
    EXPECT_EQ(grade->editorAtual(), nullptr);
    g.esc();
    g.clicar(2, 3);
    g.digitar(QStringLiteral("4"));
    ASSERT_TRUE(grade->gravarLinhaPendente());
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("4,00"));
    EXPECT_EQ(j.valor(1, 0), Moeda::deCentavos(700)) << "a coluna a, fora da grade, também é calculada";
    clica(j.cmdGravar);
    EXPECT_EQ(gravadas().at(0), QStringLiteral("1|7|4|3"));
    EXPECT_EQ(gravadas().at(1), QStringLiteral("2|5|4|3"));

    const struct {
        const char* colunas;
        const char* mensagem;
    } erradas[] = {
        {"[\"legenda\", \"z\"]", "\"colunasDaGrade\": \"z\" não é \"campo\", \"legenda\" nem coluna do leiaute"},
        {"[\"legenda\", \"a\", \"a\"]", "\"colunasDaGrade\": \"a\" repetida"},
    };
    for (const auto& c : erradas) {
        SCOPED_TRACE(c.colunas);
        ConfereRecusaDoLeiaute(comColunas(c.colunas), c.mensagem, QStringLiteral("grade"));
    }
}

// A form's own pieces in the window its layout built: a tab with a free grid of the form's own
// rows and what stands under it, and a button of its own in the window's row of buttons.
class JanelaComGrade : public comum::Demonstrativo {
public:
    JanelaComGrade()
        : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(::leiaute(QStringLiteral("\"linhas\": [1, 3]")),
                                                                     QStringLiteral("teste")))
    {
        livre = acrescentaPaginaComGrade(QStringLiteral("Livre"), "GridLivre",
                                         [this](QWidget* pagina, plataforma::ui::GradeNaoVinculada* g) {
            abaixo = new QLabel(QStringLiteral("Abaixo da grade"), pagina);
            excluir = botaoExcluir(g, "cmdExcluirLivre", "E&xcluir", pagina);
            return RodapeDaGrade{{abaixo}, {excluir}};
        });
        extra = botao("cmdExtra", "E&xtra", [] {});
        acrescentaBotao(extra);
        abre();
    }
    plataforma::ui::GradeNaoVinculada* livre = nullptr;
    QLabel* abaixo = nullptr;
    QPushButton *excluir = nullptr, *extra = nullptr;

protected:
    bool regra(const QString& nome) override { return nome == u"confere" || Demonstrativo::regra(nome); }
};

TEST_F(Demonstrativo, FormularioAcrescentaPaginaComGradeEBotao)
{
    JanelaComGrade j;
    j.resize(900, 600);
    mostra(j);
    ASSERT_EQ(j.SSTab1->count(), 3);
    EXPECT_EQ(j.SSTab1->tabText(2), QStringLiteral("Livre"));
    EXPECT_EQ(j.findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridLivre")), j.livre);
    QWidget* pagina = j.SSTab1->widget(2);
    for (QWidget* w : std::initializer_list<QWidget*>{j.livre, j.abaixo, j.excluir}) EXPECT_TRUE(pagina->isAncestorOf(w));
    EXPECT_FALSE(pagina->isAncestorOf(j.extra));
    j.SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    // On the page the grid takes the height, the caption and the grid's button follow it.
    EXPECT_LT(j.livre->geometry().bottom(), j.abaixo->y());
    EXPECT_LT(j.abaixo->geometry().bottom(), j.excluir->y());
    EXPECT_GT(j.livre->height(), pagina->height() / 2);
    // The window's row: "&Gravar", the form's button, "&Ajuda", "&Fechar", on one line.
    const QList<QPushButton*> linha{j.cmdGravar, j.extra, j.cmdAjuda, j.cmdFechar};
    for (int i = 1; i < linha.size(); ++i) {
        EXPECT_EQ(linha.at(i)->y(), j.cmdGravar->y()) << i;
        EXPECT_LT(linha.at(i - 1)->x(), linha.at(i)->x()) << i;
    }
}

// A statement that follows its boxes as they change: line 1 is line 2 plus line 3 when line 2 is
// left or line 3 changes; the labels of lines 4 and 5 follow line 1, one after the other; line 7
// (column a) names no trigger and follows every box left; line 6 keeps what is typed in it.
const char* const LeiauteComGatilhos = R"json({
  "versao": 1, "janela": "frmTeste", "titulo": "Teste", "tabela": "tabTesteMovimento",
  "teclas": "qualquer", "aoSair": "formataOuZero", "caixaSucesso": "mensagem",
  "colunas": [{"id": "a", "campo": "A", "nome": "txta{campo}"}, {"id": "b", "campo": "B", "nome": "txtb{campo}"}],
  "linhas": [
    {"campo": 1, "legenda": "Um", "tipo": "calculada"}, {"campo": 2, "legenda": "Dois"}, {"campo": 3, "legenda": "Três"},
    {"campo": 4, "legenda": "Quatro", "tipo": "rotulo", "carrega": false},
    {"campo": 5, "legenda": "Cinco", "tipo": "rotulo", "tipos": {"b": "nenhuma"}, "carrega": false, "sufixo": "%"},
    {"campo": 6, "legenda": "Seis", "tipos": {"b": "nenhuma"}, "aoSair": "nada"},
    {"campo": 7, "legenda": "Sete", "tipo": "calculada", "tipos": {"b": "nenhuma"}}
  ],
  "paginas": [{"itens": [{"linhas": [1, 7]}, {"moldura": true, "nome": "Moldura1"}]}],
  "formulas": [
    {"alvo": 1, "soma": [2, 3], "aoSair": [2], "aoMudar": [3]},
    {"alvo": 4, "soma": [1], "aoMudar": true},
    {"alvo": "5a", "soma": ["4a", "4b"], "aoMudar": true},
    {"alvo": "7a", "soma": ["2a", "6a"]}
  ]
})json";

TEST_F(Demonstrativo, FormulasCorremQuandoSuasCaixasSaoDeixadasOuSeusValoresMudam)
{
    executa({"INSERT INTO tabTesteMovimento VALUES ('201204', 3, 50000, 10000, 0), ('201204', 4, 990000, 0, 0)"});
    Janela j(LeiauteComGatilhos);
    mostra(j);
    // The load changed line 3: line 1 and the labels after it followed. Line 4 was not read
    // back, and line 7, which names no change, was not made.
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("5,00"));
    EXPECT_EQ(j.caixa(1, 1)->text(), QStringLiteral("1,00"));
    EXPECT_EQ(j.valor(4, 0), Moeda::deCentavos(500));
    EXPECT_EQ(j.valor(5, 0), Moeda::deCentavos(600)) << "um rótulo escrito por uma fórmula move a seguinte";
    EXPECT_EQ(j.valor(7, 0), Moeda());

    digitaESai(j, j.caixa(2, 0), QStringLiteral("7"));
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("12,00"));
    EXPECT_EQ(j.valor(5, 0), Moeda::deCentavos(1300));
    EXPECT_EQ(j.valor(7, 0), Moeda::deCentavos(700));

    // Line 3 moves line 1 key by key; a text that is no amount yet leaves it, without a box,
    // until leaving the box makes it 0,00.
    j.caixa(3, 0)->setFocus(Qt::TabFocusReason);
    j.caixa(3, 0)->selectAll();
    digita(j.caixa(3, 0), QStringLiteral("2"));
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("9,00"));
    EXPECT_EQ(j.valor(4, 0), Moeda::deCentavos(900));
    digita(j.caixa(3, 0), QStringLiteral("x"));
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("9,00"));
    // Leaving line 3 runs what names no trigger, not line 1 of column b, whose box is line 2's.
    j.caixa(2, 1)->setText(QStringLiteral("4"));
    j.cmdFechar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(j.caixa(3, 0)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("7,00"));
    EXPECT_EQ(j.caixa(1, 1)->text(), QStringLiteral("1,00"));
    digitaESai(j, j.caixa(2, 1), QStringLiteral("4"));
    EXPECT_EQ(j.caixa(1, 1)->text(), QStringLiteral("5,00"));
    EXPECT_EQ(j.valor(5, 0), Moeda::deCentavos(1200));
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

TEST_F(Demonstrativo, LinhaQueGuardaODigitadoSufixoMolduraECaixaDaGravacao)
{
    Janela j(LeiauteComGatilhos);
    mostra(j);
    // Line 6 keeps the text typed; the formula that reads it when it is left tells that it is no
    // amount.
    QLineEdit* seis = j.caixa(6, 0);
    digitaESai(j, seis, QStringLiteral("1.5"));
    EXPECT_EQ(seis->text(), QStringLiteral("1.5"));
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QStringLiteral("1.5"))) << dialogos.textos().at(0).toStdString();

    // The unit stands right after the line's value; the frame fills the page below the lines.
    QLabel* unidade = nullptr;
    for (auto* l : j.findChildren<QLabel*>())
        if (l->text() == u"%") unidade = l;
    ASSERT_NE(unidade, nullptr);
    EXPECT_GT(unidade->x(), j.controle(5, 0)->x());
    EXPECT_LT(unidade->x(), j.caixa(6, 0)->x() + 2 * j.caixa(6, 0)->width());
    ASSERT_EQ(j.molduras().size(), 1);
    EXPECT_EQ(j.molduras().at(0), j.findChild<QFrame*>(QStringLiteral("Moldura1")));
    EXPECT_GT(j.molduras().at(0)->y(), j.caixa(7, 0)->y());

    dialogos.limpa();
    seis->setText(QStringLiteral("3"));
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas().at(0).texto, QStringLiteral("Valores gravados com sucesso!"));
    EXPECT_EQ(dialogos.caixas().at(0).titulo, QStringLiteral("Mensagem do Sistema"));
    EXPECT_EQ(gravadas().at(5), QStringLiteral("6|3||"));
}

// Triggers that name what they cannot: a value the line lacks, a label to leave, a line where an
// address goes, a signed value, a word.
TEST_F(Demonstrativo, GatilhoMalFeitoDizOndeEstaOErro)
{
    const struct {
        const char* de;
        const char* para;
        const char* mensagem;
    } casos[] = {
        {"\"aoSair\": [2], \"aoMudar\": [3]", "\"aoSair\": [2], \"aoMudar\": [7]",
         "teste.json: formulas[0]: a linha 7 não tem valor na coluna \"b\""},
        {"\"aoSair\": [2], \"aoMudar\": [3]", "\"aoSair\": [4]", "\"aoSair\": a linha 4 não tem caixa que se deixe na coluna \"a\""},
        {"\"aoSair\": [2], \"aoMudar\": [3]", "\"aoSair\": [\"2a\"]", "\"aoSair\" nomeia linhas"},
        {"\"soma\": [\"4a\", \"4b\"], \"aoMudar\": true", "\"soma\": [\"4a\", \"4b\"], \"aoMudar\": [\"-4a\"]",
         "\"aoMudar\": um valor não tem sinal"},
        {"\"aoMudar\": [3]", "\"aoMudar\": \"sempre\"", "\"aoMudar\" deve ser true ou uma lista de valores"},
        {"\"moldura\": true", "\"moldura\": false", "\"moldura\" é true"},
        {"\"aoSair\": \"nada\"", "\"aoSair\": \"some\"", "linhas[5]: \"aoSair\" deve ser formataAtual"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.para);
        QByteArray json = QByteArray(LeiauteComGatilhos);
        ASSERT_TRUE(json.contains(c.de));
        json.replace(c.de, c.para);
        ConfereRecusaDoLeiaute(json, c.mensagem);
    }
}

TEST_F(Demonstrativo, LeiauteMalFeitoDizOndeEstaOErro)
{
    // Each case changes one text of the layout (its first page reads its lines 1 to 3).
    const struct {
        const char* de;
        const char* para;
        const char* variante;
        const char* mensagem;
    } casos[] = {
        {"\"PAGINA1\": 0", "\"linhas\": [1, 3], \"tpo\": 1", "", "teste.json: paginas[0]: chave desconhecida \"tpo\""},
        {"\"PAGINA1\": 0", "\"linhas\": [1, 2]", "", "a linha 3 não está em página nenhuma"},
        {"\"PAGINA1\": 0", "\"linhas\": [1, 4]", "", "a linha 4 já está noutra página"},
        {"\"PAGINA1\": 0", "\"linhas\": [1, 3]", "semestral", "variante \"semestral\" desconhecida"},
        // Formulas that read what a line does not show, or mix lines and addresses.
        {"[5, -6]", "[5, 7]", "", "teste.json: formulas[2]: a linha 7 não tem valor na coluna \"a\""},
        {"[5, -6]", "[5, \"6a\"]", "", "uma fórmula usa só linhas ou só endereços"},
        {"[5, -6]", "[5, 8]", "", "a linha 8 não existe"},
        {"\"1a\", \"4b\"", "\"1z\", \"4b\"", "coluna \"z\" desconhecida"},
        // A key that takes one of a few words names them.
        {"\"ajuda\": 1,", "\"ajuda\": 1, \"aoCarregar\": \"sempre\",", "",
         "teste.json: \"aoCarregar\" deve ser nada, calcula ou calculaSeCarregou"},
        {"\"ajuda\": 1,", "\"ajuda\": 1, \"confereSecao\": \"sim\",", "", "\"confereSecao\" deve ser ignora ou falha"},
        {"{\"C\": 3}", "{\"C\": 3}, \"semControle\": \"um\"", "", "teste.json: gravacao: \"semControle\" deve ser nulo ou zero"},
        {"\"ajuda\": 1,", "\"ajuda\": 1, \"zerosAoAbrir\": \"alguns\",", "",
         "\"zerosAoAbrir\" deve ser nunca, seHaOutroBimestre, sempre ou faltantes"},
        {"\"ajuda\": 1,", "\"ajuda\": 1, \"grupo\": {\"campo\": \"G\", \"fecha\": \"sim\"},", "", "\"fecha\" deve ser marcada ou zero"},
        // A grid's catalogue flag needs the layout's, and a grid adjusts only its own columns.
        {"\"linhas\": [1, 7]}", "\"linhas\": [1, 7], \"colunasDaGrade\": [\"grupo\", \"legenda\"]}", "grade",
         "\"colunasDaGrade\": \"grupo\" pede o \"grupo\" do leiaute"},
        {"\"linhas\": [1, 7]}", "\"linhas\": [1, 7], \"ajustesDaGrade\": {\"z\": {\"titulo\": \"Z\"}}}", "grade",
         "\"ajustesDaGrade\": \"z\" não é coluna da grade"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.para);
        QByteArray json = QByteArray(Leiaute).replace(c.de, c.para);
        if (json.contains("PAGINA1")) json.replace("\"PAGINA1\": 0", "\"linhas\": [1, 3]");
        ConfereRecusaDoLeiaute(json, c.mensagem, QString::fromLatin1(c.variante));
    }
}

// A grid whose lines are those of its catalogue: the catalogue's flag closes lines whatever their
// types, and shows in the grid's own column; the grid has its own titles, widths and lengths,
// the money keys while the boxes filter none; each opening writes the rows the bimester lacks.
// A line the catalogue lacks has no row: what needs it fails, and no other line takes its place.
const char* const LeiauteDoCatalogo = R"json({
  "versao": 1, "janela": "frmTesteGrupo", "titulo": "Teste", "tabela": "tabTesteMovimento", "catalogo": "tabTesteGrupos",
  "grupo": {"campo": "Grupo", "fecha": "zero"}, "soLinhasDoCatalogo": true, "zerosAoAbrir": "faltantes",
  "erroCalculo": "Erro ao somar.", "teclas": "qualquer", "teclasDaGrade": "valor",
  "colunas": [{"id": "a", "campo": "A"}, {"id": "b", "campo": "B"}],
  "linhas": [{"campo": 1, "tipo": "calculada"}, {"campo": 2}, {"campo": 3}, {"campo": 4},
             {"campo": 5, "legenda": "Cinco", "tipo": "nenhuma", "tipos": {"b": "digitada"}, "nomes": {"b": "txt5"}, "zeraAoAbrir": false}],
  "paginas": [{"aba": "Grade", "grade": "GridG", "linhas": [1, 4], "colunasDaGrade": ["grupo", "legenda", "a", "b"],
               "ajustesDaGrade": {"legenda": {"titulo": "Descrição", "largura": 3000, "tamanho": 50, "cinza": true},
                                  "b": {"titulo": "Até {anoBimestre-1}"}}},
              {"aba": "Caixa", "linhas": [5, 5]}],
  "formulas": [{"alvo": 1, "soma": [2, 3, 4]}],
  "gravacao": {"semControle": "zero"}
})json";

class JanelaDoCatalogo : public comum::Demonstrativo {
public:
    JanelaDoCatalogo()
        : Demonstrativo(nullptr, comum::LeiauteDemonstrativo::deJson(LeiauteDoCatalogo, QStringLiteral("teste")))
    {
        abre();
    }
    using Demonstrativo::tabelaDaGrade;
};

TEST_F(Demonstrativo, GradeDasLinhasDoCatalogoFechadasPeloSeuGrupo)
{
    executa({"CREATE TABLE tabTesteGrupos (Campo INTEGER, Descricao TEXT, Grupo BOOLEAN)",
             "INSERT INTO tabTesteGrupos VALUES (1, 'Total', 0), (2, 'Dois', 1), (3, 'Três', 1), (4, 'Quatro', 0), "
             "(5, 'Cinco', 1)",
             "INSERT INTO tabTesteMovimento (BimReferencia, Campo, A) VALUES ('201204', 2, 50000)"});
    {
        JanelaDoCatalogo j;
        // The missing lines got their rows; the stored one stays as it was; line 5 waits for a save.
        EXPECT_EQ(gravadas(), (QStringList{"1|0|0|", "2|5||", "3|0|0|", "4|0|0|"}));
        auto* grade = j.findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridG"));
        ASSERT_NE(grade, nullptr);
        mostra(j);
        ASSERT_EQ(grade->itemCount(), 4);
        EXPECT_FALSE(grade->definicaoColuna(1).visivel);
        const MatrizLinhas& tabela = j.tabelaDaGrade(QStringLiteral("GridG"));
        EXPECT_EQ((QList<qint64>{tabela.inteiro(1, 0), tabela.inteiro(2, 0), tabela.inteiro(4, 0)}), (QList<qint64>{0, 1, 0}));
        const plataforma::ui::Coluna& legenda = grade->definicaoColuna(2);
        EXPECT_EQ(legenda.titulo, QStringLiteral("Descrição"));
        EXPECT_EQ(legenda.larguraTwips, 3000);
        EXPECT_EQ(legenda.tamanhoMaximo, 50);
        EXPECT_EQ(legenda.estilo, QStringLiteral("Cinza"));
        EXPECT_EQ(grade->definicaoColuna(4).titulo, QStringLiteral("Até 2011"));
        // Line 4 is typed by its layout, yet its flag closes it.
        teste::DirigeGrade g(grade);
        EXPECT_EQ(grade->estiloDaCelula(4, 3), QStringLiteral("Cinza"));
        g.clicar(4, 3);
        g.digitar(QStringLiteral("1"));
        EXPECT_EQ(grade->editorAtual(), nullptr);
        g.esc();
        // The point key types the comma in the grid.
        g.clicar(3, 3);
        g.digitar(QStringLiteral("1.5"));
        ASSERT_TRUE(grade->gravarLinhaPendente());
        EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("6,50"));
        EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    }

    executa({"DELETE FROM tabTesteGrupos WHERE Campo = 3", "DELETE FROM tabTesteMovimento"});
    JanelaDoCatalogo j;
    auto* grade = j.findChild<plataforma::ui::GradeNaoVinculada*>(QStringLiteral("GridG"));
    mostra(j);
    ASSERT_EQ(grade->itemCount(), 3);
    teste::DirigeGrade g(grade);
    EXPECT_EQ(g.textoExibido(3, 2), QStringLiteral("Quatro"));
    const QStringList antes = gravadas();
    g.clicar(2, 3);
    g.digitar(QStringLiteral("7"));
    ASSERT_TRUE(grade->gravarLinhaPendente());
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("0,00")) << "o total que pede a linha 3 não é feito";
    clica(j.cmdGravar);
    ASSERT_EQ(dialogos.caixas().size(), 2) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.caixas()[0].texto.startsWith(QStringLiteral("Erro ao somar.\r")));
    EXPECT_TRUE(dialogos.caixas()[1].texto.startsWith(QStringLiteral("Erro ao tentar Gravar Dados.\r")));
    EXPECT_EQ(gravadas(), antes);
}

// The window renders its model and reads what is typed back into it: a computation sees a box as
// the user left it, and what is written on the model is what the window shows.
TEST_F(Demonstrativo, JanelaMostraSeuModeloELeODigitadoDeVolta)
{
    Janela j(leiaute(QStringLiteral("\"linhas\": [1, 3]")));
    mostra(j);
    j.caixa(2, 0)->setFocus(Qt::TabFocusReason);
    j.caixa(2, 0)->selectAll();
    QTest::keyClicks(j.caixa(2, 0), QStringLiteral("12,5"));
    EXPECT_EQ(j.modelo().texto(2, 0), QStringLiteral("12,5")) << "antes de deixar a caixa";
    j.modelo().escreve(5, 1, Moeda::deCentavos(123456));
    EXPECT_EQ(j.caixa(5, 1)->text(), QStringLiteral("1.234,56"));
    EXPECT_TRUE(j.CalculaTotais());
    EXPECT_EQ(j.caixa(1, 0)->text(), QStringLiteral("12,50"));
    EXPECT_EQ(j.caixa(4, 1)->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(j.caixa(7, 1)->text(), QStringLiteral("1.247,06"));
    EXPECT_EQ(j.modelo().texto(7, 1), QStringLiteral("1.247,06"));
}

}  // namespace
