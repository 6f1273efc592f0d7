// Rules the forms lean on without a user action to show them: calls refused from inside the
// events, which row is current while a row is stored or deleted, empty positions, and a delete
// handler that reloads the grid itself.
#include "FormaDeTeste.h"
#include "support/SelecaoDeLinhas.h"

#include <QDialog>
#include <QTimer>

namespace teste {
namespace {

bool algumComecaCom(const QStringList& traco, const QString& prefixo)
{
    return std::any_of(traco.begin(), traco.end(), [&](const QString& l) { return l.startsWith(prefixo); });
}

// ---- calls refused inside events: a no-op with a warning, never recursion ----

struct CasoGuarda {
    const char* nome;
    // Wires a handler that makes the refused call; `recusou` tells whether the call said no.
    std::function<void(FormaDeTeste&, bool& recusou)> montar;
    std::function<void(FormaDeTeste&)> disparar;   // the action that raises the event
};

void PrintTo(const CasoGuarda& c, std::ostream* os) { *os << c.nome; }

void editarLinha2EGravar(FormaDeTeste& f)
{
    f.dirige.clicar(2, 1);
    f.dirige.digitar("e");
    f.grade->gravarLinhaPendente();
}

void apagarLinha2(FormaDeTeste& f)
{
    f.dirige.clicar(2, 1);
    f.dirige.del();
}

class Guarda : public ::testing::TestWithParam<CasoGuarda> {};

TEST_P(Guarda, ChamadaRecusadaDentroDoEvento)
{
    const CasoGuarda& caso = GetParam();
    CapturaAvisos avisos;
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(4, 2));
    bool recusou = false;   // stays false if the handler never ran
    caso.montar(f, recusou);

    caso.disparar(f);

