// A grid level declared once: the engine takes the array's kinds, the binding, the grid's
// columns, the required cells and the SELECT list from the one list, and refuses a query whose
// fields are not the declared ones.
#include "core/Conversoes.h"
#include "core/GradeTabela.h"
#include "core/Grades.h"
#include "core/JanelaEntrada.h"
#include "core/Mensagens.h"
#include "core/NivelGrade.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/OrgaoDeTeste.h"

#include <QVBoxLayout>
#include <memory>

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;

namespace {

// Declares the level the tests share. The bimester comes as a function so that it is read when a
// row needs it, not when the list is built. The order of the list fixes the column numbers: the
// grid counts from 1, so Valor is column 3, while the row array counts from 0, so the same value
// is field 2.
DeclaracaoNivel declaracaoDoNivel(const std::function<Valor()>& bimestre)
{
    // The LEFT JOIN keeps rows whose city is missing; an inner join would hide the row stored
    // later without an idCidade.
    DeclaracaoNivel d{.nome = "GridNivel", .tabela = "tabNivel",
                      .origem = "tabNivel n LEFT JOIN tabCidade c ON c.idCidade = n.idCidade", .alias = "n"};
    // NomeCidade comes from the joined table, so it is shown but not stored. Numero and
    // BimReferencia are written by the insert alone, and the bimester takes its value from the
    // function, not from the user.
    d.colunas = {
        ColunaNivel::id("idNivel"),
        ColunaNivel::texto("Numero", "Número", 1500, 20).soNaInclusao().obrigatoria("Informe o Número."),
        ColunaNivel::moeda("Valor", "Valor").obrigatoria("Informe o Valor."),
        ColunaNivel::interna("idCidade"),
        ColunaNivel::texto("NomeCidade", "Cidade", 2000).naoGuardada().exibe("c.Nome").soExibicao(),
        ColunaNivel::interna("BimReferencia").fixo(bimestre).soNaInclusao(),
    };
    return d;
}

class JanelaDeclarada : public JanelaEntrada {
public:
    GradeNaoVinculada* grade = nullptr;
    std::unique_ptr<GradeTabela> nivel;

    // The grid has to exist before the level that drives it, and the level before defineColunas,
    // which takes the grid's columns from the declaration.
    JanelaDeclarada()
    {
        // The function looks up the context each time it is called, and the level that holds it is
        // a member of the same window.
        auto d = declaracaoDoNivel([this] { return Valor(contexto().BimReferencia); });
        grade = criaGrade("GridNivel");
        (new QVBoxLayout(this))->addWidget(grade);
        resize(900, 300);
        // The declaration is moved into the level; from here on it is read through
        // nivel->declaracao().
        nivel = std::make_unique<GradeTabela>(grade, contexto(), std::move(d),
                                              TextosGrade{"Erro na Inclusão", "Erro na Atualização", "Erro na Exclusão",
                                                          "Erro na Exibição dos Dados"});
        FormataGrids(this);
        nivel->defineColunas();
        show();
    }
};

class NivelDeclarado : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre("P001", "201203");
        // Valor is stored scaled by 10000: the 50000 of row 7 reads back as 5, or 500 centavos.
        // Its bimester is the open one, and city 4 gives the join a name to find.
        executa({"CREATE TABLE tabCidade (idCidade INTEGER PRIMARY KEY, Nome TEXT)",
                 "INSERT INTO tabCidade VALUES (4, 'Ribeira')",
                 "CREATE TABLE tabNivel (idNivel INTEGER NOT NULL, BimReferencia TEXT NOT NULL, Numero TEXT, Valor CURRENCY, "
                 "idCidade INTEGER, PRIMARY KEY (idNivel))",
                 "INSERT INTO tabNivel VALUES (7, '201203', 'N-7', 50000, 4)"});
    }
    // Only row 7 left in the level, and the given child rows written after it.
    static void soALinha7Com(const QList<const char*>& filhos)
    {
        // Both child tables must already exist, so a test creates them before its first call.
        // Clearing all three tables keeps one case's rows out of the next.
        executa({"DELETE FROM tabFilhoA", "DELETE FROM tabFilhoB", "DELETE FROM tabNivel",
                 "INSERT INTO tabNivel VALUES (7, '201203', 'N-7', 50000, 4)"});
        // Each entry is a whole INSERT statement, and the list may be empty.
        executa(filhos);
    }
    // The deletion question answered, when it is among the boxes expected, and the first row selected.
    void selecionaRespondendo(JanelaDeclarada& j, const QStringList& caixas, bool resposta)
    {
        // Earlier boxes are cleared first, so those read after the deletion belong to it alone.
        dialogos.limpa();
        // An answer is prepared only when the case expects the question. A question asked
        // unexpectedly still shows up as an extra box in the comparison.
        if (caixas.contains("Confirma a Exclusão da Linha ?")) {
            if (resposta)
                dialogos.sim();
            else
                dialogos.nao();
        }
        teste::DirigeGrade(j.grade).clicar(1, 2);
    }
};

