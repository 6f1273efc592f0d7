// What may be edited and how keys reach the cells: locks set from the events, key filters,
// max length and paste, read-only lines, money cells; then multi-row deletes.
#include "FormaDeTeste.h"

#include "platform/base/Moeda.h"
#include "support/SelecaoDeLinhas.h"

#include <stdexcept>

namespace teste {
namespace {

using plataforma::ui::corBGR;
using plataforma::ui::Estilo;

// Matches the start of a line, so "BCE" finds the event for any column.
bool temLinha(const QStringList& traco, const QString& prefixo)
{
    return std::any_of(traco.begin(), traco.end(), [&](const QString& l) { return l.startsWith(prefixo); });
}

// Only column 1 gets the limit. Called from preparar, it replaces the two default columns before
// the rows are loaded.
void colunasComTamanho(FormaDeTeste& f, int tamanho)
{
    f.grade->limparColunas();
    Coluna a;
    a.tamanhoMaximo = tamanho;
    f.grade->adicionarColuna(a);
    f.grade->adicionarColuna(Coluna{});
}

// linhas must already hold row 2 with two columns, since its second cell is overwritten. The
// amount is given in ten-thousandths: 12345000 is 1234.5 and is shown as "1.234,50".
void colunaDinheiro(FormaDeTeste& f)
{
    f.grade->limparColunas();
    f.grade->adicionarColuna(Coluna{});
    Coluna valor;
    valor.formato = QStringLiteral("standard");
    valor.alinhamento = plataforma::ui::Alinhamento::Direita;
    f.grade->adicionarColuna(valor);
    f.linhas[1][1] = QVariant::fromValue(Moeda::deDezMilesimos(12345000));
}

// An empty preparar is skipped. What it sets is already in force while the rows are read and
// painted, and it may replace columns or change linhas, because loading comes later.
struct CasoEdicao {
    const char* nome;
    std::function<void(FormaDeTeste&)> preparar;   // before the rows are loaded
    std::function<void(FormaDeTeste&)> roteiro;
    std::function<void(FormaDeTeste&)> verificar;
};

void PrintTo(const CasoEdicao& c, std::ostream* os) { *os << c.nome; }

class Edicao : public ::testing::TestWithParam<CasoEdicao> {};

TEST_P(Edicao, Caso)
{
    const CasoEdicao& caso = GetParam();
    FormaDeTeste f;
    f.colunas(2);
    // Filled without telling the grid, so that preparar can still alter the values or give the
    // rows another width; carregar then loads the final array.
    f.linhas = linhasDeTexto(3, 2);
    if (caso.preparar) caso.preparar(f);
    f.carregar(f.linhas);
    caso.roteiro(f);
    caso.verificar(f);
    // Holds for every case in the table: whatever it did, grid and array agree on the number of
    // rows.
    EXPECT_EQ(f.grade->itemCount(), f.linhas.size());
}

const CasoEdicao casosEdicao[] = {
    {"BeforeCellEditReabreAColunaNumaLinhaAberta",
     [](FormaDeTeste& f) {
         // Line 1 is "grey": column 2 off there, on elsewhere; decided inside BeforeCellEdit.
         f.em.bce = [&f](int c, bool&) {
             // The answer has to count for the keystroke being handled. On row 1 the column is
             // switched off and no editor opens; on row 2 it is switched on in time for the "b".
             // This works only because BeforeCellEdit is raised even for a column that the
             // previous row left switched off.
             if (c == 2) f.grade->setEdicaoColuna(2, f.grade->linha() == 1 ? TipoEdicao::Nenhuma : TipoEdicao::Texto);
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(1, 2);
         f.dirige.digitar("a");
         f.dirige.clicar(2, 2);
         f.dirige.digitar("b");
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.traco.count("BCE 2"), 2);
         EXPECT_EQ(f.dirige.textoExibido(1, 2), "1b");
         EXPECT_NE(f.grade->editorAtual(), nullptr);
         EXPECT_EQ(f.grade->texto(2), "b");
     }},
    {"TravaDoCellMoveValeJaNaPrimeiraEdicao",
     [](FormaDeTeste& f) {
         f.em.cm = [&f](int, int) {
             // Typing is the first thing done after loading, so CellMove has to arrive before
             // BeforeCellEdit for this lock to stop that first edit. The expected trace pins that
             // order.
             f.grade->setEdicaoColuna(1, f.grade->linha() == -1 ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
         };
     },
     [](FormaDeTeste& f) { f.dirige.digitar("z"); },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.traco, (QStringList{"CM 0,0", "BCE 1"}));
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
         EXPECT_EQ(f.grade->valor(1), "1a");
     }},
    {"AjudaDeDataReescreveOTextoNoKeyPress",
     [](FormaDeTeste& f) {
         f.em.kp = [&f](int& k) {
             // KeyPress comes before the digit enters the cell. With "01" there, the next 0 first
             // turns it into "01/" and then into "01/0"; at "01/02" the next digit gets the second
             // slash. setValor therefore has to leave the cursor at the end of the text.
             const QString t = f.grade->valor(f.grade->coluna()).toString();
             if (QChar(k).isDigit() && (t.size() == 2 || t.size() == 5))
                 f.grade->setValor(f.grade->coluna(), t + QLatin1Char('/'));
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("01022012");
     },
     [](FormaDeTeste& f) { EXPECT_EQ(f.grade->texto(2), "01/02/2012"); }},
    {"CelulaRecusadaComOValorDevolvidoSelecionadoRecebeODigitadoDepois",
     [](FormaDeTeste& f) {
         // An amount over the balance: the cell goes back to what it held and stays open.
         f.em.bcc = [&f](int c, const QVariant& anterior, bool& cancelar) {
             if (f.grade->texto(c) != u"999") return;
             // The restored 2b has to be left selected, so that the 5 replaces it; otherwise the
             // cell would end as "2b5". The second Enter passes, because "5" is not the refused
             // text.
             f.grade->setValor(c, anterior);
             cancelar = true;
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.digitar("999");
         f.dirige.enter();
         f.dirige.digitar("5");
         f.dirige.enter();
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.dirige.textoExibido(2, 2), "5") << "typed after the refusal, not appended to 2b";
     }},
    {"KeyPressTrocaATecla",
     [](FormaDeTeste& f) { f.em.kp = [](int& k) { if (k == '.') k = ','; }; },
     [](FormaDeTeste& f) {
         // The cell receives the code that the handler wrote back, so the '.' typed arrives as
         // ','.
         f.dirige.clicar(2, 2);
         f.dirige.digitar("1.5");
     },
     [](FormaDeTeste& f) { EXPECT_EQ(f.grade->texto(2), "1,5"); }},
    {"TabPassaPorUmFiltroQueSoDeixaDigitos",
     [](FormaDeTeste& f) { f.em.kp = [](int& k) { if (!QChar(k).isDigit() && k != 8) k = 0; }; },
     [](FormaDeTeste& f) {
         // The a is zeroed and 12 remains. Tab must not go through KeyPress at all: the filter
         // lets only digits and code 8 pass and would swallow it.
         f.dirige.clicar(2, 1);
         f.dirige.digitar("1a2");
         f.dirige.tab();
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.posicao(), "2,2 pendente");
         EXPECT_EQ(f.grade->valor(1), "12");
     }},
    {"TamanhoMaximoCortaODigitado",
     [](FormaDeTeste& f) { colunasComTamanho(f, 10); },
     [](FormaDeTeste& f) {
         // Eleven digits against a limit of ten: the last one finds no room.
         f.dirige.clicar(2, 1);
         f.dirige.digitar("12345678901");
     },
     [](FormaDeTeste& f) { EXPECT_EQ(f.grade->texto(1), "1234567890"); }},
    {"ColarQueNaoCabeERecusadoInteiroENaoPassaPeloKeyPress",
     [](FormaDeTeste& f) {
         colunasComTamanho(f, 10);
         f.em.kp = [](int& k) { if (k == '\'') k = 0; };
     },
     [](FormaDeTeste& f) {
         // The filter takes the quote out of the typed text, leaving "a". The first paste has 13
         // characters and does not fit beside it in 10, so none of it goes in. The second has 8,
         // which makes 9 in all, and keeps its quote because pasted text does not pass through
         // KeyPress.
         f.dirige.clicar(2, 1);
         f.dirige.digitar("'a");
         f.dirige.colar("b'cdefghijklm");   // would pass the limit: refused, never cut
         f.dirige.colar("b'cdefgh");
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.grade->texto(1), "ab'cdefgh");
         EXPECT_EQ(f.traco.filter("KP").size(), 2) << "only the two typed keys";
     }},
    {"BotaoNumaColunaQueNaoSeEdita",
     [](FormaDeTeste& f) {
         f.grade->setEdicaoColuna(2, TipoEdicao::Nenhuma);
         f.grade->setBotaoColuna(2, true);
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.clicarBotao();
         f.dirige.f4();
     },
     [](FormaDeTeste& f) {
         // One for the mouse click on the button and one for F4. Both work although the column
         // itself cannot be edited.
         EXPECT_EQ(f.traco.count("Botao 2"), 2);
         EXPECT_FALSE(temLinha(f.traco, "BCE"));
     }},
    {"EdicaoDesligadaEmExecucao",
     [](FormaDeTeste& f) { f.grade->setPermiteEditar(false); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("a");
         f.dirige.f2();
         // Nothing could become pending, so the commit answers true without raising
         // BeforeRowCommit.
         EXPECT_TRUE(f.grade->gravarLinhaPendente());
     },
     [](FormaDeTeste& f) {
         EXPECT_FALSE(temLinha(f.traco, "BCE"));
         EXPECT_FALSE(temLinha(f.traco, "BRC"));
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
     }},
    {"LinhaCinzaRecusaEdicao",
     [](FormaDeTeste& f) {
         // Registered as "Cinza" but asked for as "cinza", so styles have to be found regardless
         // of case. The row gets its style when it is painted, and that alone refuses the edit; no
         // event handler cancels anything here.
         f.grade->adicionarEstilo(QStringLiteral("Cinza"), Estilo{corBGR(0xE0E0E0), {}, false, true});
         f.em.paint = [](BufferLinha& b) {
             if (b.linha() == 2) b.setEstilo(QStringLiteral("cinza"));
         };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.digitar("a");
         EXPECT_EQ(f.grade->editorAtual(), nullptr) << "grey line";
         f.dirige.clicar(3, 1);
         f.dirige.digitar("b");
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.traco.count("BCE 1"), 2) << "the form still hears about the attempt";
         EXPECT_EQ(f.dirige.textoExibido(2, 1), "2a");
         EXPECT_EQ(f.grade->texto(1), "b");
     }},
    {"TeclaRecusadaNaoApagaODinheiro",
     [](FormaDeTeste& f) {
         colunaDinheiro(f);
         f.em.kp = [](int& k) { if (QChar(k).isLetter()) k = 0; };
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         // A refused first key must not begin an edit, or opening the editor would already have
         // replaced the amount and left the row pending.
         f.dirige.digitar("a");
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
         EXPECT_FALSE(f.grade->linhaPendente());
         EXPECT_EQ(f.dirige.textoExibido(2, 2), "1.234,50");
     }},
    {"DinheiroAceitaODigitadoEMostraFormatado",
     [](FormaDeTeste& f) { colunaDinheiro(f); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 2);
         f.dirige.f2();
         EXPECT_EQ(f.grade->texto(2), "1.234,50") << "a stored amount edits as it is shown";
         f.dirige.esc();
         f.dirige.clicar(3, 2);
         // Formatting is applied for display only: the cell shows "1.234,50", while the grid's
         // value and the array keep the text "1234,5".
         f.dirige.digitar("1234,5");
         f.dirige.enter();
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.dirige.textoExibido(3, 2), "1.234,50");
         EXPECT_EQ(f.grade->valorNaLinha(3, 2), QVariant(QStringLiteral("1234,5"))) << "typed text stays text";
         EXPECT_EQ(f.linhaDoArray(3), "3a|1234,5");
     }},
    {"DeleteSemPermissaoDeExcluir",
     [](FormaDeTeste& f) { f.grade->setPermiteExcluir(false); },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.del();
         // The permission blocks the method as well as the key; it answers 0 because no row was
         // removed.
         EXPECT_EQ(f.grade->excluirSelecionadas(), 0);
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.grade->itemCount(), 3);
         EXPECT_FALSE(temLinha(f.traco, "BRD"));
     }},
    {"DeleteNaNovaLinha", {},
     [](FormaDeTeste& f) {
         // The new row is not in the array, so there is nothing to delete and the form is not even
         // asked.
         f.dirige.clicar(-1, 1);
         f.dirige.del();
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.grade->itemCount(), 3);
         EXPECT_FALSE(temLinha(f.traco, "BRD"));
     }},
    {"BeforeCellEditQueLevaOFocoNaoAbreEditor",
     [](FormaDeTeste& f) { f.em.bce = [&f](int, bool&) { f.gravar->setFocus(Qt::OtherFocusReason); }; },
     [](FormaDeTeste& f) {
         // Once the focus has gone to the button, the attempt has to end before KeyPress; the
         // letter must neither open an editor nor change the cell.
         f.dirige.clicar(2, 1);
         f.dirige.digitar("a");
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.grade->editorAtual(), nullptr);
         EXPECT_FALSE(f.grade->linhaPendente());
         EXPECT_EQ(f.grade->valor(1), "2a");
         EXPECT_FALSE(temLinha(f.traco, "KP"));
     }},
    {"SoCaracteresEBackspaceChegamAoKeyPress",
     [](FormaDeTeste& f) { f.em.kp = [](int&) {}; },
     [](FormaDeTeste& f) {
         // The b is erased, so column 1 holds "a" when Tab accepts it. F2 opens column 2 and
         // Escape closes only that editor, so the row is still pending when Down stores it as
         // "a|2b" and moves to 3,2. The three codes expected are a, b and Backspace.
         f.dirige.clicar(2, 1);
         f.dirige.digitar("ab");
         f.dirige.tecla(Qt::Key_Backspace);
         f.dirige.tecla(Qt::Key_Home);
         f.dirige.tecla(Qt::Key_Tab);
         f.dirige.tecla(Qt::Key_F2);
         f.dirige.tecla(Qt::Key_Escape);
         f.dirige.tecla(Qt::Key_Down);
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.traco.filter("KP"), (QStringList{"KP 97", "KP 98", "KP 8"}));
         EXPECT_EQ(f.linhaDoArray(2), "a|2b");
         EXPECT_EQ(f.posicao(), "3,2");
     }},
    {"NavegacaoPulaColunasOcultasEEstreitas",
     [](FormaDeTeste& f) {
         f.grade->limparColunas();
         // Widths of 10 and 0 are too narrow for the cursor to stop at, and column 4 is hidden
         // below, so only columns 1 and 5 can be reached with Tab.
         for (int largura : {1500, 10, 0, 1500, 1500}) {
             Coluna col;
             col.larguraTwips = largura;
             f.grade->adicionarColuna(col);
         }
         f.grade->setVisivelColuna(4, false);
         // The rows prepared by the test have two columns, so they are replaced to match the five
         // set up here.
         f.linhas = linhasDeTexto(3, 5);
     },
     [](FormaDeTeste& f) {
         f.dirige.clicar(2, 1);
         f.dirige.tab();
         EXPECT_EQ(f.posicao(), "2,5");
         f.dirige.tab();
         EXPECT_EQ(f.posicao(), "3,1") << "Tab past the last navigable column goes to the next row";
         // Goes back over the same gap, from 3,1 to the last reachable column of the row above.
         f.dirige.tecla(Qt::Key_Backtab);
     },
     [](FormaDeTeste& f) {
         EXPECT_EQ(f.posicao(), "2,5");
         EXPECT_EQ(f.grade->valor(2), "2b") << "narrow and hidden columns still hold their values";
         EXPECT_EQ(f.grade->valor(4), "2d");
     }},
};
INSTANTIATE_TEST_SUITE_P(Casos, Edicao, ::testing::ValuesIn(casosEdicao),
                         [](const auto& info) { return std::string(info.param.nome); });

