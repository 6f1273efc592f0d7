#pragma once
// The notice about the court's managers' portal.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAviso : public QWidget {
    Q_OBJECT
public:
    explicit frmAviso(QWidget* pai = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;  // the ordinance: opens its document
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;  // the court's web address
    QPushButton* cmdNaoExibir = nullptr;
    QPushButton* cmdSair = nullptr;

    void abrePortaria();
    void naoExibir();
};
