/*
 * Checks which menu items are enabled for a body, given the flags of the annexes due, its kind,
 * its sphere and its folder. Each test sets the working state, calls HabilitaMenus, in some cases
 * HabilitaMenusImportacao after it, and compares items of the main window, addressed by an array
 * name and an index. The window lives through a whole test, so a later call starts from the items
 * as the earlier one left them.
 */
#include "core/Menus.h"
#include "core/frmMenu.h"
#include "support/OrgaoDeTeste.h"

#include <QAction>

namespace {
struct Item {
    const char* arranjo;
    int indice;
    bool habilitado;
};
}  // namespace

class HabilitaMenusTeste : public OrgaoDeTeste {
protected:
    std::unique_ptr<frmMenu> janela;
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("AURORA"));  // kind A, municipal
        janela = std::make_unique<frmMenu>();
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what it was created on.
        janela.reset();
        OrgaoDeTeste::TearDown();
    }
    // Replaces the whole set of flags. The values are positions in AnexosObrigatorios, not annex
    // numbers: from Anexo 23 on they differ, as with 31 for Anexo 30.
    void devidos(std::initializer_list<int> flags)
    {
        estado().AnexosObrigatorios.fill(0);
        for (int f : flags) estado().AnexosObrigatorios[f] = 1;
    }
    // The item is dereferenced unchecked, so each address listed must exist in the window.
    void confere(std::initializer_list<Item> itens)
    {
        for (const auto& i : itens)
            EXPECT_EQ(janela->item(QString::fromLatin1(i.arranjo), i.indice)->isEnabled(), i.habilitado)
                << i.arranjo << " " << i.indice;
    }
};

TEST_F(HabilitaMenusTeste, ItensSeguemAsFlagsDoTresAoVinteENove)
{
    // Flag 31 is chosen because it looks like Anexo 31 but belongs to Anexo 30; the items of index
    // 29 must stay off with it.
    devidos({13, 31, 41});  // Anexo 13, Anexo 30 (not 29), Anexo 40
    HabilitaMenus();
    HabilitaMenusImportacao();
    confere({{"G", 12, true}, {"r", 12, true}, {"i", 13, true},     // Anexo 13 due
             {"G", 13, false}, {"r", 13, false}, {"i", 14, false},  // Anexo 14 not due
             {"G", 29, false}, {"r", 29, false}, {"i", 29, false}, {"i", 31, false}, {"i", 37, false},
             {"r", 31, true},                                        // Anexo 40 report follows flag 41
             {"G", 31, true},                                        // municipal: Anexo 40 entry always on
             {"G", 32, true}, {"r", 32, true},                       // kind A delivers Anexo 42
             {"G", 34, true}, {"a", 9, true}, {"T", 5, false}, {"i", 38, false}});
}

TEST_F(HabilitaMenusTeste, ImportacaoDesligadaSoVoltaNasSeisQueSeguemAEntrada)
{
    devidos({});
    HabilitaMenus();
    HabilitaMenusImportacao();
    confere({{"G", 4, false}, {"i", 5, false}, {"i", 13, false}});
    // With both annexes due again their entry items return, but the import item 5 stays off while
    // 13 comes back.
    devidos({5, 13});
    HabilitaMenus();
    HabilitaMenusImportacao();
    confere({{"G", 4, true}, {"r", 4, true}, {"i", 5, false}, {"G", 12, true}, {"i", 13, true}});
}

TEST_F(HabilitaMenusTeste, TipoEsferaEPastaDecidemAnexos40E42)
{
    auto& e = estado();
    devidos({});
    // The flags are all 0 here, so only the kind, the sphere and the folder can enable the items
    // checked below.
    e.CodigoOrgao = QStringLiteral("G001");  // kind F, state
    HabilitaMenus();
    confere({{"G", 31, false}, {"G", 32, true}});

    // The folder name is compared with its case: "seplan" changes nothing, "SEPLAN" enables the
    // Anexo 40 entry for this state body.
    e.PastaOrgao = QStringLiteral("seplan");
    HabilitaMenus();
    confere({{"G", 31, false}});
    e.PastaOrgao = QStringLiteral("SEPLAN");
    HabilitaMenus();
    confere({{"G", 31, true}});

    // A kind "G" body switches the Anexo 42 items off for the rest of the run.
    e.BancoOrgao.executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = 'G' WHERE Codigo = 'G001'"));
    HabilitaMenus();
    confere({{"G", 32, false}, {"r", 32, false}});
    // P001 is of kind A, which enables Anexo 42 in a new window, yet the items switched off under
    // G001 do not come back.
    e.CodigoOrgao = QStringLiteral("P001");
    HabilitaMenus();
    confere({{"G", 32, false}, {"r", 32, false}, {"G", 31, true}});

    // A body without a row loses Anexo 42 and keeps the Anexo 40 entry item.
    e.CodigoOrgao = QStringLiteral("NAOHA");
    HabilitaMenus();
    confere({{"G", 31, true}});
}

// The pair of array name and index is the key by which an item is found, so a repeated pair would
// make one of the two unreachable by address.
TEST(TabelaMenus, CadaItemTemUmEnderecoSo)
{
    QSet<QPair<QString, int>> vistos;
    for (const auto& i : TabelaMenus()) {
        const QPair<QString, int> chave{i.arranjo, i.indice};
        EXPECT_FALSE(vistos.contains(chave)) << i.arranjo.toStdString() << " " << i.indice << " repetido";
        vistos.insert(chave);
    }
    EXPECT_EQ(ItemDaTabela(QStringLiteral("U"), 0)->atalho, QKeySequence(Qt::Key_F1));
    // The indices of an array may have gaps; an address without an item gives null.
    EXPECT_EQ(ItemDaTabela(QStringLiteral("i"), 2), nullptr);
}
