// Anexo 01 expenditure: typing rows with the pickers, the derived amounts, the appropriation
// of bimester 01, the row check, and the update and delete of stored rows.
#include "OrcamentoDeTeste.h"
#include "registries/CodigosDespesa.h"
#include "annexes/budget/frmAnexo1D.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/DirigeGrade.h"
#include "support/Interacao.h"
#include "support/SeletoresDeCodigo.h"

#include <QComboBox>
#include <QPushButton>

using plataforma::ui::TipoEdicao;

namespace {
// Ending shared by the refusal messages. The rules on single fields put one more line break before
// it, while the comparisons between totals do not, so the expected texts differ in that detail.
const QString Sufixo = QStringLiteral("\r\n Pressione 'Esc' para cancelar!");

// No period is opened here, because the behaviour under test depends on the bimester; each test
// opens its own and fills the registries only when it needs them.
class Despesa : public OrcamentoDeTeste {
protected:
    // Returns each stored row as one string with its fields parted by bars and a decimal comma.
    // Rows are ordered by source alone, so a test expecting several rows should give them
    // different sources for a fixed order. The bimester is placed straight into the SQL text and
    // must be plain digits.
    QStringList gravadas(const char* bim)
    {
        return linhas(QStringLiteral("SELECT * FROM tabDespesaMovimento WHERE BimReferencia = '%1' "
                                     "ORDER BY Codigo_FontedeRecursos")
                          .arg(QLatin1String(bim)));
    }
    // The row's codes and descriptions set straight into the new-row line.
    static void codigos(plataforma::ui::GradeNaoVinculada* g, const QString& natureza)
    {
        // One value for each of columns 1 to 11. The descriptions are supplied too, so a row can
        // be saved without the registries being filled; the amounts are left untouched.
        const QStringList v{"001", "Tesouro", "0101", "Gabinete", "10301", "Atenção Básica",
                            "0010", "2001", "Manutenção", natureza, "Elemento"};
        // Writes to the grid's current line, so a grid with loaded rows must first be moved to
        // line -1 or a stored row would be changed.
        for (int c = 1; c <= 11; ++c) g->setValor(c, v[c - 1]);
    }
};

TEST_F(Despesa, LinhaNovaDigitadaComOsSeletoresDeCodigo)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    registros("201201");
    frmAnexo1D f;
    f.show();
    teste::DirigeGrade g(f.GridDespesas);

    g.clicar(-1, 1);
    // Typed text is taken over when another cell is clicked, which is why each description is read
    // only after the move to a later column.
    g.digitar(QStringLiteral("001"));
    g.clicar(-1, 3);
    EXPECT_EQ(g.textoExibido(-1, 2), QStringLiteral("Tesouro"));
    g.digitar(QStringLiteral("0101"));
    g.clicar(-1, 5);
    EXPECT_EQ(g.textoExibido(-1, 4), QStringLiteral("Gabinete"));
    teste::escolheFuncao(g, QStringLiteral("10 - Saúde"), QStringLiteral("301 - Atenção Básica"));
    // The picker returns function and sub-function as one code, 10 and 301, and the description
    // shown is that of the sub-function.
    EXPECT_EQ(g.textoExibido(-1, 5), QStringLiteral("10301"));
    EXPECT_EQ(g.textoExibido(-1, 6), QStringLiteral("Atenção Básica"));
    g.clicar(-1, 7);
    g.digitar(QStringLiteral("0010"));
    g.clicar(-1, 8);
    g.digitar(QStringLiteral("2001"));
    g.clicar(-1, 10);
    EXPECT_EQ(g.textoExibido(-1, 9), QStringLiteral("Manutenção"));
    teste::escolheNatureza(g, QStringLiteral("3 - Despesas Correntes"), QStringLiteral("3 - Outras Despesas Correntes"),
                           QStringLiteral("90 - Aplicações Diretas"), QStringLiteral("30 - Material de Consumo"));
    EXPECT_EQ(g.textoExibido(-1, 10), QStringLiteral("339030"));
    EXPECT_EQ(g.textoExibido(-1, 11), QStringLiteral("Material de Consumo"));
    g.clicar(-1, 12);
    g.digitar(QStringLiteral("1000"));
    g.clicar(-1, 13);
    // The updated appropriation follows as soon as the initial one is entered; empty credits count
    // as zero.
    EXPECT_EQ(g.textoExibido(-1, 14), QStringLiteral("1.000,00"));
    g.digitar(QStringLiteral("200,5"));
    g.clicar(-1, 15);
    // 1000 plus 200,5 gives 1.200,50; the input uses the decimal comma.
    EXPECT_EQ(g.textoExibido(-1, 14), QStringLiteral("1.200,50"));
    g.digitar(QStringLiteral("300"));
    g.clicar(-1, 17);
    // Nothing precedes bimester 01, so the amount for the exercise equals the 300 of the bimester.
    EXPECT_EQ(g.textoExibido(-1, 16), QStringLiteral("300,00"));
    g.digitar(QStringLiteral("100"));
    // The last 100 is still being edited when the button is pressed; saving has to take it over
    // and derive column 18 from it, as the stored row shows.
    clica(f.cmdgravar);

