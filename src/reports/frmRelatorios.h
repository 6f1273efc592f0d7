#pragma once
// The annex report dialog: the menu item sets its caption to "Relatório - " and a report key;
// "&Ok" picks that report's file, selection and formulas (SelecionaRelatorio), fills the
// scratch table the report reads where it has one, and runs it on the screen or the printer
// for the bimester in the box, which may be any bimester.
#include "ComumRelatorios.h"

#include <QDialog>

class PerfilOrgao;

class frmRelatorios : public QDialog, public CamposRelatorio {
    Q_OBJECT
public:
    explicit frmRelatorios(QWidget* pai = nullptr);
    ~frmRelatorios() override;

    // The report's bimester, YYYYBB, set from the box by each "&Ok".
    QString BimRelatorio;

    void Ok();
    // Sets the report of the caption's key on `rpt`. False when the report must not run: its
    // scratch fill failed (the fill's box said why).
    bool SelecionaRelatorio();
    // Scratch table of the Anexo 03 report for BimRelatorio, and formulas 0 to 11, with the
    // chart lines of the body's sphere. False (after its box) when it failed; the table then
    // keeps what it held.
    bool CarregaTempAnexo03(const PerfilOrgao& perfil);
    // Scratch table of the Anexo 22B limits for the bimester in the box (no step runs it).
    bool CarregaTempAnexo22b();

protected:
    void changeEvent(QEvent* e) override;

private:
    QSize tamanhoInicial_;
};
