// Keys typed faster than the window handles them, on a list too long to count at once: the list
// shows its first rows and learns the others after its first paint, or when a row is about to be
// added. Whatever happens between the keys (the rest of the count, a reload after each stored
// row), each key lands in the cell that has the cursor when it arrives, and the cell being typed
// stays in view with the focus.
#include "core/ColunasGrade.h"
#include "core/GradeTabela.h"
#include "core/Grades.h"
#include "core/JanelaEntrada.h"
#include "core/LinhasSobDemanda.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "support/OrgaoDeTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <memory>

using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;
using Campo = MatrizLinhas::Campo;

namespace {

enum Coluna { ColId = 1, ColNumero, ColValor, ColNota, ColBim };
constexpr int Guardadas = 30;       // rows of the open bimester in the table
constexpr int PrimeiraContagem = 5;  // the rows the list counts at opening

class JanelaLonga : public JanelaEntrada {
public:
    GradeNaoVinculada* grade = nullptr;
    std::unique_ptr<GradeTabela> nivel;

    JanelaLonga()
    {
        grade = criaGrade("GridLonga");
        auto* l = new QVBoxLayout(this);
        l->addWidget(grade);
        resize(700, 260);
        VinculoTabela v(contexto(), "tabNivel",
                        {{ColId, "idNivel"}, {ColNumero, "Numero"}, {ColValor, "Valor"}, {ColNota, "Nota"},
                         CampoTabela(ColBim, "BimReferencia", [this] { return Valor(contexto().BimReferencia); }).soNaInclusao()});
        v.numera("idNivel");
        nivel = std::make_unique<GradeTabela>(grade, std::move(v),
                                              QList{Campo::Inteiro, Campo::Texto, Campo::Moeda, Campo::Texto, Campo::Texto},
                                              TextosGrade{"Erro na Inclusão", "Erro na Atualização", "Erro na Exclusão"});
        FormataGrids(this);
        DefineColunas(grade, {Colunas::texto("id", 0).oculta().naoEditavel(), Colunas::texto("Número", 1500, 20),
                              Colunas::moeda("Valor"), Colunas::texto("Nota", 1500, 20),
                              Colunas::texto("Bim", 0).oculta().naoEditavel()});
        nivel->sobDemanda(7);
    }
    void lista()
    {
        nivel->carregaSobDemanda({.colunas = QStringLiteral("idNivel, Numero, Valor, Nota, BimReferencia"),
                                  .tabela = QStringLiteral("tabNivel"),
                                  .filtro = QStringLiteral("BimReferencia = ?"),
                                  .valores = {contexto().BimReferencia},
                                  .colunaOrdem = QStringLiteral("Numero"),
                                  .colunaChave = QStringLiteral("idNivel"),
                                  .campoChave = 0},
                                 PrimeiraContagem);
    }
};

// Keys as the window system hands them over: each to the widget that has the focus when it
// arrives, one after the other, with nothing else handled in between (no event is processed
// between them, as when they were queued while the window was busy).
void tecla(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, k, mods);
}
void teclas(const QString& texto)
{
    for (const QChar ch : texto) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        if (ch == u'\t') QTest::keyClick(foco, Qt::Key_Tab);
        else QTest::keyClick(foco, ch.toLatin1());
    }
}

// The rest of the count, which comes once the list has been painted.
void pintaEContaTudo(GradeNaoVinculada* g)
{
    g->viewport()->repaint();
    for (int i = 0; i < 20 && g->itemCount() < Guardadas; ++i) QCoreApplication::processEvents();
}

class TeclasListaLonga : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre("P001", "201203");
        executa({"CREATE TABLE tabNivel (idNivel INTEGER NOT NULL, BimReferencia TEXT NOT NULL, Numero TEXT, Valor CURRENCY, "
                 "Nota TEXT, PRIMARY KEY (idNivel))",
                 "CREATE INDEX tabNivelBimNumero ON tabNivel (BimReferencia, Numero)",
                 "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 30) "
                 "INSERT INTO tabNivel SELECT i, '201203', printf('N-%03d', i), i * 10000, '' FROM c"});
    }
};

// What is typed, and what the window does between the keys.
struct Caso {
    const char* nome;
    bool novaLinha;                  // typed on the new-row line (else on saved row 2)
    bool recarregaAposGravar;        // the window lists the table again after each stored row
    bool contaNoMeio;                // the rest of the count arrives between the keys
    int fixas = 0;                   // frozen columns (the number is typed in the frozen view)
};

class TeclasRapidas : public TeclasListaLonga, public ::testing::WithParamInterface<Caso> {};

