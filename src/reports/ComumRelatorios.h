#pragma once
// What the two report dialogs share: the bimester box, the destination options, the copies box
// and the buttons, and the readings of those boxes.
#include <QString>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

struct CamposRelatorio {
    QLineEdit* txtBimReferencia = nullptr;
    QRadioButton* opttela = nullptr;
    QRadioButton* optimpressora = nullptr;
    QLineEdit* txtCopias = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdFechar = nullptr;
    QPushButton* cmdAjuda = nullptr;
    QBoxLayout* colunaOpcoes = nullptr;  // where a dialog adds frames of its own
};

// Builds the controls in `janela` (its layout included): the box shows the open bimester as
// BB/YYYY, "&Tela" is selected and the copies box holds "1".
CamposRelatorio MontaCamposRelatorio(QWidget* janela);
// The digits of the bimester box (no "/", no prompt characters), bimester then year.
QString DigitosBimestre(const QLineEdit* caixa);
// YYYYBB as the box shows it, BB/YYYY.
QString PeriodoExibido(const QString& bimAno);
// The copies box read as a number from its leading digits (a text that does not begin with a
// number reads 0), rounded to a whole number. Outside -32768..32767 it throws the platform's
// overflow error (6, "Estouro").
int LeCopias(const QString& texto);
