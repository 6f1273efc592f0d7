#pragma once
// Anexo 13 tenders import: tenders (record 1), their participants (2), the contracts signed with
// a participant (3) and the contracts' amendments (4), each under the parent the open bimester
// holds. A line that cannot be written fails the run: the bimester stays as it was. The
// copy from another body database gives the copied rows keys of their own, each child under its
// own copied parent.
#include "ApoioDaExecucao.h"
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"

#include <optional>

class frmImpAnexo13 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo13(QWidget* pai = nullptr);

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    CaixaDeFalha caixaDeFalha() const override;

private:
    // The catalogues the checks look codes up in, read once per run (no import writes them).
    importacao::ChavesDaExecucao modalidades_, basesLegais_;
    // The run's statements, next keys and texts of the line in UTF-8.
    importacao::ApoioDaExecucao apoio_;
    // The parent row a line's checks found (its tender, participant or contract in the open
    // bimester), for its write right after them.
    importacao::AchadoDaLinha<qint64> achado_;
};
