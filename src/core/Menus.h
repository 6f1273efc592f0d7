#pragma once
// The main window's menu tree: six menus whose items form indexed arrays ("a", "G", "G1",
// "r", "i", "T", "U" ...). The index of an item is fixed (gaps included) because the
// enabling rules and the login address items by (array, index).
//
// TabelaMenus() is the one table from menu item to what it does: the permission it checks,
// and the window it opens (by name, see Janelas.h) or the routine it runs.
#include <QKeySequence>
#include <QString>
#include <QList>
#include <functional>

class frmMenu;

enum class Checagem { Nenhuma, P01, P02, P03, P03eP04, P05, P06 };

enum class AcaoMenu {
    Separador,
    Submenu,         // `janela` names the sub-array the item opens
    Modal,           // `janela` shown modally
    NaoModal,        // `janela` shown without waiting
    Relatorio,       // the shared report dialog, captioned `parametro`, shown modally
    Importador,      // the generic importer, Tag `parametro`, caption `titulo` when given
    Especial,        // `especial` runs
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
    std::function<void(frmMenu&)> especial;
};

struct MenuPrincipal {
    QString nome;      // objectName: "mnuArq" ...
    QString legenda;
    QString arranjo;   // the item array it holds
};

const QList<MenuPrincipal>& MenusPrincipais();
const QList<ItemMenu>& TabelaMenus();
const ItemMenu* ItemDaTabela(const QString& arranjo, int indice);

// Entry, report and import items follow the annexes due and the body's kind, sphere and
// folder; they act on the main window that is open (and create it when there is none).
void HabilitaMenus();
// Switches off the import items whose entry item is off (never switches one on).
void HabilitaMenusImportacao();
