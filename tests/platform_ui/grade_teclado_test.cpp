// The keyboard's place in the grid: the current cell drawn in its frame and the cell that gets
// the key; Tab, Enter and the side arrows skip display-only columns; a key a cell refuses is
// dropped whole with a beep.
#include "FormaDeTeste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>
#include <functional>
#include <initializer_list>

namespace teste {
namespace {

// Text columns of these titles, each adjusted by the case before it is added.
void colunasNomeadas(FormaDeTeste& f, std::initializer_list<const char*> nomes, const std::function<void(Coluna&)>& ajusta)
{
    f.grade->limparColunas();
    for (const char* nome : nomes) {
        Coluna col;
        col.titulo = QString::fromLatin1(nome);
        ajusta(col);
        f.grade->adicionarColuna(col);
    }
}

// Columns A, B (display only), C, D (no edit kind, unlocked by BeforeCellEdit on row 2 only),
// E (display only).
void montar(FormaDeTeste& f)
{
    colunasNomeadas(f, {"A", "B", "C", "D", "E"}, [](Coluna& col) {
        col.somenteExibicao = col.titulo == u"B" || col.titulo == u"E";
        if (col.titulo == u"D") col.edicao = TipoEdicao::Nenhuma;
    });
    f.em.bce = [&f](int c, bool&) {
        if (c == 4) f.grade->setEdicaoColuna(4, f.grade->linha() == 2 ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
    };
    f.carregar({{"a1", "desc 1", "c1", "d1", "t1"}, {"a2", "desc 2", "c2", "d2", "t2"}});
}

TEST(GradeTeclado, CelulaAtualSempreEmMoldura)
{
    FormaDeTeste f;
    f.colunas(3);
    f.carregar({{"1", "FUNDEB 60%", "x"}, {"2", "Tesouro", "y"}});
    f.dirige.clicar(1, 1);
    EXPECT_TRUE(f.dirige.emMoldura(1, 1));
    EXPECT_FALSE(f.dirige.emMoldura(1, 2));
    f.dirige.tab();
    EXPECT_FALSE(f.dirige.emMoldura(1, 1));
    EXPECT_TRUE(f.dirige.emMoldura(1, 2));
    f.dirige.tecla(Qt::Key_Down);
    EXPECT_TRUE(f.dirige.emMoldura(2, 2));
    // Still drawn when the focus is elsewhere in the window.
    f.gravar->setFocus();
    EXPECT_TRUE(f.dirige.emMoldura(2, 2));
    // The cell in the frame is the one that gets the key.
    f.grade->setFocus();
    f.dirige.digitar(QStringLiteral("7"));
    f.dirige.enter();
    EXPECT_TRUE(f.dirige.emMoldura(2, 3));
    f.grade->gravarLinhaPendente();
    EXPECT_EQ(f.linhaDoArray(2), QStringLiteral("2|7|y"));
    EXPECT_EQ(f.linhaDoArray(1), QStringLiteral("1|FUNDEB 60%|x"));
}

// A grid set up with hidden key columns first takes typing at once in its first column that
// shows it, on the new-row line of an empty list and on the first row of a full one.
TEST(GradeTeclado, GradeQueComecaComColunasOcultasRecebeADigitacaoNaPrimeiraVisivel)
{
    for (const bool comLinhas : {false, true}) {
        SCOPED_TRACE(comLinhas ? "com linhas" : "vazia");
        FormaDeTeste f;
        colunasNomeadas(f, {"id", "pai", "Nome", "Valor"},
                        [](Coluna& col) { col.visivel = col.titulo == u"Nome" || col.titulo == u"Valor"; });
        f.carregar(comLinhas ? QVector<QVector<QVariant>>{{1, 9, QStringLiteral("Casa"), 10}} : QVector<QVector<QVariant>>{});
        f.grade->setFocus();
        EXPECT_EQ(f.grade->coluna(), 3);
        EXPECT_TRUE(f.dirige.emMoldura(comLinhas ? 1 : -1, 3));
        f.dirige.digitar(QStringLiteral("Rua"));
        EXPECT_EQ(f.grade->valor(3).toString(), QStringLiteral("Rua"));
    }
}

TEST(GradeTeclado, TabEnterESetasPulamColunasSoDeExibicao)
{
    struct Caso {
        const char* nome;
        int linha, coluna;
        int tecla;
        Qt::KeyboardModifiers mods;
        QString esperado;   // "linha,coluna"
    };
    const Caso casos[] = {
        {"Tab de A", 1, 1, Qt::Key_Tab, {}, "1,3"},
        {"Enter de A", 1, 1, Qt::Key_Return, {}, "1,3"},
        {"seta direita de A", 1, 1, Qt::Key_Right, {}, "1,3"},
        {"seta esquerda de C", 1, 3, Qt::Key_Left, {}, "1,1"},
        {"Shift+Tab de C", 1, 3, Qt::Key_Backtab, Qt::ShiftModifier, "1,1"},
        {"Tab de C para D, que pode ser liberada", 1, 3, Qt::Key_Tab, {}, "1,4"},
        {"Tab de D passa à linha seguinte", 1, 4, Qt::Key_Tab, {}, "2,1"},
        {"End vai à última parada", 1, 1, Qt::Key_End, {}, "1,4"},
        {"Tab de B (clicada) segue para C", 1, 2, Qt::Key_Tab, {}, "1,3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        FormaDeTeste f;
        montar(f);
        f.dirige.clicar(c.linha, c.coluna);
        f.dirige.tecla(c.tecla, c.mods);
        EXPECT_EQ(QStringLiteral("%1,%2").arg(f.grade->linha()).arg(f.grade->coluna()), c.esperado);
    }

    // A new row typed with Enter never stops on the display-only columns, and lands on a fresh
    // new-row line at A.
    FormaDeTeste f;
    montar(f);
    f.dirige.clicar(-1, 1);
    f.dirige.digitar(QStringLiteral("a3"));
    f.dirige.enter();
    f.dirige.digitar(QStringLiteral("c3"));
    f.dirige.enter();
    EXPECT_EQ(f.posicao(), QStringLiteral("-1,4 pendente"));
    f.dirige.enter();
    EXPECT_EQ(f.posicao(), QStringLiteral("-1,1"));
    ASSERT_EQ(f.linhas.size(), 3);
    EXPECT_EQ(f.linhaDoArray(3), QStringLiteral("a3||c3||"));
}

// The same start when frozen columns follow the hidden ones (the payroll), and when the leading
// columns are not hidden but too narrow for the keyboard: a whole row typed from the first key
// lands in the columns that show it.
TEST(GradeTeclado, PrimeiraTeclaNumaGradeNovaVaiAPrimeiraColunaVisivel)
{
    struct Caso {
        const char* nome;
        int fixas;
        bool largurasZero;
    };
    const Caso casos[] = {
        {"colunas fixas depois das ocultas", 3, false},
        {"colunas estreitas demais para o teclado", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        FormaDeTeste f;
        colunasNomeadas(f, {"Id", "Bim", "Matricula", "Nome"}, [&](Coluna& col) {
            if (col.titulo != u"Id" && col.titulo != u"Bim") return;
            if (c.largurasZero) col.larguraTwips = 10;
            else col.visivel = false;
        });
        if (c.fixas) f.grade->setColunasFixas(c.fixas);
        f.carregar({});
        EXPECT_EQ(f.grade->coluna(), 3);
        f.dirige.digitar(QStringLiteral("M001"));
        f.dirige.tab();
        f.dirige.digitar(QStringLiteral("Joana"));
        f.dirige.tab();
        ASSERT_EQ(f.linhas.size(), 1);
        EXPECT_EQ(f.linhaDoArray(1), QStringLiteral("||M001|Joana"));
    }
}

// A letter typed on a value-list cell picks the item it begins, the list staying closed, and
// Tab stores its code and goes on; the same letter again goes to the next item it begins; a
// letter that begins no item chooses nothing; a word typed picks the item it begins.
TEST(GradeTeclado, LetraNumaListaEscolheOItemQueElaComeca)
{
    struct Caso {
        const char* nome;
        QString letras;
        QString guardado;   // the row in the array after Tab past the list
    };
    const Caso casos[] = {
        {"uma letra", QStringLiteral("p"), QStringLiteral("M001|3|x")},
        {"maiúscula", QStringLiteral("I"), QStringLiteral("M001|2|x")},
        {"a mesma letra de novo", QStringLiteral("aa"), QStringLiteral("M001|4|x")},
        {"letra que nenhum item começa", QStringLiteral("z"), QStringLiteral("M001||x")},
        // The letters typed one after the other are one search while they begin an item.
        {"começo de um item", QStringLiteral("apo"), QStringLiteral("M001|4|x")},
        {"palavra inteira", QStringLiteral("inativo"), QStringLiteral("M001|2|x")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        FormaDeTeste f;
        colunasNomeadas(f, {"Matricula", "Situacao", "Outra"}, [](Coluna& col) {
            if (col.titulo != u"Situacao") return;
            col.edicao = TipoEdicao::Lista;
            col.lista = {{1, QStringLiteral("Ativo")}, {2, QStringLiteral("Inativo")},
                         {3, QStringLiteral("Pensionista")}, {4, QStringLiteral("Aposentado")}};
        });
        f.carregar({});
        f.dirige.digitar(QStringLiteral("M001"));
        f.dirige.tab();
        f.dirige.digitar(c.letras);
        auto* combo = qobject_cast<QComboBox*>(f.grade->editorAtual());
        ASSERT_TRUE(combo);
        EXPECT_FALSE(combo->view()->isVisible());
        f.dirige.tab();
        EXPECT_EQ(f.grade->coluna(), 3);
        f.dirige.digitar(QStringLiteral("x"));
        f.dirige.tab();
        ASSERT_EQ(f.linhas.size(), 1);
        EXPECT_EQ(f.linhaDoArray(1), c.guardado);
    }
}

TEST(GradeTeclado, TeclaRecusadaPelaCelulaBipaESomeInteira)
{
    struct Caso {
        const char* nome;
        int linha, coluna;
        bool bce;          // BeforeCellEdit raised
        int bipes;
        QString depois;    // the row in the array afterwards
    };
    const Caso casos[] = {
        {"coluna só de exibição", 1, 2, false, 4, "a1|desc 1|c1|d1|t1"},
        {"coluna travada que o evento não libera", 1, 4, true, 4, "a1|desc 1|c1|d1|t1"},
        {"coluna que o evento libera nesta linha", 2, 4, true, 0, "a2|desc 2|c2|0202|t2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        FormaDeTeste f;
        montar(f);
        QSignalSpy bipes(f.grade, &GradeNaoVinculada::teclaRecusada);
        f.dirige.clicar(c.linha, c.coluna);
        f.traco.clear();
        f.dirige.digitar(QStringLiteral("0202"));
        EXPECT_EQ(bipes.size(), c.bipes);
        if (c.bipes) {
            EXPECT_EQ(bipes.first().at(0).toInt(), c.coluna);
            EXPECT_EQ(f.grade->editorAtual(), nullptr);   // nothing appears typed
            EXPECT_FALSE(f.grade->linhaPendente());
            EXPECT_EQ(f.dirige.textoExibido(c.linha, c.coluna), f.linhas[c.linha - 1][c.coluna - 1].toString());
        }
        EXPECT_EQ(f.traco.contains(QStringLiteral("BCE %1").arg(c.coluna)), c.bce);
        f.dirige.enter();
        f.grade->gravarLinhaPendente();
        EXPECT_EQ(f.linhaDoArray(c.linha), c.depois);
    }

    // A key the form's own filter drops (KeyPress) is the form's business: no beep.
    FormaDeTeste f;
    montar(f);
    f.em.kp = [](int& k) { if (k == 'x') k = 0; };
    QSignalSpy bipes(f.grade, &GradeNaoVinculada::teclaRecusada);
    f.dirige.clicar(1, 1);
    f.dirige.digitar(QStringLiteral("x"));
    EXPECT_EQ(bipes.size(), 0);
}

// Letters an input method composes (a dead key and its letter on a Brazilian keyboard) are typed
// as keys are: the one that begins a cell's text starts the edit instead of being lost, one in
// the middle of a word goes where the cursor is, and the form's key filter sees each of them.
TEST(GradeTeclado, LetraCompostaEDigitadaComoUmaTecla)
{
    FormaDeTeste f;
    f.colunas(2);
    f.carregar({{"1", "Saneamento"}});
    f.em.kp = [](int& k) {
        if (k == u'ç') k = 0;   // as a digits-only column drops it
    };

    f.dirige.clicar(-1, 1);
    f.dirige.compor(QStringLiteral("Á"));
    f.dirige.digitar(QStringLiteral("gua"));
    f.dirige.tab();
    f.dirige.compor(QStringLiteral("É"));
    f.dirige.digitar(QStringLiteral("tica"));
    f.dirige.tab();   // past the last column: the row is stored
    ASSERT_EQ(f.linhas.size(), 2);
    EXPECT_EQ(f.linhaDoArray(2), QStringLiteral("Água|Ética"));

    f.dirige.clicar(1, 2);
    f.dirige.digitar(QStringLiteral("Sa"));
    f.dirige.compor(QStringLiteral("ú"));
    f.dirige.digitar(QStringLiteral("de"));
    f.dirige.compor(QStringLiteral("ç"));
    f.dirige.enter();
    f.grade->gravarLinhaPendente();
    EXPECT_EQ(f.linhaDoArray(1), QStringLiteral("1|Saúde"));

    // A composed letter the filter drops opens no edit, as a dropped key does.
    f.dirige.clicar(1, 1);
    f.traco.clear();
    f.dirige.compor(QStringLiteral("ç"));
    EXPECT_TRUE(f.traco.contains(QStringLiteral("KP %1").arg(int(u'ç'))));
    EXPECT_EQ(f.grade->editorAtual(), nullptr);
    EXPECT_FALSE(f.grade->linhaPendente());
}
// The numeric pad's decimal key types the decimal comma in a number cell, whether it starts the
// edit or comes in the middle of it, and whatever the form's KeyPress does with a comma; in a
// text cell it types what the keyboard gives.
TEST(GradeTeclado, DecimalDoTecladoNumericoEVirgulaNasCelulasDeNumero)
{
    FormaDeTeste f;
    colunasNomeadas(f, {"Nome", "Valor", "Perc"}, [](Coluna& col) {
        if (col.titulo == u"Valor") col.formato = QStringLiteral("standard");
        if (col.titulo == u"Perc") col.formato = QStringLiteral("fixed");
    });
    f.carregar({{QStringLiteral("a"), QString(), QString()}});
    QList<int> vistas;
    f.em.kp = [&vistas](int& tecla) { vistas << tecla; };
    const auto decimal = [&f] { f.dirige.tecla(Qt::Key_Period, Qt::KeypadModifier); };
    f.dirige.clicar(1, 2);
    f.dirige.digitar(QStringLiteral("15"));
    decimal();
    f.dirige.digitar(QStringLiteral("25"));
    f.dirige.tab();
    decimal();   // the first key of the edit
    f.dirige.digitar(QStringLiteral("5"));
    f.dirige.enter();
    f.grade->gravarLinhaPendente();
    EXPECT_EQ(f.linhaDoArray(1), QStringLiteral("a|15,25|,5"));
    EXPECT_TRUE(vistas.contains(int(u','))) << "the form's KeyPress sees the comma";
    EXPECT_FALSE(vistas.contains(int(u'.')));

    f.dirige.clicar(1, 1);
    f.dirige.digitar(QStringLiteral("b"));
    decimal();
    f.dirige.enter();
    f.grade->gravarLinhaPendente();
    EXPECT_EQ(f.linhaDoArray(1), QStringLiteral("b.|15,25|,5"));
}
}  // namespace
}  // namespace teste