    // The grid's joined codes are stored in parts: 10301 becomes 10 and 301, and 339030 becomes 3,
    // 3, 90 and 30. The eight amounts follow in the order of columns 12 to 19.
    EXPECT_EQ(gravadas("201201"),
              QStringList{"201201|001|0101|10|301|0010|2001|3|3|90|30|1000|200,5|1200,5|300|300|100|100|0"});
    EXPECT_EQ(f.GridDespesas->itemCount(), 1);
    EXPECT_EQ(g.textoExibido(1, 18), QStringLiteral("100,00"));
    // Printing the texts shows which message came up if a box appeared unexpectedly.
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    f.close();
}

// A new row in a later bimester takes its starting figures from the row of bimester 01 with the
// same full classification, and adds its own amounts to what that exercise already has.
TEST_F(Despesa, BimestreDoisTomaADotacaoDoPrimeiroEAcumulaSoOExercicio)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    registros("201202");
    // In column order: initial 1000, credits 200, updated 1200, committed 300 in the bimester and
    // 300 in the exercise, liquidated 100 and 100, and 0 in the last column.
    const QList<double> bim01{1000, 200, 1200, 300, 300, 100, 100, 0};
    despesa("201201", "001", "0101", "10301", "0010", "2001", "339030", bim01);
    // Same nature code under another source: its appropriation belongs to that row alone.
    despesa("201201", "002", "0101", "10301", "0010", "2001", "339030", {7777, 0, 7777, 0, 0, 0, 0, 0});
    // A previous exercise's row of the same classification never counts.
    despesa("201106", "001", "0101", "10301", "0010", "2001", "339030", {0, 0, 0, 999, 999, 999, 999, 0});
    frmAnexo1D f;
    f.show();
    teste::DirigeGrade g(f.GridDespesas);
    // The nature code is typed last; by then the rest of the classification is in place, and
    // leaving that cell brings in the amounts.
    const QList<QPair<int, QString>> tecla{{1, "001"}, {3, "0101"}, {5, "10301"}, {7, "0010"}, {8, "2001"}, {10, "339030"}};
    for (const auto& [c, t] : tecla) {
        g.clicar(-1, c);
        g.digitar(t);
    }
    g.clicar(-1, 12);
    EXPECT_EQ(g.textoExibido(-1, 12), QStringLiteral("1.000,00"));
    // The updated 1200 is brought over whole, with the 200 of credits inside it; the credits
    // column of the new row does not repeat them.
    EXPECT_EQ(g.textoExibido(-1, 14), QStringLiteral("1.200,00"));
    EXPECT_EQ(g.textoExibido(-1, 16), QStringLiteral("300,00"));
    EXPECT_EQ(g.textoExibido(-1, 18), QStringLiteral("100,00"));
    // Outside bimester 01 the initial appropriation takes no input.
    g.digitar(QStringLiteral("5"));
    EXPECT_EQ(g.textoExibido(-1, 12), QStringLiteral("1.000,00"));
    g.clicar(-1, 15);
    g.digitar(QStringLiteral("50"));
    g.clicar(-1, 17);
    // 300 from bimester 01 plus the 50 typed here.
    EXPECT_EQ(g.textoExibido(-1, 16), QStringLiteral("350,00"));
    g.digitar(QStringLiteral("20"));
    clica(f.cmdgravar);
    // The credits stay 0 while the updated amount is 1200, and the liquidated total is 100 plus
    // 20, so 120. The rows of bimester 01 are not touched by this.
    EXPECT_EQ(gravadas("201202"),
              QStringList{"201202|001|0101|10|301|0010|2001|3|3|90|30|1000|0|1200|50|350|20|120|0"});

    // A classification bimester 01 does not have starts from zero.
    for (const auto& [c, t] : {QPair<int, QString>{1, "002"}, {3, "0101"}, {5, "10301"}, {7, "0010"}, {8, "2001"},
                               {10, "449052"}}) {
        g.clicar(-1, c);
        g.digitar(t);
    }
    g.clicar(-1, 13);
    // Zeros are shown instead of blanks, and nothing lingers from the row saved just before.
    EXPECT_EQ(g.textoExibido(-1, 12), QStringLiteral("0,00"));
    EXPECT_EQ(g.textoExibido(-1, 16), QStringLiteral("0,00"));
    f.close();
}

