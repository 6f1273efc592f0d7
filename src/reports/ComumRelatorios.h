#pragma once
// What the two report dialogs share: the bimester box, the destination options, the copies box
// and the buttons, and the readings of those boxes.
#include "platform/report/ControleRelatorio.h"

#include <QString>
#include <memory>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls both report dialogs have, under the names the dialogs give them; each dialog
// derives from it, so they are its own members.
struct CamposRelatorio {
    QLineEdit* txtBimReferencia = nullptr;
    QRadioButton* opttela = nullptr;
    QRadioButton* optimpressora = nullptr;
    QLineEdit* txtCopias = nullptr;
    QPushButton *cmdOk = nullptr, *cmdFechar = nullptr, *cmdAjuda = nullptr;
    std::unique_ptr<plataforma::relatorio::ControleRelatorio> rpt;

protected:
    // Builds the controls in `janela` (its layout included) and gets the report control: the
    // box shows the open bimester as BB/YYYY, "&Tela" is selected and the copies box holds "1".
    // Gives the column of frames, where a dialog adds frames of its own.
    QBoxLayout* MontaCamposRelatorio(QWidget* janela);
};
// The digits of the bimester box (no "/", no prompt characters), bimester then year.
QString DigitosBimestre(const QLineEdit* caixa);
// YYYYBB as the box shows it, BB/YYYY.
QString PeriodoExibido(const QString& bimAno);
// The copies box read as a number from its leading digits (a text that does not begin with a
// number reads 0), rounded to a whole number. Outside -32768..32767 it throws the platform's
// overflow error (6, "Estouro").
int LeCopias(const QString& texto);
