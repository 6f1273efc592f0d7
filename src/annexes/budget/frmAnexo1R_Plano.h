#pragma once
// Records in the body record which revenue chart of accounts the body follows for Anexo 01.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmAnexo1R_Plano : public QDialog {
    Q_OBJECT
public:
    explicit frmAnexo1R_Plano(QWidget* pai = nullptr);

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // the two charts of accounts Frame1 offers
    QPushButton *cmdOk = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void confirma();
};