TEST_F(NivelDeclarado, DerivaColunasSelectEObrigatoriasDaLista)
{
    JanelaDeclarada j;
    const auto& d = j.nivel->declaracao();
    // Stored columns take the alias n, while NomeCidade uses its own expression and is renamed to
    // the declared name, which is the name a loaded query is checked against.
    EXPECT_EQ(d.select(), "SELECT n.idNivel, n.Numero, n.Valor, n.idCidade, c.Nome AS NomeCidade, n.BimReferencia "
                          "FROM tabNivel n LEFT JOIN tabCidade c ON c.idCidade = n.idCidade");
    EXPECT_EQ(j.nivel->coluna("Valor"), 3);
    // Names are found whatever their case.
    EXPECT_EQ(j.nivel->coluna("nomecidade"), 5);
    // A name that was not declared throws instead of returning a number that could be used as a
    // column.
    EXPECT_THROW((void)j.nivel->coluna("Outra"), std::logic_error);
    EXPECT_EQ(j.nivel->colunasMoeda(), QList<int>{3});
    ASSERT_EQ(j.grade->numeroColunas(), 6);
    EXPECT_EQ(j.grade->definicaoColuna(2).titulo, "Número");

    // Only the tail of the query is given; the SELECT and FROM come from the declaration.
    ASSERT_TRUE(j.nivel->carregaOnde("WHERE n.BimReferencia = ? ORDER BY n.idNivel", {Valor(QStringLiteral("201203"))}));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    ASSERT_EQ(j.grade->itemCount(), 1);
    EXPECT_EQ(j.grade->valorNaLinha(1, 5).toString(), "Ribeira");
    // Row 1, field 2: the stored 50000 is 5.00, so 500 centavos.
    EXPECT_EQ(j.nivel->linhas.moeda(1, 2), Moeda::deCentavos(500));

    // A new row's money cell starts empty; the required cells refuse in the list's order.
    EXPECT_FALSE(j.grade->definicaoColuna(3).padrao.isValid());
    teste::DirigeGrade g(j.grade);
    // Row -1 is the new row. Only the amount is typed, so of the two required cells just Numero is
    // missing and a single box is expected.
    g.clicar(-1, 3);
    g.digitar("12,5");
    EXPECT_FALSE(j.grade->gravarLinhaPendente());
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe o Número."});
    dialogos.limpa();
    // The refused row is still pending with its 12,5, so filling in the number is enough for the
    // second attempt.
    g.clicar(-1, 2);
    g.digitar("N-8");
    g.tab();
    EXPECT_TRUE(j.grade->gravarLinhaPendente());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    // The new id is the largest one plus one, 7 + 1 = 8. The bimester was filled in by the level,
    // and the city nobody chose stays empty.
    EXPECT_EQ(linhas("SELECT idNivel, BimReferencia, Numero, Valor, idCidade FROM tabNivel ORDER BY idNivel"),
              (QStringList{"7|201203|N-7|5|4", "8|201203|N-8|12,5|"}));
}

