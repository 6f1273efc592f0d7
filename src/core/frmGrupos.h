#pragma once
// The administration groups of the body database and the permission codes each holds.
#include "JanelaCadastro.h"

class QLineEdit;
class QListWidget;
class QTableWidget;

class frmGrupos : public JanelaCadastro {
    Q_OBJECT
public:
    explicit frmGrupos(QWidget* pai = nullptr);

    QLineEdit *txtCod = nullptr, *txtDesc = nullptr;
    QListWidget* lstPermissoes = nullptr;
    QTableWidget* grdGrupos = nullptr;
    // cmdNovo, cmdOk, cmdExcluir, cmdFechar and cmdAjuda are the base's.

    void escolheLinha(int linha) override;

private:
    void carregaGrade();
    void carregaPermissoes();
    void novo() override;
    void grava() override;
    void exclui() override;
};
