#pragma once
// The two pickers that build an expenditure classification code from the charts shipped in
// the body database: the nature of expenditure (category, group, modality, element) and the
// functional code (function, sub-function). Each hands the code back in `nCod`, which stays
// empty when the dialog closes without "&Ok".
#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

class frmAnexo1D_Codigo : public QDialog {
    Q_OBJECT
public:
    explicit frmAnexo1D_Codigo(QWidget* pai = nullptr);

    QString nCod;

    QComboBox *cmbCatEconom = nullptr, *cmbGrupoDesp = nullptr, *cmbModalAplic = nullptr, *cmbElemDesp = nullptr;
    QPushButton *cmdOk = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void categoriaEscolhida(int indice);
    void confirma();
};

class frmAnexo02_Codigo : public QDialog {
    Q_OBJECT
public:
    explicit frmAnexo02_Codigo(QWidget* pai = nullptr);

    QString nCod;

    QComboBox *cmbFuncao = nullptr, *cmbSubFuncao = nullptr;
    QPushButton *cmdOk = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void confirma();
};
