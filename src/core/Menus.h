#pragma once
// The main window's menu tree: six menus whose items form indexed arrays ("a", "G", "G1",
// "r", "i", "T", "U" ...). The index of an item is fixed (gaps included) because the
// enabling rules and the login address items by (array, index).
//
// TabelaMenus() is the one table from menu item to what it does: the permission it checks,
// and the window it opens (by name, see Janelas.h) or the main window's routine it runs. It is
// the only place that names the windows the menus open; the table knows nothing of the main
// window, which reads it (frmMenu) and switches its items on and off (HabilitaMenus).
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QList>
#include <functional>

struct EscolhaPorPerfil;
class PerfilOrgao;

enum class Checagem { Nenhuma, P01, P02, P03, P03eP04, P05, P06 };

enum class AcaoMenu {
    Separador,
    Submenu,         // `janela` names the sub-array the item opens
    Modal,           // `janela` shown modally
    NaoModal,        // `janela` shown without waiting
    Relatorio,       // the shared report dialog, captioned `parametro`, shown modally
    Importador,      // the generic importer, Tag `parametro`, caption `titulo` when given
    Especial,        // the main window's routine `rotina` runs (on window `janela`, if named)
};

// The main window's own routines that items run.
enum class RotinaMenu {
    Nenhuma, Logoff, Sair, Layouts, Backup, Atualiza, Tutorial, Ajuda, Manual, AnexosObrigatorios
};

struct ItemMenu {
    QString arranjo;
    int indice = 0;
    QString legenda;
    Checagem checagem = Checagem::Nenhuma;
    AcaoMenu acao = AcaoMenu::Separador;
    QString janela;
    QString parametro;
    QString titulo;
    bool desligado = false;  // switched off at design: never enabled, never acts
    QKeySequence atalho;
    RotinaMenu rotina = RotinaMenu::Nenhuma;
    // An entry item whose window depends on the body's kind: the annex catalogue's choice of
    // layout, which names both windows (`janela` is then its default one).
    const EscolhaPorPerfil* leiaute = nullptr;

    // The window this item opens for a body: the layout its profile picks (a body without its
    // row in tabOrgaos throws where the choice needs that row).
    QString janelaDoOrgao(const PerfilOrgao& perfil) const;
    // Every window the item may open ("" for none).
    QStringList janelas() const;
};

struct MenuPrincipal {
    QString nome;      // objectName: "mnuArq" ...
    QString legenda;
    QString arranjo;   // the item array it holds
};

const QList<MenuPrincipal>& MenusPrincipais();
const QList<ItemMenu>& TabelaMenus();
const ItemMenu* ItemDaTabela(const QString& arranjo, int indice);

// Windows of subsystems above the core that are opened without a menu item, named here with
// the others: the reminder at exit, the first-run wizard and the body list at start-up, and the
// previous year's import offered after a new body's configuration.
QString JanelaLembreteBackup();
QString JanelaAssistente();
QString JanelaOrgaos();
QString JanelaImportaAnoAnterior();
// Every window name the table holds, each once, the reminder's included.
QStringList JanelasDaTabela();
