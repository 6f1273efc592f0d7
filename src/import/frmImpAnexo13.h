#pragma once
// Anexo 13 tenders import: tenders (record 1), their participants (2), the contracts signed with
// a participant (3) and the contracts' amendments (4), each under the parent the open bimester
// holds. A line whose write fails is dropped with the failure's box and the run goes on. The
// copy from another body database gives the copied rows keys of their own, each child under its
// own copied parent.
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"

class frmImpAnexo13 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo13(QWidget* pai = nullptr);

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    bool linhaIsolada() const override { return true; }
    void mostraFalha(const std::exception& ex) const override;

private:
    // The catalogues the checks look codes up in, read once per run (no import writes them).
    importacao::ChavesDaExecucao modalidades_, basesLegais_;
};
