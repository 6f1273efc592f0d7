// What the user does in a grid, and the exact events a form sees for it: typing rows, editing,
// Esc, "&Gravar", clicks, check boxes and value lists; then handlers that move, commit and
// reload from inside the events.
#include "FormaDeTeste.h"

#include "platform/base/Moeda.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace teste {
namespace {

// Each scenario is a table row: an optional setup, a script of actions, and the trace, position
// and row count it must leave behind. One parameterised test builds a new two-column form for each
// case, loads its rows, runs the script and compares the results, so adding a scenario usually
// means adding only data. Three tables feed that test, and they differ in whether the user, an
// event handler or code drives the grid. Separate tests at the end cover rereading rows, a second
// grid and focus, which need checks the table cannot express.
struct CasoSequencia {
    const char* nome;
    int linhasIniciais;                                  // text rows "1a|1b", "2a|2b"… (2 columns)
    std::function<void(FormaDeTeste&)> preparar;         // extra columns and handlers
    std::function<void(FormaDeTeste&)> roteiro;          // what the user (or the form) does
    // An entry is written before the handler of that event runs, so a value the handler changes
    // does not show in its own entry. CM names the cell being left, and the first one reads 0,0
    // even though the load has already made 1,1 current. KP carries the character code ("7" gives
    // 55), BCC the old value in brackets, and RowAdd the row count before the addition.
    QStringList traco;                                   // every event, in order
    // Row -1 is the new-row line. The suffix "pendente" means that the row holds edits not yet
    // committed, including text still in an open editor.
    QString posicao;                                     // "linha,coluna[ pendente]" at the end
    int contagem;                                        // ItemCount at the end
    // Leave it 0 when the stored row does not matter; any other value is a 1-based row and needs
    // conteudoArray filled in.
    int linhaArray = 0;                                  // an array row to check, 0 = none
    QString conteudoArray = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoSequencia& c, std::ostream* os) { *os << c.nome; }

// Waits with the event loop running, with 100 ms to spare past the double-click interval. An
// editor that opens only once a second click is ruled out has then had its chance, so both "an
// editor opened" and "no editor opened" can be checked.
void esperarCliqueDuplo() { QTest::qWait(QApplication::doubleClickInterval() + 100); }

// Call it from preparar: the rows exist by then but the grid has not loaded them. It adds the
// column to the grid and the matching value to every row of the form's array, so both keep the
// same width. After the two text columns the new one is number 3.
void colunaExtra(FormaDeTeste& f, TipoEdicao tipo, const QVariant& valorInicial, QList<plataforma::ui::ItemLista> lista = {})
{
    Coluna col;
    col.titulo = QStringLiteral("C");
    col.edicao = tipo;
    col.lista = lista;
    f.grade->adicionarColuna(col);
    for (auto& linha : f.linhas) linha << valorInicial;
}

class SequenciaDeEventos : public ::testing::TestWithParam<CasoSequencia> {};

// The order of steps matters: columns and array rows come first, then preparar, which may widen
// both, and only then the load. Handlers set in preparar are therefore already active during the
// load, while the expected traces start after it.
TEST_P(SequenciaDeEventos, GeraOsEventosEsperados)
{
    const CasoSequencia& caso = GetParam();
    FormaDeTeste f;
    f.colunas(2);
    f.linhas = linhasDeTexto(caso.linhasIniciais, 2);
    // An empty std::function throws when called, and many cases leave this one as {}. The script
    // has no such guard, so each case must supply one.
    if (caso.preparar) caso.preparar(f);
    f.carregar(f.linhas);

    caso.roteiro(f);

    EXPECT_EQ(f.traco, caso.traco);
    EXPECT_EQ(f.posicao(), caso.posicao);
    EXPECT_EQ(f.grade->itemCount(), caso.contagem);
    // The grid keeps a count and the form keeps the data, so both are compared with the same
    // number. A reload inside a handler could otherwise leave one of them a row ahead unnoticed.
    EXPECT_EQ(f.linhas.size(), caso.contagem) << "the form's array and ItemCount disagree";
    if (caso.linhaArray > 0) {
        // This has to stop the test, because the lines below index the array with this row number.
        ASSERT_LE(caso.linhaArray, f.linhas.size());
        EXPECT_EQ(f.linhaDoArray(caso.linhaArray), caso.conteudoArray);
        // While the checked row is pending, the grid rightly shows the edit and the array still
        // holds the old text. In FocoQueSaiNaoGravaALinha the array has 2a|2b although "k" was
        // accepted in the cell, so the display comparison is skipped.
        const bool pendenteAli = f.grade->linhaPendente() && f.grade->linha() == caso.linhaArray;
        // Only text columns are compared, since a value list displays "CPF" where the array stores
        // 2.
        for (int c = 1; c <= f.grade->numeroColunas() && !pendenteAli; ++c)
            if (f.grade->definicaoColuna(c).edicao == TipoEdicao::Texto) {
                EXPECT_EQ(f.dirige.textoExibido(caso.linhaArray, c),
                          f.linhas.at(caso.linhaArray - 1).at(c - 1).toString())
                    << "the grid shows what the form stored, column " << c;
            }
    }
}

// GoogleTest builds the test name from this, so nome may hold only letters, digits and underscores
// and must be unique within its table.
std::string nomeDoCaso(const ::testing::TestParamInfo<CasoSequencia>& info) { return info.param.nome; }

// ---- the user's own actions ----
const CasoSequencia acoesDoUsuario[] = {
    {"NovaLinhaComEnterAteOFim", 0, {},
     [](FormaDeTeste& f) {
         f.dirige.digitar("7");
         f.dirige.enter();
         f.dirige.digitar("x");
         // Enter on the last column commits the row and goes back to column 1 of a fresh new-row
         // line. That is why the trace ends by leaving -1,2 while the final position is -1,1.
         f.dirige.enter();
         EXPECT_EQ(f.grade->texto(1), QString()) << "the fresh new-row line is clean";
     },
     {"CM 0,0", "BCE 1", "KP 55", "BCC 1 []", "CE 1", "ACC", "CM -1,1", "BCE 2", "KP 120", "BCC 2 []",
      "CE 2", "ACC", "BRC", "RowAdd n=0 [7|x]", "RowRead 1", "RowPaint 1", "ARC", "AGC", "CM -1,2"},
     "-1,1", 1, 1, "7|x"},
    {"NovaLinhaTerminaClicandoLinhaSalva", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("9");
         f.dirige.tab();
         f.dirige.digitar("z");
         // Clicking a saved row first accepts "z" and commits the new row as number 4. Only then
         // does the current cell move, and Click is reported last.
         f.dirige.clicar(1, 2);
     },
     {"CM 0,0", "Click", "BCE 1", "KP 57", "BCC 1 []", "CE 1", "ACC", "CM -1,1", "BCE 2", "KP 122",
      "BCC 2 []", "CE 2", "ACC", "BRC", "RowAdd n=3 [9|z]", "RowRead 4", "RowPaint 4", "ARC", "AGC",
      "CM -1,2", "Click"},
     "1,2", 4, 4, "9|z"},
    {"SetaAcimaDaNovaLinhaVaiParaALinhaIncluida", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 2);
         f.dirige.digitar("q");
         // The target is worked out after the commit: three rows become four, so Up lands on row
         // 4, the one just added, and not on row 3.
         f.dirige.tecla(Qt::Key_Up);
     },
     {"CM 0,0", "Click", "BCE 2", "KP 113", "BCC 2 []", "CE 2", "ACC", "BRC", "RowAdd n=3 [|q]",
      "RowRead 4", "RowPaint 4", "ARC", "AGC", "CM -1,2"},
     "4,2", 4, 4, "|q"},
    {"EdicaoDeLinhaSalvaESetaAbaixo", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("novo");
         f.dirige.tecla(Qt::Key_Down);
     },
     {"CM 0,0", "Click", "BCE 2", "KP 110", "KP 111", "KP 118", "KP 111", "BCC 2 [2b]", "CE 2", "ACC",
      "BRC", "RowUpdate 2 [2a|novo]", "RowRead 2", "RowPaint 2", "ARC", "AGC", "CM 2,2"},
     "3,2", 3, 2, "2a|novo"},
    {"GravarComOEditorAberto", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("k");
         // Committing by code also accepts the text in the open editor. The cell events therefore
         // come before BRC, and the position stays at 2,2.
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     {"CM 0,0", "Click", "BCE 2", "KP 107", "BCC 2 [2b]", "CE 2", "ACC", "BRC", "RowUpdate 2 [2a|k]",
      "RowRead 2", "RowPaint 2", "ARC", "AGC"},
     "2,2", 3, 2, "2a|k"},
    {"BotaoGravarAceitaACelulaAoPerderOFoco", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("k");
         // A real click is needed here. Moving the focus to the button accepts the cell, and the
         // button's own handler then commits the row. The next case moves the focus alone and gets
         // no row events.
         QTest::mouseClick(f.gravar, Qt::LeftButton);
         EXPECT_TRUE(f.gravou);
     },
     {"CM 0,0", "Click", "BCE 2", "KP 107", "BCC 2 [2b]", "CE 2", "ACC", "BRC", "RowUpdate 2 [2a|k]",
      "RowRead 2", "RowPaint 2", "ARC", "AGC"},
     "2,2", 3, 2, "2a|k"},
    {"FocoQueSaiNaoGravaALinha", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("k");
         f.gravar->setFocus(Qt::TabFocusReason);
     },
     {"CM 0,0", "Click", "BCE 2", "KP 107", "BCC 2 [2b]", "CE 2", "ACC"},
     "2,2 pendente", 3, 2, "2a|2b"},
    {"GravarSemNadaPendente", 3, {},
     [](FormaDeTeste& f) { EXPECT_TRUE(f.grade->gravarLinhaPendente()); },
     {}, "1,1", 3},
    {"EscDuasVezes", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("a");
         f.dirige.tab();
         f.dirige.digitar("b");
         f.dirige.esc();
         EXPECT_EQ(f.grade->texto(2), "2b") << "the first Esc puts the cell back";
         EXPECT_EQ(f.posicao(), "2,2 pendente") << "and keeps the row's earlier cell";
         // The first Esc dropped only the "b" in the editor, without any event. This one discards
         // the accepted "a" as well, and the row is read again from the form, which explains the
         // closing RowRead 2 and RowPaint 2.
         f.dirige.esc();
         EXPECT_EQ(f.grade->texto(1), "2a") << "the second Esc abandons the row";
     },
     {"CM 0,0", "Click", "BCE 1", "KP 97", "BCC 1 [2a]", "CE 1", "ACC", "CM 2,1", "BCE 2", "KP 98",
      "RowRead 2", "RowPaint 2"},
     "2,2", 3, 2, "2a|2b"},
    {"F2EEnterSemMudanca", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.f2();
         EXPECT_EQ(f.grade->texto(1), "2a") << "F2 edits in place";
         // The text is unchanged, so the editor closes without BCC, CE or ACC, the row does not
         // become pending, and Enter still moves to column 2.
         f.dirige.enter();
     },
     {"CM 0,0", "Click", "BCE 1", "CM 2,1"}, "2,2", 3},
    {"DuploCliqueNaCelulaAtualNaoEdita", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(3, 1);
         f.dirige.duploClique(3, 1);
         // Without this wait the next check could pass just because an editor had not had time to
         // open.
         esperarCliqueDuplo();
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
     },
     {"CM 0,0", "Click", "Click", "DblClick"}, "3,1", 3},
    {"CliqueNaCelulaAtualEdita", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(3, 1);
         f.dirige.clicar(3, 1);
         esperarCliqueDuplo();
         // A failed ASSERT inside a lambda returns from the lambda only. It protects the next
         // line, but the checks in the test body still run.
         ASSERT_NE(f.grade->editorAtual(), nullptr);
         EXPECT_EQ(f.grade->texto(1), "3a");
     },
     {"CM 0,0", "Click", "Click", "BCE 1"}, "3,1", 3},
    {"MarcacaoComEspacoEDepoisSetaAbaixo", 3,
     [](FormaDeTeste& f) { colunaExtra(f, TipoEdicao::Marcacao, false); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.tecla(Qt::Key_Right);
         f.dirige.tecla(Qt::Key_Right);
         // Space toggles the box at once, running the full cell sequence with no KP entry. Down
         // then commits the row with true in column 3.
         f.dirige.tecla(Qt::Key_Space);
         f.dirige.tecla(Qt::Key_Down);
     },
     {"CM 0,0", "Click", "CM 2,1", "CM 2,2", "BCE 3", "BCC 3 [false]", "CE 3", "ACC", "BRC",
      "RowUpdate 2 [2a|2b|true]", "RowRead 2", "RowPaint 2", "ARC", "AGC", "CM 2,3"},
     "3,3", 3, 2, "2a|2b|true"},
    {"MarcacaoComClique", 3,
     [](FormaDeTeste& f) { colunaExtra(f, TipoEdicao::Marcacao, true); },
     [](FormaDeTeste& f) {
         // A single click both moves to the box and toggles it, here from true to false. The cell
         // events come before Click, unlike a text cell, where Click comes before BCE.
         f.dirige.clicar(2, 3);
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     {"CM 0,0", "BCE 3", "BCC 3 [true]", "CE 3", "ACC", "Click", "BRC", "RowUpdate 2 [2a|2b|false]",
      "RowRead 2", "RowPaint 2", "ARC", "AGC"},
     "2,3", 3, 2, "2a|2b|false"},
    {"ListaDeValoresGuardaOCodigo", 3,
     [](FormaDeTeste& f) {
         colunaExtra(f, TipoEdicao::Lista, 1, {{1, QStringLiteral("CNPJ")}, {2, QStringLiteral("CPF")}});
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 3);
         EXPECT_EQ(f.grade->texto(3), "CNPJ");
         f.dirige.f4();
         f.dirige.escolherNaLista(QStringLiteral("CPF"));
         // The cell's value is the code 2 and its text is the label. The trace agrees: BCC reports
         // the old value as 1, not as "CNPJ".
         EXPECT_EQ(f.grade->valor(3), QVariant(2));
         EXPECT_EQ(f.grade->texto(3), "CPF");
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
     },
     {"CM 0,0", "Click", "BCE 3", "BCC 3 [1]", "CE 3", "ACC"}, "2,3 pendente", 3},
};
// The prefix becomes part of each test name, so one table can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(AcoesDoUsuario, SequenciaDeEventos, ::testing::ValuesIn(acoesDoUsuario), nomeDoCaso);

