// Keys that belong to a window rather than to one control: Enter on the focused button, the
// keys that change tabs.
#include "platform/ui/AtalhosDeAbas.h"
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Enter and the keypad's Enter press the button that has the focus, as Space does; Enter typed
// in a box presses no button, and a disabled button stays unpressed.
TEST(TeclasDaJanela, EnterPressionaOBotaoComOFoco)
{
    QDialog janela;
    auto* l = new QVBoxLayout(&janela);
    auto* caixa = new QLineEdit(&janela);
    QPushButton* gravar = plataforma::ui::criaBotao(&janela, "cmdgravar", "&Gravar");
    QPushButton* fechar = plataforma::ui::criaBotao(&janela, "cmdFechar", "&Fechar");
    for (QWidget* w : {static_cast<QWidget*>(caixa), static_cast<QWidget*>(gravar), static_cast<QWidget*>(fechar)}) l->addWidget(w);
    int gravados = 0, fechados = 0;
    QObject::connect(gravar, &QPushButton::clicked, [&] { ++gravados; });
    QObject::connect(fechar, &QPushButton::clicked, [&] { ++fechados; });
    janela.show();
    QApplication::setActiveWindow(&janela);

    gravar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gravar, Qt::Key_Return);
    QTest::keyClick(gravar, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(gravar, Qt::Key_Space);
    EXPECT_EQ(gravados, 3);
    EXPECT_EQ(fechados, 0);
    EXPECT_TRUE(janela.isVisible()) << "Enter on a button is not the dialog's Enter";

    caixa->setFocus(Qt::TabFocusReason);
    QTest::keyClick(caixa, Qt::Key_Return);
    EXPECT_EQ(gravados + fechados, 3);

    fechar->setFocus(Qt::TabFocusReason);
    fechar->setEnabled(false);
    QTest::keyClick(fechar, Qt::Key_Return);
    EXPECT_EQ(fechados, 0);
}

// Ctrl+Tab and Ctrl+PgDn change the window's tab from a button outside every tab too, and the
// tab chosen, by the keys or by a click, has the focus on its first control, not on the button.
TEST(TeclasDaJanela, TeclasDeAbaDeUmBotaoEFocoNoPrimeiroControleDaAba)
{
    QWidget janela;
    plataforma::ui::nomeiaJanela(&janela, "frmAbas", QStringLiteral("Abas"));
    auto* l = new QVBoxLayout(&janela);
    auto* abas = new QTabWidget(&janela);
    QList<QLineEdit*> primeiras;
    for (int i = 0; i < 3; ++i) {
        auto* pagina = new QWidget;
        auto* v = new QVBoxLayout(pagina);
        auto* rotulo = new QLineEdit(pagina);
        rotulo->setReadOnly(true);
        rotulo->setFocusPolicy(Qt::NoFocus);   // takes no focus: the first control is the next one
        v->addWidget(rotulo);
        primeiras << new QLineEdit(pagina);
        v->addWidget(primeiras.last());
        v->addWidget(new QLineEdit(pagina));
        abas->addTab(pagina, QStringLiteral("Aba %1").arg(i + 1));
    }
    l->addWidget(abas);
    QPushButton* gravar = plataforma::ui::criaBotao(&janela, "cmdgravar", "&Gravar");
    l->addWidget(gravar);
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int para;
    } casos[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                 {Qt::Key_PageDown, Qt::ControlModifier, 2},
                 {Qt::Key_PageDown, Qt::ControlModifier, 0},
                 {Qt::Key_PageUp, Qt::ControlModifier, 2},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.para);
        gravar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(gravar, c.tecla, c.mods);
        EXPECT_EQ(abas->currentIndex(), c.para);
        EXPECT_EQ(QApplication::focusWidget(), primeiras.at(c.para));
    }
    // From inside a tab the focus goes to the first control of the next one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(abas->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), primeiras.at(2));

    gravar->setFocus(Qt::TabFocusReason);
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), primeiras.at(0));
}
}  // namespace
