#pragma once
// Anexo 25 fund-advance import: advances (record 1, by their process number in the open
// bimester) and their accountings (record 2, under the first advance of that process number in
// any bimester). Fields are taken exactly as they stand, blanks included. The copy from another
// body database takes every bimester's rows with their keys.
#include "JanelaDedicada.h"

class frmImpAnexo25 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo25(QWidget* pai = nullptr);

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    CaixaDeFalha caixaDeFalha() const override;
};