    EXPECT_TRUE(recusou);
    EXPECT_FALSE(CapturaAvisos::avisos().isEmpty()) << "a refused call is logged";
    EXPECT_EQ(f.grade->itemCount(), f.linhas.size());
}

const CasoGuarda casosGuarda[] = {
    {"GravarNoRowUpdate",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.upd = [&f, &recusou](int r, BufferLinha& b, bool&) {
             recusou = !f.grade->gravarLinhaPendente();
             f.escrever(r, b);
         };
     },
     editarLinha2EGravar},
    {"SetLinhaNoRowUpdate",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.upd = [&f, &recusou](int r, BufferLinha& b, bool&) {
             recusou = !f.grade->setLinha(4) && f.grade->linha() == 2;
             f.escrever(r, b);
         };
     },
     editarLinha2EGravar},
    {"GravarNoBeforeRowDelete",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.brd = [&f, &recusou](bool&) { recusou = !f.grade->gravarLinhaPendente(); };
     },
     apagarLinha2},
    {"SetLinhaNoBeforeRowDelete",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.brd = [&f, &recusou](bool&) { recusou = !f.grade->setLinha(4) && f.grade->linha() == 2; };
     },
     apagarLinha2},
    {"GravarNoRowDelete",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.del = [&f, &recusou](int r, bool&) {
             recusou = !f.grade->gravarLinhaPendente();
             f.linhas.remove(r - 1);
         };
     },
     apagarLinha2},
    {"SetLinhaNoRowDelete",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.del = [&f, &recusou](int r, bool&) {
             recusou = !f.grade->setLinha(4) && f.grade->linha() == 2;
             f.linhas.remove(r - 1);
         };
     },
     apagarLinha2},
    {"ExcluirNoCellEdited",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.ce = [&f, &recusou](int) { recusou = f.grade->excluirSelecionadas() == 0; };
     },
     editarLinha2EGravar},
    {"ExcluirNoClick",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.click = [&f, &recusou] { recusou = f.grade->excluirSelecionadas() == 0; };
     },
     [](FormaDeTeste& f) { f.dirige.clicar(3, 1); }},
    {"GravarNoRowPaint",
     [](FormaDeTeste& f, bool& recusou) {
         f.em.paint = [&f, &recusou](BufferLinha& b) {
             if (b.linha() == 2 && f.grade->linhaPendente()) recusou = !f.grade->gravarLinhaPendente();
         };
     },
     [](FormaDeTeste& f) {
         f.grade->setValor(2, QStringLiteral("p"));
         f.grade->reler();
         f.grade->valorNaLinha(2, 1);
         EXPECT_TRUE(f.grade->linhaPendente()) << "the pending row was not committed from RowPaint";
     }},
    {"GravarNoRowRead",
     [](FormaDeTeste& f, bool& recusou) {
         auto lerDoArray = f.grade->RowRead;
         f.grade->RowRead = [&f, &recusou, lerDoArray](int r, BufferLinha& b) {
             if (r == 3) recusou = !f.grade->gravarLinhaPendente();
             lerDoArray(r, b);
         };
     },
     [](FormaDeTeste& f) {
         f.grade->setValor(2, QStringLiteral("p"));
         f.grade->setItemCount(4);
     }},
    {"SetItemCountNoRowRead",
     [](FormaDeTeste& f, bool& recusou) {
         auto lerDoArray = f.grade->RowRead;
         f.grade->RowRead = [&f, &recusou, lerDoArray](int r, BufferLinha& b) {
             if (r == 2) {
                 f.grade->setItemCount(1);
                 recusou = f.grade->itemCount() == 4;
             }
             lerDoArray(r, b);
         };
     },
     [](FormaDeTeste& f) { f.grade->setItemCount(4); }},
};
INSTANTIATE_TEST_SUITE_P(Casos, Guarda, ::testing::ValuesIn(casosGuarda),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- the row being stored or deleted is the current row; valor() and the buffer agree ----

TEST(GradeLinhaAtualNosEventos, CommitEExclusaoVeemALinhaEmQuestao)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(4, 2));
    QStringList visto;
    f.em.brc = [&](bool&) { visto << QStringLiteral("BRC %1 %2").arg(f.grade->linha()).arg(f.grade->valor(2).toString()); };
    f.em.upd = [&](int r, BufferLinha& b, bool&) {
        visto << QStringLiteral("RowUpdate %1 %2 %3").arg(r).arg(f.grade->linha()).arg(f.grade->valor(2).toString());
        f.grade->setValor(1, QStringLiteral("pelo setValor"));
        visto << QStringLiteral("buffer %1").arg(b.valor(1).toString());
        f.escrever(r, b);
    };
    f.em.add = [&](BufferLinha& b, bool&) {
        visto << QStringLiteral("RowAdd %1 %2").arg(f.grade->linha()).arg(f.grade->valor(1).toString());
        b.setValor(2, QStringLiteral("pelo buffer"));
        visto << QStringLiteral("valor %1").arg(f.grade->valor(2).toString());
        f.anexar(b);
    };
    f.em.brd = [&](bool&) { visto << QStringLiteral("BRD %1 %2").arg(f.grade->linha()).arg(f.grade->valor(1).toString()); };
    f.em.del = [&](int r, bool&) {
        visto << QStringLiteral("RowDelete %1 %2 %3 n=%4")
                     .arg(r).arg(f.grade->linha()).arg(f.grade->valor(1).toString()).arg(f.grade->itemCount());
        f.linhas.remove(r - 1);
    };

    f.dirige.clicar(3, 2);
    f.dirige.digitar("u");
    f.dirige.clicar(-1, 1);   // leaving row 3 stores it
    f.dirige.digitar("n");
    f.dirige.clicar(1, 1);    // leaving the new-row line adds it
    teste::selecionaLinhas(f.dirige, {2, 4});
    f.dirige.del();

    EXPECT_EQ(visto, (QStringList{"BRC 3 u", "RowUpdate 3 3 u", "buffer pelo setValor", "BRC -1 ",
                                  "RowAdd -1 n", "valor pelo buffer", "BRD 2 2a", "RowDelete 2 2 2a n=5",
                                  "BRD 3 4a", "RowDelete 3 3 4a n=4"}));
    ASSERT_EQ(f.grade->itemCount(), 3);
    EXPECT_EQ(f.linhaDoArray(2), "pelo setValor|u");
    EXPECT_EQ(f.linhaDoArray(3), "n|pelo buffer");
}

