#pragma once
// The change-password dialog of the users window: checks the current password of the user
// being edited (estado().CodigoUsuarioEdicao), takes the new one twice and writes it into
// the users window's password box. It writes nothing to the database.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmAlteraSenha : public QDialog {
    Q_OBJECT
public:
    // `destino`: the users window's password box.
    explicit frmAlteraSenha(QLineEdit* destino, QWidget* pai = nullptr);

    QLineEdit *txtSenhaAnt = nullptr, *txtSenhaNova = nullptr, *txtConSenha = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdFechar = nullptr;

private:
    void confirma();
    QLineEdit* destino_;
};
