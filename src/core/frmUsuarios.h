#pragma once
// The users of the body database: name, login name, password and group.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmUsuarios : public QDialog {
    Q_OBJECT
public:
    explicit frmUsuarios(QWidget* pai = nullptr);

    QLineEdit *txtCod = nullptr, *txtNome = nullptr, *txtUser = nullptr, *txtSenha = nullptr;
    QPushButton* cmdAltSenha = nullptr;
    QComboBox* cmbGrupo = nullptr;
    QTableWidget* grdUsuarios = nullptr;
    QPushButton *cmdNovo = nullptr, *cmdOk = nullptr, *cmdExcluir = nullptr, *cmdFechar = nullptr,
                *cmdAjuda = nullptr;

    // Picking grid row `linha` (0 is the first user).
    void escolheLinha(int linha);

private:
    void carregaGrade();
    void novo();
    void alteraSenha();
    void grava();
    void exclui();
    void recusa(const QString& motivo, QWidget* foco);
};