// ---- empty positions: reading them gives nothing and fails nothing ----

TEST(GradePosicaoVazia, SemLinhasNemNovaLinha)
{
    FormaDeTeste f;
    f.colunas(2);
    f.grade->setPermiteIncluir(false);
    f.carregar({});

    EXPECT_EQ(f.grade->linha(), 0);
    EXPECT_FALSE(f.grade->valor(1).isValid());
    EXPECT_EQ(f.grade->texto(2), QString());
    f.grade->setValor(1, QStringLiteral("x"));
    EXPECT_FALSE(f.grade->linhaPendente());
    EXPECT_TRUE(f.grade->gravarLinhaPendente());
    f.grade->setLinha(1);
    f.grade->setLinha(-1);
    EXPECT_EQ(f.grade->linha(), 0);
    f.dirige.digitar("a");
    f.dirige.del();
    EXPECT_EQ(f.grade->excluirSelecionadas(), 0);
    EXPECT_EQ(f.grade->linha(), 0);
    EXPECT_FALSE(algumComecaCom(f.traco, "BCE"));
    EXPECT_FALSE(algumComecaCom(f.traco, "BRD"));
    EXPECT_FALSE(algumComecaCom(f.traco, "RowRead"));
}

TEST(GradePosicaoVazia, SoANovaLinhaMostraOsPadroes)
{
    FormaDeTeste f;
    f.colunas(2);
    f.grade->definirPadrao(2, 0);
    f.carregar({});

    EXPECT_EQ(f.grade->linha(), -1);
    EXPECT_FALSE(f.grade->valor(1).isValid());
    EXPECT_EQ(f.grade->valor(2), QVariant(0));
    EXPECT_FALSE(f.grade->linhaPendente());
    EXPECT_TRUE(f.grade->gravarLinhaPendente());
    EXPECT_EQ(f.grade->excluirSelecionadas(), 0);
    EXPECT_TRUE(f.traco.isEmpty()) << ::testing::PrintToString(f.traco);
}

// ---- a delete handler that reloads the grid itself ----

TEST(GradeExclusaoComRecarga, ContagemAtribuidaPeloRowDeleteFica)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(5, 2));
    f.em.del = [&](int r, bool&) {
        f.linhas.remove(r - 1);
        f.grade->setItemCount(0);
        f.grade->setItemCount(int(f.linhas.size()));
    };
    teste::selecionaLinhas(f.dirige, {2, 3, 5});
    f.traco.clear();

    f.dirige.del();

    EXPECT_EQ(f.grade->itemCount(), 2) << "not one less again for each reload";
    QStringList restantes;
    for (const auto& linha : std::as_const(f.linhas)) restantes << linha.at(0).toString();
    EXPECT_EQ(restantes, (QStringList{"1a", "4a"}));
    EXPECT_EQ(f.traco.filter("BRD"), (QStringList{"BRD 2", "BRD 2", "BRD 3"}));
    EXPECT_EQ(f.traco.count("AGC"), 1);
    // While the rows are made current one by one, no CellMove; one at the end.
    const int agc = int(f.traco.indexOf("AGC"));
    for (int i = 0; i < agc; ++i) EXPECT_FALSE(f.traco.at(i).startsWith("CM")) << qPrintable(f.traco.at(i));
    EXPECT_EQ(f.traco.mid(agc), (QStringList{"AGC", "CM 5,1"}));
    EXPECT_EQ(f.posicao(), "2,1");
    EXPECT_EQ(f.dirige.textoExibido(2, 1), "4a");
}