TEST_P(TeclasRapidas, CadaTeclaCaiNaCelulaDoCursor)
{
    const Caso caso = GetParam();
    JanelaLonga j;
    j.grade->setColunasFixas(caso.fixas);
    if (caso.recarregaAposGravar) j.grade->AfterRowCommit = [&j] { j.lista(); };
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.grade->setFocus();
    // Listed now, with the window on screen: its first paint, and so the rest of the count, is
    // still to come when the keys arrive.
    j.lista();
    ASSERT_EQ(j.grade->itemCount(), PrimeiraContagem);

    if (caso.novaLinha) {
        tecla(Qt::Key_End, Qt::ControlModifier);
        tecla(Qt::Key_Down);
        ASSERT_EQ(j.grade->linha(), -1);
        ASSERT_EQ(j.grade->coluna(), ColNumero);
        teclas(QStringLiteral("N-9"));
        if (caso.contaNoMeio) pintaEContaTudo(j.grade);
        // The last Tab stores the row (the list must know all its rows first) and the next
        // keys begin the following one.
        teclas(QStringLiteral("00\t75\tz\tN-901"));
        EXPECT_EQ(linhas("SELECT idNivel, Numero, Valor, Nota FROM tabNivel WHERE idNivel > 30"),
                  QStringList{"31|N-900|75|z"});
        EXPECT_EQ(j.grade->linha(), -1);
    } else {
        tecla(Qt::Key_Down);
        ASSERT_EQ(j.grade->linha(), 2);
        tecla(Qt::Key_Tab);
        ASSERT_EQ(j.grade->coluna(), ColValor);
        teclas(QStringLiteral("12"));
        if (caso.contaNoMeio) pintaEContaTudo(j.grade);
        teclas(QStringLiteral("3\tok\tN-901"));
        // Tab past the last column stored row 2 and went on to row 3's first cell.
        EXPECT_EQ(linhas("SELECT Numero, Valor, Nota FROM tabNivel WHERE idNivel = 2"), QStringList{"N-002|123|ok"});
        EXPECT_EQ(j.grade->linha(), 3);
    }
    EXPECT_EQ(j.grade->coluna(), ColNumero);
    auto* editor = qobject_cast<QLineEdit*>(j.grade->editorAtual());
    ASSERT_NE(editor, nullptr) << "the last keys opened no cell";
    EXPECT_EQ(editor->text(), "N-901");
    // The cell being typed is in view, with the focus, and the frozen columns beside the rows
    // they belong to.
    const auto emVista = [&] {
        EXPECT_TRUE(editor->hasFocus());
        EXPECT_TRUE(editor->isVisible());
        const QRect onde(editor->mapTo(j.grade, QPoint(0, 0)), editor->size());
        const QRect area(j.grade->viewport()->mapTo(j.grade, QPoint(0, 0)), j.grade->viewport()->size());
        EXPECT_TRUE(area.contains(onde)) << "the cell being typed is out of view";
        if (auto* fixa = j.grade->findChild<QTableView*>(QStringLiteral("vistaFixa")))
            EXPECT_EQ(fixa->verticalScrollBar()->value(), j.grade->verticalScrollBar()->value())
                << "the frozen columns show other rows than the ones beside them";
    };
    emVista();

    // Whatever was still to come (the count) does not move the cursor nor the typed text.
    pintaEContaTudo(j.grade);
    QCoreApplication::processEvents();
    EXPECT_EQ(j.grade->coluna(), ColNumero);
    EXPECT_EQ(j.grade->linha(), caso.novaLinha ? -1 : 3);
    EXPECT_EQ(j.grade->itemCount(), Guardadas + (caso.novaLinha ? 1 : 0));
    ASSERT_EQ(j.grade->editorAtual(), editor);
    EXPECT_EQ(editor->text(), "N-901");
    emVista();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

const Caso casos[] = {
    {"LinhaNovaContagemAoGravar", true, false, false},
    {"LinhaNovaContagemNoMeio", true, false, true},
    {"LinhaNovaRecarregaAposGravar", true, true, false},
    {"LinhaNovaRecarregaEContaNoMeio", true, true, true},
    {"LinhaGuardadaContagemNoMeio", false, false, true},
    {"LinhaGuardadaRecarregaAposGravar", false, true, false},
    {"ColunasFixasLinhaNovaContagemNoMeio", true, false, true, 2},
    {"ColunasFixasLinhaNovaRecarregaAposGravar", true, true, false, 2},
    {"ColunasFixasLinhaGuardadaContagemNoMeio", false, false, true, 2},
};
INSTANTIATE_TEST_SUITE_P(Casos, TeclasRapidas, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