// ---- handlers that move, commit and reload from inside the events ----
const CasoSequencia reentrancia[] = {
    {"CellEditedMoveEORowUpdateRecarrega", 4,
     [](FormaDeTeste& f) {
         f.em.ce = [&f](int) {
             // Leaving row 2 from inside CE commits it on the spot, so BRC to AGC appear between
             // CE and ACC. The handler ends at 3,1, and the Enter that started it all must not
             // move the cell again.
             f.grade->setLinha(f.grade->linha() + 1);
             f.grade->setColuna(1);
         };
         // The handler does the storing itself, and it has to do so before the reload, which reads
         // the rows back from the array. Rows 1 to 4 are read by the reload, then row 2 once more
         // as the commit finishes.
         f.em.upd = [&f](int r, BufferLinha& b, bool&) {
             f.escrever(r, b);
             f.grade->setItemCount(0);
             f.grade->setItemCount(int(f.linhas.size()));
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("q");
         f.dirige.enter();
     },
     {"CM 0,0", "Click", "BCE 2", "KP 113", "BCC 2 [2b]", "CE 2", "BRC", "RowUpdate 2 [2a|q]",
      "RowRead 1", "RowPaint 1", "RowRead 2", "RowPaint 2", "RowRead 3", "RowPaint 3", "RowRead 4",
      "RowPaint 4", "RowRead 2", "RowPaint 2", "ARC", "AGC", "CM 2,2", "CM 3,2", "ACC"},
     "3,1", 4, 2, "2a|q"},
    {"CellEditedGravaALinha", 3,
     [](FormaDeTeste& f) {
         f.em.ce = [&f](int) {
             // The row is committed while its cell is still being accepted. ACC must still follow,
             // and Enter must still go on from 2,1 to 2,2.
             EXPECT_TRUE(f.grade->gravarLinhaPendente());
             EXPECT_FALSE(f.grade->linhaPendente());
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("w");
         f.dirige.enter();
     },
     {"CM 0,0", "Click", "BCE 1", "KP 119", "BCC 1 [2a]", "CE 1", "BRC", "RowUpdate 2 [w|2b]",
      "RowRead 2", "RowPaint 2", "ARC", "AGC", "ACC", "CM 2,1"},
     "2,2", 3, 2, "w|2b"},
    {"CellEditedRecarregaNoMesmoLugarEOEnterSegue", 3,
     [](FormaDeTeste& f) {
         // A fixed-line statement that writes a changed cell at once and reloads its rows.
         f.em.ce = [&f](int c) {
             // Copy the value before resetting the count, because the reload replaces the edited
             // row with what the array holds. For the cell 2,1 this writes linhas[1][0]. The index
             // fits saved rows only, as the new-row line is -1. The reload leaves nothing pending,
             // so no BRC or RowUpdate follows.
             f.linhas[f.grade->linha() - 1][c - 1] = f.grade->valor(c);
             f.grade->setItemCount(0);
             f.grade->setItemCount(int(f.linhas.size()));
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("z");
         f.dirige.enter();
     },
     {"CM 0,0", "Click", "BCE 1", "KP 122", "BCC 1 [2a]", "CE 1", "RowRead 1", "RowPaint 1", "RowRead 2",
      "RowPaint 2", "RowRead 3", "RowPaint 3", "ACC", "CM 2,1"},
     "2,2", 3, 2, "z|2b"},
    {"AfterCellCommitMoveUmaSoVez", 3,
     [](FormaDeTeste& f) {
         f.em.acc = [&f] {
             // The handler goes from column 2 to column 1 and Tab adds no step of its own, so the
             // trace has a single CM after ACC. The row stays pending because only the column
             // changed.
             if (f.grade->coluna() == 2) f.grade->setColuna(1);
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("m");
         f.dirige.tab();
     },
     {"CM 0,0", "Click", "BCE 2", "KP 109", "BCC 2 [2b]", "CE 2", "ACC", "CM 2,2"}, "2,1 pendente", 3},
    {"BotaoAbreDialogoQueEscreveEGrava", 2,
     [](FormaDeTeste& f) {
         f.grade->setBotaoColuna(2, true);
         f.em.botao = [&f](int) {
             // Values set by code raise no cell events but do make the line pending. The commit
             // below therefore has a row to add, and the trace goes straight from the button event
             // to BRC.
             f.grade->setValor(1, QStringLiteral("k1"));
             f.grade->setValor(2, QStringLiteral("k2"));
             EXPECT_TRUE(f.grade->gravarLinhaPendente());
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 2);
         f.dirige.clicarBotao();
     },
     {"CM 0,0", "Click", "Botao 2", "BRC", "RowAdd n=2 [k1|k2]", "RowRead 3", "RowPaint 3", "ARC", "AGC"},
     "-1,2", 3, 3, "k1|k2"},
    {"BeforeRowCommitEscreveAChaveOculta", 2,
     [](FormaDeTeste& f) {
         f.grade->setVisivelColuna(1, false);
         // BRC runs before the values are handed to RowAdd, so a key written here reaches it: the
         // trace shows [K9|d] although column 1 is hidden and was never visited.
         f.em.brc = [&f](bool&) { f.grade->setValor(1, QStringLiteral("K9")); };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 2);
         f.dirige.digitar("d");
         f.dirige.enter();
     },
     {"CM 0,0", "Click", "BCE 2", "KP 100", "BCC 2 []", "CE 2", "ACC", "BRC", "RowAdd n=2 [K9|d]",
      "RowRead 3", "RowPaint 3", "ARC", "AGC"},
     "-1,2", 3, 3, "K9|d"},
    {"RowAddEscreveAChaveNoBuffer", 2,
     [](FormaDeTeste& f) {
         f.em.add = [&f](BufferLinha& b, bool&) {
             // The trace shows [|e] because it was taken before this line ran. The key must go
             // into the buffer before anexar stores it, which gives 77|e in row 3.
             b.setValor(1, QStringLiteral("77"));
             f.anexar(b);
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 2);
         f.dirige.digitar("e");
         f.dirige.enter();
     },
     {"CM 0,0", "Click", "BCE 2", "KP 101", "BCC 2 []", "CE 2", "ACC", "BRC", "RowAdd n=2 [|e]",
      "RowRead 3", "RowPaint 3", "ARC", "AGC", "CM -1,2"},
     "-1,1", 3, 3, "77|e"},
    {"RowAddRecarregaComOutraContagem", 2,
     [](FormaDeTeste& f) {
         // The form stores the row and one more it derives from it, then reloads.
         f.em.add = [&f](BufferLinha& b, bool&) {
             f.anexar(b);
             f.linhas.append({QStringLiteral("extra"), QStringLiteral("x")});
             // The count set here is final: 2 rows, the new one and the extra make 4, and the grid
             // must not add one more for its own insertion. Afterwards it rereads row 3, where the
             // new line was stored, not the last row.
             f.grade->setItemCount(int(f.linhas.size()));
         };
     },
     [](FormaDeTeste& f) { f.dirige.clicar(-1, 1); f.dirige.digitar("n"); f.grade->gravarLinhaPendente(); },
     {"CM 0,0", "Click", "BCE 1", "KP 110", "BCC 1 []", "CE 1", "ACC", "BRC", "RowAdd n=2 [n|]",
      "RowRead 1", "RowPaint 1", "RowRead 2", "RowPaint 2", "RowRead 3", "RowPaint 3", "RowRead 4",
      "RowPaint 4", "RowRead 3", "RowPaint 3", "ARC", "AGC"},
     "-1,1", 4, 4, "extra|x"},
    {"BeforeRowCommitAbandonaALinha", 2,
     [](FormaDeTeste& f) { f.em.brc = [&f](bool&) { f.grade->cancelarLinhaPendente(); }; },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("z");
         f.dirige.enter();
         f.dirige.enter();
         EXPECT_EQ(f.grade->texto(1), QString());
         f.dirige.digitar("y");
         EXPECT_EQ(f.grade->texto(2), "y") << "the grid is usable again";
     },
     {"CM 0,0", "Click", "BCE 1", "KP 122", "BCC 1 []", "CE 1", "ACC", "CM -1,1", "BRC", "BCE 2", "KP 121"},
     "-1,2 pendente", 2},
    {"CaixaModalNoBeforeRowCommitDoBotaoGravar", 2,
     [](FormaDeTeste& f) {
         f.em.brc = [&f](bool& cancelar) {
             QDialog caixa(&f.janela);
             // The timer must be started before exec, which blocks until the box closes. The
             // nested event loop also changes the focus in the middle of the commit, and that must
             // not start a second one, so BRC appears just once.
             QTimer::singleShot(50, &caixa, &QDialog::accept);
             caixa.exec();
             cancelar = true;
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("v");
         QTest::mouseClick(f.gravar, Qt::LeftButton);
         // Gives late events time to arrive, so that a stray second commit would show up in the
         // trace.
         QTest::qWait(50);
         EXPECT_FALSE(f.gravou);
     },
     {"CM 0,0", "Click", "BCE 1", "KP 118", "BCC 1 []", "CE 1", "ACC", "BRC"}, "-1,1 pendente", 2},
    {"GravarESetLinhaDentroDoCommitSaoIgnorados", 2,
     [](FormaDeTeste& f) {
         f.em.brc = [&f](bool&) {
             // While a commit is running, another commit or a row change returns false and leaves
             // no trace entry. The outer commit is not disturbed and still returns true.
             EXPECT_FALSE(f.grade->gravarLinhaPendente());
             EXPECT_FALSE(f.grade->setLinha(1));
         };
         f.em.add = [&f](BufferLinha& b, bool&) {
             EXPECT_FALSE(f.grade->gravarLinhaPendente());
             EXPECT_FALSE(f.grade->setLinha(1));
             f.anexar(b);
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("u");
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     {"CM 0,0", "Click", "BCE 1", "KP 117", "BCC 1 []", "CE 1", "ACC", "BRC", "RowAdd n=2 [u|]",
      "RowRead 3", "RowPaint 3", "ARC", "AGC"},
     "-1,1", 3, 3, "u|"},
    {"RowPaintPoeALinhaAtualNaCarga", 4,
     {},
     [](FormaDeTeste& f) {
         f.em.paint = [&f](BufferLinha& b) {
             // A row chosen during the load is applied once all rows are in: CM comes after
             // RowPaint 4 although the request was made while painting row 3. It must be in effect
             // before setItemCount returns, as the check below requires.
             if (b.linha() == 3) f.grade->setLinha(3);
         };
         f.grade->setItemCount(4);
         EXPECT_EQ(f.grade->linha(), 3) << "when setItemCount returns";
     },
     {"RowRead 1", "RowPaint 1", "RowRead 2", "RowPaint 2", "RowRead 3", "RowPaint 3", "RowRead 4",
      "RowPaint 4", "CM 0,0"},
     "3,1", 4},
};
INSTANTIATE_TEST_SUITE_P(Reentrancia, SequenciaDeEventos, ::testing::ValuesIn(reentrancia), nomeDoCaso);

// ---- moves by code, refused moves, defaults of the new-row line, values set by code ----
const CasoSequencia movimentosECodigo[] = {
    {"DuploCliqueEmOutraLinhaGravaAntes", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("p");
         // The double-click behaves like a click on another row: "p" is accepted and row 2
         // committed before the move, and Click and DblClick come after it.
         f.dirige.duploClique(3, 1);
         esperarCliqueDuplo();
         EXPECT_EQ(f.grade->editorAtual(), nullptr) << "a double-click opens no editor";
     },
     {"CM 0,0", "Click", "BCE 1", "KP 112", "BCC 1 [2a]", "CE 1", "ACC", "BRC", "RowUpdate 2 [p|2b]",
      "RowRead 2", "RowPaint 2", "ARC", "AGC", "CM 2,1", "Click", "DblClick"},
     "3,1", 3, 2, "p|2b"},
    {"CliqueComGravacaoRecusadaFicaNaNovaLinha", 3,
     [](FormaDeTeste& f) { f.em.brc = [](bool& c) { c = true; }; },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("9");
         // The refused commit keeps the current cell at -1,1, so there is no CM, yet Click is
         // still reported. A form cannot take Click as proof that the row changed.
         f.dirige.clicar(1, 2);
         EXPECT_EQ(f.grade->texto(1), "9");
     },
     {"CM 0,0", "Click", "BCE 1", "KP 57", "BCC 1 []", "CE 1", "ACC", "BRC", "Click"},
     "-1,1 pendente", 3},
    {"SetLinhaPorCodigoGravaALinhaQueDeixa", 3, {},
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("s");
         EXPECT_TRUE(f.grade->setLinha(3));
     },
     {"CM 0,0", "Click", "BCE 1", "KP 115", "BCC 1 [2a]", "CE 1", "ACC", "BRC", "RowUpdate 2 [s|2b]",
      "RowRead 2", "RowPaint 2", "ARC", "AGC", "CM 2,1"},
     "3,1", 3, 2, "s|2b"},
    {"SetLinhaComGravacaoRecusadaDevolveFalso", 3,
     [](FormaDeTeste& f) { f.em.brc = [](bool& c) { c = true; }; },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("s");
         // The false result is the caller's only direct sign that the move was refused. The typed
         // "s" stays in the pending row while the array keeps 2a.
         EXPECT_FALSE(f.grade->setLinha(3));
         EXPECT_EQ(f.grade->texto(1), "s");
     },
     {"CM 0,0", "Click", "BCE 1", "KP 115", "BCC 1 [2a]", "CE 1", "ACC", "BRC"},
     "2,1 pendente", 3, 2, "2a|2b"},
    {"SetLinhaAlemDoFimLimitaAUltimaLinha", 3, {},
     [](FormaDeTeste& f) { EXPECT_TRUE(f.grade->setLinha(9)); },
     {"CM 0,0"}, "3,1", 3},
    {"EscNaNovaLinhaVoltaAoPadrao", 3,
     [](FormaDeTeste& f) { f.grade->definirPadrao(2, QStringLiteral("0,00")); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 2);
         EXPECT_FALSE(f.grade->linhaPendente()) << "a clean new-row line showing its default";
         EXPECT_EQ(f.grade->texto(2), "0,00");
         f.dirige.digitar("5");
         f.dirige.tecla(Qt::Key_Backtab);
         f.dirige.digitar("n");
         f.dirige.esc();
         // The first Esc drops the "n" and the second abandons the line, which turns the accepted
         // "5" in column 2 back into its default. Nothing is reread, since this line has no stored
         // row.
         f.dirige.esc();
         EXPECT_EQ(f.grade->texto(1), QString());
         EXPECT_EQ(f.grade->texto(2), "0,00");
     },
     {"CM 0,0", "Click", "BCE 2", "KP 53", "BCC 2 [0,00]", "CE 2", "ACC", "CM -1,2", "BCE 1", "KP 110"},
     "-1,1", 3},
    {"PadraoDaNovaLinhaChegaAoRowAdd", 2,
     [](FormaDeTeste& f) { f.grade->definirPadrao(2, QStringLiteral("0,00")); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("x");
         // The user never touched column 2, yet RowAdd receives [x|0,00]: defaults are part of the
         // new row and not just displayed.
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
         EXPECT_EQ(f.grade->texto(2), "0,00") << "the fresh line shows the default again";
     },
     {"CM 0,0", "Click", "BCE 1", "KP 120", "BCC 1 []", "CE 1", "ACC", "BRC", "RowAdd n=2 [x|0,00]",
      "RowRead 3", "RowPaint 3", "ARC", "AGC"},
     "-1,1", 3, 3, "x|0,00"},
    {"GravarDeixaAColunaEscolhidaNoAfterRowCommit", 2,
     [](FormaDeTeste& f) { f.em.arc = [&f] { f.grade->setColuna(2); }; },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("c");
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     {"CM 0,0", "Click", "BCE 1", "KP 99", "BCC 1 []", "CE 1", "ACC", "BRC", "RowAdd n=2 [c|]",
      "RowRead 3", "RowPaint 3", "ARC", "CM -1,1", "AGC"},
     "-1,2", 3, 3, "c|"},
    {"CliqueDepoisDoAfterRowCommitFicaOndeSeClicou", 2,
     [](FormaDeTeste& f) { f.em.arc = [&f] { f.grade->setColuna(2); }; },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("c");
         // Two moves compete here: the handler goes to column 2, then the click goes on from there
         // to 1,1. The user's click comes last and wins.
         f.dirige.clicar(1, 1);
     },
     {"CM 0,0", "Click", "BCE 1", "KP 99", "BCC 1 []", "CE 1", "ACC", "BRC", "RowAdd n=2 [c|]",
      "RowRead 3", "RowPaint 3", "ARC", "CM -1,1", "AGC", "CM -1,2", "Click"},
     "1,1", 3, 3, "c|"},
    {"BeforeRowCommitRecusadoGuardaOQueEscreveu", 2,
     [](FormaDeTeste& f) {
         // First attempt: the key is written and the row refused; the second attempt finds it.
         auto tentativas = std::make_shared<int>(0);
         f.em.brc = [&f, tentativas](bool& cancelar) {
             if ((*tentativas)++ == 0) {
                 // A refusal must not undo values written before it. The key stays in the pending
                 // line, so the second attempt finds K1 and adds [K1|d].
                 f.grade->setValor(1, QStringLiteral("K1"));
                 cancelar = true;
             } else {
                 EXPECT_EQ(f.grade->valor(1), "K1");
             }
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 2);
         f.dirige.digitar("d");
         EXPECT_FALSE(f.grade->gravarLinhaPendente());
         EXPECT_EQ(f.grade->texto(1), "K1");
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     {"CM 0,0", "Click", "BCE 2", "KP 100", "BCC 2 []", "CE 2", "ACC", "BRC", "BRC", "RowAdd n=2 [K1|d]",
      "RowRead 3", "RowPaint 3", "ARC", "AGC"},
     "-1,2", 3, 3, "K1|d"},
    {"BotaoComCelulaRecusadaNaoDispara", 3,
     [](FormaDeTeste& f) {
         f.grade->setBotaoColuna(2, true);
         f.em.bcc = [](int, const QVariant&, bool& c) { c = true; };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("x");
         f.dirige.f4();
         // F4 and the button each try to accept the cell first and are refused, hence two BCC
         // entries and no button event. The editor stays open with the user's text.
         f.dirige.clicarBotao();
         EXPECT_NE(f.grade->editorAtual(), nullptr);
     },
     {"CM 0,0", "Click", "BCE 2", "KP 120", "BCC 2 [2b]", "BCC 2 [2b]"}, "2,2 pendente", 3, 2, "2a|2b"},
    {"BotaoAceitaACelulaAntes", 3,
     [](FormaDeTeste& f) { f.grade->setBotaoColuna(2, true); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("x");
         // The cell is accepted before the button event, so a handler that reads the cell sees "x"
         // and not the old 2b.
         f.dirige.clicarBotao();
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
     },
     {"CM 0,0", "Click", "BCE 2", "KP 120", "BCC 2 [2b]", "CE 2", "ACC", "Botao 2"}, "2,2 pendente", 3},
    {"SetValorNaoDisparaEComoDigitadoDispara", 3, {},
     [](FormaDeTeste& f) {
         f.grade->setValor(1, QStringLiteral("1a"));
         EXPECT_FALSE(f.grade->linhaPendente()) << "the same value changes nothing";
         f.grade->setValor(1, QStringLiteral("v"));
         // Unlike setValor, this raises CE and ACC as if the user had finished the cell, but not
         // BCE, KP or BCC. Both values then go out in one RowUpdate.
         f.grade->setValorComoDigitado(2, QStringLiteral("cd"));
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     {"CE 2", "ACC", "BRC", "RowUpdate 1 [v|cd]", "RowRead 1", "RowPaint 1", "ARC", "AGC"}, "1,1", 3, 1, "v|cd"},
    {"ListaComOMesmoCodigoNaoMudaNada", 3,
     [](FormaDeTeste& f) {
         colunaExtra(f, TipoEdicao::Lista, 1, {{1, QStringLiteral("CNPJ")}, {2, QStringLiteral("CPF")}});
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 3);
         f.dirige.f4();
         // Picking the code already stored closes the list without a change. Down then leaves the
         // row with no commit events at all.
         f.dirige.escolherNaLista(QStringLiteral("CNPJ"));
         f.dirige.tecla(Qt::Key_Down);
     },
     {"CM 0,0", "Click", "BCE 3", "CM 2,3"}, "3,3", 3},
    {"MarcacaoRecusadaNaoMudaOTique", 3,
     [](FormaDeTeste& f) {
         colunaExtra(f, TipoEdicao::Marcacao, false);
         // The refusal comes at BCC, after BCE has let the edit begin. The box goes back to false,
         // and neither CE nor ACC follows.
         f.em.bcc = [](int, const QVariant&, bool& c) { c = true; };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.grade->setColuna(3);
         f.dirige.tecla(Qt::Key_Space);
         EXPECT_EQ(f.grade->valor(3), QVariant(false));
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
     },
     {"CM 0,0", "Click", "CM 2,1", "BCE 3", "BCC 3 [false]"}, "2,3", 3, 2, "2a|2b|false"},
    {"AfterRowCommitRecarregaMenosLinhasEOCliqueELimitado", 4,
     [](FormaDeTeste& f) {
         f.em.arc = [&f] {
             // Four rows plus the new one make 5, and removing two leaves 3, with the new row
             // last. The click was aimed at row 4, which no longer exists by the time the move is
             // made, so it is limited to row 3.
             f.linhas.remove(0, 2);   // the form's reload finds fewer rows than before
             f.grade->setItemCount(0);
             f.grade->setItemCount(int(f.linhas.size()));
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(-1, 1);
         f.dirige.digitar("a");
         f.dirige.clicar(4, 1);
     },
     {"CM 0,0", "Click", "BCE 1", "KP 97", "BCC 1 []", "CE 1", "ACC", "BRC", "RowAdd n=4 [a|]",
      "RowRead 5", "RowPaint 5", "ARC", "RowRead 1", "RowPaint 1", "RowRead 2", "RowPaint 2", "RowRead 3",
      "RowPaint 3", "AGC", "CM -1,1", "Click"},
     "3,1", 3, 3, "a|"},
    {"MarcacaoNumaLinhaCinzaNaoMuda", 3,
     [](FormaDeTeste& f) {
         colunaExtra(f, TipoEdicao::Marcacao, false);
         f.grade->adicionarEstilo(QStringLiteral("Cinza"),
                                  plataforma::ui::Estilo{plataforma::ui::corBGR(0xE0E0E0), {}, false, true});
         f.em.paint = [](BufferLinha& b) {
             // The style is assigned by name while the row is painted, so it must be registered
             // before the load. With it on row 2, both the click and Space get as far as BCE, but
             // no BCC follows and the value stays false.
             if (b.linha() == 2) b.setEstilo(QStringLiteral("Cinza"));
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 3);
         f.dirige.tecla(Qt::Key_Space);
         EXPECT_EQ(f.grade->valor(3), QVariant(false));
     },
     {"CM 0,0", "BCE 3", "Click", "BCE 3"}, "2,3", 3, 2, "2a|2b|false"},
};
INSTANTIATE_TEST_SUITE_P(MovimentosECodigo, SequenciaDeEventos, ::testing::ValuesIn(movimentosECodigo), nomeDoCaso);

// Row 2 is left pending at 2,2 with "x" accepted in column 1 while the form's array changes
// beneath all three rows. Rereading must refresh the other rows and skip the pending one.
TEST(GradeReler, ReleAsLinhasLimpasEGuardaAPendente)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(3, 2));
    f.dirige.clicar(2, 1);
    f.dirige.digitar("x");
    f.dirige.tab();
    f.linhas[0][0] = QStringLiteral("novo1");
    f.linhas[1][0] = QStringLiteral("novo2");
    f.linhas[2][0] = QStringLiteral("novo3");
    // Drops the entries of the load and the typing, so that a RowRead found later can come only
    // from the reread.
    f.traco.clear();

    f.grade->reler();
    f.dirige.pintar();

    EXPECT_EQ(f.dirige.textoExibido(1, 1), "novo1");
    EXPECT_EQ(f.dirige.textoExibido(3, 1), "novo3");
    EXPECT_EQ(f.posicao(), "2,2 pendente");
    EXPECT_EQ(f.dirige.textoExibido(2, 1), "x") << "the user's edit survives";
    // contains compares whole entries, whereas filter below matches part of the text. Together
    // they show that rows were reread, but not row 2.
    EXPECT_FALSE(f.traco.contains("RowRead 2")) << ::testing::PrintToString(f.traco);
    EXPECT_FALSE(f.traco.filter("RowRead").isEmpty());
    EXPECT_TRUE(f.grade->gravarLinhaPendente());
    // The commit writes the whole pending row, so the "novo2" placed in the array meanwhile is
    // replaced by the user's "x".
    EXPECT_EQ(f.linhaDoArray(2), "x|2b");
}

