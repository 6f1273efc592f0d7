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

// Stores whether the start-up screen of column `coluna` of tabChave (NaoMostraAviso,
// NaoMostraTutorial) is skipped from now on, then tells the user what happens at the next
// start: `textoNao` when it is skipped, `textoSim` when it is shown.
void GravaNaoMostrarTela(const char* coluna, bool naoMostrar, const QString& textoNao, const QString& textoSim);
