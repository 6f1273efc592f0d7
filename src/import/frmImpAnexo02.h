#pragma once
// Anexo 02 import by function: one layout for every detail line, each examined and added to the
// bimester's rows of tabDespFuncMovimento. No menu item opens it.
#include "JanelaDedicada.h"

class frmImpAnexo02 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo02(QWidget* pai = nullptr);

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
};