// Loading a second grid in the middle of the first one's commit must leave the two independent:
// the first still finishes its move to 3,1, and the second loads fully.
TEST(GradeReentrancia, OutraGradeRecarregadaDentroDoRowUpdate)
{
    FormaDeTeste f;
    f.colunas(2);
    GradeNaoVinculada outra(&f.janela);
    outra.adicionarColuna(Coluna{});
    QList<int> lidasNaOutra;
    // Records each row asked for, so the last check can show that the five rows were read once
    // each and in order. The value is ten times the row number, which makes row 5 hold 50.
    outra.RowRead = [&](int r, BufferLinha& b) { lidasNaOutra << r; b.setValor(1, r * 10); };
    f.em.upd = [&](int r, BufferLinha& b, bool&) {
        f.escrever(r, b);
        outra.setItemCount(5);
    };
    f.carregar(linhasDeTexto(3, 2));

    f.dirige.clicar(2, 1);
    f.dirige.digitar("o");
    f.dirige.tecla(Qt::Key_Down);

    EXPECT_EQ(f.posicao(), "3,1");
    EXPECT_EQ(f.linhaDoArray(2), "o|2b");
    EXPECT_EQ(outra.itemCount(), 5);
    EXPECT_EQ(outra.linha(), 1);
    EXPECT_EQ(outra.valorNaLinha(5, 1), QVariant(50));
    EXPECT_EQ(lidasNaOutra, (QList<int>{1, 2, 3, 4, 5}));
}

TEST(GradeFoco, GotFocusSoQuandoOFocoVemDeFora)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(2, 2));
    // The grid must start without the focus, otherwise the first click would not count as arriving
    // from outside. The trace is cleared next to drop whatever this step caused.
    f.gravar->setFocus(Qt::TabFocusReason);
    f.traco.clear();

    f.dirige.clicar(2, 1);
    f.dirige.digitar("g");   // the editor takes the focus: still inside the grid
    f.dirige.tab();
    f.dirige.clicar(1, 2);

    EXPECT_EQ(f.traco.count("GotFocus"), 1);
    // GotFocus must also come before the events of the click that brought the focus, so a form can
    // prepare itself before CM arrives.
    EXPECT_EQ(f.traco.first(), "GotFocus");
}

}  // namespace
}  // namespace teste
