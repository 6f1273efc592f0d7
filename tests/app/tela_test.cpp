// The largest dialogs of the entry road fit a 1366 x 768 screen (less a task bar) with their
// buttons in view, in the house font: their layouts never ask for more than that.
#include "admin/frmConfSistema.h"
#include "app/janelas/TodasAsJanelas.h"
#include "core/SessaoDeTeste.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Posicionamento.h"

#include <QApplication>
#include <QPushButton>

namespace {
class Tela : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        RegistraTodasAsJanelas();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        fonteAntes_ = QApplication::font();
        plataforma::ui::aplicaFonteDaCasa();
    }
    void TearDown() override
    {
        QApplication::setFont(fonteAntes_);
        SessaoDeTeste::TearDown();
    }

private:
    QFont fonteAntes_;
};
}  // namespace

TEST_F(Tela, ConfiguracaoCabeNumaTelaDe1366Por768)
{
    const QRect tela(0, 0, 1366, 768 - 40);
    frmConfSistema j;
    const QSize minimo = j.minimumSizeHint().expandedTo(j.minimumSize());
    const QSize comMoldura = minimo.grownBy(plataforma::ui::molduraDaJanela(&j));
    EXPECT_LE(comMoldura.width(), tela.width()) << minimo.width();
    EXPECT_LE(comMoldura.height(), tela.height()) << minimo.height();
    // As opened: centred, inside the screen the test runs on, its buttons on it.
    const std::unique_ptr<QObject> ajuste(plataforma::ui::instalaAjusteDeJanelas());
    j.show();
    const QRect area = plataforma::ui::areaUtilDaTela(&j);
    const QRect r(j.pos(), j.size().grownBy(plataforma::ui::molduraDaJanela(&j)));
    if (comMoldura.height() <= area.height()) {
        EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QRect botao(j.cmdFechar->mapTo(&j, QPoint(0, 0)), j.cmdFechar->size());
        EXPECT_TRUE(j.rect().contains(botao));
    }
    j.hide();   // closing would run the configuration checks, which are not the point here
}
