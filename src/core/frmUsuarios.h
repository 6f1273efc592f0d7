#pragma once
// The users of the body database: name, login name, password and group.
#include "JanelaCadastro.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmUsuarios : public JanelaCadastro {
    Q_OBJECT
public:
    explicit frmUsuarios(QWidget* pai = nullptr);

    QLineEdit *txtCod = nullptr, *txtNome = nullptr, *txtUser = nullptr, *txtSenha = nullptr;
    QPushButton* cmdAltSenha = nullptr;
    QComboBox* cmbGrupo = nullptr;
    QTableWidget* grdUsuarios = nullptr;
    // cmdNovo, cmdOk, cmdExcluir, cmdFechar and cmdAjuda are the base's.

    void escolheLinha(int linha) override;

private:
    void carregaGrade();
    void novo() override;
    void alteraSenha();
    void grava() override;
    void exclui() override;
    void recusa(const QString& motivo, QWidget* foco);
};
