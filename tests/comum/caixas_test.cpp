// Money text boxes: the form's key filter, the formatting on leaving a box (of the box last
// typed in), and the focus selecting the whole text.
#include "annexes/comum/CaixasMoeda.h"
#include "support/Interacao.h"
#include "support/RecusaDeValor.h"
#include "support/TesteComServicos.h"

#include "platform/ui/GradeNaoVinculada.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

using comum::CaixasMoeda;

namespace {
class Caixas : public TesteComServicos {
protected:
    QWidget janela;
    QLineEdit* a = nullptr;
    QLineEdit* b = nullptr;
    QLineEdit* outra = nullptr;   // a text box of the form that is not a money box
    CaixasMoeda* caixas = nullptr;
    int recalculos = 0;

    void monta(CaixasMoeda::Filtro filtro, CaixasMoeda::AoSair aoSair)
    {
        caixas = new CaixasMoeda(&janela, filtro, aoSair);
        auto* l = new QVBoxLayout(&janela);
        a = caixas->cria(QStringLiteral("txtA"), &janela);
        b = caixas->cria(QStringLiteral("txtB"), &janela);
        outra = new QLineEdit(&janela);
        for (auto* w : {a, b, outra}) l->addWidget(w);
        caixas->recalcula = [this] { ++recalculos; };
        janela.show();
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
    }
    // Types into a box as a user does: focus, select all, keys.
    static void digitaNova(QLineEdit* c, const QString& t)
    {
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, t);
    }
};

TEST_F(Caixas, ComecamEmZeroAlinhadasADireita)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    EXPECT_EQ(a->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(a->alignment() & Qt::AlignRight);
    EXPECT_EQ(caixas->ControleAtual(), nullptr);
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(b->selectedText(), QStringLiteral("0,00"));
}

TEST_F(Caixas, FiltroDeDuasCasas)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    const struct {
        const char* digitado;
        const char* fica;
    } casos[] = {
        {"-12.5", "12.5"},       // minus sign dropped: no negative value can be typed; the point is kept
        {"12,345", "12,34"},     // a third decimal is refused
        {"1a2b", "12"},          // letters dropped
        {",5", "0,5"},           // a comma first gets its leading zero
        {"1,2,", "1,2"},         // one comma only
    };
    for (const auto& c : casos) {
        digitaNova(a, QString::fromUtf8(c.digitado));
        EXPECT_EQ(a->text(), QString::fromUtf8(c.fica)) << c.digitado;
    }
    EXPECT_EQ(caixas->ControleAtual(), a);
    // The form's other text boxes get the same filter; a key typed there makes it current.
    digitaNova(outra, QStringLiteral("x9"));
    EXPECT_EQ(outra->text(), QStringLiteral("9"));
    EXPECT_EQ(caixas->ControleAtual(), outra);
}

TEST_F(Caixas, OutrosFiltros)
{
    monta(CaixasMoeda::Filtro::TeclaValor, CaixasMoeda::AoSair::FormataPropria);
    digitaNova(a, QStringLiteral("1.234,5x-"));
    EXPECT_EQ(a->text(), QStringLiteral("1,234,5-"));
    delete caixas;
    CaixasMoeda semFiltro(&janela, CaixasMoeda::Filtro::Nenhum, CaixasMoeda::AoSair::FormataPropria);
    semFiltro.adiciona(b);
    digitaNova(b, QStringLiteral("12a"));
    EXPECT_EQ(b->text(), QStringLiteral("12a"));
    EXPECT_EQ(semFiltro.ControleAtual(), b);
}