// ---- deleting several rows ----

struct CasoExclusao {
    // traco is compared whole and in order, so an extra event fails the case just as a missing one
    // does. An empty roteiro stands for the script that selects rows 2, 3 and 5.
    const char* nome;
    std::function<void(FormaDeTeste&)> configurar;
    std::function<void(FormaDeTeste&)> roteiro;   // ends with the Delete key
    QStringList traco;
    QStringList restantes;                        // column 1 of the array afterwards
    QString posicao;
};

void PrintTo(const CasoExclusao& c, std::ostream* os) { *os << c.nome; }

// The trace is cleared between selecting and deleting, so the expected lists hold only what the
// Delete key caused.
void selecionar235EApagar(FormaDeTeste& f)
{
    teste::selecionaLinhas(f.dirige, {2, 3, 5});
    EXPECT_EQ(f.grade->linhasSelecionadas(), (QList<int>{2, 3, 5}));
    f.traco.clear();
    f.dirige.del();
}

// The form refuses the row whose key is "3a", whatever index it has by then.
bool ehATerceira(FormaDeTeste& f) { return f.grade->valor(1) == "3a"; }

class Exclusao : public ::testing::TestWithParam<CasoExclusao> {};

TEST_P(Exclusao, CadaLinhaPerguntadaComoLinhaAtual)
{
    const CasoExclusao& caso = GetParam();
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(5, 2));
    if (caso.configurar) caso.configurar(f);

    (caso.roteiro ? caso.roteiro : selecionar235EApagar)(f);

    EXPECT_EQ(f.traco, caso.traco);
    QStringList restantes;
    for (const auto& linha : std::as_const(f.linhas)) restantes << linha.at(0).toString();
    EXPECT_EQ(restantes, caso.restantes);
    EXPECT_EQ(f.grade->itemCount(), f.linhas.size());
    // Compares the displayed text of each row, so a row left stale after the shift is noticed even
    // when the counts agree.
    for (int r = 1; r <= f.grade->itemCount(); ++r)
        EXPECT_EQ(f.dirige.textoExibido(r, 1), caso.restantes.at(r - 1)) << "row " << r;
    EXPECT_EQ(f.posicao(), caso.posicao);
}

