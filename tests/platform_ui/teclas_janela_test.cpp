// Keys that belong to a window rather than to one control: Enter on the focused button.
#include "platform/ui/Controles.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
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

}  // namespace