TEST_F(Caixas, SairFormataOControleAtualEDepoisRecalcula)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    digitaNova(a, QStringLiteral("1234,5"));
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(recalculos, 1);

    // Leaving a box in which nothing was typed formats the box last typed in, not this one.
    a->setText(QStringLiteral("99"));
    b->setText(QStringLiteral("7"));
    outra->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(b->text(), QStringLiteral("7"));
    EXPECT_EQ(a->text(), QStringLiteral("99,00"));
    EXPECT_EQ(recalculos, 2);
    // Three decimals are not money: the box keeps them, for the save to refuse them.
    digitaNova(a, QStringLiteral("1"));
    a->setText(QStringLiteral("1.234,567"));
    outra->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("1.234,567"));

    // An emptied box stays empty, and no box is shown.
    digitaNova(a, QString());
    QTest::keyClick(a, Qt::Key_Backspace);
    EXPECT_EQ(a->text(), QString());
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QString());
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

// A form that checks at every key sees the texts as they were before the key, and may drop it;
// its recompute knows which box is being left.
TEST_F(Caixas, ACadaTeclaAntesDaCaixaECaixaDeixada)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    QStringList vistos;
    caixas->aCadaTecla = [&] {
        vistos << a->text();
        if (a->text() != u"12") return false;
        a->setText(QStringLiteral("0,00"));
        return true;
    };
    QList<QLineEdit*> deixadas;
    caixas->recalcula = [&] { deixadas << caixas->CaixaDeixada(); };
    digitaNova(a, QStringLiteral("123"));
    EXPECT_EQ(vistos, (QStringList{"0,00", "1", "12"}));
    EXPECT_EQ(a->text(), QStringLiteral("0,00"));   // the third key was dropped
    b->setFocus(Qt::TabFocusReason);
    a->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(deixadas, (QList<QLineEdit*>{a, b}));
    EXPECT_EQ(caixas->CaixaDeixada(), nullptr);
}

TEST_F(Caixas, TeclaNaGradeNaoFazDaGradeUmaCaixa)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    auto* grade = new plataforma::ui::GradeNaoVinculada(&janela);
    janela.layout()->addWidget(grade);
    grade->show();
    grade->adicionarColuna(plataforma::ui::Coluna{QStringLiteral("A"), 1500});
    grade->setPermiteIncluir(true);
    grade->setItemCount(0);
    digitaNova(a, QStringLiteral("5"));
    grade->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("5,00"));
    grade->setLinha(-1);
    grade->setColuna(1);
    QTest::keyClicks(grade, QStringLiteral("a.b"));
    // Keys typed into the grid are not filtered, and the grid is now the current control.
    EXPECT_EQ(grade->valor(1).toString(), QStringLiteral("a.b"));
    EXPECT_EQ(caixas->ControleAtual(), grade);
    a->setText(QStringLiteral("8"));
    a->setFocus(Qt::TabFocusReason);
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("8"));
}
// Where the form takes a box as its current control when it gets the focus, a value pasted with
// the mouse (no key typed) is formatted when the box is left, like a typed one.
TEST_F(Caixas, AtualAoEntrarFormataOQueFoiColadoAoSair)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    caixas->atualAoEntrar = true;
    const auto cola = [this](QLineEdit* c, const QString& texto) {
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QApplication::clipboard()->setText(texto);
        c->paste();
        outra->setFocus(Qt::TabFocusReason);
    };
    digitaNova(b, QStringLiteral("5"));
    cola(a, QStringLiteral("1234,5"));
    EXPECT_EQ(caixas->ControleAtual(), a);
    EXPECT_EQ(a->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(b->text(), QStringLiteral("5,00"));
    cola(a, QStringLiteral("1.234,567"));
    EXPECT_EQ(a->text(), QStringLiteral("1.234,567"));   // not money: left for the save to refuse
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Caixas, SairFormataAPropriaCaixaOuPoeZero)
{
    monta(CaixasMoeda::Filtro::Nenhum, CaixasMoeda::AoSair::FormataPropriaOuZero);
    const struct {
        const char* digitado;
        const char* fica;
    } casos[] = {
        {"1.500.000", "1.500.000,00"},
        {"750,5", "750,50"},
        {"", "0,00"},        // an emptied box
        {"12a", "0,00"},     // a text that is no money
        {"1.5", "0,00"},     // misplaced thousands points are no money either
    };
    for (const auto& c : casos) {
        digitaNova(a, QString::fromUtf8(c.digitado));
        if (!*c.digitado) QTest::keyClick(a, Qt::Key_Backspace);
        const int antes = recalculos;
        b->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.fica)) << c.digitado;
        EXPECT_EQ(recalculos, antes + 1);
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty());
}

