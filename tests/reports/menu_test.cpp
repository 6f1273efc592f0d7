// The report items of the main window reach the report windows this library registers.
#include "core/SessaoDeTeste.h"
#include "core/Janelas.h"
#include "reports/JanelasRelatorios.h"
#include "reports/frmRelAnexo1R.h"
#include "reports/frmRelatorios.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// Extends the session fixture so that each test starts with the report windows registered and a
// body prepared, before the login.
class MenuRelatorios : public SessaoDeTeste {
protected:
    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        RegistraJanelasRelatorios();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
    }
};

TEST_F(MenuRelatorios, ItemDeAnexoAbreODialogoModalComALegendaEItemDeReceitaAJanelaNaAreaDeTrabalho)
{
    entra();
    janela->show();
    QString visto;
    {
        // The handler must be in place before aciona opens the modal dialog: it reads the title
        // and the bimester, then clicks cmdFechar, without which the modal call would not return.
        auto m = aoAbrirModal([&](QWidget* w) {
            auto* d = qobject_cast<frmRelatorios*>(w);
            ASSERT_TRUE(d);
            visto = d->windowTitle() + u'|' + d->txtBimReferencia->text();
            clica(d->cmdFechar);
        });
        janela->aciona(QStringLiteral("r"), 1);
    }
    EXPECT_EQ(visto, QStringLiteral("Relatório - Anexo 02|03/2012"));

    // The test triggers the item without opening the menu on screen, so the signal is sent by hand
    // first.
    emit janela->submenu(QStringLiteral("R1"))->aboutToShow();
    janela->aciona(QStringLiteral("R1"), 0);
    QApplication::processEvents();
    const auto janelas = janela->areaTrabalho()->subWindowList();
    ASSERT_EQ(janelas.size(), 1);
    auto* receita = qobject_cast<frmRelAnexo1R*>(janelas[0]->widget());
    ASSERT_TRUE(receita);
    EXPECT_EQ(receita->txtBimReferencia->text(), QStringLiteral("03/2012"));
    clica(receita->cmdFechar);
    // Objects handed to deleteLater survive until a DeferredDelete event is delivered; flushing
    // those events lets the closed window and its frame leave subWindowList before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela->areaTrabalho()->subWindowList().isEmpty()) << "\"&Fechar\" leva a moldura junto";
}

}  // namespace
