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

    // The frame of the two files, the RREO's first, the RGF's second: each one's caption, path
    // box, "..." picker and "Existe um arquivo gravado" label; "&Gravar" below it.
    QGroupBox* Frame = nullptr;
    QLabel *Label58 = nullptr, *lbl = nullptr;
    QLineEdit *txtArquivoComprovacaoREL = nullptr, *txtArquivoComprovacaoRGF = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLabel *lblrel = nullptr, *lblrgf = nullptr;
    QPushButton* cmdgravar = nullptr;

    void cmdgravar_Click();

private:
    void Form_Load();
    void escolhe(QLineEdit* caixa, bool soPdf);
    QString bimestre_;  // the open bimester found at load
};
