// The same two user scripts with one handler refusing (or failing) at a time: nothing is
// stored that the form did not store, nothing the user typed is lost, and the grid stays usable.
#include "FormaDeTeste.h"

#include <stdexcept>

namespace teste {
namespace {

// NovaLinha types into a row that is not in the array yet, EdicaoSalva into one that is; with
// nobody refusing, they end in RowAdd and RowUpdate.
enum class Roteiro { NovaLinha, EdicaoSalva };

// One case: which handler misbehaves, which script runs, and the state expected afterwards.
// presentes are compared as whole trace lines but ausentes as prefixes, so "BCC 1" there rules out
// that event with any previous value.
struct CasoCancelamento {
    const char* nome;
    Roteiro roteiro;
    std::function<void(FormaDeTeste&)> configurar;
    int contagem;              // ItemCount at the end (and the array's size)
    QString posicao;           // "linha,coluna[ pendente]"
    QString textos;            // texto(1)|texto(2) of the current row
    bool editorAberto;
    QStringList presentes;     // trace lines that must be there
    QStringList ausentes;      // no trace line may start with these
    bool gravarDepois;         // what "&Gravar" answers afterwards
    bool aviso = false;        // a handler threw: a warning is logged
};

// googletest finds this overload through the argument's namespace and prints the name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const CasoCancelamento& c, std::ostream* os) { *os << c.nome; }

void executar(FormaDeTeste& f, Roteiro r)
{
    if (r == Roteiro::NovaLinha) {
        // Line -1 is the new row. Tab accepts the first cell and moves to the second; Enter,
        // pressed in the last column, accepts that cell and goes on to store the row.
        f.dirige.clicar(-1, 1);
        f.dirige.digitar("7");
        f.dirige.tab();
        f.dirige.digitar("x");
        f.dirige.enter();
    } else {
        // Down tries to leave the row, which asks for the cell to be committed first and then the
        // row. A refusal at either step has to keep the cursor on row 2.
        f.dirige.clicar(2, 2);
        f.dirige.digitar("novo");
        f.dirige.tecla(Qt::Key_Down);
    }
}

class Cancelamento : public ::testing::TestWithParam<CasoCancelamento> {};

TEST_P(Cancelamento, NaoGuardaONaoGravadoENemPerdeODigitado)
{
    const CasoCancelamento& caso = GetParam();
    // Declared before the form so that it is destroyed after it and catches warnings for the
    // form's whole life.
    CapturaAvisos avisos;
    FormaDeTeste f;
    f.colunas(2);
    f.carregar(linhasDeTexto(2, 2));
    // The lambdas are set after loading, so the initial reads and paints run with the default
    // behaviour.
    caso.configurar(f);

    executar(f, caso.roteiro);

    EXPECT_EQ(f.grade->itemCount(), caso.contagem);
    // Grid and array are counted separately, because a row added on one side only would otherwise
    // go unnoticed.
    EXPECT_EQ(f.linhas.size(), caso.contagem) << "no phantom row";
    EXPECT_EQ(f.posicao(), caso.posicao);
    EXPECT_EQ(f.grade->texto(1) + "|" + f.grade->texto(2), caso.textos);
    EXPECT_EQ(f.grade->editorAtual() != nullptr, caso.editorAberto);
    for (const QString& linha : caso.presentes) EXPECT_TRUE(f.traco.contains(linha)) << qPrintable(linha);
    for (const QString& prefixo : caso.ausentes)
        for (const QString& linha : std::as_const(f.traco))
            EXPECT_FALSE(linha.startsWith(prefixo)) << qPrintable(linha);
    // While the edit is pending, the typed text may be in the grid only; row 2 of the array has to
    // be as it was loaded.
    if (caso.roteiro == Roteiro::EdicaoSalva && caso.posicao.endsWith("pendente")) {
        EXPECT_EQ(f.linhaDoArray(2), "2a|2b") << "the array keeps the stored row";
    }
    EXPECT_EQ(!CapturaAvisos::avisos().isEmpty(), caso.aviso) << qPrintable(CapturaAvisos::avisos().join('\n'));
    // Comes last because it acts on the form: it tries the commit again with the same handler
    // still in place. False means the row is still held back; true is also the answer when nothing
    // is pending.
    EXPECT_EQ(f.grade->gravarLinhaPendente(), caso.gravarDepois);
}

// contagem is 2 where the new row was refused and 3 where it was stored. When KeyPress drops the
// 7, cell 1 stays empty and is never committed, but the x in cell 2 still makes a row: RowAdd
// receives [|x], the count goes from 2 to 3, and the cursor ends on a fresh new row whose text is
// "|".
const CasoCancelamento casos[] = {
    {"BeforeCellEditCancela", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.bce = [](int, bool& c) { c = true; }; },
     2, "-1,1", "|", false, {"BCE 1", "BCE 2"}, {"KP", "BCC", "BRC"}, true},
    {"KeyPressDescartaAPrimeiraTecla", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.kp = [](int& k) { if (k == '7') k = 0; }; },
     3, "-1,1", "|", false, {"KP 55", "RowAdd n=2 [|x]"}, {"BCC 1"}, true},
    {"KeyPressLanca", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.kp = [](int& k) { if (k == '7') throw std::runtime_error("falha"); }; },
     3, "-1,1", "|", false, {"RowAdd n=2 [|x]"}, {"BCC 1"}, true, true},
    {"BeforeCellCommitRecusa", Roteiro::NovaLinha,
     [](FormaDeTeste& f) {
         // Column 1 passes, because the condition is false for it; column 2 is refused for holding
         // anything but "ok". The editor stays open with the x, and the row is still pending.
         f.em.bcc = [&f](int c, const QVariant&, bool& cancelar) {
             cancelar = c == 2 && f.grade->valor(2) != "ok";
         };
     },
     2, "-1,2 pendente", "7|x", true, {"BCC 2 []"}, {"CE 2", "BRC"}, false},
    {"BeforeCellCommitPoeOAnteriorDeVolta", Roteiro::EdicaoSalva,
     [](FormaDeTeste& f) {
         // Putting 2b back and cancelling leaves nothing changed. The editor stays open on 2,2,
         // but the row is no longer pending, so the later commit has nothing to store and answers
         // true.
         f.em.bcc = [&f](int c, const QVariant& anterior, bool& cancelar) {
             f.grade->setValor(c, anterior);
             cancelar = true;
         };
     },
     2, "2,2", "2a|2b", true, {"BCC 2 [2b]"}, {"CE", "BRC", "CM 2,2"}, true},
    {"BeforeCellCommitEsvaziaACelula", Roteiro::EdicaoSalva,
     [](FormaDeTeste& f) {
         // An empty text differs from the stored 2b, so the row remains pending. The later commit
         // asks this handler again, is cancelled again and answers false.
         f.em.bcc = [&f](int c, const QVariant&, bool& cancelar) {
             f.grade->setValor(c, QString());
             cancelar = true;
         };
     },
     2, "2,2 pendente", "2a|", true, {"BCC 2 [2b]"}, {"CE", "BRC", "CM 2,2"}, false},
    {"BeforeRowCommitCancela", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.brc = [](bool& c) { c = true; }; },
     2, "-1,2 pendente", "7|x", false, {"BRC"}, {"RowAdd", "ARC", "AGC"}, false},
    {"BeforeRowCommitLanca", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.brc = [](bool&) { throw std::runtime_error("falha"); }; },
     2, "-1,2 pendente", "7|x", false, {"BRC"}, {"RowAdd", "ARC", "AGC"}, false, true},
    {"RowAddFalha", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.add = [](BufferLinha&, bool& c) { c = true; }; },
     2, "-1,2 pendente", "7|x", false, {"RowAdd n=2 [7|x]"}, {"RowRead", "ARC", "AGC"}, false},
    {"RowAddLanca", Roteiro::NovaLinha,
     [](FormaDeTeste& f) { f.em.add = [](BufferLinha&, bool&) { throw 42; }; },
     2, "-1,2 pendente", "7|x", false, {"RowAdd n=2 [7|x]"}, {"RowRead", "ARC", "AGC"}, false, true},
    {"RowUpdateFalha", Roteiro::EdicaoSalva,
     [](FormaDeTeste& f) { f.em.upd = [](int, BufferLinha&, bool& c) { c = true; }; },
     2, "2,2 pendente", "2a|novo", false, {"RowUpdate 2 [2a|novo]"}, {"RowRead", "ARC", "AGC", "CM 2,2"}, false},
};
// nome becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(UmHandlerDeCadaVez, Cancelamento, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A form that keeps something aside for a pending row (a chosen file, say) hears when that row
// is abandoned, by the user or by code, once and with its row; a row stored, nothing pending
// or a reload says nothing.
TEST(LinhaAbandonada, AvisadaUmaVezComASuaLinha)
{
    // avisadas lists the rows expected from PendingRowCancel, in order: -1 is the new row, and an
    // empty list means that the event must not be raised.
    const struct {
        const char* nome;
        std::function<void(FormaDeTeste&)> roteiro;
        QList<int> avisadas;
    } casos[] = {
        {"EscNaLinhaNova", [](FormaDeTeste& f) { f.dirige.clicar(-1, 1); f.dirige.digitar("n"); f.dirige.tab(); f.dirige.esc(); },
         {-1}},
        // Esc in the open editor drops only the cell: no row was pending yet.
        {"EscSoNaCelula", [](FormaDeTeste& f) { f.dirige.clicar(-1, 1); f.dirige.digitar("n"); f.dirige.esc(); }, {}},
        {"CodigoNumaLinhaGuardada",
         [](FormaDeTeste& f) { f.dirige.clicar(2, 1); f.dirige.digitar("x"); f.dirige.tab(); f.grade->cancelarLinhaPendente(); },
         {2}},
        {"DentroDoBeforeRowCommit",
         [](FormaDeTeste& f) {
             // The handler abandons the very row being committed, while gravarLinhaPendente is
             // still running. The row must be announced once, not a second time when the commit
             // unwinds.
             f.em.brc = [&f](bool&) { f.grade->cancelarLinhaPendente(); };
             f.dirige.clicar(-1, 1);
             f.dirige.digitar("z");
             f.grade->gravarLinhaPendente();
         },
         {-1}},
        {"NadaPendente", [](FormaDeTeste& f) { f.dirige.clicar(1, 1); f.grade->cancelarLinhaPendente(); f.dirige.esc(); }, {}},
        {"LinhaGravada", [](FormaDeTeste& f) { f.dirige.clicar(-1, 1); f.dirige.digitar("n"); f.grade->gravarLinhaPendente(); }, {}},
        {"Recarga", [](FormaDeTeste& f) { f.dirige.clicar(2, 1); f.dirige.digitar("x"); f.dirige.tab(); f.grade->setItemCount(2); },
         {}},
    };
    for (const auto& c : casos) {
        // The cases share one test, so this adds the case's name to any failure message.
        SCOPED_TRACE(c.nome);
        FormaDeTeste f;
        f.colunas(2);
        f.carregar(linhasDeTexto(2, 2));
        QList<int> avisadas;
        // The form does not wire this event, so setting it here replaces no tracing handler.
        f.grade->PendingRowCancel = [&avisadas](int r) { avisadas << r; };
        c.roteiro(f);
        EXPECT_EQ(avisadas, c.avisadas);
    }
}

}  // namespace
}  // namespace teste
