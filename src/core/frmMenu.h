#pragma once
// The main window: the work area that holds the windows opened from the menus, the six
// menus and the status bar. Its load asks for the login; its activation writes the caption;
// closing it asks for confirmation and may offer a backup.
#include <QHash>
#include <QMainWindow>
#include <QPair>
#include <QSet>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
struct ItemMenu;

class frmMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* pai = nullptr);
    ~frmMenu() override;

    // The main window that exists, or nullptr.
    static frmMenu* atual();
    // The main window, created, loaded and shown when there is none yet; nullptr when its
    // load ended the program.
    static frmMenu* principal();

    // Load: login, tutorial, help. False when the program was ended.
    bool Form_Load();
    // Writes the caption with the version, the body and the open bimester.
    void Form_Activate();
    // Whether the backup reminder is on for the open body.
    static bool BackupAtivo();

    QAction* item(const QString& arranjo, int indice) const;
    QMenu* submenu(const QString& arranjo) const;
    QMdiArea* areaTrabalho() const { return area_; }
    // Status bar panel 1..7.
    QLabel* painel(int n) const;

    // A click on an item (also what opening an item's sub-menu does).
    void aciona(const QString& arranjo, int indice);

    // Shows the login modally; after a login, prepares the window for work. False when the
    // login window was closed and the program ended.
    bool MostraLogin();

    // Closes every window of the work area, each running its own close handling. False when a
    // window stayed open (its pending row was refused with its box).
    bool FechaJanelasDaAreaDeTrabalho();

    // Items that run a routine of the main window.
    void EfetuaLogoff();
    void MostraLayouts();
    void AbreBackup(bool fechar);
    void Atualiza();
    void MostraTutorial(bool peloMenu);
    void MostraAjudaPrograma();
    void AbreManual();
    void MostraAnexosObrigatorios();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void montaMenus();
    void montaBarraStatus();
    void atualizaRelogio();
    // The item's permission check; without `avisa`, no box is shown either way.
    bool checa(int checagem, bool avisa);
    // A sub-menu that is opening: its parent item's check.
    void abreSubmenu(const QString& arranjo, int indice);
    void acionaEntrada(const ItemMenu& it);
    void executa(const ItemMenu& it, const QString& janela);
    void executaRotina(int rotina);

    QMdiArea* area_ = nullptr;
    QHash<QPair<QString, int>, QAction*> itens_;
    QHash<QString, QMenu*> submenus_;
    QHash<QString, QPair<QString, int>> pais_;  // sub-array -> the item that opens it
    QHash<QString, bool> liberados_;            // sub-array -> last check of its parent granted
    QSet<QString> recusasPendentes_;            // sub-arrays whose refusal box is still to come
    QList<QLabel*> paineis_;
    QTimer* relogio_ = nullptr;
    bool logado_ = false;
};

// Entry, report and import items follow the annexes due and the body's kind, sphere and
// folder; they act on the main window that is open (and create it when there is none).
void HabilitaMenus();
// Switches off the import items whose entry item is off (never switches one on).
void HabilitaMenusImportacao();
// After the body database in use changed (a restore, another body chosen, another bimester
// opened): the annexes-due window reads the open bimester, the annexes due and the body's name
// again from it and shows them, and the main window's menus and caption follow.
void ReleEstadoDoOrgao(QWidget* pai);