// Rows 2, 3 and 5 are selected. Once 2a is gone, 3a has index 2 and is asked about as "BRD 2"; it
// is refused and stays. By then 5a has index 4, hence "BRD 4" and "RowDelete 4". AfterGridChange
// comes once at the end, and the cursor, which was on row 5, is limited to row 3 with "CM 5,1".
const CasoExclusao casosExclusao[] = {
    {"NaoNaSegundaPeloBeforeRowDelete",
     [](FormaDeTeste& f) { f.em.brd = [&f](bool& c) { c = ehATerceira(f); }; }, {},
     {"BRD 2", "RowDelete 2", "BRD 2", "BRD 4", "RowDelete 4", "AGC", "CM 5,1"},
     {"1a", "3a", "4a"}, "3,1"},
    {"ExcecaoNoBeforeRowDeleteMantemALinha",
     [](FormaDeTeste& f) {
         // An exception counts as a refusal for that row alone: the remaining rows are still asked
         // about, and the trace equals that of the case above.
         f.em.brd = [&f](bool&) { if (ehATerceira(f)) throw std::runtime_error("falha"); };
     },
     {},
     {"BRD 2", "RowDelete 2", "BRD 2", "BRD 4", "RowDelete 4", "AGC", "CM 5,1"},
     {"1a", "3a", "4a"}, "3,1"},
    {"RowDeleteQueFalhaMantemALinha",
     [](FormaDeTeste& f) {
         // Setting this lambda turns off the default removal, so it removes the array row itself
         // when it accepts. "RowDelete 2" appears twice, once for 2a, which goes, and once for 3a,
         // which is refused after being traced.
         f.em.del = [&f](int r, bool& c) {
             c = ehATerceira(f);
             if (!c) f.linhas.remove(r - 1);
         };
     },
     {},
     {"BRD 2", "RowDelete 2", "BRD 2", "RowDelete 2", "BRD 4", "RowDelete 4", "AGC", "CM 5,1"},
     {"1a", "3a", "4a"}, "3,1"},
    {"TodasRecusadas",
     [](FormaDeTeste& f) { f.em.brd = [](bool& c) { c = true; }; }, {},
     {"BRD 2", "BRD 3", "BRD 5"}, {"1a", "2a", "3a", "4a", "5a"}, "5,1"},
    {"SemSelecaoApagaALinhaAtual", {},
     [](FormaDeTeste& f) {
         // With no rows selected, Delete takes the current one. Row 4 then holds 5a, so the
         // position is still valid and no CellMove is raised.
         f.dirige.clicar(4, 1);
         f.traco.clear();
         f.dirige.del();
     },
     {"BRD 4", "RowDelete 4", "AGC"}, {"1a", "2a", "3a", "5a"}, "4,1"},
    {"EdicaoPendenteDescartadaAntes", {},
     [](FormaDeTeste& f) {
         // Tab accepts the zz, so row 2 is pending with the cursor on 2,2. Delete first drops that
         // edit by reading the row again, so BeforeRowDelete finds the stored values and not the
         // typed ones.
         f.dirige.clicar(2, 1);
         f.dirige.digitar("zz");
         f.dirige.tab();
         f.traco.clear();
         f.dirige.del();
     },
     {"RowRead 2", "RowPaint 2", "BRD 2", "RowDelete 2", "AGC"}, {"1a", "3a", "4a", "5a"}, "2,2"},
    {"TodasAsLinhasLevaANovaLinha", {},
     [](FormaDeTeste& f) {
         // Shift extends the selection from row 1 to row 5. Each removal brings the next row to
         // index 1, so the same pair of events repeats five times; with no rows left, the cursor
         // goes to the new row.
         f.dirige.clicarSeletor(1);
         f.dirige.clicarSeletor(5, Qt::ShiftModifier);
         f.traco.clear();
         f.dirige.del();
     },
     {"BRD 1", "RowDelete 1", "BRD 1", "RowDelete 1", "BRD 1", "RowDelete 1", "BRD 1", "RowDelete 1",
      "BRD 1", "RowDelete 1", "AGC", "CM 5,1"},
     {}, "-1,1"},
};
INSTANTIATE_TEST_SUITE_P(Casos, Exclusao, ::testing::ValuesIn(casosExclusao),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace teste