// One row to be typed and the single message it should bring.
struct CasoValida {
    const char* nome;
    QString natureza;
    // The list may be shorter than seven; a missing or empty entry leaves its cell unset, which
    // the rules treat as zero.
    QStringList valores;   // columns 12 to 18
    QString mensagem;      // "" when the row passes
};

// Several rules can fail on one row but only one message is shown. A later failing rule replaces
// the message of an earlier one: with 3390ZZ and 20 liquidated against 10 committed, the element
// error gives way to the comparison of totals.
TEST_F(Despesa, RegrasDaLinhaRecusamComAMensagemDaUltimaQueFalha)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    const QString q = QStringLiteral("\r\n");
    // The three comparisons of totals form a chain where the first match wins. With 10 updated, 10
    // committed and 20 liquidated, the first two both fail and liquidated above committed is
    // reported. With 10, 20 and 15, the 15 is within 20 but above 10, so liquidated above updated
    // is reported although committed is too high as well. With 10, 20 and 5, only committed above
    // updated is left.
    const QList<CasoValida> casos = {
        {"categoria", "539030", {}, "Código da Categoria Econômica inválido." + q + Sufixo},
        {"grupo", "388030", {}, "Código do Grupo de Despesa inválido." + q + Sufixo},
        {"modalidade", "338830", {}, "Código da Modalidade de Aplicação inválido." + q + Sufixo},
        {"código de quatro caracteres", "3390", {}, "Código do Elemento de Despesa inválido." + q + Sufixo},
        {"empenhado até menor", "339030", {"", "", "100", "50", "40"},
         "O valor Empenhado no Exercício não pode ser inferior ao do Bimestre." + q + Sufixo},
        {"reserva empenhada no bimestre", "999999", {"", "", "", "10"},
         "Em Reserva de Contingência, o valor emp. no bimestre não pode ser diferente de zero." + q + Sufixo},
        {"reserva empenhada no exercício", "999999", {"", "", "100", "", "10"},
         "Em Reserva de Contingência, o valor emp. no exercício não pode ser diferente de zero." + q + Sufixo},
        {"liquidado até menor", "339030", {"", "", "100", "", "5", "10", "5"},
         "O valor Liquidado no Exercício não pode ser inferior ao do Bimestre." + q + Sufixo},
        {"reserva liquidada no bimestre", "999999", {"", "", "", "", "", "10"},
         "Em Reserva de Contingência, o valor liq. no bimestre não pode ser diferente de zero." + q + Sufixo},
        {"reserva liquidada no exercício", "999999", {"", "", "100", "", "10", "", "10"},
         "Em Reserva de Contingência, o valor liq. no exercício não pode ser diferente de Zero." + q + Sufixo},
        {"liquidado maior que empenhado e que atualizado", "339030", {"", "", "10", "", "10", "", "20"},
         "Valor Liquidado no Exercício não pode ser maior que Valor Empenhado no Exercício." + Sufixo},
        {"liquidado maior que atualizado", "339030", {"", "", "10", "", "20", "", "15"},
         "Valor Liquidado no Exercício não pode ser maior que Valor Atualizado." + Sufixo},
        {"empenhado maior que atualizado", "339030", {"", "", "10", "", "20", "", "5"},
         "Valor Empenhado no Exercício não pode ser maior que Valor Atualizado." + Sufixo},
        {"elemento inválido e a cadeia: só a cadeia", "3390ZZ", {"", "", "100", "", "10", "", "20"},
         "Valor Liquidado no Exercício não pode ser maior que Valor Empenhado no Exercício." + Sufixo},
        {"reserva toda zerada passa", "999999", {}, ""},
        {"linha correta passa", "339030", {"", "", "100", "10", "10", "5", "5"}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse the same classification, so a row saved by one would disturb the count
        // or the insert of the next.
        executa({"DELETE FROM tabDespesaMovimento"});
        dialogos.limpa();
        // A fresh window for each case keeps amounts and the pending state of the previous row
        // from carrying over.
        frmAnexo1D f;
        f.show();
        auto* g = f.GridDespesas;
        codigos(g, c.natureza);
        // Entry i belongs to column 12 + i, so the third entry is the updated appropriation in
        // column 14.
        for (int i = 0; i < c.valores.size(); ++i)
            if (!c.valores[i].isEmpty()) g->setValor(12 + i, c.valores[i]);
        clica(f.cmdgravar);
        const int gravada = gravadas("201201").size();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
            EXPECT_EQ(gravada, 1);
        } else {
            // Comparing the whole list proves that exactly one box appeared, even where the row
            // breaks several rules.
            EXPECT_EQ(dialogos.textos(), QStringList{c.mensagem});
            EXPECT_EQ(gravada, 0);
            // The refused row stays open so that the user can correct it or cancel it.
            EXPECT_TRUE(g->linhaPendente());
        }
        dialogos.limpa();
        // Drops the refused row before the window is closed; after a saved one there is nothing to
        // cancel.
        f.GridDespesas->cancelarLinhaPendente();
        f.close();
    }
}