// A refused cell whose handler shows a box, while the user clicks "&Gravar": nothing is
// stored, what the user typed stays in the open cell, and once corrected "&Gravar" stores it.
TEST(GradeFocoEModal, CelulaRecusadaComCaixaAoClicarNoGravar)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(3, 2));
    int caixas = 0;
    f.em.bcc = [&](int c, const QVariant&, bool& cancelar) {
        if (f.grade->valor(c) != "k") return;
        ++caixas;
        QDialog caixa(&f.janela);
        QTimer::singleShot(30, &caixa, &QDialog::accept);
        caixa.exec();
        cancelar = true;
    };
    f.dirige.clicar(2, 2);
    f.dirige.digitar("k");

    QTest::mouseClick(f.gravar, Qt::LeftButton);
    QTest::qWait(50);

    EXPECT_GE(caixas, 1);
    EXPECT_FALSE(f.gravou);
    EXPECT_FALSE(f.traco.contains("BRC"));
    EXPECT_EQ(f.linhaDoArray(2), "2a|2b");
    ASSERT_NE(f.grade->editorAtual(), nullptr);
    EXPECT_EQ(f.grade->texto(2), "k") << "what the user typed is still in the cell";

    f.dirige.digitar("m");
    QTest::mouseClick(f.gravar, Qt::LeftButton);
    EXPECT_TRUE(f.gravou);
    EXPECT_EQ(f.traco.count("BRC"), 1);
    EXPECT_EQ(f.linhaDoArray(2), "2a|km");
}

// A new-row line that shows only what a clean one shows (its display-only cells aside) is no
// row. Here the cell's button places a code, and the form refuses it, empties it and leaves the
// code's description, as the revenue window does: leaving the line, "&Gravar" and a click on
// another row go on without a row event, where the row's check would refuse it again and again
// until Esc. A line holding what the user typed is committed, and refused, as before.
TEST(GradeNovaLinha, LinhaQueSoMostraOQueALimpaMostraNaoEhUmaLinha)
{
    FormaDeTeste f;
    f.colunas(3);   // A: placed by its button; B: the description code fills; C: typed
    f.grade->setEdicaoColuna(1, TipoEdicao::Nenhuma);
    f.grade->setBotaoColuna(1, true);
    f.grade->setSomenteExibicaoColuna(2, true);
    f.grade->definirPadrao(3, QStringLiteral("0"));
    f.carregar({{"11", "Imposto", "5"}});
    f.em.botao = [&f](int) { f.grade->setValorComoDigitado(1, QStringLiteral("10")); };
    f.em.ce = [&f](int c) {
        if (c != 1 || f.grade->valor(1).toString() != u"10") return;
        f.grade->setValor(1, QString());
        f.grade->setValor(2, QStringLiteral("Sintético"));
    };
    f.em.brc = [&f](bool& cancelar) { cancelar = f.grade->valor(1).toString().isEmpty(); };
    const auto recusada = [&f] {
        f.dirige.clicar(-1, 1);
        f.dirige.clicarBotao();
        ASSERT_TRUE(f.grade->linhaPendente());
        EXPECT_EQ(f.dirige.textoExibido(-1, 2), QStringLiteral("Sintético"));
        f.traco.clear();
    };

    recusada();
    f.dirige.clicar(1, 3);
    EXPECT_EQ(f.posicao(), QStringLiteral("1,3"));
    recusada();
    f.dirige.tecla(Qt::Key_Up);
    EXPECT_EQ(f.posicao(), QStringLiteral("1,1"));
    recusada();
    QTest::mouseClick(f.gravar, Qt::LeftButton);
    EXPECT_TRUE(f.gravou);
    EXPECT_FALSE(f.grade->linhaPendente());
    EXPECT_EQ(f.dirige.textoExibido(-1, 2), QString()) << "the line is clean again";
    for (const QString& t : f.traco) EXPECT_FALSE(t == u"BRC" || t.startsWith(u"RowAdd")) << t.toStdString();
    EXPECT_EQ(f.linhas.size(), 1);

    // Something typed is the user's: the row's check runs and keeps the user on the line.
    recusada();
    f.dirige.clicar(-1, 3);
    f.dirige.digitar(QStringLiteral("7"));
    f.dirige.clicar(1, 3);
    EXPECT_EQ(f.traco.count(QStringLiteral("BRC")), 1);
    EXPECT_EQ(f.posicao(), QStringLiteral("-1,3 pendente"));
    EXPECT_EQ(f.linhas.size(), 1);
}

}  // namespace
}  // namespace teste