TEST_F(NivelDeclarado, ConsultaQueNaoBateComADeclaracaoERecusadaComONivelEOCampo)
{
    // Each query departs from the six declared fields in one way, and positions are counted from
    // 1. Leaving out the last field reports field 6, adding one reports field 7, and swapping
    // Numero and Valor reports only the first mismatch, field 2.
    const struct {
        const char* caso;
        const char* campos;
        const char* diz;
    } casos[] = {
        {"um a menos", "n.idNivel, n.Numero, n.Valor, n.idCidade, c.Nome AS NomeCidade",
         "GridNivel: falta à consulta o campo 6 (BimReferencia)"},
        {"um a mais", "n.idNivel, n.Numero, n.Valor, n.idCidade, c.Nome AS NomeCidade, n.BimReferencia, n.Valor AS Outro",
         "GridNivel: a consulta tem o campo 7 (Outro), que não é declarado"},
        {"dois trocados", "n.idNivel, n.Valor, n.Numero, n.idCidade, c.Nome AS NomeCidade, n.BimReferencia",
         "GridNivel: o campo 2 da consulta é Valor, a coluna declarada é Numero"},
    };
    // Each case runs again with a bimester that has no rows. The refusal must then come from the
    // query's field names, since there is no row to look at.
    for (const bool vazia : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.caso) + (vazia ? " (sem linhas)" : ""));
            JanelaDeclarada j;
            dialogos.limpa();
            const QString sql = QStringLiteral("SELECT %1 FROM tabNivel n LEFT JOIN tabCidade c ON c.idCidade = n.idCidade "
                                               "WHERE n.BimReferencia = ?")
                                    .arg(QString::fromUtf8(c.campos));
            // The false result is the refusal itself; row 7 would match the filter of 201203.
            EXPECT_FALSE(j.nivel->carrega(sql, {Valor(QString::fromLatin1(vazia ? "209906" : "201203"))}));
            ASSERT_EQ(dialogos.textos().size(), 1);
            EXPECT_TRUE(dialogos.textos()[0].startsWith("Erro na Exibição dos Dados")) << dialogos.textos()[0].toStdString();
            EXPECT_TRUE(dialogos.textos()[0].contains(QString::fromUtf8(c.diz))) << dialogos.textos()[0].toStdString();
            // A refused query leaves neither the grid nor the row array with rows, even when the
            // query would have returned some.
            EXPECT_EQ(j.grade->itemCount(), 0);
            EXPECT_EQ(j.nivel->total(), 0);
        }
    }
}