TEST_F(Despesa, LinhaSemDescricaoOuComFalhaNaVerificacaoNaoEGravada)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    registros("201203");
    {
        // A unit registered only in another bimester gets no description here.
        executa({"INSERT INTO tabInstitucional VALUES ('201202', '0999', 'Antiga')"});
        frmAnexo1D f;
        f.show();
        teste::DirigeGrade g(f.GridDespesas);
        codigos(f.GridDespesas, QStringLiteral("339030"));
        // Clears the unit description supplied by the helper, so only a successful lookup of the
        // typed code could fill it again.
        f.GridDespesas->setValor(4, QString());
        g.clicar(-1, 3);
        g.digitar(QStringLiteral("0999"));
        clica(f.cmdgravar);
        // The missing description alone blocks the row; all of its codes are filled in.
        EXPECT_EQ(dialogos.textos(), QStringList{"Preencha Todos os Campos."});
        EXPECT_TRUE(gravadas("201203").isEmpty());
        f.GridDespesas->cancelarLinhaPendente();
        f.close();
    }
    dialogos.limpa();
    {
        // The check cannot read the charts: the row is refused, never let through.
        frmAnexo1D f;
        f.show();
        codigos(f.GridDespesas, QStringLiteral("339030"));
        // Renamed only after the window has loaded and the row is filled, so that the failure
        // falls in the check made on saving and not earlier.
        executa({"ALTER TABLE tabDespesaCategoriaEconomica RENAME TO semCategorias"});
        clica(f.cmdgravar);
        // Stops here if there is no box, because the next line reads the first one.
        ASSERT_EQ(dialogos.textos().size(), 1);
        // Only the start is compared; what follows depends on the error reported.
        EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar validar dados.\rOrigem.: ")));
        EXPECT_TRUE(gravadas("201203").isEmpty());
        EXPECT_TRUE(f.GridDespesas->linhaPendente());
        // The table gets its name back before the window is cancelled and closed.
        executa({"ALTER TABLE semCategorias RENAME TO tabDespesaCategoriaEconomica"});
        f.GridDespesas->cancelarLinhaPendente();
        f.close();
    }
}

