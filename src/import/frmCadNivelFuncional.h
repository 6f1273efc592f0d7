#pragma once
// The register of functional levels of the older personnel layout: one row per level, a
// four-digit code and a description, the same for every bimester. A level that a personnel row
// uses cannot be deleted. No menu opens it (the Anexo 27 item opens the Anexo 27 register).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmCadNivelFuncional : public QDialog {
    Q_OBJECT
public:
    explicit frmCadNivelFuncional(QWidget* pai = nullptr);

    QTableWidget* grdNivel = nullptr;
    QLineEdit* txtCod = nullptr;
    QLineEdit* txtDescricao = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr;
    QPushButton *cmdNovo = nullptr, *cmdOk = nullptr, *cmdExcluir = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;

    void CarregaGrid();
    void LimpaTela();
    void grdNivel_Click(int linha);
    void cmdOk_Click();
    void cmdExcluir_Click();
};
