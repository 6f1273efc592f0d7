// The whole menu tree walked as a user walks it, by keyboard (arrows into each sub-menu) and
// by mouse (resting on a sub-menu's item until it opens), with real message boxes answered by
// their OK button: a refusal closes the menus and says "Acesso Negado" once, and nothing ends
// the program.
#include "SessaoDeTeste.h"
#include "core/Acesso.h"
#include "core/Menus.h"
#include "platform/servicos/DialogosQt.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {
// The program's own boxes, each answered with OK as soon as it is on screen; every box shown
// is counted by its title.
class CaixasReais : public plataforma::DialogosQt {
public:
    QStringList titulos;
    QStringList textos;

    void mensagem(const QString& texto, const QString& titulo, plataforma::Icone icone) override
    {
        titulos << titulo;
        textos << texto;
        QTimer::singleShot(0, [] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                if (auto* ok = caixa->button(QMessageBox::Ok)) ok->click();
        });
        DialogosQt::mensagem(texto, titulo, icone);
    }
};

enum class Modo { Teclado, Mouse };

class ArvoreDeMenus : public SessaoDeTeste {
protected:
    CaixasReais caixas;
    plataforma::Dialogos* antes = nullptr;

    void SetUp() override
    {
        SessaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabGrupos VALUES ('02', 'SEM PERMISSAO', '')"));
        estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabUsuarios VALUES ('002', 'LIA', 'LIA', ?, '02')"),
                                    {CodificaSenha(QStringLiteral("lia12345"))});
    }
    void TearDown() override
    {
        if (antes) plataforma::servicos().instalaDialogos(antes);
        SessaoDeTeste::TearDown();
    }

    void entraComCaixasReais(const QString& nome, const QString& senha)
    {
        entra(nome, senha);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        antes = plataforma::servicos().instalaDialogos(&caixas);
    }

    static void fechaMenus()
    {
        for (int n = 0; n < 16 && QApplication::activePopupWidget(); ++n) QApplication::activePopupWidget()->close();
        QCoreApplication::processEvents();
    }

    // Opens the sub-menu of `item`, an item of the open menu `menu`, as the user would.
    static void abreSubmenu(QMenu* menu, QAction* item, Modo modo)
    {
        if (modo == Modo::Teclado) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Right);
        } else {
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
            QTest::qWait(menu->style()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay, nullptr, menu) + 150);
        }
        QTest::qWait(50);
    }

    // Every menu of the bar and every sub-menu, each opened once; returns the sub-menus opened
    // (by their item's text) in order.
    QStringList percorre(Modo modo)
    {
        QStringList abertos;
        for (QAction* topo : janela->menuBar()->actions()) {
            QMenu* menu = topo->menu();
            if (!menu) continue;
            for (QAction* item : menu->actions()) {
                if (!item->menu() || !item->isEnabled() || !item->isVisible()) continue;
                fechaMenus();
                janela->menuBar()->setActiveAction(topo);
                QCoreApplication::processEvents();
                if (!menu->isVisible()) {
                    ADD_FAILURE() << "o menu " << topo->text().toStdString() << " não abriu";
                    continue;
                }
                abreSubmenu(menu, item, modo);
                abertos << item->text();
            }
        }
        fechaMenus();
        return abertos;
    }
};

TEST_F(ArvoreDeMenus, UsuarioSemPermissaoOuvemUmaRecusaPorSubmenuENaoDerrubaOPrograma)
{
    entraComCaixasReais(QStringLiteral("LIA"), QStringLiteral("lia12345"));
    for (Modo modo : {Modo::Teclado, Modo::Mouse}) {
        SCOPED_TRACE(modo == Modo::Teclado ? "teclado" : "mouse");
        caixas.titulos.clear();
        caixas.textos.clear();
        const QStringList abertos = percorre(modo);
        QTest::qWait(50);
        // Anexo 01 and Anexo 27 of the entry menu, the report and import parents: each refused
        // once; sub-menus that rely on their parent's check (and have none of their own) open.
        int recusados = 0;
        for (const QString& legenda : abertos) {
            const ItemMenu* it = nullptr;
            for (const ItemMenu& m : TabelaMenus())
                if (m.acao == AcaoMenu::Submenu && m.legenda == legenda) it = &m;
            ASSERT_NE(it, nullptr) << legenda.toStdString();
            if (it->checagem != Checagem::Nenhuma) ++recusados;
        }
        EXPECT_GT(recusados, 0);
        EXPECT_EQ(caixas.titulos, QStringList(recusados, QStringLiteral("Acesso Negado"))) << abertos.join(u'|').toStdString();
        EXPECT_EQ(caixas.textos.value(0), QStringLiteral("O usuário 'LIA' não tem acesso a esta operação."));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(janela->isVisible());
    }
    // Every item of every menu that checks a permission, clicked: one refusal each, nothing
    // opened.
    caixas.titulos.clear();
    int gated = 0;
    for (const ItemMenu& m : TabelaMenus()) {
        if (m.acao == AcaoMenu::Separador || m.acao == AcaoMenu::Submenu || m.desligado ||
            m.checagem == Checagem::Nenhuma)
            continue;
        QAction* a = janela->item(m.arranjo, m.indice);
        ASSERT_NE(a, nullptr);
        if (!a->isEnabled()) continue;
        // An item of a sub-menu acts only after its parent was granted, which it was not here.
        if (m.arranjo != u"a" && m.arranjo != u"G" && m.arranjo != u"r" && m.arranjo != u"i") continue;
        a->trigger();
        QTest::qWait(10);
        ++gated;
    }
    EXPECT_GT(gated, 0);
    EXPECT_EQ(caixas.titulos, QStringList(gated, QStringLiteral("Acesso Negado")));
    EXPECT_TRUE(janela->areaTrabalho()->subWindowList().isEmpty());
}

TEST_F(ArvoreDeMenus, AdministradorAbreTodosOsSubmenusSemCaixa)
{
    entraComCaixasReais(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"));
    for (Modo modo : {Modo::Teclado, Modo::Mouse}) {
        SCOPED_TRACE(modo == Modo::Teclado ? "teclado" : "mouse");
        const QStringList abertos = percorre(modo);
        EXPECT_GE(abertos.size(), 3);
        EXPECT_TRUE(caixas.titulos.isEmpty()) << caixas.textos.join(u'|').toStdString();
    }
    // A granted sub-menu stays open on screen with its items.
    QMenu* registro = janela->findChild<QMenu*>(QStringLiteral("mnuReg"));
    ASSERT_NE(registro, nullptr);
    janela->menuBar()->setActiveAction(registro->menuAction());
    QCoreApplication::processEvents();
    abreSubmenu(registro, janela->item(QStringLiteral("G"), 0), Modo::Teclado);
    EXPECT_TRUE(janela->submenu(QStringLiteral("G1"))->isVisible());
    fechaMenus();
}
}  // namespace