TEST_F(Despesa, CargaOrdemDescricoesEColunasTravadas)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    registros("201203");
    // Stored first but listed second, because 449052 sorts after 339030.
    despesa("201203", "001", "0101", "10301", "0010", "2001", "449052", {10, 0, 10, 0, 0, 0, 0, 3});
    // Source 009, unit 0888 and action 7777 are not registered, yet the row must still be listed.
    despesa("201203", "009", "0888", "10301", "0010", "7777", "339030", {20, 0, 20, 0, 0, 0, 0, 0});
    despesa("201203", "001", "0101", "10301", "0010", "2001", "3390ZZ", {30, 0, 30, 0, 0, 0, 0, 0});
    despesa("201202", "001", "0101", "10301", "0010", "2001", "339039", {40, 0, 40, 0, 0, 0, 0, 0});
    frmAnexo1D f;
    f.show();
    auto* grade = f.GridDespesas;
    teste::DirigeGrade g(grade);
    // Ordered by nature code; an element missing from the chart is not listed; missing
    // registry entries show 0.
    ASSERT_EQ(grade->itemCount(), 2);
    EXPECT_EQ(g.textoExibido(1, 10), QStringLiteral("339030"));
    // The 0 stands in for the missing description; it is not a code.
    EXPECT_EQ(g.textoExibido(1, 2), QStringLiteral("0"));
    EXPECT_EQ(g.textoExibido(1, 4), QStringLiteral("0"));
    EXPECT_EQ(g.textoExibido(1, 9), QStringLiteral("0"));
    EXPECT_EQ(g.textoExibido(2, 10), QStringLiteral("449052"));
    EXPECT_EQ(g.textoExibido(2, 9), QStringLiteral("Manutenção"));
    // The amount is loaded even though the column is too narrow to read.
    EXPECT_EQ(g.textoExibido(2, 19), QStringLiteral("3,00"));
    // Column 19 is all but hidden outside the last bimester of 2011.
    EXPECT_EQ(grade->definicaoColuna(19).larguraTwips, 10);
    EXPECT_EQ(grade->definicaoColuna(19).edicao, TipoEdicao::Nenhuma);
    // The nature code takes input and its button on the new-row line only.
    g.clicar(1, 10);
    // The column definition changes with the current row, so it must be read after the click that
    // selects the row.
    EXPECT_EQ(grade->definicaoColuna(10).edicao, TipoEdicao::Nenhuma);
    EXPECT_FALSE(grade->definicaoColuna(10).botao);
    g.digitar(QStringLiteral("1"));
    // The typed 1 was ignored, so the nature code of a stored row cannot be changed by typing.
    EXPECT_EQ(g.textoExibido(1, 10), QStringLiteral("339030"));
    g.clicar(-1, 10);
    // Back on the new-row line the same column is open again, which shows that the lock is lifted
    // as well as set.
    EXPECT_EQ(grade->definicaoColuna(10).edicao, TipoEdicao::Texto);
    EXPECT_TRUE(grade->definicaoColuna(10).botao);
    f.close();
}

