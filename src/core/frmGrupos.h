#pragma once
// The administration groups of the body database and the permission codes each holds.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

class frmGrupos : public QDialog {
    Q_OBJECT
public:
    explicit frmGrupos(QWidget* pai = nullptr);

    QLineEdit* txtCod = nullptr;
    QLineEdit* txtDesc = nullptr;
    QListWidget* lstPermissoes = nullptr;
    QTableWidget* grdGrupos = nullptr;
    QPushButton *cmdNovo = nullptr, *cmdOk = nullptr, *cmdExcluir = nullptr, *cmdFechar = nullptr,
                *cmdAjuda = nullptr;

    // Picking grid row `linha` (0 is the first group).
    void escolheLinha(int linha);

private:
    void carregaGrade();
    void carregaPermissoes();
    void novo();
    void grava();
    void exclui();
};