TEST_F(NivelDeclarado, ExclusaoComFilhosPerguntaEVerificaNaOrdemDada)
{
    // tabFilhoB points to its parent by Numero and not by id, so the rule also has to work with a
    // key taken from another column.
    executa({"CREATE TABLE tabFilhoA (idNivel INTEGER)", "CREATE TABLE tabFilhoB (Numero TEXT)"});
    using Ordem = GradeTabela::RegraExclusao::Ordem;
    // With todas false the check stops at the first child found: rows in both tables give only "Há
    // A.". With todas true the same rows give one box, "Há A.", a carriage return, then "Há B de
    // N-7". Asking first and hearing no ends the matter, so the child in tabFilhoA is not
    // mentioned.
    const struct {
        const char* caso;
        Ordem ordem;
        bool todas;
        QList<const char*> filhos;   // rows written first
        bool resposta;        // to the question, when it is asked
        QStringList caixas;
        bool excluida;
    } casos[] = {
        {"pergunta antes, sem filhos, sim", Ordem::PerguntaAntes, false, {}, true, {"Confirma a Exclusão da Linha ?"}, true},
        {"pergunta antes, não", Ordem::PerguntaAntes, false, {"INSERT INTO tabFilhoA VALUES (7)"}, false,
         {"Confirma a Exclusão da Linha ?"}, false},
        {"pergunta antes, filho", Ordem::PerguntaAntes, false,
         {"INSERT INTO tabFilhoA VALUES (7)", "INSERT INTO tabFilhoB VALUES ('N-7')"}, true,
         {"Confirma a Exclusão da Linha ?", "Há A."}, false},
        {"todas as linhas", Ordem::PerguntaAntes, true,
         {"INSERT INTO tabFilhoA VALUES (7)", "INSERT INTO tabFilhoB VALUES ('N-7')"}, true,
         {"Confirma a Exclusão da Linha ?", "Há A.\rHá B de N-7"}, false},
        {"verifica antes, filho: nada é perguntado", Ordem::ChecaAntes, false, {"INSERT INTO tabFilhoB VALUES ('N-7')"}, true,
         {"Há B de N-7"}, false},
        {"verifica antes, sem filhos", Ordem::ChecaAntes, false, {}, true, {"Confirma a Exclusão da Linha ?"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        soALinha7Com(c.filhos);
        JanelaDeclarada j;
        // The first child names no column and is looked up by the row's id, 7. The second uses
        // column 2 as its key, passed as text, and adds the same column to its warning, which
        // gives "Há B de N-7".
        j.nivel->exclusaoSemFilhos(
            {.ordem = c.ordem,
             .filhos = {{.consulta = "SELECT 1 FROM tabFilhoA WHERE idNivel = ?", .aviso = "Há A.\r"},
                        {.consulta = "SELECT 1 FROM tabFilhoB WHERE Numero = ?", .coluna = 2, .aviso = "Há B de ",
                         .colunaAviso = 2, .chaveComoTexto = true}},
             .textoErro = "Erro na Verificação",
             .todasAsLinhas = c.todas});
        ASSERT_TRUE(j.nivel->carregaOnde("ORDER BY n.idNivel"));
        selecionaRespondendo(j, c.caixas, c.resposta);
        // The result is the number of rows deleted, so a refusal or a no gives 0.
        EXPECT_EQ(j.grade->excluirSelecionadas(), c.excluida ? 1 : 0);
        QStringList caixas = dialogos.textos();
        // The last line's break is the child's text, not the box's.
        for (auto& t : caixas) t = t.endsWith(u'\r') ? t.chopped(1) : t;
        EXPECT_EQ(caixas, c.caixas);
        // The table is counted as well, because the grid's answer alone would not show that the
        // stored row went or stayed.
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabNivel"), QStringList{c.excluida ? "0" : "1"});
    }
}

// A child that goes with its parent informs instead of refusing, and the window's own step runs
// only once the row passed every check and, when asked, the question.
TEST_F(NivelDeclarado, ExclusaoQueLevaFilhosInformaEPassoDaJanelaSoQuandoPassa)
{
    executa({"CREATE TABLE tabFilhoA (idNivel INTEGER)", "CREATE TABLE tabFilhoB (idNivel INTEGER)"});
    using Ordem = GradeTabela::RegraExclusao::Ordem;
    // A blocking child silences the informing one, so rows in both tables give only "Há A.". When
    // only the informing child is found by a check made first, its box takes the place of the
    // question and the row goes. A child of row 8 does not count for row 7, so the question is
    // asked as if there were none.
    const struct {
        const char* caso;
        Ordem ordem;
        QList<const char*> filhos;   // rows written first
        bool resposta;               // to the question, when it is asked
        QStringList caixas;
        bool excluida;
    } casos[] = {
        {"filho que impede e filho que vai junto: só a recusa", Ordem::ChecaAntes,
         {"INSERT INTO tabFilhoA VALUES (7)", "INSERT INTO tabFilhoB VALUES (7)"}, true, {"Há A."}, false},
        {"só o filho que vai junto: informa e exclui sem perguntar", Ordem::ChecaAntes,
         {"INSERT INTO tabFilhoB VALUES (7)"}, true, {"B vai junto."}, true},
        {"filho de outra linha não conta", Ordem::ChecaAntes, {"INSERT INTO tabFilhoB VALUES (8)"}, true,
         {"Confirma a Exclusão da Linha ?"}, true},
        {"sem filhos, não", Ordem::ChecaAntes, {}, false, {"Confirma a Exclusão da Linha ?"}, false},
        {"pergunta antes e informa depois", Ordem::PerguntaAntes, {"INSERT INTO tabFilhoB VALUES (7)"}, true,
         {"Confirma a Exclusão da Linha ?", "B vai junto."}, true},
        {"pergunta antes, não: nada é verificado", Ordem::PerguntaAntes, {"INSERT INTO tabFilhoB VALUES (7)"}, false,
         {"Confirma a Exclusão da Linha ?"}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        soALinha7Com(c.filhos);
        JanelaDeclarada j;
        // Stays empty unless the window's own step runs, so it tells both whether it ran and how
        // many times.
        QStringList passos;
        j.nivel->exclusaoSemFilhos(
            {.ordem = c.ordem,
             .filhos = {{.consulta = "SELECT 1 FROM tabFilhoA WHERE idNivel = ?", .aviso = "Há A."},
                        {.consulta = "SELECT 1 FROM tabFilhoB WHERE idNivel = ?", .aviso = "B vai junto.", .soInforma = true}},
             .textoErro = "Erro na Verificação",
             // What the window drops with the row sees it still stored and still current.
             .aoPassar = [&] {
                 // Joins the current row's Numero with the number of stored rows. "N-7|1" means
                 // the step ran before the delete, with the row still selected.
                 passos << TextoCampo(j.grade->valor(2)) + u'|' + linhas("SELECT COUNT(*) FROM tabNivel").join(u',');
             }});
        ASSERT_TRUE(j.nivel->carregaOnde("ORDER BY n.idNivel"));
        selecionaRespondendo(j, c.caixas, c.resposta);
        EXPECT_EQ(j.grade->excluirSelecionadas(), c.excluida ? 1 : 0);
        EXPECT_EQ(dialogos.textos(), c.caixas);
        EXPECT_EQ(passos, c.excluida ? QStringList{"N-7|1"} : QStringList());
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabNivel"), QStringList{c.excluida ? "0" : "1"});
    }
}

// A level that only shows rows: its descriptions come from registries read once per load, found
// by the row's key, whether the key is a declared column or a field read for it alone.
TEST_F(NivelDeclarado, NivelSoDeExibicaoComDescricoesDeRegistro)
{
    // Each row tests a different lookup: city 9 of row 8 is not registered at all, city 150 of row
    // 9 exists but lies outside the filter, and only bimester 201203 has an owner.
    executa({"CREATE TABLE tabDono (Bim TEXT, Nome TEXT)", "INSERT INTO tabDono VALUES ('201203', 'Primeiro')",
             "INSERT INTO tabCidade VALUES (150, 'Fora do filtro')",
             "INSERT INTO tabNivel VALUES (8, '201204', 'N-8', 0, 9)", "INSERT INTO tabNivel VALUES (9, '201203', 'N-9', 0, 150)"});
    // The level has a source to read from but no table to write to.
    DeclaracaoNivel d{.nome = "GridSo", .tabela = {}, .origem = "tabNivel n", .alias = "n"};
    // A registry column gives its query, the query's parameters, the fields that form the key and
    // the text shown when nothing is found. The first key, n.idCidade, is also a declared column;
    // the second, n.BimReferencia, is not, so the level has to read it as an extra field.
    d.colunas = {
        ColunaNivel::texto("idNivel", "Id", 500),
        ColunaNivel::texto("NomeCidade", "Cidade", 2000)
            .doRegistro("SELECT idCidade, Nome FROM tabCidade WHERE idCidade < ?", [] { return QList<Valor>{Valor(100)}; },
                        {"n.idCidade"}, "?"),
        ColunaNivel::texto("Numero", "Número", 1500),
        ColunaNivel::texto("Dono", "Dono", 2000).doRegistro("SELECT Bim, Nome FROM tabDono", {}, {"n.BimReferencia"}, "-"),
        ColunaNivel::interna("idCidade"),
    };
    JanelaEntrada janela;
    // The grid is a child of the window, which deletes it. The level is declared after the window
    // and so is destroyed first, while its grid still exists.
    auto* grade = new GradeNaoVinculada(&janela);
    GradeTabela nivel(grade, janela.contexto(), d, QStringLiteral("Erro na Exibição dos Dados"));
    nivel.defineColunas();
    // Five declared columns and no sixth: the key read only for the registry is not shown.
    EXPECT_EQ(grade->numeroColunas(), 5);
    // The registry columns are absent from the query because their text is looked up after
    // reading. The undeclared key comes last, named after its column as Dono_Chave1.
    EXPECT_EQ(nivel.declaracao().select(),
              "SELECT n.idNivel, n.Numero, n.idCidade, n.BimReferencia AS Dono_Chave1 FROM tabNivel n");

    ASSERT_TRUE(nivel.carregaOnde("ORDER BY n.idNivel"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    QStringList mostradas;
    // Grid rows and columns are both counted from 1.
    for (int r = 1; r <= grade->itemCount(); ++r) {
        QStringList l;
        for (int c = 1; c <= 5; ++c) l << TextoCampo(grade->valorNaLinha(r, c));
        mostradas << l.join(u'|');
    }
    // Row 7 finds both descriptions. Row 8 finds neither, so it shows "?" for city 9 and "-" for
    // bimester 201204. Row 9 finds its owner, but city 150 is not below 100 and shows "?" too.
    EXPECT_EQ(mostradas, (QStringList{"7|Ribeira|N-7|Primeiro|4", "8|?|N-8|-|9", "9|?|N-9|Primeiro|150"}));

    // The key read for the registry alone is a field of the query like any other.
    dialogos.limpa();
    // This query has the three declared fields but not the registry's key, so field 4 is reported
    // as missing.
    EXPECT_FALSE(nivel.carrega("SELECT n.idNivel, n.Numero, n.idCidade FROM tabNivel n"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains("GridSo: falta à consulta o campo 4 (Dono_Chave1)"))
        << dialogos.textos()[0].toStdString();
}

// The form's first check (a child row with no parent chosen) speaks before the declared required
// cells, which speak before the form's own rule; the first refusal is the only box.
TEST_F(NivelDeclarado, RegraAntesFalaAntesDasObrigatoriasQueFalamAntesDaRegraDaLinha)
{
    // The first case would fail all three checks, yet only "Escolha o pai." appears. Each
    // following case removes the earliest obstacle, so the next check in line is the one that
    // speaks, until the row is stored.
    const struct {
        const char* caso;
        bool antesRecusa;
        const char* numero;
        bool linhaRecusa;
        QStringList caixas;
        bool guardada;
    } casos[] = {
        {"antes recusa, número em branco", true, "", true, {"Escolha o pai."}, false},
        {"antes passa, número em branco", false, "", true, {"Informe o Número."}, false},
        {"obrigatórias preenchidas, a regra recusa", false, "N-8", true, {"Regra da linha."}, false},
        {"nada recusa", false, "N-8", false, {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The last case stores a row, and windows are opened on the same table, so every case
        // starts again from row 7 alone.
        executa({"DELETE FROM tabNivel WHERE idNivel <> 7"});
        JanelaDeclarada j;
        // A check refuses by setting cancelar, and shows its own box before doing so.
        j.nivel->regraAntes = [&c](bool& cancelar) {
            if (!c.antesRecusa) return;
            Mensagem(QStringLiteral("Escolha o pai."));
            cancelar = true;
        };
        j.nivel->regraLinha = [&c](bool& cancelar) {
            if (!c.linhaRecusa) return;
            Mensagem(QStringLiteral("Regra da linha."));
            cancelar = true;
        };
        ASSERT_TRUE(j.nivel->carregaOnde("ORDER BY n.idNivel"));
        teste::DirigeGrade g(j.grade);
        // The amount is typed in every case, so Numero is the only required cell that can be
        // blank.
        g.clicar(-1, 3);
        g.digitar("12,5");
        // An empty text means the cell is not touched at all.
        if (*c.numero) {
            g.clicar(-1, 2);
            g.digitar(QString::fromUtf8(c.numero));
        }
        // Leaving the cell hands its text to the pending row before the save is tried.
        g.tab();
        dialogos.limpa();
        EXPECT_EQ(j.grade->gravarLinhaPendente(), c.guardada);
        EXPECT_EQ(dialogos.textos(), c.caixas);
        // Row 7 is always there, so a stored row makes 2 and a refused one leaves 1.
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM tabNivel"), QStringList{c.guardada ? "2" : "1"});
    }
}

}  // namespace