TEST_F(Despesa, DescricoesDosCadastrosDoBimestreDaJanelaPeloCodigoSemCaixa)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    registros("201203");
    auto& banco = estado().BancoOrgao;
    // AB01 belongs to the window's bimester but is written in capitals, while the row uses ab01;
    // 0888 exists only in another bimester.
    banco.executa("INSERT INTO tabInstitucional VALUES ('201203', 'AB01', 'Letras'), ('201202', '0888', 'Outro bimestre')");
    banco.executa("INSERT INTO tabFonte VALUES ('201203', '003', NULL)");
    despesa("201203", "001", "ab01", "10301", "0010", "2001", "339030", {10, 0, 10, 0, 0, 0, 0, 0});
    despesa("201203", "003", "0888", "10301", "0010", "7777", "449052", {20, 0, 20, 0, 0, 0, 0, 0});
    frmAnexo1D f;
    f.show();
    teste::DirigeGrade g(f.GridDespesas);
    ASSERT_EQ(f.GridDespesas->itemCount(), 2);
    // Gathers the four description columns of one row: source, unit, sub-function and action.
    const auto descricoes = [&](int r) {
        return QStringList{g.textoExibido(r, 2), g.textoExibido(r, 4), g.textoExibido(r, 6), g.textoExibido(r, 9)};
    };
    // Read from the chart itself so that the expected text does not depend on the wording
    // registered there.
    const QString subfuncao =
        banco.consulta("SELECT Descricao FROM tabDespFuncSubFuncao WHERE Codigo = '301'").campo(0).paraTexto();
    // An empty text here would make the comparisons below pass or fail for the wrong reason.
    ASSERT_FALSE(subfuncao.isEmpty());
    // Letter case is ignored when the unit code is looked up, so ab01 finds the entry AB01.
    EXPECT_EQ(descricoes(1), (QStringList{"Tesouro", "Letras", subfuncao, "Manutenção"}));
    // A Null description, a code of another bimester's registry and a missing one show 0.
    EXPECT_EQ(descricoes(2), (QStringList{"0", "0", subfuncao, "0"}));
    // The lookup leaves the code as it was stored; it is not rewritten in capitals.
    EXPECT_EQ(g.textoExibido(1, 3), QStringLiteral("ab01"));
    f.close();
}