TEST_F(Caixas, CaixaQueNaoSelecionaAoEntrarAindaFormataAoSair)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    QLineEdit* c = caixas->cria(QStringLiteral("txtC"), &janela, false);
    janela.layout()->addWidget(c);
    c->show();
    c->setText(QStringLiteral("12"));
    c->setCursorPosition(2);
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(c->selectedText(), QString());
    QTest::keyClicks(c, QStringLiteral("3"));
    const int antes = recalculos;
    a->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(c->text(), QStringLiteral("123,00"));
    EXPECT_EQ(recalculos, antes + 1);
    EXPECT_EQ(a->selectedText(), QStringLiteral("0,00"));
}
// The numeric pad's decimal key types the decimal comma in a money box, whatever the form's
// filter; a box of the form that holds no amount takes the key as the keyboard gives it (and
// through the form's filter).
TEST_F(Caixas, DecimalDoTecladoNumericoTypaVirgulaNaCaixaDeValor)
{
    const struct {
        CaixasMoeda::Filtro filtro;
        const char* naOutra;
    } casos[] = {{CaixasMoeda::Filtro::DuasCasas, ""}, {CaixasMoeda::Filtro::TeclaValor, ","}, {CaixasMoeda::Filtro::Nenhum, "."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.filtro));
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        CaixasMoeda conjunto(&w, c.filtro, CaixasMoeda::AoSair::FormataPropria);
        QLineEdit* valor = conjunto.cria(QStringLiteral("txtValor"), &w);
        auto* texto = new QLineEdit(&w);
        l->addWidget(valor);
        l->addWidget(texto);
        w.show();
        QApplication::setActiveWindow(&w);
        digitaNova(valor, QStringLiteral("15"));
        QTest::keyClick(valor, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(valor, QStringLiteral("25"));
        EXPECT_EQ(valor->text(), QStringLiteral("15,25"));
        texto->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(valor->text(), QStringLiteral("15,25"));
        QTest::keyClick(texto, Qt::Key_Period, Qt::KeypadModifier);
        EXPECT_EQ(texto->text(), QString::fromLatin1(c.naOutra));
    }
    EXPECT_TRUE(dialogos.caixas().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
}

// A "." from the main keyboard, which the two-decimal filter has no place for, is kept in an
// amount box: where it stands as a thousands point the amount reads as written; anywhere else
// leaving the box refuses it (the value's box, the user back in the box, nothing recomputed).
TEST_F(Caixas, PontoDoTecladoPrincipalFicaERecusadoForaDoLugar)
{
    monta(CaixasMoeda::Filtro::DuasCasas, CaixasMoeda::AoSair::FormataControleAtual);
    digitaNova(a, QStringLiteral("1.525"));
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->text(), QStringLiteral("1.525,00"));
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    for (const char* fora : {"15.25", "1.2,5"}) {
        SCOPED_TRACE(fora);
        dialogos.limpa();
        digitaNova(a, QString::fromLatin1(fora));
        EXPECT_EQ(a->text(), QString::fromLatin1(fora));
        const int antes = recalculos;
        b->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(dialogos.caixas().size(), 1);
        EXPECT_TRUE(EhRecusaDeValor(dialogos.caixas().at(0), QString::fromLatin1(fora)));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), a);
        EXPECT_EQ(a->selectedText(), QString::fromLatin1(fora));
        EXPECT_EQ(recalculos, antes);
    }
}
}  // namespace
