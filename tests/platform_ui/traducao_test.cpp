// Qt's own dialogs in Portuguese once the program loaded Qt's pt-BR catalogue. On a machine
// without the catalogue the program runs in Qt's English; the test then has nothing to check.
#include "platform/ui/Traducao.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {
QStringList textos(const QWidget& janela)
{
    QStringList t;
    for (const QLabel* l : janela.findChildren<QLabel*>()) t << l->text();
    for (const QPushButton* b : janela.findChildren<QPushButton*>()) t << b->text();
    return t;
}

TEST(Traducao, DialogosDoQtEmPortugues)
{
    if (!plataforma::ui::carregaTraducaoQt()) GTEST_SKIP() << "catálogo pt-BR do Qt ausente nesta máquina";
    EXPECT_TRUE(plataforma::ui::carregaTraducaoQt());   // a second call installs nothing more
    EXPECT_EQ(qApp->findChildren<QTranslator*>(QStringLiteral("traducaoQt")).size(), 1);

    QFileDialog arquivo;
    arquivo.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList a = textos(arquivo);
    for (const char* ingles : {"Look in:", "&File name:", "Files of type:", "Cancel", "&Open"})
        EXPECT_FALSE(a.contains(QString::fromLatin1(ingles))) << ingles;
    for (const char* portugues : {"Procurar em:", "&Nome do arquivo:", "Cancelar"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(portugues))) << portugues << ": " << qPrintable(a.join(" | "));

    QPrinter impressora;
    QPrintDialog impressao(&impressora);
    const QStringList p = textos(impressao);
    EXPECT_EQ(impressao.windowTitle(), QStringLiteral("Imprimir"));
    for (const char* portugues : {"&Imprimir", "Cancelar", "Cópias:"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(portugues))) << portugues << ": " << qPrintable(p.join(" | "));
    EXPECT_FALSE(p.contains(QStringLiteral("Copies:")));
    delete qApp->findChild<QTranslator*>(QStringLiteral("traducaoQt"));   // the other tests run untranslated
}
}  // namespace
