// The tuvo executable.
#include "platform/servicos/ServicosQt.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plataforma::ServicosQt servicos;
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Tuvo Ruvovi 2012"));
    janela.setCentralWidget(new QMdiArea(&janela));
    janela.resize(1024, 700);
    janela.show();
    return app.exec();
}
