#pragma once
// The receipts of the RREO and RGF sendings of the open bimester, kept as whole files in the
// bimester's row of the person who fills in the data.
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmrreorgf : public QWidget {
    Q_OBJECT
public:
    explicit frmrreorgf(QWidget* pai = nullptr);

    QPushButton* cmdgravar = nullptr;
    QGroupBox* Frame = nullptr;
    QLabel* Label58 = nullptr;
    QLineEdit* txtArquivoComprovacaoREL = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblrel = nullptr;
    QLabel* lbl = nullptr;
    QLineEdit* txtArquivoComprovacaoRGF = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblrgf = nullptr;

    void cmdgravar_Click();

private:
    void Form_Load();
    void escolhe(QLineEdit* caixa, bool soPdf);
    QString bimestre_;  // the open bimester found at load
};
