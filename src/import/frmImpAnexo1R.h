#pragma once
// Anexo 01 revenue import: the bimester's fund sources (record 1, into tabFonte) and revenue
// lines (every other record, examined line by line). A line that cannot be written fails the run:
// the bimester stays as it was.
#include "JanelaDedicada.h"

class frmImpAnexo1R : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo1R(QWidget* pai = nullptr);

    // The checks of a revenue line (a line of type "2"; every other line passes).
    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
};
