// Windows fitted to the screen as they open: one placed off screen comes back inside, one larger
// than the screen is made to fit, one already inside stays where it is.
#include "platform/ui/Posicionamento.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {
using namespace plataforma::ui;

QRect comMoldura(const QWidget& w) { return QRect(w.pos(), w.size().grownBy(molduraDaJanela(&w))); }

TEST(Posicionamento, JanelaAbreDentroDaTelaENuncaMaiorQueEla)
{
    const std::unique_ptr<QObject> ajuste(instalaAjusteDeJanelas());
    EXPECT_EQ(instalaAjusteDeJanelas(), ajuste.get());   // a second call adds nothing
    const QRect tela = areaUtilDaTela(nullptr);
    struct Caso {
        const char* nome;
        QPoint posicao;
        QSize tamanho;
        bool comLayout;
    };
    const Caso casos[] = {
        {"fora, à direita e abaixo", QPoint(tela.right() + 500, tela.bottom() + 500), QSize(300, 200), false},
        {"acima e à esquerda", QPoint(-400, -300), QSize(300, 200), false},
        {"maior que a tela", QPoint(0, 0), tela.size() + QSize(200, 300), false},
        {"saindo pela base, com layout", QPoint(20, tela.bottom() - 100), QSize(400, 300), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QDialog janela;
        if (c.comLayout) (new QVBoxLayout(&janela))->addWidget(new QLabel(QStringLiteral("Campo"), &janela));
        janela.resize(c.tamanho);
        janela.move(c.posicao);
        janela.show();
        const QRect r = comMoldura(janela);
        EXPECT_TRUE(tela.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }

    // A window that fits is not moved.
    QDialog dentro;
    dentro.resize(200, 100);
    dentro.move(tela.topLeft() + QPoint(30, 40));
    dentro.show();
    EXPECT_EQ(dentro.pos(), tela.topLeft() + QPoint(30, 40));
    EXPECT_EQ(dentro.size(), QSize(200, 100));
}

TEST(Posicionamento, RetanguloDentroDaArea)
{
    const QRect area(0, 0, 800, 600);
    EXPECT_EQ(retanguloDentro(QRect(700, 500, 300, 200), area), QRect(500, 400, 300, 200));
    EXPECT_EQ(retanguloDentro(QRect(-50, 10, 900, 100), area), QRect(0, 10, 800, 100));
    EXPECT_EQ(retanguloDentro(QRect(10, 20, 30, 40), area), QRect(10, 20, 30, 40));
}
}  // namespace
