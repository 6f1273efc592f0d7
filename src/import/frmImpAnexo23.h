#pragma once
// Anexo 23 works import: works (record 1), contracted firms (2), follow-ups (3) and amendments
// (4), each written by the file's own id in the open bimester (updated when the bimester holds
// that id, added otherwise). Every record is accepted. The copy from another body database takes
// the open bimester's rows of the four works tables.
#include "ApoioDaExecucao.h"
#include "JanelaDedicada.h"

#include <array>
#include <string>

class frmImpAnexo23 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo23(QWidget* pai = nullptr);

protected:
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

private:
    // The run's statements and texts of the line in UTF-8.
    importacao::ApoioDaExecucao apoio_;
    // Per column: the text a date or an amount written as text is bound from, made line after
    // line in place.
    std::array<std::string, 20> textos_;
};