// Key fields of a stored row may be edited, so the update has to find the row by the values it was
// loaded with, and a later delete has to use the new ones.
TEST_F(Despesa, AlterarLinhaGravadaAlcancaALinhaCarregadaEExcluirPergunta)
{
    abre(QStringLiteral("P001"), QStringLiteral("201203"));
    registros("201203");
    despesa("201203", "001", "0101", "10301", "0010", "2001", "339030", {100, 0, 100, 0, 0, 0, 0, 0});
    despesa("201203", "001", "0101", "10301", "0010", "2001", "449052", {500, 0, 500, 0, 0, 0, 0, 0});
    frmAnexo1D f;
    f.show();
    teste::DirigeGrade g(f.GridDespesas);
    // A new source and additional credits on the saved row: the stored row moves with it.
    g.clicar(1, 1);
    g.digitar(QStringLiteral("002"));
    g.clicar(1, 7);
    // An apostrophe typed into a code is stored as an acute accent, as the expected row shows.
    g.digitar(QStringLiteral("00'1"));
    g.clicar(1, 13);
    g.digitar(QStringLiteral("50"));
    clica(f.cmdgravar);
    // Still two rows, so the edit moved the old row instead of adding another. The credits of 50
    // raise the updated amount from 100 to 150. The edited row comes second here because this
    // query orders by source.
    EXPECT_EQ(gravadas("201203"),
              (QStringList{"201203|001|0101|10|301|0010|2001|4|4|90|52|500|0|500|0|0|0|0|0",
                           "201203|002|0101|10|301|00´1|2001|3|3|90|30|100|50|150|0|0|0|0|0"}));
    // The description follows the new source code.
    EXPECT_EQ(g.textoExibido(1, 2), QStringLiteral("Convênios"));

    // "Não" keeps the row; "Sim" removes the row the grid shows, under its new key.
    dialogos.nao();
    // Row 1 is still the edited one: the grid goes by nature code, so 339030 stays ahead of
    // 449052.
    f.GridDespesas->setLinha(1);
    clica(f.cmdExcluir);
    // Answering no leaves both stored rows in place.
    EXPECT_EQ(gravadas("201203").size(), 2);
    dialogos.sim();
    clica(f.cmdExcluir);
    // Had the delete used the source and code loaded at first, it would have found nothing and the
    // edited row would still be here.
    EXPECT_EQ(gravadas("201203"), QStringList{"201203|001|0101|10|301|0010|2001|4|4|90|52|500|0|500|0|0|0|0|0"});
    EXPECT_EQ(f.GridDespesas->itemCount(), 1);
    // The question names the nature code, letting the user see which row is about to go.
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Deseja realmente excluir o Elemento Despesa: 339030 ?"));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Excluir"));
    // The remaining row moves up to row 1 of the grid.
    EXPECT_EQ(g.textoExibido(1, 10), QStringLiteral("449052"));
    f.close();
}

TEST_F(Despesa, InclusaoRecusadaPeloBancoMantemALinhaPendente)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    // The same classification that the helper fills in, so the second insert collides with this
    // row.
    despesa("201201", "001", "0101", "10301", "0010", "2001", "339030", {100, 0, 100, 0, 0, 0, 0, 0});
    frmAnexo1D f;
    f.show();
    // Moves to the new-row line first; otherwise the helper would write over the loaded row.
    f.GridDespesas->setLinha(-1);
    codigos(f.GridDespesas, QStringLiteral("339030"));
    f.GridDespesas->setValor(12, QStringLiteral("100"));
    // The helper bypasses typing, so the updated amount is set by hand to agree with the initial
    // one.
    f.GridDespesas->setValor(14, QStringLiteral("100"));
    clica(f.cmdgravar);
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The row passes the window's own rules and is refused only by the database, hence the insert
    // error rather than a rule message.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro ao tentar Incluir dados.\r")));
    // The pending row is not counted as an item, and it is kept so that its contents are not lost.
    EXPECT_EQ(f.GridDespesas->itemCount(), 1);
    EXPECT_TRUE(f.GridDespesas->linhaPendente());
    f.GridDespesas->cancelarLinhaPendente();
    f.close();
}
}  // namespace

