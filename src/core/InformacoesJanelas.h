#pragma once
// The windows that tell about the program: its identity, whom to call and how to ask for
// support. The court's telephones, e-mail, web address and IT department are build settings
// (TUVO_SUPORTE_*; empty when not configured).
#include <QDialog>

// A build setting as a line shows it: "não informado" when the build left it empty, so that no
// label is left dangling.
QString ConfiguradoOuNaoInformado(const char* valor);

class QLabel;
class QPushButton;

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* pai = nullptr);
    void StartSysInfo();

    QLabel *lblTitle = nullptr, *lblDescription = nullptr, *lblSite = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

class frmFaleVesk : public QDialog {
    Q_OBJECT
public:
    explicit frmFaleVesk(QWidget* pai = nullptr);
    QPushButton* cmdFechar = nullptr;
};

class frmInformacoesSuporte : public QDialog {
    Q_OBJECT
public:
    explicit frmInformacoesSuporte(QWidget* pai = nullptr);
    QPushButton* cmdFechar = nullptr;
};

// Opens the court's web address (only an http or https address) with the desktop.
void AbreSiteTribunal();
