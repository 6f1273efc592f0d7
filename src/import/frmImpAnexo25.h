#pragma once
// Anexo 25 fund-advance import: advances (record 1, by their process number in the open
// bimester) and their accountings (record 2, under the first advance of that process number in
// any bimester). Fields are taken exactly as they stand, blanks included. The copy from another
// body database takes every bimester's rows with their keys.
#include "ApoioDaExecucao.h"
#include "ChavesDaExecucao.h"
#include "JanelaDedicada.h"

#include <optional>

class frmImpAnexo25 : public JanelaDedicada {
    Q_OBJECT
public:
    explicit frmImpAnexo25(QWidget* pai = nullptr);

    int Critica(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;

protected:
    void inicia(importacao::ExecucaoImportacao& e, const QByteArray& cabecalho) override;
    void grava(importacao::ExecucaoImportacao& e, const importacao::RegistroLido& r) override;
    CaixaDeFalha caixaDeFalha() const override;

private:
    // The legal bases, read once per run (no import writes them).
    importacao::ChavesDaExecucao basesLegais_;
    // The run's statements, next keys and texts of the line in UTF-8.
    importacao::ApoioDaExecucao apoio_;
    // The advance an accounting's checks found, for its write right after them.
    importacao::AchadoDaLinha<qint64> achado_;
};