namespace {
TEST_F(Despesa, UltimoBimestreDe2011AbreAColunaDeRestosAPagar)
{
    abre(QStringLiteral("P001"), QStringLiteral("201106"));
    registros("201106");
    frmAnexo1D f;
    f.show();
    auto* grade = f.GridDespesas;
    // 1500 twips is slightly over an inch, against 10 in the other bimesters, and the column now
    // takes input.
    EXPECT_EQ(grade->definicaoColuna(19).larguraTwips, 1500);
    EXPECT_EQ(grade->definicaoColuna(19).edicao, TipoEdicao::Texto);
    teste::DirigeGrade g(grade);
    codigos(grade, QStringLiteral("339030"));
    g.clicar(-1, 19);
    g.digitar(QStringLiteral("75,25"));
    clica(f.cmdgravar);
    // Amounts never filled in are stored as zeros; only the last field carries the 75,25.
    EXPECT_EQ(gravadas("201106"), QStringList{"201106|001|0101|10|301|0010|2001|3|3|90|30|0|0|0|0|0|0|0|75,25"});
    f.close();
}

// Emptying the grid must leave it usable: the new-row line has to accept and save a row when no
// stored one is left.
TEST_F(Despesa, ExcluirAUnicaLinhaEIncluirDeNovo)
{
    abre(QStringLiteral("P001"), QStringLiteral("201201"));
    despesa("201201", "001", "0101", "10301", "0010", "2001", "339030", {100, 0, 100, 0, 0, 0, 0, 0});
    frmAnexo1D f;
    f.show();
    auto* grade = f.GridDespesas;
    ASSERT_EQ(grade->itemCount(), 1);
    // The answer is set before the click, since the question appears while the delete is being
    // handled.
    dialogos.sim();
    grade->setLinha(1);
    clica(f.cmdExcluir);
    EXPECT_EQ(grade->itemCount(), 0);
    EXPECT_TRUE(gravadas("201201").isEmpty());
    // After the delete there is no stored row to stand on, so the new-row line is selected
    // explicitly.
    grade->setLinha(-1);
    codigos(grade, QStringLiteral("449052"));
    clica(f.cmdgravar);
    EXPECT_EQ(grade->itemCount(), 1);
    // The new row is stored with its own nature code, and nothing of the deleted row, such as its
    // 100, comes back.
    EXPECT_EQ(gravadas("201201"), QStringList{"201201|001|0101|10|301|0010|2001|4|4|90|52|0|0|0|0|0|0|0|0"});
    teste::DirigeGrade g(grade);
    EXPECT_EQ(g.textoExibido(1, 10), QStringLiteral("449052"));
    clica(f.cmdAjuda);
    EXPECT_EQ(ajuda.aberturas, QList<std::optional<int>>{10001});
    f.close();
}

// Choosing the nature code in the picker must bring in the amounts just as typing it and leaving
// the cell does.
TEST_F(Despesa, CodigoEscolhidoNoSeletorTrazADotacaoDoPrimeiroBimestre)
{
    abre(QStringLiteral("P001"), QStringLiteral("201202"));
    registros("201202");
    // The updated 900 is deliberately not 800 plus 0, so seeing 900 later proves that it was
    // copied from bimester 01 and not added up again.
    despesa("201201", "001", "0101", "10301", "0010", "2001", "319011", {800, 0, 900, 40, 40, 30, 30, 0});
    frmAnexo1D f;
    f.show();
    teste::DirigeGrade g(f.GridDespesas);
    for (const auto& [c, t] : {QPair<int, QString>{1, "001"}, {3, "0101"}, {5, "10301"}, {7, "0010"}, {8, "2001"}}) {
        g.clicar(-1, c);
        g.digitar(t);
    }
    g.clicar(-1, 10);
    // The choices are given by the start of their text; together they form 3, 1, 90 and 11.
    teste::escolheNatureza(g, QStringLiteral("3 "), QStringLiteral("1 "), QStringLiteral("90 "), QStringLiteral("11 "));
    EXPECT_EQ(g.textoExibido(-1, 10), QStringLiteral("319011"));
    EXPECT_EQ(g.textoExibido(-1, 12), QStringLiteral("800,00"));
    EXPECT_EQ(g.textoExibido(-1, 14), QStringLiteral("900,00"));
    // With nothing typed for this bimester, the totals for the exercise are those of bimester 01
    // alone: 40 committed and 30 liquidated.
    EXPECT_EQ(g.textoExibido(-1, 16), QStringLiteral("40,00"));
    EXPECT_EQ(g.textoExibido(-1, 18), QStringLiteral("30,00"));
    // A cancelled picker changes nothing.
    teste::fechaSeletor<frmAnexo1D_Codigo>(g);
    // The code chosen before survives, so a dismissed picker does not overwrite the cell with its
    // empty code.
    EXPECT_EQ(g.textoExibido(-1, 10), QStringLiteral("319011"));
    f.GridDespesas->cancelarLinhaPendente();
    f.close();
}
}  // namespace
